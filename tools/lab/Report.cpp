#include "Report.h"
bool Report::write(const std::string&, const std::vector<RunRecord>&, std::string& e){e="no report yet";return false;}

#include "BalanceFile.h"

bool BalanceFile::check(const std::string& path, std::string& error) {
    if (path.empty()) return true;
    error = path + ": balance files are not read yet";
    return false;
}

bool BalanceFile::apply(const std::string& path, std::string& error) { return check(path, error); }

#pragma once
#include <string>

namespace gen {

// A contact sheet: every picture of the table found under `root` (only paths containing `match`
// when it is not empty), scaled into a cell on a checkerboard, with its path and size under it.
bool writeSheet(const std::string& file, const std::string& root, const std::string& match);

}  // namespace gen

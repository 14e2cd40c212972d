#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// `text` in double quotes for an error message: control bytes shown as \xNN and anything past `limit`
// bytes cut to "...", so a message about a damaged file stays one short line.
std::string quote(std::string_view text, size_t limit = 80);

}  // namespace eng

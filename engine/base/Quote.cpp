/*
 * Copies at most `limit` bytes between quotes; the escapes and the dots come on top of that limit.
 */
#include "engine/base/Quote.h"

#include <cstdio>

namespace eng {

std::string quote(std::string_view text, size_t limit) {
    std::string out = "\"";
    for (char c : text.substr(0, limit)) {
        // Unsigned, so bytes from 0x80 up, as in UTF-8, are not taken for negative control values.
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", u);
            out += hex;
        } else {
            out += c;
        }
    }
    if (text.size() > limit) out += "...";
    return out + "\"";
}

}  // namespace eng

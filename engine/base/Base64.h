#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Standard base64 (RFC 4648, with padding), for binary data inside text files.
std::string encodeBase64(const std::vector<uint8_t>& bytes);
// Nothing when `text` is not canonical base64 (bad characters, bad length or padding).
std::optional<std::vector<uint8_t>> decodeBase64(const std::string& text);

}  // namespace eng

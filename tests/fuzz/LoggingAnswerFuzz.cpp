// The logging server's answer to an install report: the installation identifier it may assign.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "modules/crossmarketing/CMHttpResponse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> body(data, data + size);
    std::optional<std::string> uuid = CMHttpResponse::installUuid(true, body);
    // Whatever is taken goes into addresses and a file: it must be usable.
    if (uuid && !CMHttpResponse::isUsableUuid(*uuid)) std::abort();
    return 0;
}

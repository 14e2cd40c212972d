// "cmfile.cm", the installation identifier kept between launches, as a login reads it back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "modules/crossmarketing/CMHttpResponse.h"
#include "modules/crossmarketing/CrossMarketing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string content(reinterpret_cast<const char*>(data), size);
    std::string uuid = CrossMarketing::uuidFromFile(content);
    if (!uuid.empty() && (uuid != content || !CMHttpResponse::isUsableUuid(uuid))) std::abort();
    return 0;
}

// The policy service's answer, read as the consent flow reads it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "modules/userprivacy/UPHttpConnection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> body(data, data + size);
    UPPolicyAnswer answer = UPHttpConnection::parsePolicyAnswer(true, body);
    // What the flow does with a usable answer: compare the version, copy the text.
    if (answer.usable && answer.version && answer.privacyPolicy) {
        volatile size_t length = answer.privacyPolicy->size() + static_cast<size_t>(*answer.version > 0);
        (void)length;
    }
    return 0;
}

#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the policy service answered, each member present only when it had the right type.
struct UPPolicyAnswer {
    bool usable = false;                       // a success, a JSON object, "success" true
    std::optional<bool> accepted;              // "accepted": whether the player's country needs consent
    std::optional<int> version;                // "version"
    std::optional<std::string> privacyPolicy;  // "privacyPolicy": the policy text
};

// The request to the maker's policy service and the reading of its answer.
class UPHttpConnection {
public:
    static constexpr size_t kMaxAnswerSize = 1024 * 1024;   // a longer answer counts as failed
    using Callback = std::function<void(bool success, const std::vector<uint8_t>& body)>;

    // The production or the development base, both ending in "/v3/privacyPolicy/".
    static const std::string& getUrlUserPrivacy(bool debug);
    // base?gameId=G&cc=C&version=V, every value percent-encoded.
    static std::string policyRequestUrl(bool debug, const std::string& gameId, const std::string& countryCode,
                                        int version);
    static uint64_t upGetPrivacyPolicyData(bool debug, const std::string& gameId, const std::string& countryCode,
                                           int version, Callback callback);
    // Never throws nor asserts, whatever the bytes.
    static UPPolicyAnswer parsePolicyAnswer(bool success, const std::vector<uint8_t>& body);
};

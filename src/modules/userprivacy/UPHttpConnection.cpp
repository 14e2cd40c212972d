/*
 * Builds the policy request, sends it through the shared HTTP client and turns an answer's bytes
 * into a checked struct. Sending and parsing are not joined here: the callback gets the raw bytes,
 * and its owner has to hand them to parsePolicyAnswer.
 */
#include "modules/userprivacy/UPHttpConnection.h"

#include <rapidjson/document.h>

#include "engine/platform/HttpClient.h"
#include "common/platform/GameSettings.h"

const std::string& UPHttpConnection::getUrlUserPrivacy(bool debug) { return GameSettings::policyUrl(debug); }

std::string UPHttpConnection::policyRequestUrl(bool debug, const std::string& gameId, const std::string& countryCode,
                                               int version) {
    using eng::HttpClient;
    // Encoding keeps a "&" or "=" inside a value from starting another parameter: "a&b" is sent as
    // "a%26b". The version is a plain integer and needs none.
    return getUrlUserPrivacy(debug) + "?gameId=" + HttpClient::percentEncode(gameId) +
           "&cc=" + HttpClient::percentEncode(countryCode) + "&version=" + std::to_string(version);
}

uint64_t UPHttpConnection::upGetPrivacyPolicyData(bool debug, const std::string& gameId,
                                                  const std::string& countryCode, int version, Callback callback) {
    return eng::HttpClient::shared().get(policyRequestUrl(debug, gameId, countryCode, version), std::move(callback),
                                         "PrivacyPolicy");
}

UPPolicyAnswer UPHttpConnection::parsePolicyAnswer(bool success, const std::vector<uint8_t>& body) {
    UPPolicyAnswer answer;
    if (!success || body.empty() || body.size() > kMaxAnswerSize) return answer;
    rapidjson::Document doc;
    // The length is passed because the bytes need not end in a zero.
    doc.Parse(reinterpret_cast<const char*>(body.data()), body.size());
    // FindMember asserts on anything but an object, so this check must precede the lookups below.
    if (doc.HasParseError() || !doc.IsObject()) return answer;
    auto member = [&](const char* name) -> const rapidjson::Value* {
        auto it = doc.FindMember(name);
        return it == doc.MemberEnd() ? nullptr : &it->value;
    };
    const rapidjson::Value* ok = member("success");
    if (!ok || !ok->IsBool() || !ok->GetBool()) return answer;
    answer.usable = true;
    if (const rapidjson::Value* accepted = member("accepted"); accepted && accepted->IsBool()) {
        answer.accepted = accepted->GetBool();
    }
    // A fraction or a number outside the int range leaves the version empty, while the answer
    // stays usable.
    if (const rapidjson::Value* version = member("version"); version && version->IsInt()) {
        answer.version = version->GetInt();
    }
    if (const rapidjson::Value* text = member("privacyPolicy"); text && text->IsString()) {
        answer.privacyPolicy = std::string(text->GetString(), text->GetStringLength());
    }
    return answer;
}

#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "modules/userprivacy/UPResultType.h"

// The consent step: asks the maker's policy service for the current policy text and whether the
// player's country needs consent (5 s at most, then the device decides and the cached or shipped text
// serves), shows the agreement pop-up and its follow-ups when consent is due, stores the outcome
// ("user_privacy_check", "user_privacy_version") and reports one result to the caller.
//
// A flow ends exactly once. An answer that arrives after the decision (the time-out fired) only
// updates the text and version held in memory and the cache; it never ends a flow nor shows anything.
// The version stored is the one of the text the player was shown. Every newer text received is
// written to "Tarvolk_UserPrivacy.txt" at once.
class UserPrivacy {
public:
    using EndedCallback = std::function<void(UPResultType)>;

    static constexpr const char* kCacheName = "Tarvolk_UserPrivacy.txt";
    static constexpr const char* kDefaultText = "UserPrivacy/UserPrivacyText.txt";
    static constexpr const char* kCheckKey = "user_privacy_check";
    static constexpr const char* kVersionKey = "user_privacy_version";
    static constexpr const char* kTimeOutKey = "running time out";
    static constexpr float kTimeOut = 5.0f;
    static constexpr int kPopupZOrder = 1000000001;

    static UserPrivacy* getInstance();

    // Starts the flow: the request, and the time-out on `target`, which also holds the pop-ups.
    static void initUserPrivacy(const std::string& gameId, eng::Node* target, EndedCallback callback,
                                eng::Vec2 offset);
    static void setDebugState(bool debug);
    static void setTarget(eng::Node* target);
    static void setPopupEndedCallback(EndedCallback callback);
    static bool isCountryState();
    // The agreement pop-up on the target, or the end with result 1 outside the listed countries. The
    // settings screen calls this again to show the policy later.
    static void createPrivacyGuidePopup();

    void callbackServerTimeOut();
    void responcePrivacyPolicyData(bool success, const std::vector<uint8_t>& body);
    bool onStartViewCheck();
    void loadLocalText();
    void onPopupEnded(UPResultType result);

    const std::string& getPolicyText() const { return policyText; }
    int getPolicyVersion() const { return policyVersion; }
    bool getIsNewText() const { return isNewText; }
    bool getIsEnded() const { return phase == Phase::Ended; }
    std::optional<UPResultType> getResult() const { return result; }
    // Forgets the flow, its request and every value held (tests start each case from a new process's state).
    void reset();

private:
    enum class Phase { Idle, Waiting, Asking, Ended };

    UserPrivacy();
    void failedAnswer();
    void cacheText();
    void createBackground();
    void removeBackground();
    void addPopup(eng::Node* popup);
    void showAgreementPopup(float delay);
    void showNoticePopup();
    void showSettingPopup(bool isTurnOn);

    eng::RefPtr<eng::Node> background;
    eng::RefPtr<eng::Node> target;
    eng::Vec2 popupOffset;
    int policyVersion = 0;
    int shownVersion = -1;           // the version of the text in the last agreement pop-up; -1: none shown
    bool isNewText = false;
    bool isCountry = false;
    std::string policyText;
    bool isDebug = false;
    bool isStarted = false;
    EndedCallback endedCallback;
    Phase phase = Phase::Idle;
    std::optional<UPResultType> result;
    std::string popupName;           // the pop-up showing, for the dump; "" for none
    uint64_t requestId = 0;          // the policy request in flight, or its last one
};

/*
 * Runs the consent flow on one shared instance. initUserPrivacy starts a request and a time-out,
 * and the first of them to decide sets isStarted, so the other can neither end the flow nor open a
 * pop-up. The agreement pop-up leads to the notice or the settings pop-up, and both can lead back
 * to it, until a choice reaches onPopupEnded, which stores the outcome and calls the caller.
 * createPrivacyGuidePopup can also be called directly; it then skips the request and the start
 * check and uses the text and country state already held.
 */
#include "modules/userprivacy/UserPrivacy.h"

#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/input/TouchListener.h"
#include "engine/nodes/LayerColor.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/StateDump.h"
#include "engine/scene/Director.h"
#include "modules/userprivacy/UPAgreementPopup.h"
#include "modules/userprivacy/UPDeviceCommunicator.h"
#include "modules/userprivacy/UPHttpConnection.h"
#include "modules/userprivacy/UPNoticePopup.h"
#include "modules/userprivacy/UPSettingPopup.h"

namespace {

constexpr float kFadeTime = 0.5f;
constexpr uint8_t kDimOpacity = 178;
constexpr float kComeBackDelay = 0.5f;

// The index is the value of a Phase, so the names must stay in the order of that enum.
const char* phaseName(int phase) {
    static constexpr const char* kNames[] = {"idle", "waiting", "asking", "ended"};
    return kNames[phase];
}

}  // namespace

// The dump callback keeps this, which holds because the constructor is private and the one
// instance is a static that lives until the process exits.
UserPrivacy::UserPrivacy() {
    eng::StateDump::registerSection("consent", [this](eng::StateDump::Writer& w) {
        w.StartObject();
        w.Key("phase");
        w.String(phaseName(static_cast<int>(phase)));
        w.Key("result");
        if (result) {
            w.Int(static_cast<int>(*result));
        } else {
            w.Null();
        }
        w.Key("isCountry");
        w.Bool(isCountry);
        w.Key("policyVersion");
        w.Int(policyVersion);
        w.Key("isNewText");
        w.Bool(isNewText);
        w.Key("popup");
        if (popupName.empty()) {
            w.Null();
        } else {
            w.String(popupName.c_str());
        }
        w.EndObject();
        return true;
    });
}

UserPrivacy* UserPrivacy::getInstance() {
    static UserPrivacy instance;
    return &instance;
}

void UserPrivacy::reset() {
    // The timer and the request are stopped while target and requestId still name them; either
    // could otherwise start a decision on the cleared state.
    if (target) target->unschedule(kTimeOutKey);
    if (requestId) eng::HttpClient::shared().cancel(requestId);
    requestId = 0;
    bool debug = isDebug;
    background = nullptr;
    target = nullptr;
    popupOffset = {};
    policyVersion = 0;
    shownVersion = -1;
    isNewText = isCountry = isStarted = false;
    policyText.clear();
    endedCallback = nullptr;
    phase = Phase::Idle;
    result.reset();
    popupName.clear();
    isDebug = debug;
}

// Starting a second flow needs reset() first: isStarted is not cleared here, and while it is set
// no answer or time-out can open a pop-up or end the flow.
void UserPrivacy::initUserPrivacy(const std::string& gameId, eng::Node* target, EndedCallback callback,
                                  eng::Vec2 offset) {
    UserPrivacy* self = getInstance();
    self->target = target;
    self->popupOffset = offset;
    self->endedCallback = std::move(callback);
    self->phase = Phase::Waiting;
    // The stored version is read before the request because it is sent along with it, and the
    // answer's version is later compared with it.
    self->policyVersion = eng::SettingsStore::shared().getInt(kVersionKey, 0);
    self->loadLocalText();
    self->requestId = UPHttpConnection::upGetPrivacyPolicyData(self->isDebug, gameId, UPDeviceCommunicator::getCountry(),
                                             self->policyVersion,
                                             [self](bool success, const std::vector<uint8_t>& body) {
                                                 self->responcePrivacyPolicyData(success, body);
                                             });
    // Without a target there is no time-out, and only the request's answer moves the flow on.
    if (target) target->scheduleOnce([self](float) { self->callbackServerTimeOut(); }, kTimeOut, kTimeOutKey);
}

void UserPrivacy::setDebugState(bool debug) { getInstance()->isDebug = debug; }
void UserPrivacy::setTarget(eng::Node* target) { getInstance()->target = target; }
void UserPrivacy::setPopupEndedCallback(EndedCallback callback) { getInstance()->endedCallback = std::move(callback); }
bool UserPrivacy::isCountryState() { return getInstance()->isCountry; }

void UserPrivacy::callbackServerTimeOut() {
    eng::log(eng::LogLevel::Info, "consent: the policy service did not answer in time; the device decides");
    failedAnswer();
}

// Shared by the time-out and by unusable answers. When the flow has already been decided it stops
// at the start check, so the text in memory is not replaced by the local one.
void UserPrivacy::failedAnswer() {
    isCountry = UPDeviceCommunicator::isCountry(UPDeviceCommunicator::getCountry());
    isNewText = false;
    if (!onStartViewCheck()) return;
    loadLocalText();
    createPrivacyGuidePopup();
}

void UserPrivacy::responcePrivacyPolicyData(bool success, const std::vector<uint8_t>& body) {
    // Any answer, even an unusable one, settles the flow from here, so the time-out must not fire
    // after it.
    if (target) target->unschedule(kTimeOutKey);
    UPPolicyAnswer answer = UPHttpConnection::parsePolicyAnswer(success, body);
    if (!answer.usable) {
        failedAnswer();
        return;
    }
    // An answer without a usable "accepted" leaves the decision to the device, as a failed one does.
    isCountry = answer.accepted ? *answer.accepted : UPDeviceCommunicator::isCountry(UPDeviceCommunicator::getCountry());
    // True only when "accepted" is present and false; an empty optional does not compare equal to
    // false.
    bool declinedByServer = answer.accepted == false;
    // All three parts are needed, so text and version change together. With version 3 held, an
    // answer of 3 is not newer, and an answer of 4 without a text leaves both as they are.
    bool newer = answer.version && *answer.version > policyVersion && answer.privacyPolicy;
    if (newer && answer.privacyPolicy->empty()) {
        // An empty new text is a failed answer, unless the server already said no consent is needed.
        if (!declinedByServer) {
            failedAnswer();
            return;
        }
        newer = false;
    }
    if (newer) {
        policyText = *answer.privacyPolicy;
        policyVersion = *answer.version;
        isNewText = !isStarted;          // too late to be shown: memory and cache only
        cacheText();
    }
    if (declinedByServer) {
        if (!isStarted) {
            isStarted = true;            // decided here: no start check follows, so the flow ends once
            onPopupEnded(UPResultType::NotNeeded);
        }
        return;
    }
    if (!isStarted && onStartViewCheck()) createPrivacyGuidePopup();
}

// Decides once per flow. True means the caller must open the pop-up; false means the flow has
// ended here or was decided before. The order matters: the country comes first, so a new text is
// not shown where no consent is needed, and the new text comes before the stored flag, which would
// otherwise hide it.
bool UserPrivacy::onStartViewCheck() {
    if (isStarted) return false;
    isStarted = true;
    if (!isCountry) {
        onPopupEnded(UPResultType::NotNeeded);
        return false;
    }
    if (isNewText) return true;          // a new policy is shown even to a player who agreed before
    // onPopupEnded sets this flag for every outcome, declining included, so a player who declined
    // is not asked again at the next start unless a newer text arrives.
    if (eng::SettingsStore::shared().getBool(kCheckKey, false)) {
        onPopupEnded(UPResultType::Checked);
        return false;
    }
    return true;
}

void UserPrivacy::cacheText() {
    std::string error;
    const std::string path = eng::FileUtils::shared().getWritablePath() + kCacheName;
    // A failed write is only logged; the flow goes on with the text in memory.
    if (!eng::FileUtils::shared().writeFile(path, policyText, &error)) {
        eng::log(eng::LogLevel::Warning, "consent: the policy text cannot be cached: %s", error.c_str());
    }
}

void UserPrivacy::loadLocalText() {
    eng::FileUtils& files = eng::FileUtils::shared();
    std::optional<std::string> cached = files.readText(files.getWritablePath() + kCacheName);
    // An empty cache file counts as missing and gives way to the shipped text. If that cannot be
    // read either, the policy text is empty.
    if (!cached || cached->empty()) cached = files.readText(files.fullPathForAsset(kDefaultText));
    policyText = cached.value_or("");
}

void UserPrivacy::createPrivacyGuidePopup() {
    UserPrivacy* self = getInstance();
    // Leaving Ended is what lets onPopupEnded accept an outcome again; without it a reopened
    // policy would never report back.
    self->phase = Phase::Asking;         // the settings screen may show the pop-ups again
    self->result.reset();
    if (!self->isCountry) {
        self->onPopupEnded(UPResultType::NotNeeded);
        return;
    }
    // The flow still ends here, so the caller gets its callback and is not left waiting.
    if (!self->target) {
        eng::log(eng::LogLevel::Warning, "consent: no node to show the policy on");
        self->onPopupEnded(UPResultType::NotNeeded);
        return;
    }
    self->createBackground();
    self->showAgreementPopup(0);
}

void UserPrivacy::createBackground() {
    // An earlier layer fades out and removes itself while the new one fades in.
    removeBackground();
    eng::Size visible = eng::Director::shared().visibleSize();
    eng::LayerColor* layer = eng::LayerColor::create({0, 0, 0, 0}, visible.width, visible.height);
    if (!layer) return;
    layer->setName("UserPrivacyBackground");
    eng::TouchListener* swallow = eng::TouchListener::create();
    swallow->setSwallowTouches(true);
    // Claiming every touch, with swallowing on, keeps it from the listeners behind the layer.
    swallow->onTouchBegan = [](eng::Touch&) { return true; };
    target->addChild(layer, kPopupZOrder);
    eng::Director::shared().touchDispatcher().addListener(swallow, layer);
    layer->runAction(eng::FadeTo::create(kFadeTime, kDimOpacity));
    background = layer;
}

void UserPrivacy::removeBackground() {
    if (!background) return;
    // A fade-in still running would work against the fade-out.
    background->stopAllActions();
    background->runAction(eng::Sequence::create(eng::FadeTo::create(kFadeTime, 0), eng::RemoveSelf::create(true)));
    // Cleared at once, though the layer stays in the scene until its fade ends, so a second call
    // does not fade it again.
    background = nullptr;
}

void UserPrivacy::addPopup(eng::Node* popup) {
    if (!popup || !target) return;
    popup->setPosition(popup->getPosition() + popupOffset);
    target->addChild(popup, kPopupZOrder);
    popupName = popup->className();
}

void UserPrivacy::showAgreementPopup(float delay) {
    shownVersion = policyVersion;
    addPopup(UPAgreementPopup::create(
        policyText, [this] { showNoticePopup(); },
        [this] {
            // Agreeing ends the flow only if the device already allows the ads; otherwise the
            // player goes through the settings pop-up first. Declining in showNoticePopup is the
            // mirror image.
            if (UPDeviceCommunicator::isADID()) {
                onPopupEnded(UPResultType::Agreed);
            } else {
                showSettingPopup(true);
            }
        },
        delay));
}

void UserPrivacy::showNoticePopup() {
    addPopup(UPNoticePopup::create(
        [this] {
            if (UPDeviceCommunicator::isADID()) {
                showSettingPopup(false);
            } else {
                onPopupEnded(UPResultType::Declined);
            }
        },
        [this] { showAgreementPopup(kComeBackDelay); }, kComeBackDelay));
}

void UserPrivacy::showSettingPopup(bool isTurnOn) {
    addPopup(UPSettingPopup::create([this](UPResultType chosen) { onPopupEnded(chosen); },
                                    [this] { showAgreementPopup(kComeBackDelay); }, isTurnOn, kComeBackDelay));
}

void UserPrivacy::onPopupEnded(UPResultType ended) {
    // The first outcome wins; later calls change nothing until createPrivacyGuidePopup or a new
    // start leaves Ended.
    if (phase == Phase::Ended) return;
    phase = Phase::Ended;
    result = ended;
    popupName.clear();
    removeBackground();
    // Stored before the caller goes on, so what the player chose survives whatever follows.
    eng::SettingsStore& store = eng::SettingsStore::shared();
    store.setBool(kCheckKey, true);
    // If version 3 was shown and a late answer raised policyVersion to 4, 3 is stored, so 4 still
    // counts as newer at the next start. When no pop-up was shown, shownVersion is -1 and
    // policyVersion is stored.
    store.setInt(kVersionKey, shownVersion >= 0 ? shownVersion : policyVersion);
    store.flush();
    eng::log(eng::LogLevel::Info, "consent: ended with result %d", static_cast<int>(ended));
    // Taken out of the member before the call, so it runs once, and a callback that sets a new one
    // or reopens the policy does not have that overwritten afterwards.
    EndedCallback callback = std::move(endedCallback);
    endedCallback = nullptr;
    if (callback) callback(ended);
}

/*
 * Tells the player which device setting to change, opens that setting after a second, and then
 * compares the device's state with the wanted one every second. Each check either unlocks or locks
 * the confirm button, and the loading picture is shown exactly while the button is locked.
 * Confirming reports the choice the pop-up was made for.
 */
#include "modules/userprivacy/UPSettingPopup.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "modules/userprivacy/UPDeviceCommunicator.h"

UPSettingPopup* UPSettingPopup::create(std::function<void(UPResultType)> onResult, Callback onBack, bool isTurnOn,
                                       float delay) {
    auto* popup = new (std::nothrow) UPSettingPopup(std::move(onResult), std::move(onBack), isTurnOn);
    // initChecks places the loading picture on the right button, so it can run only after init has
    // succeeded.
    return finishCreate(popup, popup && popup->init(delay) && popup->initChecks());
}

std::string UPSettingPopup::explanationText() const {
    return "You can agree or disagree on our privacy policy. You can change the status anytime if you need to "
           "change it.";
}

std::string UPSettingPopup::getSettingText() const {
    // The device's option is an opt-out, so allowing the ads means disabling it.
    return isTurnOn ? "Google Setting - Ads - Disable opt out of interest-based ads"
                    : "Google Setting - Ads - Enable opt out of interest-based ads";
}

float UPSettingPopup::initMiddle(float textBottom) {
    settingLabel = eng::Label::createWithTTF(getSettingText(), kRegularFont, 35, kTextWidth, eng::TextAlignment::Center);
    settingLabel->setTextColor(kPolicyColor);
    settingLabel->setAnchorPoint({0.5f, 1});
    settingLabel->setPosition(0, textBottom - 60);
    contentNode->addChild(settingLabel);
    return settingLabel->getPositionY() - settingLabel->getContentSize().height - 145;
}

bool UPSettingPopup::initChecks() {
    loadingSprite = eng::Sprite::create("UserPrivacy/loading.png");
    loadingSprite->setPosition(rightButton->getPosition());
    loadingSprite->setVisible(false);
    loadingSprite->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, -360)));
    contentNode->addChild(loadingSprite, 1);
    // Starts locked even if the device already matches; the first check, a second later, unlocks
    // it.
    offButton();
    schedule([this](float) { updateChecking(); }, 1.0f, kCheckKey);
    scheduleOnce([](float) { UPDeviceCommunicator::openSettingView(); }, 1.0f, kSettingViewKey);
    return true;
}

void UPSettingPopup::updateChecking() {
    // Turning on waits for true, turning off for false. A player who changes the setting back
    // while the pop-up is open finds the button locked again at the next check.
    if (UPDeviceCommunicator::isADID() == isTurnOn) {
        onButton();
    } else {
        offButton();
        UPDeviceCommunicator::getADID();
    }
}

void UPSettingPopup::onButton() {
    rightButton->setEnabled(true);
    rightButton->setOpacity(255);
    loadingSprite->setVisible(false);
}

void UPSettingPopup::offButton() {
    rightButton->setEnabled(false);
    rightButton->setOpacity(76);
    loadingSprite->setVisible(true);
}

// The button is enabled only after a check found the device in the wanted state, so isTurnOn alone
// decides the result.
void UPSettingPopup::onRight() {
    if (onResult) onResult(isTurnOn ? UPResultType::Agreed : UPResultType::Declined);
}

#pragma once
#include "modules/userprivacy/UPBasePopup.h"
#include "modules/userprivacy/UPResultType.h"

namespace eng {
class Sprite;
}

// Sends the player to the device's ads settings and lets them confirm only once the device's
// advertising-id state matches their choice (checked every second; the loading picture turns in the
// confirm button's place until then). Its timers stop when it closes.
class UPSettingPopup : public UPBasePopup {
public:
    static constexpr const char* kCheckKey = "update checking";
    static constexpr const char* kSettingViewKey = "go setting view";

    static UPSettingPopup* create(std::function<void(UPResultType)> onResult, Callback onBack, bool isTurnOn,
                                  float delay);   // autoreleased

    void updateChecking();
    void onButton();
    void offButton();
    std::string getSettingText() const;
    eng::Sprite* getLoadingSprite() const { return loadingSprite; }
    bool getIsTurnOn() const { return isTurnOn; }
    const char* className() const override { return "UPSettingPopup"; }

protected:
    std::string titleText() const override { return isTurnOn ? "TURN ON" : "TURN OFF"; }
    std::string explanationText() const override;
    float explanationSize() const override { return 35; }
    float initMiddle(float textBottom) override;
    const char* leftPicture() const override { return "UserPrivacy/pop_btn_back_gray.png"; }
    const char* rightPicture() const override { return "UserPrivacy/pop_btn_okay.png"; }
    void onLeft() override { if (onBack) onBack(); }
    void onRight() override;

private:
    UPSettingPopup(std::function<void(UPResultType)> result, Callback back, bool turnOn)
        : onResult(std::move(result)), onBack(std::move(back)), isTurnOn(turnOn) {}
    bool initChecks();

    std::function<void(UPResultType)> onResult;
    Callback onBack;
    bool isTurnOn;
    eng::Label* settingLabel = nullptr;   // a child
    eng::Sprite* loadingSprite = nullptr; // a child
};

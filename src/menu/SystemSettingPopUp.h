#pragma once
#include "common/widgets/BasePopUp.h"

namespace eng {
class Menu;
class MenuItemImage;
class Sprite;
}

// The settings pop-up, titled "SETTING": music and effects toggles (saved at once and honoured at
// once), the leaderboard, the credits and, where the consent module asks for it, the privacy policy.
class SystemSettingPopUp : public BasePopUp {
public:
    static constexpr int kCreditZ = 1231231231;     // above everything

    static SystemSettingPopUp* create();    // autoreleased

    bool typeInit() override;
    void generateSettingBg();
    void generateBtns();
    void renewBgmBtn();
    void renewSfxBtn();
    void onBgmBtn();
    void onSfxBtn();
    void onRankBtn();
    void onCreditBtn();
    void onPrivacyPolicyBtn();

    eng::MenuItemImage* getBgmBtn() const { return bgmBtn; }
    eng::MenuItemImage* getSfxBtn() const { return sfxBtn; }
    eng::MenuItemImage* getRankBtn() const { return rankBtn; }
    eng::MenuItemImage* getCreditBtn() const { return creditBtn; }
    eng::MenuItemImage* getPrivacyPolicyBtn() const { return privacyPolicyBtn; }
    const char* className() const override { return "SystemSettingPopUp"; }

protected:
    SystemSettingPopUp() = default;

private:
    // Children, owned by the node tree.
    eng::Sprite* settingBg = nullptr;
    eng::Menu* menu = nullptr;
    eng::MenuItemImage* bgmBtn = nullptr;
    eng::MenuItemImage* sfxBtn = nullptr;
    eng::MenuItemImage* rankBtn = nullptr;
    eng::MenuItemImage* creditBtn = nullptr;
    eng::MenuItemImage* privacyPolicyBtn = nullptr;
};

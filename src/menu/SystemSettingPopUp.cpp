#include "menu/SystemSettingPopUp.h"

#include <iterator>

#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "common/platform/PrivacySettings.h"
#include "common/platform/SoundManager.h"
#include "common/platform/host/GSCommunicator.h"
#include "menu/CreditLayer.h"
#include "common/style/UiStyle.h"
#include "content/userdata/UserDataDirector.h"

namespace {

constexpr const char* kBgmImage = "texture/gamescene/ui/pause/bgmbtn";
constexpr const char* kSfxImage = "texture/gamescene/ui/pause/sfxbtn";
constexpr const char* kMenuMusic = "sound/bgm.mp3";

// The layout: the grey panel fills the pop-up's body (below its title strip) but for an even margin,
// and the rows of buttons share the panel evenly, a divider between each two. The privacy policy's
// row is there only where the consent module offers it, so the body never holds an empty third.
constexpr float kPanelMargin = 100;
constexpr float kPanelWidth = 880;
constexpr eng::Color3B kPanelColor{186, 187, 188};

// The toggles are the pop-up's main controls: drawn larger than the pause screen's, which share their pictures.
constexpr float kToggleScale = 1.4f;

struct SettingButton {
    int row;                    // 0 the toggles, 1 the leaderboard and credits, 2 the privacy policy
    float x;
    const char* normal;
    const char* pressed;
    void (SystemSettingPopUp::*onTap)();
    float scale;
    bool tinted;                // the toggles are tinted dark
};
// In the order of the pop-up's fields: music, effects, leaderboard, credits, privacy policy.
const SettingButton kButtons[] = {
    {0, -220, "texture/gamescene/ui/pause/bgmbtn.png", "texture/gamescene/ui/pause/bgmbtn_s.png",
     &SystemSettingPopUp::onBgmBtn, kToggleScale, true},
    {0, 220, "texture/gamescene/ui/pause/sfxbtn.png", "texture/gamescene/ui/pause/sfxbtn_s.png",
     &SystemSettingPopUp::onSfxBtn, kToggleScale, true},
    {1, -220, "texture/menuscene/setting/btn_rank.png", "texture/menuscene/setting/btn_rank_s.png",
     &SystemSettingPopUp::onRankBtn, 1, false},
    {1, 220, "texture/menuscene/setting/btn_credit.png", "texture/menuscene/setting/btn_credit_s.png",
     &SystemSettingPopUp::onCreditBtn, 1, false},
    {2, 0, "UserPrivacy/gdpr_btn.png", "UserPrivacy/gdpr_btn.png", &SystemSettingPopUp::onPrivacyPolicyBtn, 2, false},
};
constexpr int kPrivacyRow = 2;

SystemUserDataManager& system() { return *UserDataDirector::getInstance()->getSystemDataMng(); }

// A muted toggle shows its "_s" picture and presses to the plain one; an unmuted one the reverse.
void showToggle(eng::MenuItemImage* button, const std::string& image, bool muted) {
    const std::string plain = image + ".png", pressed = image + "_s.png";
    button->setNormalImage(muted ? pressed : plain);
    button->setSelectedImage(muted ? plain : pressed);
}

}  // namespace

SystemSettingPopUp* SystemSettingPopUp::create() {
    auto* popUp = new (std::nothrow) SystemSettingPopUp();
    return finishCreate(popUp, popUp && popUp->init());
}

bool SystemSettingPopUp::typeInit() {
    getTopLabel()->setString("SETTING");
    getTopBg()->setColor(UiStyle::darkText);
    generateSettingBg();
    generateBtns();
    renewBgmBtn();
    renewSfxBtn();
    return true;
}

float SystemSettingPopUp::rowY(int row) const {
    const float height = panelTop - panelBottom;
    return panelTop - height * (static_cast<float>(row) + 0.5f) / static_cast<float>(rowCnt);
}

void SystemSettingPopUp::generateSettingBg() {
    // The body runs from the strip's lower edge to the background's, whose content height is half
    // its drawn height (it is drawn doubled, about the centre).
    const float baseHalf = getBaseBg()->getContentSize().height;
    panelTop = baseHalf - getTopBg()->getContentSize().height - kPanelMargin;
    panelBottom = -baseHalf + kPanelMargin;
    rowCnt = PrivacySettings::shared().isCountryState() ? kPrivacyRow + 1 : kPrivacyRow;

    settingBg = eng::Sprite::create("texture/share/pixel.png");
    const eng::Size pixel = settingBg->getContentSize();
    if (pixel.width > 0 && pixel.height > 0) settingBg->setScale(kPanelWidth / pixel.width, (panelTop - panelBottom) / pixel.height);
    settingBg->setPosition(0, (panelTop + panelBottom) / 2);
    settingBg->setColor(kPanelColor);
    getBaseNode()->addChild(settingBg);
    for (int row = 1; row < rowCnt; ++row) {
        eng::Sprite* line = eng::Sprite::create("texture/menuscene/setting/line.png");
        line->setPosition(0, (rowY(row - 1) + rowY(row)) / 2);
        getBaseNode()->addChild(line);
    }
}

void SystemSettingPopUp::generateBtns() {
    menu = eng::Menu::create();
    menu->setPosition(0, 0);
    getBaseNode()->addChild(menu);
    eng::MenuItemImage** slots[] = {&bgmBtn, &sfxBtn, &rankBtn, &creditBtn, &privacyPolicyBtn};
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        const SettingButton& spec = kButtons[i];
        auto* button = eng::MenuItemImage::create(spec.normal, spec.pressed, [this, tap = spec.onTap] { (this->*tap)(); });
        // A row past the panel's (the privacy policy where it is not offered) stays where it would be.
        button->setPosition(spec.x, rowY(spec.row));
        button->setScale(spec.scale);
        if (spec.tinted) button->setColor(UiStyle::darkText);
        const bool shown = spec.row < rowCnt;
        button->setEnabled(shown);
        button->setVisible(shown);
        menu->addChild(button);
        *slots[i] = button;
    }
}

void SystemSettingPopUp::renewBgmBtn() { showToggle(bgmBtn, kBgmImage, system().getIsBgmMute()); }

void SystemSettingPopUp::renewSfxBtn() { showToggle(sfxBtn, kSfxImage, system().getIsSfxMute() != 0); }

void SystemSettingPopUp::onBgmBtn() {
    SystemUserDataManager& settings = system();
    settings.setIsBgmMute(!settings.getIsBgmMute());
    settings.saveIsBgmMute();
    renewBgmBtn();
    SoundManager::effectSound(UiStyle::clickSound);
    if (settings.getIsBgmMute()) SoundManager::stopBgm();
    else SoundManager::playBgm(kMenuMusic, true);
}

void SystemSettingPopUp::onSfxBtn() {
    SystemUserDataManager& settings = system();
    settings.setIsSfxMute(settings.getIsSfxMute() == 0 ? 1 : 0);
    settings.saveIsSfxMute();
    renewSfxBtn();
    SoundManager::effectSound(UiStyle::clickSound);   // silent when effects are now muted
}

void SystemSettingPopUp::onRankBtn() {
    GSCommunicator::openLeaderboard();
    SoundManager::effectSound(UiStyle::clickSound);
}

void SystemSettingPopUp::onCreditBtn() {
    if (getParent()) getParent()->addChild(CreditLayer::create(), kCreditZ);
    SoundManager::effectSound(UiStyle::clickSound);
}

void SystemSettingPopUp::onPrivacyPolicyBtn() { PrivacySettings::shared().openPrivacyGuide(this, [] {}); }

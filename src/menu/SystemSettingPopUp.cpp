#include "menu/SystemSettingPopUp.h"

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

SystemUserDataManager& system() { return *UserDataDirector::getInstance()->getSystemDataMng(); }

// A muted toggle shows its "_s" picture and presses to the plain one; an unmuted one the reverse.
void showToggle(eng::MenuItemImage* button, const std::string& image, bool muted) {
    const std::string plain = image + ".png", pressed = image + "_s.png";
    button->setNormalImage(muted ? pressed : plain);
    button->setSelectedImage(muted ? plain : pressed);
}

eng::MenuItemImage* addButton(eng::Menu* menu, const std::string& normal, const std::string& pressed, eng::Vec2 at,
                              std::function<void()> callback) {
    auto* button = eng::MenuItemImage::create(normal, pressed, std::move(callback));
    button->setPosition(at);
    menu->addChild(button);
    return button;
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

void SystemSettingPopUp::generateSettingBg() {
    settingBg = eng::Sprite::create("texture/share/pixel.png");
    settingBg->setPosition(0, -157);
    settingBg->setScale(220, 320);
    settingBg->setColor({186, 187, 188});
    getBaseNode()->addChild(settingBg);
    eng::Sprite* line = eng::Sprite::create("texture/menuscene/setting/line.png");
    line->setPosition(0, -30);
    getBaseNode()->addChild(line);
}

void SystemSettingPopUp::generateBtns() {
    menu = eng::Menu::create();
    menu->setPosition(0, 0);
    getBaseNode()->addChild(menu);
    bgmBtn = addButton(menu, std::string(kBgmImage) + ".png", std::string(kBgmImage) + "_s.png", {-220, 250},
                       [this] { onBgmBtn(); });
    bgmBtn->setColor(UiStyle::darkText);
    sfxBtn = addButton(menu, std::string(kSfxImage) + ".png", std::string(kSfxImage) + "_s.png", {220, 250},
                       [this] { onSfxBtn(); });
    sfxBtn->setColor(UiStyle::darkText);
    rankBtn = addButton(menu, "texture/menuscene/setting/btn_rank.png", "texture/menuscene/setting/btn_rank_s.png",
                        {-220, -240}, [this] { onRankBtn(); });
    creditBtn = addButton(menu, "texture/menuscene/setting/btn_credit.png",
                          "texture/menuscene/setting/btn_credit_s.png", {220, -240}, [this] { onCreditBtn(); });
    privacyPolicyBtn = addButton(menu, "UserPrivacy/gdpr_btn.png", "UserPrivacy/gdpr_btn.png", {0, -600},
                                 [this] { onPrivacyPolicyBtn(); });
    privacyPolicyBtn->setScale(2.0f);
    const bool offered = PrivacySettings::shared().isCountryState();
    privacyPolicyBtn->setEnabled(offered);
    privacyPolicyBtn->setVisible(offered);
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

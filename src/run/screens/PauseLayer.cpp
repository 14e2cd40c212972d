/*
 * Builds the pause screen's dimmer, panel, title and four buttons, and handles their taps. The
 * toggles flip a stored setting, save it and redraw their picture from it. Home and resume both
 * end the pause by resuming the director, and share a flag that lets just the first of them
 * through. Resume also restores the physics stepping that create() was told about.
 */
#include "run/screens/PauseLayer.h"

#include <new>
#include <string>

#include "engine/input/Controls.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuFocus.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/scene/Director.h"
#include "common/core/SceneFlow.h"
#include "run/field/scene/GameScene.h"
#include "common/platform/SoundManager.h"
#include "common/style/UiStyle.h"
#include "common/widgets/WidgetUtils.h"
#include "content/userdata/UserDataDirector.h"

namespace {

constexpr uint8_t kDimOpacity = 178;
constexpr const char* kPauseFolder = "texture/gamescene/ui/pause/";
constexpr const char* kBattleMusic = "sound/battle_bgm.mp3";

// For example, picture("bgmbtn", true) gives "texture/gamescene/ui/pause/bgmbtn_s.png".
std::string picture(const char* name, bool pressed) {
    return std::string(kPauseFolder) + name + (pressed ? "_s.png" : ".png");
}

// A muted toggle shows its "_s" picture: the visible sign of "off".
void showToggle(eng::MenuItemImage* btn, const char* name, bool muted) {
    // init() renews the toggles before it checks the buttons, so a null button can arrive here.
    if (!btn) return;
    btn->setNormalImage(picture(name, muted));
    // The pressed picture is the opposite one, so a press already shows the state the tap will
    // switch to.
    btn->setSelectedImage(picture(name, !muted));
}

SystemUserDataManager* systemData() { return UserDataDirector::getInstance()->getSystemDataMng(); }

}  // namespace

PauseLayer::PauseLayer() : visibleSize(eng::Director::shared().visibleSize()) {}

PauseLayer* PauseLayer::create(bool physicsWasStepping) {
    auto* layer = new (std::nothrow) PauseLayer();
    if (layer) layer->physicsWasStepping = physicsWasStepping;
    return finishCreate(layer, layer && layer->init());
}

bool PauseLayer::init() {
    generateBg();
    generateLabel();
    generateBtns();
    generateTouch();
    renewBgmBtn();
    renewSfxBtn();
    // Only the buttons are required. The dimmer, panel and title may be missing, but without home
    // and resume the player would lack a way out of the pause.
    return bgmBtn && sfxBtn && homeBtn && resumeBtn;
}

void PauseLayer::generateBg() {
    const float w = visibleSize.width, h = visibleSize.height;
    blackBg = WidgetUtils::createDimmer(visibleSize, kDimOpacity);
    if (blackBg) addChild(blackBg);
    bg = eng::Sprite::create("texture/gamescene/ui/pause/bg.png");
    if (!bg) return;
    bg->setPosition({w / 2, h / 2});
    bg->setScale(2.0f);
    addChild(bg);
}

void PauseLayer::generateLabel() {
    pauseLabel = eng::Label::createWithTTF("PAUSE", UiStyle::font, 190);
    if (!pauseLabel) return;
    pauseLabel->setPosition({visibleSize.width / 2, visibleSize.height / 2 + 330});
    addChild(pauseLabel);
}

void PauseLayer::generateBtns() {
    eng::Menu* menu = eng::Menu::create();
    if (!menu) return;
    menu->setPosition({0, 0});
    addChild(menu);
    const float w = visibleSize.width, h = visibleSize.height;
    // The callback holds the layer as a raw pointer, so a button must not be tapped after the
    // layer is gone; the menu is the layer's child.
    auto make = [menu](const char* name, eng::Vec2 position, void (PauseLayer::*handler)(), PauseLayer* self) {
        eng::MenuItemImage* btn =
            eng::MenuItemImage::create(picture(name, false), picture(name, true), [self, handler] { (self->*handler)(); });
        if (!btn) return btn;
        btn->setPosition(position);
        menu->addChild(btn);
        return btn;
    };
    bgmBtn = make("bgmbtn", {w / 2 - 250, h / 2}, &PauseLayer::onBgmBtn, this);
    sfxBtn = make("sfxbtn", {w / 2, h / 2}, &PauseLayer::onSfxBtn, this);
    homeBtn = make("homebtn", {w / 2 + 250, h / 2}, &PauseLayer::onHomeBtn, this);
    resumeBtn = make("resumebtn", {w / 2, h / 2 - 300}, &PauseLayer::onResumeBtn, this);
    // Escape and the pad's B or Start resume, as a tap on resume would.
    if (resumeBtn) eng::Controls::shared().addBackHandler(this, [this] { eng::MenuFocus::tap(resumeBtn); });
    eng::MenuFocus::shared().offer(resumeBtn);
}

void PauseLayer::generateTouch() {
    // onTouchBegan() claims each touch by returning true, so the move and end handlers can stay
    // empty.
    WidgetUtils::listenSwallowing(
        this, [this](eng::Touch& t) { return onTouchBegan(t); }, [this](eng::Touch& t) { onTouchMoved(t); },
        [this](eng::Touch& t) { onTouchEnded(t); });
}

// The stored setting is the only source of the toggle's state; the layer keeps no copy that could
// drift from it.
void PauseLayer::renewBgmBtn() { showToggle(bgmBtn, "bgmbtn", systemData()->getIsBgmMute()); }

void PauseLayer::renewSfxBtn() { showToggle(sfxBtn, "sfxbtn", systemData()->getIsSfxMute() != 0); }

void PauseLayer::onBgmBtn() {
    if (isLeaving) return;
    SystemUserDataManager* data = systemData();
    data->setIsBgmMute(!data->getIsBgmMute());
    data->saveIsBgmMute();
    renewBgmBtn();
    SoundManager::effectSound(UiStyle::clickSound);
    // The setting is read again after the flip, so this acts on the new state: muted stops the
    // music, otherwise the battle track starts.
    if (data->getIsBgmMute()) SoundManager::stopBgm();
    else SoundManager::playBgm(kBattleMusic, true);
}

void PauseLayer::onSfxBtn() {
    if (isLeaving) return;
    SystemUserDataManager* data = systemData();
    // This flag is a number, unlike the music one: 0 becomes 1, and any other value becomes 0.
    data->setIsSfxMute(data->getIsSfxMute() ? 0 : 1);
    data->saveIsSfxMute();
    renewSfxBtn();
    SoundManager::effectSound(UiStyle::clickSound);
}

// The run is abandoned: its clock, timers, actions and bodies stop before the director resumes for
// the slide, so a run paused just before its end cannot reach zero on the way out and pay.
void PauseLayer::onHomeBtn() {
    if (isLeaving) return;
    isLeaving = true;
    SoundManager::effectSound(UiStyle::clickSound);
    if (GameScene* run = GameScene::running()) run->abandon();
    SoundManager::stopBgm();
    if (SceneFlow* flow = SceneFlow::shared()) flow->showMenu();
    eng::Director::shared().resume();
}

void PauseLayer::onResumeBtn() {
    if (isLeaving) return;
    isLeaving = true;
    SoundManager::effectSound(UiStyle::clickSound);
    eng::Director::shared().resume();
    // The scene is looked up while the layer is still attached to it, so this must come before
    // removeFromParent().
    if (auto* scene = dynamic_cast<eng::PhysicsScene*>(getScene())) scene->world()->setAutoStep(physicsWasStepping);
    // Stays last: removal may destroy the layer, so no member may be used after it.
    removeFromParent();
}

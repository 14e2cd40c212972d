/*
 * Builds the strip of a run's screen out of child nodes and keeps it current. create makes the
 * bar, init places the children from one centre point, and renewStage and renewLeftTime then push
 * new values into them. A press of pause, from the button or from the handler that is set while
 * the bar is on stage, ends in onPauseBtn, which freezes the run and opens the pause screen.
 */
#include "run/screens/TopBar.h"

#include <new>
#include <string>

#include "engine/input/Controls.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuFocus.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/scene/Director.h"
#include "common/platform/SoundManager.h"
#include "run/screens/LeftTimeLabel.h"
#include "run/screens/PauseLayer.h"
#include "run/screens/StageProgressBar.h"
#include "common/style/UiStyle.h"
#include "content/tables/StageRules.h"

TopBar::TopBar() : visibleSize(eng::Director::shared().visibleSize()) {}

TopBar* TopBar::create() {
    auto* bar = new (std::nothrow) TopBar();
    // The nothrow new gives null when memory runs out, and the && then skips init.
    return finishCreate(bar, bar && bar->init());
}

bool TopBar::init() {
    // Set before the generators run, since they place their nodes from it. On a 1080 x 1920 view
    // it is (540, 1795), which puts the clock at y 1821.5 and the pause button at x 1045.
    center = {visibleSize.width / 2, visibleSize.height - 125};
    generateBg();
    generateLeftTimeLabel();
    generateLabel();
    generateStageProgressBar();
    generatePauseBtn();
    // The renew methods use these four without null tests, so a bar that lacks one fails here. The
    // background and the pause button are not part of the test.
    return leftTimeLabel && stageNumLabel && stageLabel && stageProgressBar;
}

void TopBar::generateBg() {
    bg = eng::Sprite::create("texture/gamescene/ui/bg.png");
    if (!bg) return;
    bg->setPosition(center);
    addChild(bg);
}

void TopBar::generateLeftTimeLabel() {
    leftTimeLabel = LeftTimeLabel::create();
    if (!leftTimeLabel) return;
    leftTimeLabel->setPosition({center.x, center.y + 26.5f});
    addChild(leftTimeLabel);
}

// The two x positions are from the screen's left edge, not from the centre.
void TopBar::generateLabel() {
    stageNumLabel = eng::Label::createWithTTF("10", UiStyle::font, 125);
    stageLabel = eng::Label::createWithTTF("STAGE", UiStyle::font, 60, 0, eng::TextAlignment::Center);
    if (!stageNumLabel || !stageLabel) return;
    stageNumLabel->setAdditionalKerning(1);
    stageNumLabel->setPosition({130, center.y + 5});
    addChild(stageNumLabel);
    stageLabel->setAdditionalKerning(1.5f);
    stageLabel->setPosition({145, center.y - 73});
    addChild(stageLabel);
}

void TopBar::generateStageProgressBar() {
    stageProgressBar = StageProgressBar::create();
    if (!stageProgressBar) return;
    stageProgressBar->setPosition({center.x + 60, center.y - 78});
    addChild(stageProgressBar);
}

void TopBar::generatePauseBtn() {
    pauseBtn = eng::MenuItemImage::create("texture/gamescene/ui/puase_btn.png", "texture/gamescene/ui/puase_btn_s.png",
                                          [this] { onPauseBtn(); });
    eng::Menu* menu = eng::Menu::create();
    if (!pauseBtn || !menu) return;
    pauseBtn->setName("pause");
    pauseBtn->setPosition({center.x + 505, center.y + 30});
    menu->addChild(pauseBtn);
    menu->setPosition({0, 0});
    addChild(menu);
}

void TopBar::renewStage(int, int stage) {
    if (stage == StageRules::kFinalStage) {
        stageNumLabel->setString("FINAL");
        stageLabel->setString("BOSS");
    } else {
        stageNumLabel->setString(std::to_string(stage));
    }
    // Scales the step to a percentage with 9 as the full bar: a step of 3 gives about 33.3, a step
    // of 9 gives 100.
    stageProgressBar->renewRate(static_cast<float>(StageRules::blockStep(stage)) / 9.0f * 100.0f);
}

void TopBar::renewLeftTime(float leftTime) { leftTimeLabel->renewTimeLabel(leftTime); }

// Escape, Start and a lost window focus press the pause button, as a tap would.
void TopBar::onEnter() {
    eng::Node::onEnter();
    eng::Controls::shared().setPauseHandler([this](eng::Controls::Cause cause) {
        if (cause == eng::Controls::Cause::FocusLost && eng::Director::shared().isPaused()) return;
        eng::MenuFocus::tap(pauseBtn);
    });
}

void TopBar::onExit() {
    // The handler captures this, so it must not outlive the bar's time on stage.
    eng::Controls::shared().setPauseHandler(nullptr);
    eng::Node::onExit();
}

// Pausing freezes the engine and the bodies; the pause screen remembers whether the bodies ran (a
// tutorial lesson may have frozen them) so that resume restores the run as it was.
void TopBar::onPauseBtn() {
    eng::Director& director = eng::Director::shared();
    // A second press during a pause would find the bodies already stopped and stack another pause
    // screen.
    if (director.isPaused() || !getParent()) return;
    auto* scene = dynamic_cast<eng::PhysicsScene*>(getScene());
    // Read before stepping is switched off below; afterwards it would be false whatever the run
    // was doing.
    const bool wasStepping = scene && scene->world()->isAutoStep();
    director.pause();
    if (scene) scene->world()->setAutoStep(false);
    SoundManager::effectSound(UiStyle::clickSound);
    // Added to the parent, not to the bar, so kPauseZOrder ranks it among the bar's siblings.
    if (PauseLayer* pause = PauseLayer::create(wasStepping)) getParent()->addChild(pause, kPauseZOrder);
}

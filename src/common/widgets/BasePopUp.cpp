/*
 * Builds a modal panel from a dimmer and one base node that carries the background, title strip,
 * title and X button, so moving that node moves the whole panel. The builders run in a fixed
 * order, since the title takes its position from the strip, and the strip and X button are placed
 * from the background's size. Closing goes through onXBtn, whether by a tap, Escape or the pad's
 * B, and ends with the node removing itself.
 */
#include "common/widgets/BasePopUp.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseExponentialInOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/input/Controls.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuFocus.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "common/platform/SoundManager.h"
#include "common/style/UiStyle.h"
#include "common/widgets/WidgetUtils.h"

namespace {

// The base node's slide: a zero delay, then the move with exponential ease in-out.
eng::Action* slideBy(float dx) {
    return eng::Sequence::create(eng::DelayTime::create(0),
                                 eng::EaseExponentialInOut::create(eng::MoveBy::create(BasePopUp::kSlideTime, {dx, 0})));
}

}  // namespace

BasePopUp::BasePopUp() : visibleSize(eng::Director::shared().visibleSize()) {}

BasePopUp* BasePopUp::create() {
    auto* popUp = new (std::nothrow) BasePopUp();
    return finishCreate(popUp, popUp && popUp->init());
}

// typeInit runs after the builders, so a subclass finds the title and base node ready, and before
// the slide-in, so a false result makes create fail with no animation started.
bool BasePopUp::init() {
    baseNode = eng::Node::create();
    if (!baseNode) return false;
    baseNode->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(baseNode);
    generateBg();
    generateLabels();
    generateXBtn();
    generateTouch();
    if (!typeInit()) return false;
    spawnAction();
    return true;
}

void BasePopUp::onXBtn() {
    touchListener->setSwallowTouches(false);
    cleanAction();
    SoundManager::effectSound(UiStyle::clickSound);
}

void BasePopUp::spawnAction() {
    blackBg->setOpacity(0);
    blackBg->runAction(eng::FadeTo::create(kDimTime, kDimOpacity));
    // The slide is relative, so the start must lie exactly one screen width right of the centre:
    // with a width of 720 the panel goes from 1080 to 360.
    baseNode->setPositionX(visibleSize.width * 1.5f);
    baseNode->runAction(slideBy(-visibleSize.width));
}

void BasePopUp::cleanAction() {
    blackBg->runAction(eng::FadeTo::create(kDimTime, 0));
    baseNode->runAction(slideBy(visibleSize.width));
    // This runs on the pop-up itself and waits for the slide's 0.4 s, not the dimmer's 0.2 s;
    // removing it earlier would cut the panel's exit short.
    runAction(eng::Sequence::create(eng::DelayTime::create(kSlideTime), eng::RemoveSelf::create(true)));
}

void BasePopUp::generateBg() {
    blackBg = WidgetUtils::createDimmer(visibleSize, kDimOpacity);
    addChild(blackBg, -1);

    baseBg = eng::Sprite::create("texture/share/popup/basebg.png");
    baseBg->setScale(2.0f);
    baseBg->setColor(UiStyle::lightPanel);
    baseNode->addChild(baseBg);

    // The strip's top edge meets the top edge of the doubled background.
    topBg = eng::Sprite::create("texture/share/popup/topbg.png");
    topBg->setColor(UiStyle::gemRed);
    // The content size is unscaled, so the full height here equals half the doubled background.
    // With a background 600 high and a strip 100 high, y is 550 and the strip's top edge is at
    // 600.
    topBg->setPosition(0, baseBg->getContentSize().height - topBg->getContentSize().height * 0.5f);
    baseNode->addChild(topBg, 3);
}

void BasePopUp::generateLabels() {
    topLabel = eng::Label::createWithTTF("BASE POP UP", UiStyle::font, 190, 0, eng::TextAlignment::Left);
    topLabel->setPosition(topBg->getPosition());
    baseNode->addChild(topLabel, 4);
}

void BasePopUp::generateXBtn() {
    auto* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    baseNode->addChild(menu, 5);
    xBtn = eng::MenuItemImage::create("texture/share/popup/xbtn.png", "texture/share/popup/xbtn_s.png",
                                      [this] { onXBtn(); });
    eng::Size base = baseBg->getContentSize(), x = xBtn->getContentSize();
    xBtn->setPosition(base.width - x.width / 2, base.height - x.height / 2);   // inside the top-right corner
    menu->addChild(xBtn);
    // Escape and the pad's B close it as a tap on X would, while it is the topmost pop-up.
    eng::Controls::shared().addBackHandler(this, [this] { eng::MenuFocus::tap(xBtn); });
    eng::MenuFocus::shared().offer(xBtn);     // a pop-up with a main button of its own offers that instead
}

void BasePopUp::generateTouch() {
    touchListener = WidgetUtils::listenSwallowing(
        this, [this](eng::Touch& t) { return onTouchBegan(t); }, [this](eng::Touch& t) { onTouchMoved(t); },
        [this](eng::Touch& t) { onTouchEnded(t); });
}

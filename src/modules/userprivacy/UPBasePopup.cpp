/*
 * Lays out and animates the common body of the consent pop-ups. init works downward from the
 * title, each step placed by what the one before measured or returned: texts, the subclass's
 * middle part, buttons, then a background stretched to fit. A press runs onLeft or onRight first
 * and offPopup after it.
 */
#include "modules/userprivacy/UPBasePopup.h"

#include <algorithm>

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuFocus.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

const std::string& UPBasePopup::noticeText() {
    static const std::string text =
        "In accordance with GDPR, this notice will tell you about our privacy policy."
        "\xE2\x80\xA8"   // U+2028, the line separator
        "In order to receive better rewards and personalized contents, please read below.";
    return text;
}

bool UPBasePopup::init(float delay) {
    contentNode = eng::Node::create();
    if (!contentNode) return false;
    addChild(contentNode);
    initText();
    // The label hangs from its top edge, so its lower edge is its y less its height. With a title
    // 80 high and a text 120 high, the text starts at -110 and textBottom is -230.
    float textBottom = textLabel->getPositionY() - textLabel->getContentSize().height;
    float buttonY = initMiddle(textBottom);
    initButton(buttonY);
    initBackground(buttonY);
    initNodeSetting();
    onPopup(delay);
    return true;
}

void UPBasePopup::initText() {
    titleLabel = eng::Label::createWithTTF(titleText(), kBoldFont, 72);
    titleLabel->setTextColor(kTitleColor);
    titleLabel->setAnchorPoint({0.5f, 1});
    titleLabel->setPosition(0, 0);
    contentNode->addChild(titleLabel);

    textLabel = eng::Label::createWithTTF(explanationText(), kBoldFont, explanationSize(), kTextWidth,
                                          eng::TextAlignment::Left);
    textLabel->setTextColor(kTextColor);
    textLabel->setAnchorPoint({0.5f, 1});
    textLabel->setPosition(0, -(titleLabel->getContentSize().height + 30));
    contentNode->addChild(textLabel);
}

void UPBasePopup::initButton(float y) {
    leftButton = eng::MenuItemImage::create(leftPicture(), leftPicture(), [this] {
        // The node stays in the tree while offPopup shrinks it, so this check turns away a press
        // during that time.
        if (!leftButton->isEnabled()) return;
        onLeft();
        offPopup();
    });
    rightButton = eng::MenuItemImage::create(rightPicture(), rightPicture(), [this] {
        if (!rightButton->isEnabled()) return;
        onRight();
        offPopup();
    });
    // Named for scripts: "UPAgreementPopup.left" and so on.
    leftButton->setName(std::string(className()) + ".left");
    rightButton->setName(std::string(className()) + ".right");
    leftButton->setPosition(-180, y);
    rightButton->setPosition(180, y);
    eng::MenuFocus::shared().offer(isMainLeft() ? leftButton : rightButton);
    menu = eng::Menu::createWithArray({leftButton, rightButton});
    menu->setPosition(0, 0);
    contentNode->addChild(menu);
}

void UPBasePopup::initBackground(float buttonY) {
    // The box's middle reaches 30 above the title's top and 105 below the buttons' y. With buttonY
    // -600, span is 735: it runs from 367.5 to -367.5, and the content moves up to 337.5, which
    // puts the buttons at -262.5.
    float span = 105 - buttonY + 30;
    const char* cap = "UserPrivacy/pop_box_round.png";
    eng::Sprite* upper = eng::Sprite::create(cap);
    upper->setAnchorPoint({0.5f, 0});
    upper->setPosition(0, span / 2);
    eng::Sprite* middle = eng::Sprite::create("UserPrivacy/pop_box_mid.png");
    middle->setAnchorPoint({0.5f, 1});
    middle->setPosition(0, span / 2);
    middle->setScaleY(span);
    eng::Sprite* lower = eng::Sprite::create(cap);
    lower->setAnchorPoint({0.5f, 0});
    lower->setScaleY(-1);
    lower->setPosition(0, -span / 2);
    for (eng::Sprite* part : {upper, middle, lower}) addChild(part, -1);
    contentNode->setPositionY(span / 2 - 30);
}

void UPBasePopup::initNodeSetting() {
    eng::Size visible = eng::Director::shared().visibleSize();
    // The smaller ratio keeps the 1242 by 2208 layout inside both dimensions: a visible 1242 by
    // 1656 gives 1 and 0.75, so 0.75.
    setScale(std::min(visible.width / 1242, visible.height / 2208));
    setPosition(visible.width / 2, visible.height / 2);
}

void UPBasePopup::onPopup(float delay) {
    // The scale set by initNodeSetting is what the growth ends at, so it has to be read before it
    // is zeroed.
    float scale = getScaleX();
    setScale(0);
    runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                    eng::EaseBackOut::create(eng::ScaleTo::create(kAnimationTime, scale))));
}

void UPBasePopup::offPopup() {
    leftButton->setEnabled(false);
    rightButton->setEnabled(false);
    unscheduleAllCallbacks();
    // The entry may still be running and would work against the shrinking. This has to come before
    // runAction, or it would stop the exit too.
    stopAllActions();
    runAction(eng::Sequence::create(eng::EaseBackIn::create(eng::ScaleTo::create(kAnimationTime, 0)),
                                    eng::RemoveSelf::create(true)));
}

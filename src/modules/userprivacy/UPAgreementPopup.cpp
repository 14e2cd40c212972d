/*
 * Builds the agreement pop-up's middle part, a framed scroll box holding the policy text. create
 * runs the base class's init, which calls initMiddle with the lower edge of the explanation and
 * places the buttons at the height it returns. The frame, the scroll view and the scroll bar are
 * all laid out from that edge downwards.
 */
#include "modules/userprivacy/UPAgreementPopup.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "modules/userprivacy/UPScrollBar.h"

UPAgreementPopup* UPAgreementPopup::create(const std::string& policyText, Callback onDisagree, Callback onAgree,
                                           float delay) {
    auto* popup = new (std::nothrow) UPAgreementPopup(policyText, std::move(onDisagree), std::move(onAgree));
    // The nothrow new can give null, and the && keeps init from being called on it.
    return finishCreate(popup, popup && popup->init(delay));
}

float UPAgreementPopup::initMiddle(float textBottom) {
    const float y0 = textBottom - 42;
    const char* cap = "UserPrivacy/pop_scrollbox_round.png";
    eng::Sprite* upper = eng::Sprite::create(cap);
    upper->setAnchorPoint({0.5f, 0});
    upper->setPosition(0, y0);
    float capHeight = upper->getContentSize().height;
    // The middle picture is one point tall, so its vertical scale is the length it fills.
    float middleScale = kBoxHeight - 2 * capHeight + 5;
    eng::Sprite* middle = eng::Sprite::create("UserPrivacy/pop_scrollbox_mid.png");
    middle->setAnchorPoint({0.5f, 1});
    middle->setPosition(0, y0);
    middle->setScaleY(middleScale);
    eng::Sprite* lower = eng::Sprite::create(cap);
    lower->setAnchorPoint({0.5f, 0});
    // The flip turns the cap about its anchored edge, so it hangs down from the end of the middle.
    lower->setScaleY(-1);
    lower->setPosition(0, y0 - middleScale);
    for (eng::Sprite* part : {upper, middle, lower}) contentNode->addChild(part);

    scrollView = eng::ScrollView::create({kBoxWidth - 43, kBoxHeight});
    scrollView->setBounceable(false);
    scrollView->setClippingToBounds(true);
    scrollView->setPosition(-kBoxWidth * 0.5f, y0 - kBoxHeight + 10);
    contentNode->addChild(scrollView);

    eng::Label* text = eng::Label::createWithTTF(policyText, kRegularFont, 25, kBoxWidth - 90, eng::TextAlignment::Left);
    text->setTextColor(kPolicyColor);
    text->setAnchorPoint({0, 0});
    text->setPosition(25, 70);
    scrollView->getContainer()->addChild(text);
    // The 70 is the gap left under the text, which stands at y 70. A text 1000 high gives 1070,
    // and the offset below becomes 630 - 1070 = -440.
    float innerHeight = 70 + text->getContentSize().height;
    scrollView->setInnerContainerSize({kBoxWidth - 43, innerHeight});
    scrollView->setContentOffset({0, kBoxHeight - innerHeight});   // the text's first line at the top

    scrollBar = UPScrollBar::create(scrollView);
    if (scrollBar) {
        scrollBar->setPosition(kBoxWidth * 0.5f - 21.5f - 5, lower->getPositionY() - capHeight + 5);
        contentNode->addChild(scrollBar);
    }
    return scrollView->getPositionY() - 120;
}

/*
 * Builds the pop-up's one part of its own, a picture below the text.
 */
#include "modules/userprivacy/UPNoticePopup.h"

#include "engine/nodes/Sprite.h"

UPNoticePopup* UPNoticePopup::create(Callback onGotit, Callback onBack, float delay) {
    auto* popup = new (std::nothrow) UPNoticePopup(std::move(onGotit), std::move(onBack));
    return finishCreate(popup, popup && popup->init(delay));
}

float UPNoticePopup::initMiddle(float textBottom) {
    picture = eng::Sprite::create("UserPrivacy/pop_img_50.png");
    picture->setAnchorPoint({0.5f, 1});
    picture->setScale(2);
    picture->setPosition(0, textBottom - 20);
    contentNode->addChild(picture);
    // The factor 2 matches the scale set above: with textBottom 0 and a picture 100 high, the
    // result is -20 - 200 - 145 = -365.
    return picture->getPositionY() - picture->getContentSize().height * 2 - 145;
}

/*
 * Builds what a modal widget puts between itself and the scene: a black sheet stretched from a
 * tiny picture, and a listener registered with the director's touch dispatcher.
 */
#include "common/widgets/WidgetUtils.h"

#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

eng::Sprite* WidgetUtils::createDimmer(eng::Size visibleSize, uint8_t opacity) {
    eng::Sprite* dimmer = eng::Sprite::create("texture/share/pixel.png");
    if (!dimmer) return nullptr;
    dimmer->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    // The picture is 4 pixels a side, so a quarter of the visible size fills it: a width of 1080
    // gives scale 270, and 270 × 4 = 1080.
    dimmer->setScale(visibleSize.width * 0.25f, visibleSize.height * 0.25f);
    dimmer->setColor(eng::Color3B::black());
    dimmer->setOpacity(opacity);
    return dimmer;
}

eng::TouchListener* WidgetUtils::listenSwallowing(eng::Node* owner, std::function<bool(eng::Touch&)> began,
                                                  std::function<void(eng::Touch&)> moved,
                                                  std::function<void(eng::Touch&)> ended) {
    eng::TouchListener* listener = eng::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = std::move(began);
    listener->onTouchMoved = std::move(moved);
    listener->onTouchEnded = std::move(ended);
    eng::Director::shared().touchDispatcher().addListener(listener, owner);
    return listener;
}

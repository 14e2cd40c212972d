/*
 * Passes the ready and start phases to the interface manager, but announces the clock and the
 * run's end as events. Touches are accepted and ignored.
 */
#include "run/field/scene/UiLayer.h"

#include <new>

#include "run/field/scene/BaseManager.h"
#include "run/field/scene/GameDirector.h"

UiLayer* UiLayer::create() {
    auto* layer = new (std::nothrow) UiLayer();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool UiLayer::init() {
    director = GameDirector::getInstance();
    uiMng = director->getUiMng();
    // Failing here makes create return null, which stops the scene's init; gameReady and gameStart
    // therefore use uiMng unchecked.
    if (!uiMng) return false;
    uiMng->setTarget(this);
    return true;
}

void UiLayer::gameReady() { uiMng->gameReady(); }

void UiLayer::gameStart() { uiMng->gameStart(); }

void UiLayer::gameOver(bool isClear) { director->getRunEvents().runEnded.emit(isClear); }

void UiLayer::update(float, float leftTime) { director->getRunEvents().timeLeft.emit(leftTime); }

bool UiLayer::onTouchBegan(eng::Touch&) { return true; }

void UiLayer::onTouchMoved(eng::Touch&) {}

void UiLayer::onTouchEnded(eng::Touch&) {}

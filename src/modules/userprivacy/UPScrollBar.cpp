/*
 * Draws a track and a thumb and keeps the thumb and the scroll view in step in both directions.
 * Each frame the thumb's place is worked out from the view's offset; during a drag the offset is
 * worked out from the thumb instead, and isDragging keeps the two from working against each other.
 * The text and track heights are read once in init, so a text that changes its height later needs
 * a new bar.
 */
#include "modules/userprivacy/UPScrollBar.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace {

constexpr eng::Color3B kTrackColor = {237, 237, 237};
constexpr eng::Color3B kThumbColor = {72, 220, 105};
constexpr const char* kCap = "UserPrivacy/pop_scroll_round.png";

}  // namespace

UPScrollBar* UPScrollBar::create(eng::ScrollView* view) {
    auto* bar = new (std::nothrow) UPScrollBar();
    return finishCreate(bar, bar && view && bar->init(view));
}

bool UPScrollBar::init(eng::ScrollView* view) {
    scrollView = view;
    innerHeight = view->getContainer()->getContentSize().height;
    trackHeight = view->getViewSize().height - 5;
    setContentSize({kWidth, trackHeight});
    eng::Sprite* probe = eng::Sprite::create(kCap);
    // With no cap picture the height counts as 0, and buildBar then adds no pictures.
    capHeight = probe ? probe->getContentSize().height : 0;

    buildBar(this, trackHeight, kTrackColor);
    thumb = eng::Node::create();
    thumb->setAnchorPoint({0.5f, 0});
    thumb->setContentSize({kWidth, getThumbHeight()});
    // y grows upwards, so the largest position, travel(), is the top, where the text starts.
    thumb->setPosition(21, travel());
    buildBar(thumb, getThumbHeight(), kThumbColor);
    addChild(thumb);
    scheduleUpdate();
    return true;
}

void UPScrollBar::onEnter() {
    eng::Node::onEnter();
    // Entering the scene again keeps the first listener instead of registering a second one.
    if (listener) return;
    listener = eng::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch& t) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](eng::Touch& t) { onTouchMoved(t); };
    listener->onTouchEnded = [this](eng::Touch& t) { onTouchEnded(t); };
    listener->onTouchCancelled = [this](eng::Touch& t) { onTouchEnded(t); };
    eng::Director::shared().touchDispatcher().addListener(listener.get(), this);
}

float UPScrollBar::getThumbHeight() const {
    if (innerHeight <= scrollView->getViewSize().height) return trackHeight;   // all of it shows
    // The visible share of the text, bounded: long enough to grab (and never shorter than its two
    // caps), at most the whole track.
    float shortest = std::min(std::max(2 * capHeight, kShortestThumb), trackHeight);
    // For a track of 400 and a text of 1600 this gives 400 * 400 / 1600 = 100; a text of 3200
    // gives 50, raised to 90. The min above keeps the lower bound within the upper one, as
    // std::clamp requires.
    return std::clamp(trackHeight * trackHeight / innerHeight, shortest, trackHeight);
}

float UPScrollBar::travel() const {
    return std::max(trackHeight - getThumbHeight(), 0.0f);
}

void UPScrollBar::buildBar(eng::Node* parent, float height, eng::Color3B color) {
    float middleLength = std::max(height - 2 * capHeight, 0.0f);
    eng::Sprite* lower = eng::Sprite::create(kCap);
    eng::Sprite* middle = eng::Sprite::create("UserPrivacy/pop_scroll_mid.png");
    eng::Sprite* upper = eng::Sprite::create(kCap);
    if (!lower || !middle || !upper) return;
    // Flipped, the cap extends downwards from its anchor, so placing it at capHeight makes it fill
    // 0 to capHeight.
    lower->setScaleY(-1);
    lower->setPosition(0, capHeight);
    // The scale is the length itself, which counts on a middle picture one point high.
    middle->setScaleY(middleLength);
    middle->setPosition(lower->getPositionX(), capHeight);
    upper->setPosition(lower->getPositionX(), height - capHeight);
    for (eng::Sprite* part : {lower, middle, upper}) {
        part->setAnchorPoint({0.5f, 0});
        part->setColor(color);
        parent->addChild(part);
    }
}

void UPScrollBar::update(float) { scrollUpdate(); }

void UPScrollBar::scrollUpdate() {
    if (isDragging || isInert()) return;
    // 0 with the text's top showing, 1 at its end.
    float lowest = scrollView->minOffset();
    // With lowest -600 and an offset of -450, progress is 150 / 600 = 0.25, and the thumb stands
    // at three quarters of its travel.
    float progress = lowest < 0 ? (scrollView->getContentOffset().y - lowest) / -lowest : 0;
    thumb->setPositionY(travel() * (1 - std::clamp(progress, 0.0f, 1.0f)));
}

void UPScrollBar::scrollTo(float thumbY) {
    thumb->setPositionY(std::clamp(thumbY, 0.0f, travel()));
    // The inverse of scrollUpdate: the thumb at travel() gives minOffset, at 0 it gives 0. The
    // division needs a travel above 0, which onTouchBegan ensures by refusing touches on an inert
    // bar.
    scrollView->setContentOffset({0, scrollView->minOffset() * (thumb->getPositionY() / travel())});
}

bool UPScrollBar::onTouchBegan(eng::Touch& touch) {
    if (isInert() || !isVisible()) return false;
    eng::Vec2 at = thumb->convertToNodeSpace(touch.location);
    float reach = kTouchMargin + kWidth / 2;
    // The thumb's pictures stand on x 0 of its own space, as the track's do in the bar's.
    float x = at.x;
    if (x < -reach || x > reach || at.y < -kTouchMargin || at.y > getThumbHeight() + kTouchMargin) return false;
    isDragging = true;
    eng::log(eng::LogLevel::Debug, "touch");
    scrollTo(thumb->getPositionY());
    return true;
}

void UPScrollBar::onTouchMoved(eng::Touch& touch) {
    if (!isDragging) return;
    eng::Vec2 now = convertToNodeSpace(touch.location);
    eng::Vec2 before = convertToNodeSpace(touch.previousLocation);
    // Only the finger's movement counts, so the thumb does not jump to the finger when it is
    // grabbed off centre.
    scrollTo(thumb->getPositionY() + now.y - before.y);
}

void UPScrollBar::onTouchEnded(eng::Touch&) { isDragging = false; }

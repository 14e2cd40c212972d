/*
 * Draws the remaining time as three labels around a fixed dot and runs the final countdown. The
 * caller passes in the time left; the label has no clock of its own. The first value at or below
 * the threshold starts the countdown, and a flag keeps later values from starting it again. The
 * warning edge is added to the parent instead of this label, so the label must have a parent by
 * then for the edge to show.
 */
#include "run/screens/LeftTimeLabel.h"

#include <cstdio>
#include <new>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "common/platform/SoundManager.h"
#include "common/style/UiStyle.h"

namespace {

constexpr float kFontSize = 170;
constexpr float kKerning = 1.5f;
constexpr eng::Color4B kTimeColor{255, 206, 34, 255};
constexpr eng::Color4B kCountDownColor{237, 51, 51, 255};
constexpr uint8_t kBlinkOpacity = 51;

// Pads to at least two digits: 7 gives "07", while 100 stays "100".
std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

LeftTimeLabel::LeftTimeLabel() : visibleSize(eng::Director::shared().visibleSize()) {}

LeftTimeLabel* LeftTimeLabel::create() {
    auto* label = new (std::nothrow) LeftTimeLabel();
    return finishCreate(label, label && label->init());
}

bool LeftTimeLabel::init() {
    isCountDown = false;
    edgeSpr = nullptr;
    generateLabel();
    return dotLabel && secondLabel && pointLabel;
}

void LeftTimeLabel::generateLabel() {
    // Returns null when the label cannot be made; init() checks the three members afterwards.
    auto make = [this](const char* text, eng::Vec2 anchor, eng::Vec2 position) {
        eng::Label* label = eng::Label::createWithTTF(text, UiStyle::font, kFontSize);
        if (!label) return label;
        label->setTextColor(kTimeColor);
        label->setAdditionalKerning(kKerning);
        label->setAnchorPoint(anchor);
        label->setPosition(position);
        addChild(label);
        return label;
    };
    dotLabel = make(".", {0.5f, 0.5f}, {0, 0});
    // The seconds grow to the left of the dot, the hundredths to its right.
    secondLabel = make("30", {1, 0.5f}, {-25, 0});
    pointLabel = make("00", {0, 0.5f}, {25, 0});
}

void LeftTimeLabel::renewTimeLabel(float leftTime) {
    // Both parts are cut, not rounded: 7.5 shows "07" and "50", and 7.999 shows 99 hundredths
    // instead of 100.
    int seconds = static_cast<int>(leftTime);
    int hundredths = static_cast<int>((leftTime - static_cast<float>(seconds)) * 100);
    secondLabel->setString(twoDigits(seconds));
    pointLabel->setString(twoDigits(hundredths));
    if (!isCountDown && leftTime <= kCountDownSeconds) startFiveSecondCountDown(kCountDownSeconds);
}

void LeftTimeLabel::startFiveSecondCountDown(float duration) {
    // Set before the early return below, so a missing parent or picture is not tried again on the
    // next call.
    isCountDown = true;
    const unsigned beats = static_cast<unsigned>(duration);
    // One blink lasts a fifth of the duration: for 5 seconds, 0.5 down and 0.5 up, five times
    // over.
    for (eng::Label* label : {dotLabel, secondLabel, pointLabel}) {
        label->setTextColor(kCountDownColor);
        label->runAction(eng::Repeat::create(
            eng::Sequence::create(eng::FadeTo::create(duration * 0.1f, kBlinkOpacity),
                                  eng::FadeTo::create(duration * 0.1f, 255)),
            beats));
    }

    eng::Node* parent = getParent();
    // With 5 seconds, one pulse of the edge takes 0.125 + 0.125 + 0.75 = 1 second, as long as one
    // blink of the digits.
    edgeSpr = eng::Sprite::create("texture/gamescene/effect/countdown/edge.png");
    if (!edgeSpr || !parent) return;
    edgeSpr->setPosition({visibleSize.width / 2, visibleSize.height / 2});
    edgeSpr->setScale(2.0f);
    parent->addChild(edgeSpr);
    // One tick and one pulse a second.
    edgeSpr->runAction(eng::Sequence::create(
        eng::Repeat::create(eng::Sequence::create(eng::CallFunc::create([] { SoundManager::effectSound("sound/ticktock.wav"); }),
                                                  eng::ScaleTo::create(duration * 0.025f, 1.85f),
                                                  eng::ScaleTo::create(duration * 0.025f, 2.0f),
                                                  eng::DelayTime::create(duration * 0.15f)),
                            beats),
        eng::DelayTime::create(1.0f), eng::RemoveSelf::create(true)));
}

/*
 * Shows an icon with a number that counts up to a maximum, and a "+" to its left. The caller sets
 * the maximum first and then starts the count, which turns the duration and the maximum into a
 * time per step. The frame update then spends the elapsed time in whole steps. During the count,
 * each change of the number goes through one redraw that also moves the "+".
 */
#include "run/screens/GetItemPlusLabel.h"

#include <algorithm>
#include <new>

#include "engine/nodes/Label.h"
#include "common/platform/StaticUtils.h"
#include "common/style/UiStyle.h"
#include "common/widgets/SortIconLabel.h"

namespace {

constexpr float kFontSize = 100;
constexpr int kIconGap = 12;
constexpr float kPlusGap = 40;

}  // namespace

GetItemPlusLabel* GetItemPlusLabel::create(const std::string& iconPath) {
    auto* label = new (std::nothrow) GetItemPlusLabel();
    return finishCreate(label, label && label->init(iconPath, 0));
}

bool GetItemPlusLabel::init(const std::string& path, int startNum) {
    iconPath = path;
    maxNum = 0;
    isCounting = false;
    currentNum = startNum;
    generateIconLabel();
    generateLabel();
    // renewPos() uses both labels unchecked, so a missing one must end init() here.
    if (!iconLabel || !plusLabel) return false;
    renewPos();
    scheduleUpdate();
    return true;
}

void GetItemPlusLabel::generateIconLabel() {
    iconLabel = SortIconLabel::create(iconPath, StaticUtils::numCovertDotString(currentNum), kFontSize, kIconGap);
    if (!iconLabel) return;
    iconLabel->changeIconRightDirection(false);
    eng::Label* text = iconLabel->getLabel();
    text->setPosition({text->getPosition().x, text->getPosition().y - 3});
    addChild(iconLabel);
}

void GetItemPlusLabel::generateLabel() {
    plusLabel = eng::Label::createWithTTF("+", UiStyle::font, kFontSize);
    if (!plusLabel) return;
    // Only the y lasts: renewPos() replaces the x before init() ends.
    plusLabel->setPosition({-85, -3});
    addChild(plusLabel);
}

// The "+" keeps its distance from the group as the number grows.
void GetItemPlusLabel::renewPos() {
    iconLabel->setPosition({0, iconLabel->getPosition().y});
    plusLabel->setPosition({-iconLabel->getSumWidht() / 2 - kPlusGap, plusLabel->getPosition().y});
}

void GetItemPlusLabel::runCountAction(float duration) {
    isCounting = true;
    elapsed = 0;
    stepInterval = maxNum > 0 ? duration / static_cast<float>(maxNum) : 0;
    if (maxNum <= 0) updateCountAction(0);    // nothing to count: the final "0" at once
}

void GetItemPlusLabel::updateCountAction(float dt) {
    if (!isCounting) return;
    elapsed += dt;
    if (currentNum >= maxNum) {
        currentNum = maxNum;
        isCounting = false;
        showCurrent();
        return;
    }
    if (elapsed < stepInterval) return;
    // A maximum of 200 over 2 seconds gives an interval of 0.01. A frame of 0.025 then takes 2
    // steps and leaves 0.005 for the next, so the pace does not depend on the frame rate.
    const int steps = std::max(1, static_cast<int>(elapsed / stepInterval));
    elapsed -= static_cast<float>(steps) * stepInterval;
    // Adding in long long keeps the sum from overflowing int before it is cut to maxNum.
    currentNum = static_cast<int>(std::min<long long>(static_cast<long long>(currentNum) + steps, maxNum));
    if (currentNum >= maxNum) isCounting = false;
    showCurrent();
}

void GetItemPlusLabel::showCurrent() {
    iconLabel->changeText(StaticUtils::numCovertDotString(currentNum));
    renewPos();
}

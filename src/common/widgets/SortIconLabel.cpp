/*
 * Lays out an icon and a text label side by side as one widget, with a gap between them. Changes
 * to the text, font size, icon scale, gap, side or type all go through sort, which recomputes both
 * x positions from the current scaled widths. Both children must exist before that, so init fails
 * if either could not be created.
 */
#include "common/widgets/SortIconLabel.h"

#include <algorithm>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "common/style/UiStyle.h"

SortIconLabel::SortIconLabel() : visibleSize(eng::Director::shared().visibleSize()) {}

SortIconLabel* SortIconLabel::create(const std::string& iconName, const std::string& text, float fontSize,
                                     float distance) {
    auto* widget = new (std::nothrow) SortIconLabel();
    return finishCreate(widget, widget && widget->init(iconName, text, fontSize, static_cast<int>(distance)));
}

bool SortIconLabel::init(const std::string& iconName, const std::string& text, float fontSize, int gap) {
    type = 0;
    isIconRightDirection = true;
    distance = gap;
    generateIcon(iconName);
    generateLabel(text, fontSize);
    if (!iconSpr || !label) return false;
    sort();
    return true;
}

void SortIconLabel::generateIcon(const std::string& iconName) {
    // A cached sprite frame of this name wins; otherwise the name is used as an image file.
    eng::SpriteFrame* frame = eng::SpriteFrameCache::shared().getSpriteFrameByName(iconName);
    iconSpr = frame ? eng::Sprite::createWithSpriteFrame(frame) : eng::Sprite::create(iconName);
    if (iconSpr) addChild(iconSpr);
}

void SortIconLabel::generateLabel(const std::string& text, float fontSize) {
    label = eng::Label::createWithTTF(text, UiStyle::font, fontSize, 0, eng::TextAlignment::Left);
    if (label) addChild(label);
}

// Type 0 centres the pair on the widget's origin; type 1 puts the icon's outer edge at the origin
// and the label on its other side. Any other type leaves the positions as they were. For type 0
// with label 100, icon 40, gap 10 and the icon on the right, the total is 150, the icon's centre
// is at 55 and the label's at -25, so the pair spans -75 to 75.
void SortIconLabel::sort() {
    if (type != 0 && type != 1) return;
    float l = label->getContentSize().width * label->getScaleX();
    float i = iconSpr->getContentSize().width * iconSpr->getScaleX();
    float d = static_cast<float>(distance);
    float t = l + i + d;

    float iconX;
    if (type == 0) iconX = isIconRightDirection ? t / 2 - i / 2 : i / 2 - t / 2;
    else iconX = isIconRightDirection ? -i / 2 : i / 2;
    float labelX = isIconRightDirection ? iconX - d - l / 2 - i / 2 : iconX + d + l / 2 + i / 2;

    iconSpr->setAnchorPoint({0.5f, 0.5f});
    label->setAnchorPoint({0.5f, 0.5f});
    iconSpr->setPositionX(iconX);
    label->setPositionX(labelX);
}

float SortIconLabel::getSumWidht() const {
    return label->getContentSize().width * label->getScaleX() +
           iconSpr->getContentSize().width * iconSpr->getScaleX() + static_cast<float>(distance);
}

void SortIconLabel::changeOpacity(float opacity) {
    // Clamped before the cast, because converting an out-of-range float to uint8_t is undefined;
    // 300 becomes 255, and fractions are dropped.
    auto value = static_cast<uint8_t>(std::clamp(opacity, 0.0f, 255.0f));
    iconSpr->setOpacity(value);
    label->setOpacity(value);
}

void SortIconLabel::changeType(int value) {
    type = value;
    sort();
}

void SortIconLabel::changeText(const std::string& text) {
    label->setString(text);
    sort();
}

void SortIconLabel::changeLabelSize(float fontSize) {
    label->setFontSize(fontSize);
    sort();
}

void SortIconLabel::changeIconScale(float scale) {
    iconSpr->setScale(scale);
    sort();
}

void SortIconLabel::changeDistance(int value) {
    distance = value;
    sort();
}

void SortIconLabel::changeIconRightDirection(bool iconRight) {
    isIconRightDirection = iconRight;
    sort();
}

#pragma once
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace eng {
class Label;
class Sprite;
}

// An icon and a text side by side with a fixed gap: prices, rewards and counters. Type 0 centres the
// pair on the widget's origin; type 1 starts it at the origin (icon left) or ends it there (icon
// right). Only x positions are laid out, so callers may move either child vertically.
class SortIconLabel : public eng::Node {
public:
    static constexpr int kDefaultDistance = 5;

    // The icon is a sprite frame of that name if the frame cache has one, else the picture file.
    // A fractional distance is truncated. Autoreleased; null if the widget cannot be built.
    static SortIconLabel* create(const std::string& iconName, const std::string& text, float fontSize,
                                 float distance = kDefaultDistance);

    bool init(const std::string& iconName, const std::string& text, float fontSize, int distance);
    void generateIcon(const std::string& iconName);
    void generateLabel(const std::string& text, float fontSize);
    void sort();                    // lays the two out again for the current type, side and gap
    float getSumWidht() const;      // label width + icon width (both scaled) + distance

    void changeOpacity(float opacity);      // both children; truncated to 0-255
    void changeType(int type);              // 0 centred, 1 edge-aligned
    void changeText(const std::string& text);
    void changeLabelSize(float fontSize);
    void changeIconScale(float scale);
    void changeDistance(int distance);
    void changeIconRightDirection(bool iconRight);

    virtual eng::Sprite* getIconSpr() const { return iconSpr; }
    virtual void setIconSpr(eng::Sprite* sprite) { iconSpr = sprite; }
    virtual eng::Label* getLabel() const { return label; }
    virtual void setLabel(eng::Label* value) { label = value; }

    const char* className() const override { return "SortIconLabel"; }

protected:
    SortIconLabel();

private:
    eng::Size visibleSize;          // kept as every widget does; the layout does not use it
    int type = 0;
    int distance = kDefaultDistance;
    bool isIconRightDirection = true;
    eng::Sprite* iconSpr = nullptr; // children, owned by the node tree
    eng::Label* label = nullptr;
};

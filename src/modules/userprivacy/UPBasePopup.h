#pragma once
#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace eng {
class Label;
class Menu;
class MenuItemImage;
}

// What the three consent pop-ups share: a content node with a title, an explanatory text, a middle
// part of each kind's own and two buttons, on a rounded box sized to them; scaled to the visible area,
// centred, grown in after a delay and shrunk away when a button is pressed. The first press disables
// both buttons, so a callback runs once.
class UPBasePopup : public eng::Node {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kBoldFont = "UserPrivacy/NotoSans-Bold.ttf";
    static constexpr const char* kRegularFont = "UserPrivacy/NotoSans-Regular.ttf";
    static constexpr eng::Color4B kTitleColor = {76, 191, 86, 255};
    static constexpr eng::Color4B kTextColor = {98, 98, 98, 255};
    static constexpr eng::Color4B kPolicyColor = {112, 112, 112, 255};
    static constexpr float kTextWidth = 820;
    static constexpr float kAnimationTime = 0.5f;
    static const std::string& noticeText();   // the agreement and notice pop-ups' explanation

    eng::Node* getContentNode() const { return contentNode; }
    eng::Label* getTitleLabel() const { return titleLabel; }
    eng::Label* getTextLabel() const { return textLabel; }
    eng::MenuItemImage* getLeftButton() const { return leftButton; }
    eng::MenuItemImage* getRightButton() const { return rightButton; }

protected:
    // The set-up every kind runs: texts, middle, buttons, background, placement, entry.
    bool init(float delay);
    virtual std::string titleText() const = 0;
    virtual std::string explanationText() const { return noticeText(); }
    virtual float explanationSize() const { return 32; }
    // Builds what stands under the explanatory text, whose lower edge is at `textBottom`; answers the
    // buttons' y.
    virtual float initMiddle(float textBottom) = 0;
    virtual const char* leftPicture() const = 0;
    virtual const char* rightPicture() const = 0;
    virtual bool isMainLeft() const { return false; }   // the button focused as it opens
    virtual void onLeft() = 0;
    virtual void onRight() = 0;
    // Both buttons off, the pop-up's timers stopped, then it shrinks away and leaves its parent.
    virtual void offPopup();

    void initText();
    void initButton(float y);
    void initBackground(float buttonY);
    void initNodeSetting();
    void onPopup(float delay);

    // Children, owned by the node tree.
    eng::Node* contentNode = nullptr;
    eng::Label* titleLabel = nullptr;
    eng::Label* textLabel = nullptr;
    eng::Menu* menu = nullptr;
    eng::MenuItemImage* leftButton = nullptr;
    eng::MenuItemImage* rightButton = nullptr;
};

#pragma once
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}

// Base of the modal pop-ups: dims the screen, slides a framed panel in from the right with a red
// title strip and an X button, and swallows every touch while open. X slides it out again (0.4 s) and
// removes it; touches already pass through to the screen beneath during that slide-out.
// A subclass adds its content to getBaseNode() in typeInit and renames the title there.
class BasePopUp : public eng::Node {
public:
    static constexpr float kSlideTime = 0.4f;
    static constexpr float kDimTime = 0.2f;
    static constexpr uint8_t kDimOpacity = 178;

    static BasePopUp* create();     // autoreleased; null if it cannot be built

    bool init() override;           // the builders, typeInit, then the slide-in
    virtual bool typeInit() { return true; }
    virtual void onXBtn();
    virtual void spawnAction();
    virtual void cleanAction();
    virtual void generateBg();
    virtual void generateLabels();
    virtual void generateXBtn();
    virtual void generateTouch();
    virtual bool onTouchBegan(eng::Touch& touch) { return true; }
    virtual void onTouchMoved(eng::Touch& touch) {}
    virtual void onTouchEnded(eng::Touch& touch) {}

    virtual eng::Sprite* getBlackBg() const { return blackBg; }
    virtual void setBlackBg(eng::Sprite* value) { blackBg = value; }
    virtual eng::Node* getBaseNode() const { return baseNode; }
    virtual void setBaseNode(eng::Node* value) { baseNode = value; }
    virtual eng::Sprite* getBaseBg() const { return baseBg; }
    virtual void setBaseBg(eng::Sprite* value) { baseBg = value; }
    virtual eng::Sprite* getTopBg() const { return topBg; }
    virtual void setTopBg(eng::Sprite* value) { topBg = value; }
    virtual eng::Label* getTopLabel() const { return topLabel; }
    virtual void setTopLabel(eng::Label* value) { topLabel = value; }
    virtual eng::MenuItemImage* getXBtn() const { return xBtn; }
    virtual void setXBtn(eng::MenuItemImage* value) { xBtn = value; }

    const char* className() const override { return "BasePopUp"; }

protected:
    BasePopUp();

    eng::Size visibleSize;

private:
    // Children, owned by the node tree.
    eng::Sprite* blackBg = nullptr;
    eng::Node* baseNode = nullptr;
    eng::Sprite* baseBg = nullptr;
    eng::Sprite* topBg = nullptr;
    eng::Label* topLabel = nullptr;
    eng::MenuItemImage* xBtn = nullptr;
    eng::RefPtr<eng::TouchListener> touchListener;
};

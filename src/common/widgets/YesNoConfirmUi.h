#pragma once
#include <functional>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}

// A modal question with NO and YES. The first answer runs its button's callback (if one is installed),
// plays the click and removes the dialog in the same frame; later answers do nothing, and nothing
// else closes it. While it is up it swallows every touch. The caller sets the question through getNameLabel()
// and adds the dialog to its scene.
class YesNoConfirmUi : public eng::Node {
public:
    using Callback = std::function<void()>;

    static YesNoConfirmUi* create();    // autoreleased; null if it cannot be built

    bool init() override;
    virtual void generateTouch();
    virtual bool onTouchBegan(eng::Touch& touch) { return true; }
    virtual void onTouchMoved(eng::Touch& touch) {}
    virtual void onTouchEnded(eng::Touch& touch) {}

    virtual Callback getYesFunc() const { return yesFunc; }
    virtual void setYesFunc(Callback func) { yesFunc = std::move(func); }
    virtual Callback getNoFunc() const { return noFunc; }
    virtual void setNoFunc(Callback func) { noFunc = std::move(func); }
    virtual eng::Sprite* getBlackBg() const { return blackBg; }
    virtual void setBlackBg(eng::Sprite* value) { blackBg = value; }
    virtual eng::Sprite* getBg() const { return bg; }
    virtual void setBg(eng::Sprite* value) { bg = value; }
    virtual eng::Label* getNameLabel() const { return nameLabel; }
    virtual void setNameLabel(eng::Label* value) { nameLabel = value; }
    virtual eng::Label* getNoLabel() const { return noLabel; }
    virtual void setNoLabel(eng::Label* value) { noLabel = value; }
    virtual eng::Label* getYesLabel() const { return yesLabel; }
    virtual void setYesLabel(eng::Label* value) { yesLabel = value; }

    void generateBlackBg();
    void generateBg();
    void generateBtns();
    void generateLabel();
    void onNoBtn();
    void onYesBtn();

    eng::MenuItemImage* getNoBtn() const { return noBtn; }
    eng::MenuItemImage* getYesBtn() const { return yesBtn; }
    const char* className() const override { return "YesNoConfirmUi"; }

protected:
    YesNoConfirmUi();

private:
    void answer(const Callback& func);

    eng::Size visibleSize;
    Callback yesFunc;
    Callback noFunc;
    bool isAnswered = false;
    // Children, owned by the node tree.
    eng::Sprite* blackBg = nullptr;
    eng::Sprite* bg = nullptr;
    eng::Label* nameLabel = nullptr;
    eng::Label* noLabel = nullptr;
    eng::Label* yesLabel = nullptr;
    eng::MenuItemImage* noBtn = nullptr;
    eng::MenuItemImage* yesBtn = nullptr;
    eng::RefPtr<eng::TouchListener> touchListener;
};

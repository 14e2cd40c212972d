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

// The full-screen reveal of a newly unlocked weapon: the screen darkens, a banner and a thumbnail
// frame slide in, the weapon's picture drops in with a shake, "NEW WEAPON!" stamps in under turning
// light rays, and after 1.6 s an OK button appears. It swallows every touch until OK; OK runs the OK
// function first (the menu may reveal the next weapon on top), then the reveal fades out and goes,
// letting touches through from the next frame.
class GetNewWeaponUi : public eng::Node {
public:
    using OkFunc = std::function<void()>;
    static constexpr int kQuakeTag = 987;
    static constexpr float kOkTime = 1.6f;       // the OK button starts to appear
    static constexpr float kPopTime = 0.07f;

    static GetNewWeaponUi* create(int category, int type);   // autoreleased

    ~GetNewWeaponUi() override = default;
    bool init(int category, int type);
    bool onTouchBegan(eng::Touch&) { return true; }
    void onTouchMoved(eng::Touch&) {}
    void onTouchEnded(eng::Touch&) {}
    void onOkBtn();
    void cleanAction();
    void runQuake();

    virtual OkFunc getOkFunc() const { return okFunc; }
    virtual void setOkFunc(OkFunc func) { okFunc = std::move(func); }

    int getCategory() const { return category; }
    int getWeaponType() const { return type; }
    eng::MenuItemImage* getOkBtn() const { return okBtn; }
    eng::Sprite* getThumnail() const { return thumnail; }
    eng::Label* getNameLabel() const { return nameLabel; }
    const char* className() const override { return "GetNewWeaponUi"; }

protected:
    GetNewWeaponUi();

private:
    void generateBlackBg();
    void generateNewBar();
    void generateThumnail();
    void generateLightSpr();
    void generateOkBtn();
    void generateTouch();
    void spawnAction();

    eng::Size visibleSize;
    OkFunc okFunc;
    int category = 0;
    int type = 0;
    float thumnailBgWidth = 0;          // the frame's width as drawn
    eng::RefPtr<eng::TouchListener> touchListener;
    // Children, owned by the node tree.
    eng::Sprite* blackBg = nullptr;
    eng::Sprite* newBar = nullptr;
    eng::Sprite* thumnailBg = nullptr;
    eng::Sprite* thumnail = nullptr;
    eng::Sprite* lightBar = nullptr;
    eng::Sprite* light1 = nullptr;
    eng::Sprite* light2 = nullptr;
    eng::Label* newLabel = nullptr;
    eng::Label* nameLabel = nullptr;
    eng::MenuItemImage* okBtn = nullptr;
};

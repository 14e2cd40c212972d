#pragma once
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace eng {
class Sprite;
}

// The menu's backdrop: the stage background of the theme drawn for this menu, stretched over the
// visible area.
class MenuSceneBg : public eng::Node {
public:
    static MenuSceneBg* create();   // autoreleased

    bool init() override;
    void generateBgSpr();

    eng::Sprite* getBgSpr() const { return bgSpr; }
    const char* className() const override { return "MenuSceneBg"; }

protected:
    MenuSceneBg();

private:
    eng::Size visibleSize;
    eng::Sprite* bgSpr = nullptr;   // child, owned by the node tree
};

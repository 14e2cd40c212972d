#pragma once
#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace eng {
class MenuItemImage;
class ScrollView;
}
class SellItemBar;

// The store: a full-screen layer that slides up over the menu, with a shuriken and a knife section of
// three offers each in a vertical scroll view, and a back button that hands over to the back
// function (the menu slides it out again). The menu builds a fresh one each time it is opened.
class StoreLayer : public eng::Node {
public:
    using BackFunc = std::function<void()>;

    static StoreLayer* create();    // autoreleased

    ~StoreLayer() override;         // the menu manager forgets it
    bool init() override;
    virtual BackFunc getBackFunc() const { return backFunc; }
    virtual void setBackFunc(BackFunc func) { backFunc = std::move(func); }

    void generateScrollView();
    void generateList();
    void generateBtns();
    void onBackBtn();
    void renew();                   // built again from the player's data, keeping the back function

    const std::vector<SellItemBar*>& getBars() const { return bars; }
    eng::ScrollView* getScrollView() const { return scrollView; }
    eng::MenuItemImage* getBackBtn() const { return backBtn; }
    const char* className() const override { return "StoreLayer"; }

protected:
    StoreLayer();

private:
    void generateSection(bool shurikens);

    eng::Size visibleSize;
    BackFunc backFunc;
    eng::Size contentSize;
    eng::Size viewSize;
    float cursor = 0;               // the layout's y in the container, moving down
    // Children, owned by the node tree.
    eng::Node* container = nullptr;
    eng::ScrollView* scrollView = nullptr;
    eng::MenuItemImage* backBtn = nullptr;
    std::vector<SellItemBar*> bars;
};

#pragma once
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}
class BaseList;

// The centre of the menu: three tabbed lists (shurikens, knives, etc items) of bars where fragments
// and gems are spent, with the reset button on the tab strip. While shown, the board follows the
// wallet: a reset renews every bar, a payment for a list's goods that list's upgrade buttons.
class ListBoard : public eng::Node {
public:
    static constexpr int kListCnt = 3;

    static ListBoard* create();     // autoreleased

    bool init() override;
    void update(float dt) override; // the tabs' new icons follow the lists' new bars
    void onEnter() override;

    void generateBg();
    void generateListTypeBtn();
    void generateLists();
    void generateResetBtn();
    void generateNewIcons();
    void generateBestLabel();

    void onTypeBtn(int type);
    void onResetBtn();
    void renewChangeSelectListType();
    void renewTypeBtns();
    void renewLists();                      // every bar of every list (many values changed)
    void renewListsUpgradeBtn(int type);    // the upgrade buttons of one list (a payment was made)
    void setEnabledAllBtn(bool enabled);    // the reset button and the three tabs
    void setEnabledAllList(bool enabled);   // scrolling of the three lists

    int getSelectListType() const { return selectListType; }
    BaseList* getList(int type) const;
    eng::MenuItemImage* getTypeBtn(int type) const;
    eng::MenuItemImage* getResetBtn() const { return resetBtn; }
    const char* className() const override { return "ListBoard"; }

protected:
    ListBoard();

private:
    eng::Size visibleSize;
    int selectListType = 0;
    // Children, owned by the node tree.
    std::vector<eng::MenuItemImage*> typeBtns;
    std::vector<BaseList*> lists;
    std::vector<eng::Sprite*> newIcons;
    eng::Sprite* bg = nullptr;
    eng::Sprite* topBg = nullptr;
    eng::Label* bestLabel = nullptr;
    eng::MenuItemImage* resetBtn = nullptr;
};

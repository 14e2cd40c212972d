#pragma once
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace eng {
class ScrollView;
}
class InfoBar;

// One tab of the list board: a vertically scrolling column of bars. The kinds differ only in their
// bar count (typeInit) and in the bars they make (generateInfoBars).
class BaseList : public eng::Node {
public:
    static constexpr float kViewHeight = 1518 - 106 - 330;

    virtual bool init(int type);
    virtual void dataInit();
    virtual void typeInit() = 0;
    virtual void focusBar(int index) {}
    virtual void renewAllBars();
    virtual void renewAllBarsUpgradeBtn();
    virtual void renewHaveNew();
    virtual void generateScrollView();
    virtual void generateInfoBars() = 0;

    virtual int getType() const { return type; }
    virtual void setType(int value) { type = value; }
    virtual bool getHaveNew() const { return haveNew; }
    virtual void setHaveNew(bool value) { haveNew = value; }
    virtual eng::ScrollView* getScrollView() const { return scrollView; }
    virtual void setScrollView(eng::ScrollView* value) { scrollView = value; }

    const std::vector<InfoBar*>& getBars() const { return bars; }
    const char* className() const override { return "BaseList"; }

protected:
    BaseList();
    // Places the bar in the next slot of the container; after the last one, the "coming soon" plate.
    void addBar(InfoBar* bar);
    void addComingSoon();
    // Builds, initialises and autoreleases a list of kind T.
    template <typename T>
    static T* createList(int type) {
        auto* list = new (std::nothrow) T();
        return finishCreate(list, list && list->init(type));
    }

    eng::Size visibleSize;
    int type = 0;
    bool haveNew = false;
    eng::ScrollView* scrollView = nullptr;   // child, owned by the node tree
    eng::Node* container = nullptr;          // inside the scroll view
    eng::Size contentSize;
    eng::Size viewSize;
    eng::Size barSize;
    int barCnt = 0;
    float topMargin = 0;
    float spacing = 0;
    std::vector<InfoBar*> bars;
};

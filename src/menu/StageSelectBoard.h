#pragma once
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace eng {
class Label;
class MenuItemImage;
class ScrollView;
class Sprite;
}

// The wheel of save points (1, 11, 21, ... the final stage) in the stage start pop-up: seven labels that wrap
// around as the wheel is dragged or an arrow is held, and snap to the selected stage on release.
// Only save points up to the block of the best stage can be selected; one locked one shows beyond.
class StageSelectBoard : public eng::Node {
public:
    static constexpr const char* kSelectKey = "selectstagenum";

    static StageSelectBoard* create();   // autoreleased

    // The highest selectable stage for a best stage: the save point of the block after it.
    static int topStage(long long maxStage);
    // The stage to preselect: the stored "selectstagenum" brought down to a save point within
    // 1 ... the top stage; the top stage when nothing (or nothing usable) is stored.
    static int loadSelectStage();

    void update(float dt) override;
    bool init() override;
    virtual bool onTouchBegan(eng::Touch& touch);
    virtual void onTouchMoved(eng::Touch& touch);
    virtual void onTouchEnded(eng::Touch& touch);

    void dataInit();
    void generateScrollView();
    void generateBg();
    void generateArrows();
    void generateNumLabels();
    void renewLabel();
    void renewWeaponIconPos();
    void renewOverPos();
    void renewAll();
    void sumSelectStage(bool up);
    void scroll(float dy);
    void setStandPos();
    void scrollEnd();

    int getSelectStage() const { return selectStage; }
    int getTopStage() const { return topStageNum; }
    const std::vector<int>& getSlotStages() const { return slotStages; }
    const std::vector<eng::Label*>& getSlotLabels() const { return slotLabels; }
    eng::MenuItemImage* getUpArrow() const { return upArrow; }
    eng::MenuItemImage* getDownArrow() const { return downArrow; }
    bool getIsSnapping() const { return isSnapping; }
    const char* className() const override { return "StageSelectBoard"; }

protected:
    StageSelectBoard();

private:
    void holdArrow(eng::MenuItemImage* arrow, bool& held, float direction);
    void rebuildSlotStages();

    eng::Size visibleSize;
    eng::Size boardSize;
    eng::Rect touchRect;
    int slotCnt = 7;
    float slotSpacing = 200;
    int selectStage = 1;
    int selectSlot = 3;
    int topStageNum = 1;
    bool isDragging = false;
    eng::Vec2 lastTouch;
    // Children, owned by the node tree.
    eng::Node* container = nullptr;
    eng::ScrollView* scrollView = nullptr;
    eng::Sprite* bg = nullptr;
    eng::MenuItemImage* upArrow = nullptr;
    eng::MenuItemImage* downArrow = nullptr;
    std::vector<eng::Label*> slotLabels;
    std::vector<eng::Sprite*> knifeIcons;
    std::vector<eng::Sprite*> shurikenIcons;
    std::vector<int> slotStages;
    bool isSnapping = false;
    bool isUpHeld = false;
    bool isDownHeld = false;
    float arrowSpeed = 0;
};

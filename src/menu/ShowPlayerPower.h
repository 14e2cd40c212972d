#pragma once
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace eng {
class Sprite;
}
class SortIconLabel;

// The "power" display: two hills with every unlocked weapon stuck in them like a fan (shurikens on
// the left, knives on the right) and, on ribbons, the fragments invested in upgrades of each kind.
// While shown, the totals renew after every stored wallet operation that changed goods.
class ShowPlayerPower : public eng::Node {
public:
    static ShowPlayerPower* create();   // autoreleased

    bool init() override;
    void genereateHillSprs();
    void generateRibbons();
    void generateIconLabels();
    void generateWeaponSprVec();        // (re)builds the fan from the unlocked weapons
    void renewLabel();                  // the two invested-fragment totals
    void onEnter() override;

    // A weapon's place in its hill, relative to the hill's bottom centre; (0, 0), 0 and 0 outside 0-21.
    static eng::Vec2 getWeaponPos(int type);
    static float getWeaponRot(int type);
    static int getWeaponZorder(int type);

    SortIconLabel* getShurikenLabel() const { return shurikenLabel; }
    SortIconLabel* getKnifeLabel() const { return knifeLabel; }
    const std::vector<eng::Sprite*>& getWeaponSprVec() const { return weaponSprVec; }
    const char* className() const override { return "ShowPlayerPower"; }

protected:
    ShowPlayerPower() = default;

private:
    // Children, owned by the node tree.
    eng::Sprite* leftHill = nullptr;
    eng::Sprite* rightHill = nullptr;
    eng::Sprite* leftRibbon = nullptr;
    eng::Sprite* rightRibbon = nullptr;
    SortIconLabel* shurikenLabel = nullptr;
    SortIconLabel* knifeLabel = nullptr;
    std::vector<eng::Sprite*> weaponSprVec;
};

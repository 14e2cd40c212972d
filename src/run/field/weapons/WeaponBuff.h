#pragma once
#include "engine/nodes/Sprite.h"
#include "engine/scene/Node.h"

// A weapon's fire buff: while on, the next brick hit deals double damage, then it goes out. A child
// of its weapon; the power buff knife lights it. The weapon hands it its attack power at each contact,
// so the buff knows nothing else of the weapon.
class WeaponBuff : public eng::Node {
public:
    static WeaponBuff* create();    // autoreleased

    void onFireBuff();
    void offFireBuff();
    // Around the weapon's contact handling: a brick hit is doubled, and the buff is spent at its end.
    void boundStart(eng::Node* other, float& attackPower);
    void boundEnd(eng::Node* other, float& attackPower);
    // A contact that deals no hit (a brick flown through): the doubling is undone, the buff stays lit
    // for the next hit. Without it a weapon kept double power and the next buff made it fourfold.
    void boundCancel(eng::Node* other, float& attackPower);
    bool getIsFireOn() const { return isFireOn; }

    const char* className() const override { return "WeaponBuff"; }

protected:
    WeaponBuff() = default;

    bool isFireOn = false;
    float savedAttackPower = 0;
    eng::Sprite* fireSpr = nullptr;
};

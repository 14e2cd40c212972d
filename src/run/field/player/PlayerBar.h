#pragma once
#include "engine/nodes/Sprite.h"
#include "common/core/PhysicsNode.h"

// The bar the player drags: a static box that bounces weapons, with the arrow muzzle under it and the
// decorations of the passives. Its parent, the Player, gives its x. Tag 982.
class PlayerBar : public PhysicsNode {
public:
    static constexpr float kStandardHeight = 50;
    static constexpr float kSideMuzzleX = 180;     // where the side arrows of the triple passive leave

    static PlayerBar* create(eng::Size size);   // autoreleased; nullptr on failure

    // Passive decorations, added by Player::init for the owned passives.
    void addBar();                  // long-bar pieces at both ends of the bar picture
    void addTripleArrow();          // the two side muzzles
    void addBigArrow();             // the big-arrow muzzle
    void addShurikenPowerBuff();    // a blinking glow behind the bar
    void addKnifePowerBuff();       // the same, blinking in turn with the shuriken glow
    void addThreeTimeBar();         // the bar picture hides while the shield stands (its body stays)

    virtual eng::Size getPhySize() const { return phySize; }
    virtual void setPhySize(eng::Size size) { phySize = size; }

    eng::Sprite* getBarSpr() const { return barSpr; }
    eng::Sprite* getMuzzleSpr() const { return muzzleSpr; }

    const char* className() const override { return "PlayerBar"; }

protected:
    PlayerBar() = default;
    bool init(eng::Size size);
    void generateSpr();
    void generatePhyBody();
    eng::Sprite* addPowerGlow(const std::string& picture, float blinkDelay);

    eng::Size phySize;
    eng::Sprite* barSpr = nullptr;
    eng::Sprite* leftLongBarSpr = nullptr;
    eng::Sprite* rightLongBarSpr = nullptr;
    eng::Sprite* muzzleSpr = nullptr;
    eng::Sprite* leftMuzzleSpr = nullptr;
    eng::Sprite* rightMuzzleSpr = nullptr;
};

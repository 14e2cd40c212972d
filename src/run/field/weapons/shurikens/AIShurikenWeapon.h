#pragma once
#include <vector>

#include "run/field/bricks/Brick.h"
#include "run/field/weapons/shurikens/ShurikenWeapon.h"

// The AI shuriken (type 10): flies at a living brick of the wave, picks another at every hit (leaving
// the bricks it touches before it homes again), and
// when the wave holds a single brick goes back and forth between it and the bar. It never drops
// below the bar, so it is never lost.
class AIShurikenWeapon : public ShurikenWeapon {
public:
    static AIShurikenWeapon* create(int type, int level) { return createKind<AIShurikenWeapon>(type, level); }

    void updateeeType(float dt) override;
    void runBoundEffect(Brick* brick) override;
    void callContact(int tag) override;
    bool onContactBegin(eng::Node* other) override;
    bool onContactSeparate(eng::Node* other) override;
    void genAfterSetting() override;
    void writeKindState(eng::StateDump::Writer& writer) const override;

    Brick* getTarget() const { return target.get(); }

    const char* className() const override { return "AIShurikenWeapon"; }

private:
    bool needsTarget();
    bool leaveTouchedBricks();
    void setRandomTarget(Brick* excluded);
    void rushToTargetBrick();
    void rushToPlayerBar();

    eng::RefPtr<Brick> target;      // held: it may die and leave the field while aimed at
    // The bricks it touches (one entry per begun contact). It flies away from them before it homes
    // again: one touch makes one hit, and a target behind a touched brick would hold it pressed there.
    std::vector<eng::RefPtr<Brick>> touching;
    eng::Node* player = nullptr;
    bool isOnlyOneBrick = false;
    bool isReturnToBar = false;
};

#pragma once
#include "run/field/bricks/Brick.h"

// The final boss: a circle with nine pages of hit points. When a page's hit points run out the next
// page fills them again (the boss of a later stage) and lets go of what is stuck in it; the boss dies
// when the last page is empty, and stays dead however often it is asked.
class SolarSystemBrick : public Brick {
public:
    static constexpr int kType = 26;
    static constexpr int kPageCnt = 9;

    static SolarSystemBrick* create(int type, int skinType) { return createKind<SolarSystemBrick>(type, skinType); }

    bool checkDie() override;   // turns the page at the first call that finds the hit points gone
    void die() override;        // bursts and a long shake; the node stays until the scene ends

    const char* className() const override { return "SolarSystemBrick"; }

    virtual int getTransCnt() const { return transCnt; }
    virtual void setTransCnt(int value) { transCnt = value; }
    virtual int getMaxTransCnt() const { return maxTransCnt; }
    virtual void setMaxTransCnt(int value) { maxTransCnt = value; }

protected:
    friend class Brick;
    SolarSystemBrick() = default;

    void typeInit() override;
    void generateSpr() override;
    void generatePhyBody() override;
    void generateLabel() override;   // under the picture, clear of the face

private:
    void changePage();
    void burst();

    int transCnt = 0;       // the page now shown, 9 down to 0
    int maxTransCnt = 0;
};

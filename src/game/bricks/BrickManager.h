#pragma once
#include <vector>

#include "game/scene/BaseManager.h"

class Brick;

// The waves of bricks: the wave in play, the preview above it, stage advance, bosses, the final stage.
class BrickManager : public BaseManager {
public:
    void initManager() override;
    void endManager() override {}
    void gameReady() override;
    void gameOver() override;
    void update(float dt) override;
    void writeState(eng::StateDump::Writer& writer) const override;

    // Every brick of the run, in play and in preview.
    std::vector<Brick*>& getBrickVec() { return brickVec; }
    // The bricks in play (not in preview), for weapons that pick targets.
    std::vector<Brick*> getNowBrickVec() const;

    bool getIsFinalStage() const { return isFinalStage; }
    bool getIsClear() const { return isClear; }
    int getNowStage() const { return nowStage; }

private:
    std::vector<Brick*> brickVec;
    int nowStage = 0;
    bool isFinalStage = false;
    bool isClear = false;
};

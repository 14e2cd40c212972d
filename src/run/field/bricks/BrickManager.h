#pragma once
#include <vector>

#include "engine/base/RefPtr.h"
#include "run/field/bricks/Brick.h"
#include "run/field/scene/BaseManager.h"

// The run's bricks: the wave of the current stage in play and a faint, smaller preview of the next
// wave above it. When the last brick of the wave dies the stage is cleared: the preview slides into
// play over the time the stage took (at most 1 s), a new preview appears and the stage number goes
// up. Every tenth stage is a boss (never the first stage of a run); the final stage is the final
// boss alone, and clearing the wave in play while it is spawned clears the run. What happens to the
// stage count is announced (RunEvents): the banners, the top bar and the guidance listen.
class BrickManager : public BaseManager {
public:
    static constexpr float kPreviewScale = 0.8f;

    void initManager() override;
    void endManager() override {}
    void gameReady() override;
    void gameOver() override;
    void update(float dt) override;
    void writeState(eng::StateDump::Writer& writer) const override;

    // Every brick of the run, in play and in preview.
    std::vector<Brick*> getBrickVec() const;
    // The bricks in play (not in preview), for weapons that pick targets.
    std::vector<Brick*> getNowBrickVec() const;

    bool getIsFinalStage() const { return isFinalStage; }
    bool getIsClear() const { return isClear; }
    int getNowStage() const { return nowStage; }
    float getStageTime() const { return stageTime; }

    // Spawning; `stay` spawns as the preview.
    Brick* spawnShapeBrick(int type, int skinType, double hp, eng::Vec2 position, float rotation, bool stay);
    void spawnRandomBricks(bool stay);
    void spawnBossBricks(bool stay);
    void spawnFinalStage(bool stay);

private:
    void setFirstStage();
    void spawnNextBricks();
    void renewStayBricks();
    void updateBrickDie();
    bool checkNextLevel() const;
    void nextStage();
    void recordClearedStage();
    void stageUp();
    void moveFrontBricks(float duration);
    void addBrick(Brick* brick, bool stay);

    // Held, so that a brick stays valid here until it is dropped from the list at its death.
    std::vector<eng::RefPtr<Brick>> brickVec;
    int nowStage = 0;
    int skinLevel = 0;
    bool isBrickDie = false;
    float stageTime = 0;
    bool isFinalStage = false;
    bool isClear = false;
};

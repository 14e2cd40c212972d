#pragma once
#include "engine/scene/Node.h"

// Banners over the field when the stage count changes: a boss icon zooming at the player when a boss
// stage begins, a "NEW RECORD!" card for every stage cleared beyond the best and a "NEW CHECKPOINT!"
// card when that stage is a new save point. Each banner removes itself; banners may overlap. The layer
// shows them as the run announces them (RunEvents), while it is on screen.
class SituationUiLayer : public eng::Node {
public:
    static constexpr float kBossTime = 1.5f;
    static constexpr float kCardSlide = 0.3f;
    static constexpr float kCardStay = 1.5f;
    static constexpr float kCheckpointDelay = 0.1f;

    static SituationUiLayer* create();

    void showBossStage();
    void showNewRecord();
    void showNewSavePoint(int stage);

    void onEnter() override;

    const char* className() const override { return "SituationUiLayer"; }

protected:
    SituationUiLayer();
    bool init() override { return true; }

private:
    // The card on the left edge, slid in to `shownY` and back out to `hiddenY` after `delay`.
    void slideCard(eng::Node* card, float hiddenY, float shownY, float delay);

    eng::Size visibleSize;
};

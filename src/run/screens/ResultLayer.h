#pragma once
#include "run/screens/EndScreenLayer.h"

// The screen after a game over: pays the stages cleared in the run and the new records, records the
// new best with its save point for the stage select, submits the best to the leaderboard, and shows
// the score, the best, the rewards counting up and the one-time bonus.
class ResultLayer : public EndScreenLayer {
public:
    static constexpr float kMenuMusicDelay = 2.0f;

    static ResultLayer* create();

    const char* className() const override { return "ResultLayer"; }

protected:
    ResultLayer() = default;
    bool init() override;
    float entranceDelay() const override { return 0; }
    int evenBonusThreshold() const override { return 92; }
    void generateLabels() override;
    void onTitleShown() override;
    void bonusExtras(int kind) override;
    void addNote(const std::string& text, float fontSize, float y, eng::Color3B color);
    void openLink(const std::string& url) override;

private:
    void dataInit();
    void renewBestScore();
};

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "content/userdata/ruvex_int.h"

namespace eng {
class Label;
class Menu;
class MenuItemImage;
class Sprite;
}
class GetItemPlusLabel;
class PlayerDataManager;

// What the result and clear screens share: the dim, three reward counters, the one-time bonus on
// shuriken or knife fragments, the menu button, the three link buttons and the entrance that brings
// them in. Each screen pays when it is built; the screens differ in what they pay, in their headline
// and in the small extras their hooks add.
class EndScreenLayer : public eng::Node {
public:
    static constexpr int kRecordGems = 5;        // gems per stage beyond the best
    static constexpr float kCountTime = 0.48f;
    static constexpr float kMenuTransition = 0.3f;

    void onAdsBtn(int kind);    // 0 shuriken, 1 knife
    void onReplayBtn();         // back to the menu
    void onMoreGamesBtn();
    void onYouTubeBtn();
    void onFaceBookBtn();
    bool onTouchBegan(eng::Touch&) { return true; }
    void onTouchMoved(eng::Touch&) {}
    void onTouchEnded(eng::Touch&) {}

    bool getIsBtnActive() const { return isBtnActive; }
    long long getShurikenReward() const { return shurikenReward.getData(); }
    long long getKnifeReward() const { return knifeReward.getData(); }
    long long getGemReward() const { return gemReward.getData(); }
    int getShurikenMultiple() const { return static_cast<int>(shurikenMultiple.getData()); }
    int getKnifeMultiple() const { return static_cast<int>(knifeMultiple.getData()); }

    // F5 saves the replay of the game so far while an end screen is up.
    void onEnter() override;
    void onExit() override;

protected:
    EndScreenLayer();

    // The screens' differences.
    virtual float entranceDelay() const = 0;           // added to every step of the entrance
    virtual int evenBonusThreshold() const = 0;        // a roll above it offers 3 or 4 on both kinds
    virtual void generateLabels() = 0;
    virtual void onTitleShown() {}
    virtual void bonusExtras(int kind) { (void)kind; }
    virtual void openLink(const std::string& url) { (void)url; }

    // Pays the fragments of `firstStage` to `lastStage` and kRecordGems per new record, and stores
    // `best` as the best stage when it beats the stored one, in one write: both or neither.
    void payRewards(int firstStage, int lastStage, long long best);
    void generateMenu();
    // Every builder in order: the dim, the labels, the counters, the bonus, the menu and link buttons,
    // the touch guard.
    void generateScreen();
    void setMultipleBonus();
    void generateBg();
    void generateGetItemPlusLabels();
    void generateAdsIconAndBtns();
    void generateReplayBtn();
    void generateLinkBtn();
    void generateTouch();
    void spawnAction();
    void getBonusItem(int kind);
    // One wallet operation: changes the player's data in memory through `change` (save flags false)
    // and stores it whole. When that fails, memory is put back, the player is told and false returned.
    bool saveTogether(const std::function<void(PlayerDataManager&)>& change, const char* what);
    eng::Label* makeLabel(const std::string& text, float fontSize, eng::Vec2 position);

    eng::Size visibleSize;
    bool isBtnActive = false;
    ruvex_int shurikenReward{0};
    ruvex_int knifeReward{0};
    ruvex_int gemReward{0};
    ruvex_int iconMultiple{0};
    ruvex_int shurikenMultiple{0};
    ruvex_int knifeMultiple{0};
    eng::Sprite* dim = nullptr;
    eng::Sprite* adsIcon = nullptr;
    eng::Sprite* shurikenIcon = nullptr;
    eng::Sprite* knifeIcon = nullptr;
    eng::Menu* menu = nullptr;
    eng::MenuItemImage* shurikenAdsBtn = nullptr;
    eng::MenuItemImage* knifeAdsBtn = nullptr;
    eng::MenuItemImage* replayBtn = nullptr;
    eng::MenuItemImage* moreGamesBtn = nullptr;
    eng::MenuItemImage* youtubeBtn = nullptr;
    eng::MenuItemImage* facebookBtn = nullptr;
    eng::Label* titleLabel = nullptr;
    eng::Label* bestLabel = nullptr;
    eng::Label* shurikenAmountLabel = nullptr;
    eng::Label* knifeAmountLabel = nullptr;
    eng::Label* iconMultipleLabel = nullptr;
    eng::Label* shurikenMultipleLabel = nullptr;
    eng::Label* knifeMultipleLabel = nullptr;
    std::vector<GetItemPlusLabel*> getItemPlusLabels;

private:
    eng::MenuItemImage* makeBonusBtn(int kind, float x);
    bool isBonusTaken = false;
};

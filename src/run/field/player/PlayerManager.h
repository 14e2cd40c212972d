#pragma once
#include <memory>
#include <vector>

#include "run/field/player/PlayerBuff.h"
#include "run/field/scene/BaseManager.h"

class Arrow;
class Player;

// The player in a run: reads the passives, builds the bar (and the shield), moves it with the drags
// and shoots arrows from it at the rate of the arrow upgrade. The first-run guidance can block the
// arrows and the control.
class PlayerManager : public BaseManager {
public:
    // Where the player and the shield stand; the player moves along this y only.
    static constexpr eng::Vec2 kPlayerPos{621, 360};

    void initManager() override;
    void endManager() override;
    void gameReady() override;
    void gameOver() override;
    void update(float dt) override;
    void writeState(eng::StateDump::Writer& writer) const override;

    // A drag step: the player moves by dx, its centre kept within the visible width, unless the
    // control is blocked.
    void movePlayer(float dx);

    virtual Player* getPlayer() const { return player; }
    virtual void setPlayer(Player* value) { player = value; }
    virtual PlayerBuff* getPlayerBuff() const { return playerBuff.get(); }
    virtual bool getArrowBlock() const { return arrowBlock; }
    virtual void setArrowBlock(bool block) { arrowBlock = block; }
    virtual bool getControlBlock() const { return controlBlock; }
    virtual void setControlBlock(bool block) { controlBlock = block; }

    float getShootInterval() const { return shootInterval; }
    float getArrowDamage() const { return arrowDamage; }
    const std::vector<Arrow*>& getArrowVec() const { return arrowVec; }

private:
    void dataInit();
    void generatePlayer();
    void generateThreeTimeBar();
    void updateShootArrow(float dt);
    void updateCleanArrow();
    void shootArrow();
    // An arrow added to the field at `position`, tilted at random and sent on its way.
    void launchArrow(Arrow* arrow, eng::Vec2 position);

    float shootTimer = 0;
    float shootInterval = 0;    // 0 while the rate is not positive: no arrows at all
    Player* player = nullptr;   // a child of the target
    std::unique_ptr<PlayerBuff> playerBuff;
    bool arrowBlock = false;
    bool controlBlock = false;
    std::vector<Arrow*> arrowVec;   // the live arrows; the node tree owns them
    float arrowDamage = 0;
};

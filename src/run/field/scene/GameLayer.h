#pragma once
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

class GameDirector;
class GameBackGroundManager;
class PlayerManager;
class WeaponManager;
class BrickManager;
class EffectManager;
class AttackManager;
class DropManager;

// The play field: the target of the seven field managers, which it drives in the phase orders of a
// run, and the layer that turns drags into bar moves.
class GameLayer : public eng::Node {
public:
    static GameLayer* create();

    void gameReady();
    void gameStart();
    void gameOver();
    void update(float dt) override;     // player, bricks, weapons
    bool checkGameOver() const;
    bool checkGameClear() const;

    bool onTouchBegan(eng::Touch& touch);
    void onTouchMoved(eng::Touch& touch);
    void onTouchEnded(eng::Touch& touch);

    const char* className() const override { return "GameLayer"; }

    // The bar's speed under the keys and the stick, a player's setting in "usersettings.conf".
    static constexpr const char* kKeyMoveSpeedKey = "keyMoveSpeed";
    static constexpr int kKeyMoveSpeed = 1800;

protected:
    GameLayer() = default;
    bool init() override;

private:
    void slideOffLeftovers();

    GameDirector* director = nullptr;
    GameBackGroundManager* backGroundMng = nullptr;
    PlayerManager* playerMng = nullptr;
    WeaponManager* weaponMng = nullptr;
    BrickManager* brickMng = nullptr;
    EffectManager* effectMng = nullptr;
    AttackManager* attackMng = nullptr;
    DropManager* dropMng = nullptr;
    float lastTouchX = 0;
    float keyMoveSpeed = 0;     // design units per second of a held key
};

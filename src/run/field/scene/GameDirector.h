#pragma once
#include <memory>

#include "content/SingleTon.h"

class GameBackGroundManager;
class PlayerManager;
class WeaponManager;
class BrickManager;
class UiManager;
class EffectManager;
class AttackManager;
class DropManager;
class BaseManager;

// The registry of a run's eight managers, in slot order. It owns them; the managers of a finished
// run stay until the next run's createManagers() or an endManagers(), and nothing calls them between.
class GameDirector : public SingleTon<GameDirector> {
public:
    ~GameDirector() override;

    virtual GameBackGroundManager* getGameBackGroundMng() const { return gameBackGroundMng.get(); }
    virtual void setGameBackGroundMng(GameBackGroundManager* mng);
    virtual PlayerManager* getPlayerMng() const { return playerMng.get(); }
    virtual void setPlayerMng(PlayerManager* mng);
    virtual WeaponManager* getWeaponMng() const { return weaponMng.get(); }
    virtual void setWeaponMng(WeaponManager* mng);
    virtual BrickManager* getBrickMng() const { return brickMng.get(); }
    virtual void setBrickMng(BrickManager* mng);
    virtual UiManager* getUiMng() const { return uiMng.get(); }
    virtual void setUiMng(UiManager* mng);
    virtual EffectManager* getEffectMng() const { return effectMng.get(); }
    virtual void setEffectMng(EffectManager* mng);
    virtual AttackManager* getAttackMng() const { return attackMng.get(); }
    virtual void setAttackMng(AttackManager* mng);
    virtual DropManager* getDropMng() const { return dropMng.get(); }
    virtual void setDropMng(DropManager* mng);

    // Cleans the previous run's managers, then creates all eight in slot order.
    void createManagers();
    void initManagers();
    // endManager on each, then clean (the replay buttons of the end screens).
    void endManagers();
    void cleanManagers();

    // The eight in slot order (null where a slot is empty).
    BaseManager* slot(int index) const;
    static constexpr int kSlotCnt = 8;

private:
    friend class SingleTon<GameDirector>;
    GameDirector();

    std::unique_ptr<GameBackGroundManager> gameBackGroundMng;
    std::unique_ptr<PlayerManager> playerMng;
    std::unique_ptr<WeaponManager> weaponMng;
    std::unique_ptr<BrickManager> brickMng;
    std::unique_ptr<UiManager> uiMng;
    std::unique_ptr<EffectManager> effectMng;
    std::unique_ptr<AttackManager> attackMng;
    std::unique_ptr<DropManager> dropMng;
    bool isCreated = false;
};

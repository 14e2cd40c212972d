#pragma once
#include <functional>
#include <memory>

#include "content/SingleTon.h"
#include "run/field/scene/RunEvents.h"

class GameBackGroundManager;
class PlayerManager;
class WeaponManager;
class BrickManager;
class EffectManager;
class AttackManager;
class DropManager;
class BaseManager;

// The registry of a run's eight managers, in slot order. It owns them; the managers of a finished
// run stay until the next run's createManagers() or an endManagers(), and nothing calls them between.
// The interface manager belongs to the screens above the field: the registry knows it as a manager
// only and makes it with the maker bound from above at launch. It also holds the run's announcements,
// which the screens and the guidance listen to.
class GameDirector : public SingleTon<GameDirector> {
public:
    using UiMaker = std::function<std::unique_ptr<BaseManager>()>;

    ~GameDirector() override;

    virtual GameBackGroundManager* getGameBackGroundMng() const { return gameBackGroundMng.get(); }
    virtual void setGameBackGroundMng(GameBackGroundManager* mng);
    virtual PlayerManager* getPlayerMng() const { return playerMng.get(); }
    virtual void setPlayerMng(PlayerManager* mng);
    virtual WeaponManager* getWeaponMng() const { return weaponMng.get(); }
    virtual void setWeaponMng(WeaponManager* mng);
    virtual BrickManager* getBrickMng() const { return brickMng.get(); }
    virtual void setBrickMng(BrickManager* mng);
    virtual BaseManager* getUiMng() const { return uiMng.get(); }
    virtual void setUiMng(BaseManager* mng);
    virtual EffectManager* getEffectMng() const { return effectMng.get(); }
    virtual void setEffectMng(EffectManager* mng);
    virtual AttackManager* getAttackMng() const { return attackMng.get(); }
    virtual void setAttackMng(AttackManager* mng);
    virtual DropManager* getDropMng() const { return dropMng.get(); }
    virtual void setDropMng(DropManager* mng);

    void setUiMaker(UiMaker maker) { uiMaker = std::move(maker); }   // none: a run without interface
    RunEvents& getRunEvents() { return runEvents; }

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
    std::unique_ptr<BaseManager> uiMng;
    std::unique_ptr<EffectManager> effectMng;
    std::unique_ptr<AttackManager> attackMng;
    std::unique_ptr<DropManager> dropMng;
    bool isCreated = false;
    UiMaker uiMaker;
    RunEvents runEvents;
};

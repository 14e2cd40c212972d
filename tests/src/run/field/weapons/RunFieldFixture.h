#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/PhysicsScene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Director.h"
#include "run/field/bricks/ShapeBrick.h"
#include "common/core/BodyMasks.h"
#include "common/core/NodeTags.h"
#include "common/core/PhysicsContactListener.h"
#include "common/core/PhysicsNode.h"
#include "run/field/player/Player.h"
#include "run/field/player/PlayerManager.h"
#include "run/field/scene/GameDirector.h"
#include "run/field/weapons/FactoryUtils.h"
#include "run/field/weapons/Weapon.h"
#include "run/field/weapons/WeaponManager.h"
#include "run/field/weapons/effects/AttackManager.h"
#include "run/field/weapons/effects/EffectManager.h"
#include "common/platform/StaticUtils.h"
#include "support/TempDir.h"
#include "content/userdata/UserDataDirector.h"

// The play field of a run without its scene logic: a physics scene with the game's wall and contact
// routing, a field layer that the run's real managers draw into, the player data in a fresh directory
// and the real assets. Bricks, the player and weapons are placed by hand; frame() updates the given
// weapons as the weapon manager would, within one engine frame (then actions, then physics).
class RunFieldFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.0f;

    class Router : public PhysicsContactListener {
    public:
        static Router* create() { return finishCreate(new Router(), true); }
    };

    void SetUp() override {
        ASSERT_FALSE(dataDir.path().empty());
        eng::FileUtils::shared().setAssetRoot(SKIRMORA_BUILD_DIR "/assets");
        eng::FileUtils::shared().setWritablePath(dataDir.path());
        eng::SettingsStore::shared().reload();
        ASSERT_TRUE(UserDataDirector::getInstance()->init());

        eng::Director::shared().reset();
        scene = eng::PhysicsScene::create();
        scene->world()->setGravity({0, -98});
        addWall();
        Router* router = Router::create();
        router->initContact();
        scene->addChild(router);
        field = eng::Node::create();
        scene->addChild(field);

        GameDirector* director = GameDirector::getInstance();
        director->setUiMaker(nullptr);      // the field alone: no interface manager above it
        director->createManagers();
        director->initManagers();
        for (int i = 0; i < GameDirector::kSlotCnt; ++i)
            if (BaseManager* mng = director->slot(i)) mng->setTarget(field);
        director->getEffectMng()->gameReady();
        director->getAttackMng()->gameReady();
        eng::Director::shared().runWithScene(scene);
        eng::Director::shared().mainLoop(kFrame);
    }
    void TearDown() override {
        eng::Director::shared().reset();
        held.clear();
        GameDirector::getInstance()->cleanManagers();
        eng::SettingsStore::shared().flush();
        eng::FileUtils::shared().setAssetRoot("");
    }

    void addWall() {
        const eng::Size visible = eng::Director::shared().visibleSize();
        eng::PhysicsBody* edge = eng::PhysicsBody::createEdgeBox({visible.width + 400, visible.height + 150},
                                                                 eng::PhysicsMaterial{1, 1, 0}, 200);
        edge->setGravityEnable(false);
        kWallMasks.applyTo(edge);
        PhysicsNode* wall = PhysicsNode::create();
        wall->setPosition({visible.width / 2, visible.height / 2 - 125});
        wall->setPhysicsBody(edge);
        wall->setBody(edge);
        wall->setTag(kTagWall);
        scene->addChild(wall);
    }

    // The run's player at (621, 360), built by its manager from the stored passives.
    Player* addPlayer() {
        PlayerManager* players = GameDirector::getInstance()->getPlayerMng();
        players->gameReady();
        return players->getPlayer();
    }

    // A 160 × 160 box brick (type 0) in play. It stays valid for the whole test, dead and removed too.
    Brick* addBrick(eng::Vec2 position, double hp = 100) {
        ShapeBrick* brick = ShapeBrick::create(0, 0);
        brick->setPosition(position);
        brick->setHp(hp);
        field->addChild(brick, 6);
        held.emplace_back(brick);
        return brick;
    }

    // A weapon made by the factory, flying from `position` along compass `angle`.
    Weapon* throwWeapon(int type, eng::Vec2 position, float angle, int level = 1) {
        Weapon* weapon = FactoryUtils::generateWeapon(type, level);
        if (!weapon) return nullptr;
        weapon->setPosition(position);
        field->addChild(weapon, 4);
        weapon->rush(StaticUtils::getAngleVector(angle), 1);
        weapons.push_back(weapon);
        held.emplace_back(weapon);
        return weapon;
    }

    // The weapons are updated inside the frame, as the weapon manager's update is: what they make
    // (an area attack, a timer) takes part in the same frame's physics step.
    void frame() {
        field->scheduleOnce([this](float) {
            for (Weapon* weapon : weapons)
                if (!weapon->getIsOut()) weapon->updateee(kFrame);
        }, 0, "FixtureWeaponUpdate");
        eng::Director::shared().mainLoop(kFrame);
    }
    void frames(int count) { for (int i = 0; i < count; ++i) frame(); }
    // Frames until `done` holds, at most `limit`; whether it came.
    template <typename Condition>
    bool framesUntil(Condition done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }

    static eng::Vec2 velocityOf(const Weapon* weapon) { return weapon->getBody()->getVelocity(); }

    TempDir dataDir;
    eng::PhysicsScene* scene = nullptr;
    eng::Node* field = nullptr;
    std::vector<Weapon*> weapons;               // updated by frame()
    std::vector<eng::RefPtr<eng::Node>> held;   // what the test placed
};

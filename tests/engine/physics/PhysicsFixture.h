#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/scene/Director.h"

// A running physics scene, stepped a frame at a time the way the director does it.
class PhysicsFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.0f;

    void SetUp() override {
        eng::Director::shared().reset();
        scene = eng::PhysicsScene::create();
        world = scene->world();
        eng::Director::shared().runWithScene(scene);
        frame();                    // the director switches to the scene and steps it once
    }
    void TearDown() override { eng::Director::shared().reset(); }

    void frame() { eng::Director::shared().mainLoop(kFrame); }
    void frames(int count) { for (int i = 0; i < count; ++i) frame(); }

    // A plain node (anchor at its position) carrying `body`, added under `parent` (the scene if null).
    eng::Node* addBody(const std::string& name, eng::Vec2 position, eng::PhysicsBody* body,
                       eng::Node* parent = nullptr) {
        eng::Node* node = eng::Node::create();
        node->setName(name);
        node->setPosition(position);
        node->setPhysicsBody(body);
        (parent ? parent : scene)->addChild(node);
        return node;
    }

    static eng::PhysicsBody* bodyOf(eng::Node* node) {
        return static_cast<eng::PhysicsBody*>(node->getPhysicsBody());
    }

    static eng::PhysicsBody* masked(eng::PhysicsBody* body, int category, int collision, int contactTest,
                                    bool dynamic) {
        body->setCategoryBitmask(category);
        body->setCollisionBitmask(collision);
        body->setContactTestBitmask(contactTest);
        body->setDynamic(dynamic);
        body->setGravityEnable(false);
        return body;
    }

    eng::PhysicsScene* scene = nullptr;
    eng::PhysicsWorld* world = nullptr;
};

// Records every contact event as "phase A B" with the nodes' names, in order.
struct ContactLog {
    ContactLog(eng::Node* node) : listener(eng::ContactListener::create()) {
        listener->onContactBegin = [this](eng::PhysicsContact& c) { record("begin", c); return beginAnswer; };
        listener->onContactPreSolve = [this](eng::PhysicsContact& c) { record("presolve", c); return preSolveAnswer; };
        listener->onContactPostSolve = [this](eng::PhysicsContact& c) { record("postsolve", c); };
        listener->onContactSeparate = [this](eng::PhysicsContact& c) { record("separate", c); };
        eng::ContactDispatcher::shared().addListener(listener.get(), node);
    }
    void record(const char* phase, eng::PhysicsContact& c) {
        auto name = [](eng::Node* n) { return n ? n->getName() : std::string("(none)"); };
        events.push_back(std::string(phase) + " " + name(c.getNodeA()) + " " + name(c.getNodeB()));
    }
    // How many `phase` events came for the pair, in either order.
    int count(const std::string& phase, const std::string& a, const std::string& b) const {
        int n = 0;
        for (const std::string& e : events)
            if (e == phase + " " + a + " " + b || e == phase + " " + b + " " + a) ++n;
        return n;
    }

    eng::RefPtr<eng::ContactListener> listener;
    std::vector<std::string> events;
    bool beginAnswer = true;
    bool preSolveAnswer = true;
};

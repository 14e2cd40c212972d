/*
 * Supplies a running physics scene in which contacts can be provoked and their handler calls read
 * back as text. A test adds nodes with addNode and advances frames; the router passes each contact
 * to the nodes, and each RecordingNode appends a line to the fixture's shared log. The order of
 * lines in that log is therefore the order of the calls across all nodes. The director is shared
 * by the whole process, so it is reset both before and after each test.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/PhysicsScene.h"
#include "engine/scene/Director.h"
#include "common/core/PhysicsContactListener.h"
#include "common/core/PhysicsNode.h"

// Records every handler call as "name.phase(other)" into a log shared by all nodes of a test.
class RecordingNode : public PhysicsNode {
public:
    static RecordingNode* create(const std::string& name, std::vector<std::string>* log) {
        auto* node = new RecordingNode(log);
        node->setName(name);
        return finishCreate(node, true);
    }

    bool beginAnswer = true;
    bool preSolveAnswer = true;

    // The comma operator logs the call first and then yields the chosen answer, so a refusing
    // handler still leaves its line in the log.
    bool onContactBegin(eng::Node* other) override { return note("begin", other), beginAnswer; }
    bool onContactPreSolve(eng::Node* other) override { return note("presolve", other), preSolveAnswer; }
    bool onContactPostSolve(eng::Node* other) override { return note("postsolve", other), true; }
    bool onContactSeparate(eng::Node* other) override { return note("separate", other), true; }

private:
    explicit RecordingNode(std::vector<std::string>* log) : log_(log) {}
    void note(const char* phase, eng::Node* other) {
        // A null partner is logged with empty parentheses, as in "begin()".
        log_->push_back(getName() + "." + phase + "(" + (other ? other->getName() : "") + ")");
    }
    // Borrowed from the fixture, whose log must outlive the nodes; TearDown resets the director
    // while the log still exists.
    std::vector<std::string>* log_;
};

class Router : public PhysicsContactListener {
public:
    static Router* create() {
        auto* node = new Router();
        return finishCreate(node, true);
    }
};

// A running physics scene whose contacts go through the game's routing.
class ContactFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.0f;

    void SetUp() override {
        eng::Director::shared().reset();
        scene = eng::PhysicsScene::create();
        scene->world()->setGravity({0, -98});
        router = Router::create();
        router->initContact();      // before it joins the scene, as the game scene does
        scene->addChild(router);
        eng::Director::shared().runWithScene(scene);
        // One frame runs here so that tests begin with the scene already running.
        frame();
    }
    void TearDown() override { eng::Director::shared().reset(); }

    void frame() { eng::Director::shared().mainLoop(kFrame); }
    void frames(int count) { for (int i = 0; i < count; ++i) frame(); }

    RecordingNode* addNode(const std::string& name, eng::Vec2 position, eng::PhysicsBody* body) {
        RecordingNode* node = RecordingNode::create(name, &calls);
        node->setPosition(position);
        // The node gets the body through both calls: one attaches it for the simulation, the other
        // is for PhysicsNode, whose applyForce and getBody the tests use.
        node->setPhysicsBody(body);
        node->setBody(body);
        scene->addChild(node);
        return node;
    }
    // Matches whole entries only, so the text must be exact, for example "weapon.begin(brick)".
    int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    eng::PhysicsScene* scene = nullptr;
    Router* router = nullptr;
    std::vector<std::string> calls;
};

#pragma once
#include <new>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "common/core/PhysicsNode.h"

namespace eng {
class Label;
class Sprite;
}
class Arrow;
class EffectManager;
class Weapon;

// A static target with hit points, worn down by weapons, arrows and area attacks. It shows its
// picture and its hit points, answers every contact with its contact-on flag (off while it slides into
// place), keeps the knives and arrows stuck in it and lets them go when it dies. A brick in its stay
// state is the faint preview of the next wave: it takes no damage and has no body in the world.
// The kinds (ShapeBrick, SolarSystemBrick) change only their picture, body and death.
class Brick : public PhysicsNode {
public:
    // Children of a brick by depth: its picture, a mark laid on it (a curse), its hit points on top.
    static constexpr int kMarkZOrder = 1;
    static constexpr int kLabelZOrder = 2;

    static Brick* create(int type, int skinType) { return createKind<Brick>(type, skinType); }

    bool onContactBegin(eng::Node* other) override { return isContactOn; }
    bool onContactPreSolve(eng::Node* other) override { return isContactOn; }
    bool onContactPostSolve(eng::Node* other) override { return isContactOn; }
    bool onContactSeparate(eng::Node* other) override { return isContactOn; }

    // Hit points at or below 0. The brick manager asks every frame and calls die(); weapons and area
    // attacks ask to leave dead bricks alone.
    virtual bool checkDie();
    // Out of the world, its effect, removed at the next action step; its knives and arrows fall.
    virtual void die();

    void setHp(double value);               // and the label
    double getHp() const { return hp; }
    // Ignored while contact is off or in stay; doubled while cursed; never below 0.
    void damaged(float amount);
    void renewLabel();                      // the grouped whole hit points, "1" below 1
    // Entering stay keeps the current position as the place in play and dims the brick; leaving it
    // puts the body back (the brick manager slides the brick in).
    void changeStayState(bool stay);

    void addStickedWeapon(Weapon* weapon);      // duplicates allowed
    void removeStickedWeapon(Weapon* weapon);   // the first entry equal to it
    void unStickedAllWeapon();
    void addStickedArrow(Arrow* arrow);
    void unStickedAllArrow();
    size_t getStickedWeaponCnt() const { return stickedWeapons.size(); }
    size_t getStickedArrowCnt() const { return stickedArrows.size(); }

    void onExit() override;
    const char* className() const override { return "Brick"; }

    virtual int getType() const { return type; }
    virtual void setType(int value) { type = value; }
    virtual int getSkinType() const { return skinType; }
    virtual void setSkinType(int value) { skinType = value; }
    virtual bool getIsStay() const { return isStay; }
    virtual void setIsStay(bool value) { isStay = value; }
    virtual bool getIsContactOn() const { return isContactOn; }
    virtual void setIsContactOn(bool value) { isContactOn = value; }
    virtual bool getIsBoss() const { return isBoss; }
    virtual void setIsBoss(bool value) { isBoss = value; }
    virtual bool getIsIgnore() const { return isIgnore; }
    virtual void setIsIgnore(bool value) { isIgnore = value; }
    virtual eng::Size getBodySize() const { return bodySize; }
    virtual void setBodySize(eng::Size value) { bodySize = value; }
    virtual eng::Sprite* getSpr() const { return spr; }
    virtual void setSpr(eng::Sprite* value) { spr = value; }
    virtual eng::Label* getLabel() const { return label; }
    virtual void setLabel(eng::Label* value) { label = value; }
    virtual eng::Vec2 getOriginPos() const { return originPos; }
    virtual void setOriginPos(eng::Vec2 value) { originPos = value; }
    virtual bool getIsCurseState() const { return isCurseState; }
    virtual void setIsCurseState(bool value) { isCurseState = value; }

protected:
    Brick();                // out of line, where the stuck kinds are complete
    ~Brick() override;

    // Two-phase creation of any kind.
    template <typename T>
    static T* createKind(int type, int skinType) {
        auto* brick = new (std::nothrow) T();
        return finishCreate(brick, brick && brick->init(type, skinType));
    }
    bool init(int type, int skinType);

    virtual void dataInit();
    virtual void typeInit() {}
    virtual void generateSpr();
    virtual void generatePhyBody();
    virtual void generateLabel();
    // The hit-point label of every kind, edged so that it reads on light and dark pictures alike.
    void createLabel(float fontSize);
    virtual void dieAction();
    void damagedAction(float amount);
    // The common part of every brick body: static, no gravity, the brick masks, on this node.
    void attachBody(eng::PhysicsBody* newBody);
    void setBodyEnabled(bool enabled);

    int type = 0;
    int skinType = 0;
    bool isStay = false;
    bool isContactOn = true;
    bool isBoss = false;
    bool isIgnore = false;
    eng::Size bodySize;
    eng::Sprite* spr = nullptr;     // children of the brick
    eng::Label* label = nullptr;
    eng::Vec2 originPos;
    bool isCurseState = false;
    // Held so that nothing stuck in a brick can vanish under it; let go when the brick frees them.
    std::vector<eng::RefPtr<Weapon>> stickedWeapons;
    std::vector<eng::RefPtr<Arrow>> stickedArrows;
    EffectManager* effectMng = nullptr;
    double hp = 0;
};

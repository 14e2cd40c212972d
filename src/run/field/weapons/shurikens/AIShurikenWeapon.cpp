/*
 * Steers the shuriken anew on every update. The contact callbacks keep the list of touched bricks;
 * updateeeType flies away from those first, and otherwise heads for the target or, with
 * isReturnToBar set, for the player. A brick hit picks another target, while touching the wall or
 * the bar clears target and return flag, so a later update picks afresh.
 */
#include "run/field/weapons/shurikens/AIShurikenWeapon.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "run/field/bricks/BrickManager.h"
#include "common/core/NodeTags.h"
#include "run/field/player/Player.h"
#include "run/field/player/PlayerManager.h"
#include "run/field/scene/GameDirector.h"
#include "run/field/weapons/WeaponSkillUtils.h"

namespace {

constexpr float kLowestY = 360;         // the bar's height: it never goes below
constexpr float kLiftedY = 370;

}  // namespace

void AIShurikenWeapon::genAfterSetting() {
    ShurikenWeapon::genAfterSetting();
    PlayerManager* players = GameDirector::getInstance()->getPlayerMng();
    player = players ? players->getPlayer() : nullptr;
}

// A dead brick, or one not yet (or no longer) taking hits, is no target.
bool AIShurikenWeapon::needsTarget() {
    // The held reference keeps a removed brick in memory, so the missing parent is what shows that
    // it has left the field.
    return !target || target->checkDie() || !target->getIsContactOn() || !target->getParent();
}

// Draws among the living bricks other than the excluded one. When a single brick lives, it is
// taken only if nothing is excluded; after a hit the target therefore stays null until an update
// picks again.
void AIShurikenWeapon::setRandomTarget(Brick* excluded) {
    target = nullptr;
    isOnlyOneBrick = false;
    BrickManager* bricks = GameDirector::getInstance()->getBrickMng();
    if (!bricks) return;
    // Only living bricks: one that died this frame is still listed until the manager's next update.
    std::vector<Brick*> now;
    for (Brick* brick : bricks->getNowBrickVec())
        if (WeaponSkillUtils::isBrickAlive(brick)) now.push_back(brick);
    if (now.size() == 1) {
        isOnlyOneBrick = true;
        if (!excluded) target = now.front();
        return;
    }
    if (now.empty()) return;
    Brick* pick = nullptr;
    // Ends because at least two bricks are listed here; with the excluded brick alone it would
    // redraw forever.
    do {
        pick = now[static_cast<size_t>(eng::Random::shared().intRange(0, static_cast<int>(now.size()) - 1))];
    } while (pick == excluded);
    target = pick;
}

// With no target it stops where it is until one appears.
void AIShurikenWeapon::rushToTargetBrick() {
    if (isReturnToBar) return;
    rush(target ? (target->getPosition() - getPosition()).normalized() : eng::Vec2{}, 1);
}

void AIShurikenWeapon::rushToPlayerBar() {
    if (player) rush((player->getPosition() - getPosition()).normalized(), 1);
}

// Away from the living bricks it still touches; false when it touches none.
bool AIShurikenWeapon::leaveTouchedBricks() {
    // Dead bricks are dropped here and not only on separation, so one that died while touched
    // cannot keep pushing the shuriken away.
    std::erase_if(touching, [](const eng::RefPtr<Brick>& brick) { return !WeaponSkillUtils::isBrickAlive(brick.get()); });
    if (touching.empty()) return false;
    eng::Vec2 away;
    // Each brick adds a unit vector whatever its distance: one to the left and one below give (1,
    // 0) + (0, 1), a diagonal up and right.
    for (const eng::RefPtr<Brick>& brick : touching) away = away + (getPosition() - brick->getPosition()).normalized();
    rush(away.normalized(), 1);
    return true;
}

void AIShurikenWeapon::updateeeType(float) {
    if (leaveTouchedBricks()) {
        // Repeated on this path because the return skips the check at the end.
        if (getPositionY() < kLowestY) setPositionY(kLiftedY);
        return;
    }
    if (needsTarget()) {
        setRandomTarget(nullptr);
        rushToTargetBrick();
    }
    if (isReturnToBar) {
        rushToPlayerBar();
        // If the latest pick found several bricks or none, the return is given up after this step;
        // otherwise it lasts until callContact ends it.
        if (!isOnlyOneBrick) isReturnToBar = false;
    } else {
        rushToTargetBrick();
    }
    if (getPositionY() < kLowestY) setPositionY(kLiftedY);
}

void AIShurikenWeapon::runBoundEffect(Brick* brick) {
    const bool wasOnlyOne = isOnlyOneBrick;
    setRandomTarget(brick);
    rushToTargetBrick();
    // Needs two picks in a row that saw a single brick, so the hit that first finds one left only
    // records it.
    if (isOnlyOneBrick && wasOnlyOne) isReturnToBar = true;
}

void AIShurikenWeapon::callContact(int tag) {
    if (tag != kTagWall && tag != kTagPlayerBar) return;
    isReturnToBar = false;
    target = nullptr;
}

bool AIShurikenWeapon::onContactBegin(eng::Node* other) {
    const bool answer = ShurikenWeapon::onContactBegin(other);
    if (other->getTag() == kTagBrick)
        if (auto* brick = dynamic_cast<Brick*>(other)) touching.emplace_back(brick);
    return answer;
}

bool AIShurikenWeapon::onContactSeparate(eng::Node* other) {
    // Erases one entry at most, matching the one added per begun contact; a brick already dropped
    // as dead is simply not found.
    auto found = std::find_if(touching.begin(), touching.end(),
                              [other](const eng::RefPtr<Brick>& brick) { return brick.get() == other; });
    if (found != touching.end()) touching.erase(found);
    return ShurikenWeapon::onContactSeparate(other);
}

void AIShurikenWeapon::writeKindState(eng::StateDump::Writer& w) const {
    w.Key("hasTarget");
    w.Bool(target != nullptr);
    w.Key("targetX");
    w.Double(target ? target->getPositionX() : 0.0);
    w.Key("targetY");
    w.Double(target ? target->getPositionY() : 0.0);
}

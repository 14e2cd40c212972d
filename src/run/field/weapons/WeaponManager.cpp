/*
 * Builds the run's throwing queue from the stored weapon levels, throws it one record at a time,
 * then drives each thrown weapon until it drops out of play. All steps share userWeaponVec:
 * shootIndex points at the next record to throw, and a record's weapon stays null until its throw.
 * initManager sets the drop line that update relies on, and gameReady fills the queue and fixes
 * the interval, so both come before the first update.
 */
#include "run/field/weapons/WeaponManager.h"

#include <algorithm>
#include <limits>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "content/tables/LevelDataUtil.h"
#include "content/tables/WeaponStaticUtils.h"
#include "run/field/player/Player.h"
#include "run/field/player/PlayerBar.h"
#include "run/field/player/PlayerManager.h"
#include "run/field/scene/GameDirector.h"
#include "run/field/weapons/FactoryUtils.h"
#include "run/field/weapons/Weapon.h"
#include "run/field/weapons/WeaponBuff.h"
#include "common/platform/StaticUtils.h"
#include "content/userdata/UserDataDirector.h"

namespace {

constexpr float kLossMargin = 50;       // below the bar's lower edge, past half the body
constexpr float kMaxShootInterval = 0.3f;
constexpr float kShootSpan = 1.5f;      // every weapon leaves within this time
constexpr int kWeaponZOrder = 4;

int storedLevel(int type) {
    UserDataDirector* data = UserDataDirector::getInstance();
    WeaponDataManager* weapons = data ? data->getWeaponDataMng() : nullptr;
    const WeaponData* record = weapons ? weapons->getWeaponData(type) : nullptr;
    if (!record) return 0;      // a missing row owns nothing
    // Clamped before narrowing, so a negative level counts as 0 and a huge one cannot wrap round.
    return static_cast<int>(std::clamp<long long>(record->level.getData(), 0, std::numeric_limits<int>::max()));
}

const char* stateName(const UserWeapon& record) {
    const Weapon* weapon = record.weapon;
    if (!weapon) return "waiting";
    // The order matters: a lost or falling weapon is also flagged as stuck, so stuck is tested
    // last.
    if (weapon->getIsOut()) return "lost";
    if (weapon->getIsFalling()) return "falling";
    if (weapon->getIsSticked()) return "stuck";
    return "flying";
}

}  // namespace

void WeaponManager::initManager() {
    // The bar's position is its centre, so half its height down gives the lower edge.
    dropLineY = PlayerManager::kPlayerPos.y - PlayerBar::kStandardHeight * 0.5f;
    weaponCnt = 0;
    userWeaponVec.clear();
    shootIndex = 0;
    shootTimer = 0;
}

void WeaponManager::gameReady() {
    initUserWeaponData();
    playerMng = GameDirector::getInstance()->getPlayerMng();
    shootIndex = 0;
    shootTimer = 0;
    // Ten weapons give 1.5 / 10 = 0.15 s; three would give 0.5 s and are held to 0.3 s. An empty
    // queue skips the division.
    shootInterval = weaponCnt > 0 ? std::min(kShootSpan / static_cast<float>(weaponCnt), kMaxShootInterval)
                                  : kMaxShootInterval;
}

// Every copy of every shuriken before any knife, in type order; a weapon at level 0 is not thrown,
// and the types without a player record (22, 23) never are.
void WeaponManager::initUserWeaponData() {
    userWeaponVec.clear();
    for (int type = 0; type < WeaponStaticUtils::kOwnedWeaponTypeCnt; ++type) {
        const int level = storedLevel(type);
        const int copies = LevelDataUtil::getWeaponCount(type, level);
        for (int i = 0; i < copies; ++i) userWeaponVec.push_back({type, level, false, nullptr});
    }
    weaponCnt = static_cast<int>(userWeaponVec.size());
}

// Call it after gameReady, which rebuilds the list and would drop the record. The interval is not
// worked out again for the longer queue.
void WeaponManager::addTutoWeapon(int type) {
    userWeaponVec.push_back({type, 1, false, nullptr});
    ++weaponCnt;
}

void WeaponManager::update(float dt) {
    for (UserWeapon& record : userWeaponVec) {
        if (record.weapon && !record.weapon->getIsOut()) record.weapon->updateee(dt);
    }
    updateCheckDropWeapon();
    // Throwing comes last, so a new weapon gets its first updateee in the next frame.
    updateShootWeapon(dt);
}

void WeaponManager::updateShootWeapon(float dt) {
    if (shootIndex >= weaponCnt) return;
    shootTimer += dt;
    if (shootTimer < shootInterval) return;
    // A long frame catches up: with an interval of 0.15 s and 0.4 s on the timer, two weapons
    // leave and 0.1 s carries over. If the queue ends midway, shootWeapon returns at once and the
    // loop just runs the timer down.
    do {
        shootWeapon();
        shootTimer -= shootInterval;
    } while (shootTimer >= shootInterval);
}

void WeaponManager::shootWeapon() {
    if (shootIndex >= static_cast<int>(userWeaponVec.size())) return;
    UserWeapon& record = userWeaponVec[static_cast<size_t>(shootIndex)];
    // Marked and passed before the weapon is made, so a failed throw is not tried again and
    // writeState can tell it from a waiting record.
    record.isShot = true;
    ++shootIndex;
    Player* player = playerMng ? playerMng->getPlayer() : nullptr;
    Weapon* weapon = FactoryUtils::generateWeapon(record.type, record.level);
    // A kind the factory cannot make is skipped: its turn passes without a throw.
    if (!weapon || !player) return;
    record.weapon = weapon;
    const eng::Vec2 at = player->getPosition();
    // Starts the weapon clear of the bar: its centre lies half the bar, half the body and 2 units
    // above the player's position, which for an 80-unit body is 42 above the bar's upper edge.
    weapon->setPosition(at.x, at.y + PlayerBar::kStandardHeight * 0.5f + weapon->getBodySize().height * 0.5f + 2);
    target->addChild(weapon, kWeaponZOrder);
    weapon->rush(StaticUtils::getAngleVector(0), 1);
}

void WeaponManager::updateCheckDropWeapon() {
    for (UserWeapon& record : userWeaponVec) {
        Weapon* weapon = record.weapon;
        if (!weapon || weapon->getIsOut()) continue;
        // An 80-unit shuriken is lost once its centre is more than 40 + 50 = 90 units below the
        // bar's lower edge.
        if (weapon->getPositionY() < dropLineY - weapon->getBodySize().height * 0.5f - kLossMargin) weapon->out();
    }
}

void WeaponManager::gameOver() {
    const float distance = visibleSize.width;
    for (UserWeapon& record : userWeaponVec) {
        Weapon* weapon = record.weapon;
        if (!weapon) continue;
        // The body goes off first, so the weapon meets nothing while it slides one screen width to
        // the left. Lost weapons slide off too.
        weapon->getBody()->setEnabled(false);
        weapon->runAction(eng::Sequence::create(slideOffLeft(distance),
                                                eng::CallFunc::create([weapon] { weapon->setVisible(false); })));
    }
}

void WeaponManager::writeState(eng::StateDump::Writer& w) const {
    w.Key("weapons");
    w.StartArray();
    for (const UserWeapon& record : userWeaponVec) {
        if (record.isShot && !record.weapon) continue;      // skipped: nothing was made
        w.StartObject();
        w.Key("type");
        w.Int(record.type);
        w.Key("level");
        w.Int(record.level);
        w.Key("state");
        w.String(stateName(record));
        const Weapon* weapon = record.weapon;
        const eng::Vec2 at = weapon ? weapon->getPosition() : eng::Vec2{};
        // A waiting record is written with zeros, while a lost weapon keeps its last position but
        // reports no velocity.
        const eng::Vec2 v = weapon && !weapon->getIsOut() ? weapon->getBody()->getVelocity() : eng::Vec2{};
        w.Key("x");
        w.Double(at.x);
        w.Key("y");
        w.Double(at.y);
        w.Key("vx");
        w.Double(v.x);
        w.Key("vy");
        w.Double(v.y);
        w.Key("rotation");
        w.Double(weapon ? weapon->getSpr()->getRotation() : 0.0);
        w.Key("contacts");
        w.Int64(weapon ? weapon->getContactCnt() : 0);
        w.Key("attackPower");
        w.Double(weapon ? weapon->getAttackPower() : 0.0);
        w.Key("fireBuff");
        w.Bool(weapon && weapon->getWeaponBuff()->getIsFireOn());
        if (weapon) weapon->writeKindState(w);
        w.EndObject();
    }
    w.EndArray();
}

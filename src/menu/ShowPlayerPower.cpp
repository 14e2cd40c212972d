/*
 * Places the unlocked weapons as sprites behind two hills and shows two upgrade totals on ribbons
 * in front of them. The place, rotation and depth of a weapon come from one table indexed by
 * weapon type, which the static getters read with a range check. The hills must exist before the
 * fan is built, since weapon positions are worked out from them, and the labels before the first
 * renewal. Wallet news later renews the totals, while the fan changes when generateWeaponSprVec is
 * called.
 */
#include "menu/ShowPlayerPower.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "content/tables/ResourceChannelUtil.h"
#include "content/tables/WeaponStaticUtils.h"
#include "common/platform/StaticUtils.h"
#include "common/style/UiStyle.h"
#include "common/widgets/SortIconLabel.h"
#include "content/userdata/UserDataDirector.h"
#include "content/userdata/Wallet.h"

namespace {

// Must stay above the largest z in kFan, which is 11, or weapons would be drawn over the hills.
constexpr int kHillZOrder = 111;
constexpr float kMaxLabelWidth = 330;   // what the 420-unit ribbon shows between its folds

// Each weapon's place in the fan: offset from the hill's bottom centre, rotation, z-order among the
// weapons (all below the hill, so the hill hides their lower parts).
struct FanSlot {
    float px, py, rotation;
    int z;
};
// The index is the weapon type. Types 0 to 10 use each z from 1 to 11 once, and so do types 11 to
// 21, so the drawing order within a hill has no ties. A new weapon type needs its own row here,
// since a missing one would be filled with zeros.
constexpr FanSlot kFan[WeaponStaticUtils::kOwnedWeaponTypeCnt] = {
    {0, 157, 0, 11},      {-61, 147, 30, 10},   {88, 186, 0, 5},      {-119, 124, 0, 6},
    {-60, 174, 0, 3},     {21, 176, 0, 4},      {35, 145, 0, 9},      {-135, 89, 45, 2},
    {116, 124, 0, 7},     {-45, 197, 0, 1},     {-14, 195, -75, 8},   {0, 188, 0, 11},
    {49, 176, -165, 9},   {-98, 161, 150, 10},  {-156, 105, 60, 4},   {132, 122, -150, 5},
    {45, 218, -165, 3},   {-126, 128, 135, 6},  {146, 85, -135, 8},   {-55, 183, -15, 7},
    {-34, 203, 165, 2},   {87, 165, -150, 1},
};

// Null for a type outside the table; the three getters below turn that into zeros instead of
// reading past the array.
const FanSlot* fanSlot(int type) {
    return type >= 0 && type < WeaponStaticUtils::kOwnedWeaponTypeCnt ? &kFan[type] : nullptr;
}

SortIconLabel* createPowerLabel(const char* icon, eng::Vec2 at) {
    SortIconLabel* label = SortIconLabel::create(icon, "0", 70);
    label->changeIconRightDirection(false);
    label->getLabel()->enableOutline(UiStyle::textEdge, UiStyle::textEdgeWidth);   // white on the yellow ribbon too
    // Lowers the text by 3 units from where the widget put it, so the nudge applies to the number
    // and not to the whole label.
    label->getLabel()->setPositionY(label->getLabel()->getPositionY() - 3);
    label->setPosition(at);
    return label;
}

}  // namespace

ShowPlayerPower* ShowPlayerPower::create() {
    auto* power = new (std::nothrow) ShowPlayerPower();
    return finishCreate(power, power && power->init());
}

bool ShowPlayerPower::init() {
    genereateHillSprs();
    generateRibbons();
    generateIconLabels();
    generateWeaponSprVec();
    renewLabel();
    return true;
}

void ShowPlayerPower::genereateHillSprs() {
    leftHill = eng::Sprite::create("texture/menuscene/power/hill.png");
    leftHill->setPosition(-300, 37);
    addChild(leftHill, kHillZOrder);
    rightHill = eng::Sprite::create("texture/menuscene/power/hill.png");
    rightHill->setPosition(300, 37);
    addChild(rightHill, kHillZOrder);
}

void ShowPlayerPower::generateRibbons() {
    leftRibbon = eng::Sprite::create("texture/menuscene/power/ribbon_left.png");
    leftRibbon->setPosition(-346, -70);
    addChild(leftRibbon, kHillZOrder);
    rightRibbon = eng::Sprite::create("texture/menuscene/power/ribbon_right.png");
    rightRibbon->setPosition(346, -70);
    addChild(rightRibbon, kHillZOrder);
}

void ShowPlayerPower::generateIconLabels() {
    shurikenLabel = createPowerLabel("texture/share/icon/shuricanfragment.png", {-346, -82});
    addChild(shurikenLabel, kHillZOrder + 1);
    knifeLabel = createPowerLabel("texture/share/icon/knifefragment.png", {305, -82});
    addChild(knifeLabel, kHillZOrder + 1);
}

void ShowPlayerPower::generateWeaponSprVec() {
    // The old sprites leave the tree before the new ones are made, so a second call does not
    // double the fan. The vector holds plain pointers and is cleared with them, so that none is
    // kept to a removed sprite.
    for (eng::Sprite* sprite : weaponSprVec) sprite->removeFromParent();
    weaponSprVec.clear();
    for (const WeaponData* record : UserDataDirector::getInstance()->getWeaponDataMng()->getDataVec()) {
        if (record->unlock.getData() == 0) continue;
        const int type = static_cast<int>(record->type.getData());
        eng::Sprite* hill = WeaponStaticUtils::isShurikenType(type) ? leftHill : rightHill;
        eng::Sprite* sprite = eng::Sprite::create(ResourceChannelUtil::getWeaponChannel(type));
        const eng::Vec2 slot = getWeaponPos(type);
        sprite->setRotation(getWeaponRot(type));
        // The slot is measured from the hill's bottom centre, so half the hill's height is taken
        // off its centre y. Type 2 with offset (88, 186) on the left hill gets x = -300 + 88 =
        // -212.
        sprite->setPosition(hill->getPositionX() + slot.x,
                            hill->getPositionY() - hill->getContentSize().height / 2 + slot.y);
        addChild(sprite, getWeaponZorder(type));
        weaponSprVec.push_back(sprite);
    }
}

// A purchase of currencies alone leaves the invested totals as they were.
void ShowPlayerPower::onEnter() {
    eng::Node::onEnter();
    listen(Wallet::getInstance()->changed, [this](const WalletNews& news) {
        // Either an operation touching every weapon or one naming a list category can change the
        // totals; other news is ignored.
        if (news.everyWeapon || news.listCategory >= 0) renewLabel();
    });
}

void ShowPlayerPower::renewLabel() {
    WeaponDataManager* weapons = UserDataDirector::getInstance()->getWeaponDataMng();
    shurikenLabel->changeText(StaticUtils::numCovertDotString(weapons->getTotalUpgradeShurikenFragCnt()));
    knifeLabel->changeText(StaticUtils::numCovertDotString(weapons->getTotalUpgradeKnifeFragCnt()));
    // Large totals shrink to stay on their ribbon.
    for (SortIconLabel* label : {shurikenLabel, knifeLabel}) {
        // The width is read after both texts have changed. A total 440 wide is scaled by 330 / 440
        // = 0.75, and a later shorter one goes back to 1.
        const float width = label->getSumWidht();
        label->setScale(width > kMaxLabelWidth ? kMaxLabelWidth / width : 1.0f);
    }
}

eng::Vec2 ShowPlayerPower::getWeaponPos(int type) {
    const FanSlot* slot = fanSlot(type);
    return slot ? eng::Vec2{slot->px, slot->py} : eng::Vec2{0, 0};
}

float ShowPlayerPower::getWeaponRot(int type) {
    const FanSlot* slot = fanSlot(type);
    return slot ? slot->rotation : 0;
}

int ShowPlayerPower::getWeaponZorder(int type) {
    const FanSlot* slot = fanSlot(type);
    return slot ? slot->z : 0;
}

#include "Pilot.h"

#include <algorithm>

#include "FieldView.h"
#include "engine/automation/SceneDump.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "common/tutorial/TutoManager.h"
#include "content/tables/LevelDataUtil.h"
#include "content/userdata/UserDataDirector.h"
#include "run/field/scene/GameDirector.h"
#include "run/field/scene/GameScene.h"
#include "run/field/weapons/Weapon.h"
#include "run/field/weapons/WeaponManager.h"
#include "run/screens/EndScreenReport.h"

namespace {

constexpr long kMaxMenuFrames = 60 * 60;    // the splash, the consent and the guidance's three steps
constexpr long kPressGap = 30;              // frames between presses in the menu: each step's overlay comes
// What each step of the guidance has the player press.
constexpr const char* kUpgradeBtn = "texture/menuscene/listboard/bar/btn.png";
constexpr const char* kMenuStart = "texture/menuscene/startbtn2.png";
constexpr const char* kPopUpStart = "texture/menuscene/startbtn.png";
constexpr float kFingerY = 300;             // below the bar, clear of every button of the run
constexpr long kMaxFrames = 60 * 240;       // a run is 31 s and its end screen a few more (a guided one longer)
constexpr long kMaxEndFrames = 60 * 15;     // from the end to the saved pay and bonus

}  // namespace

eng::Automation::Status Pilot::beforeFrame(std::string& error) {
    if (++frames_ > kMaxFrames) {
        error = "lab: the run did not end with a saved pay within " + std::to_string(kMaxFrames) + " frames";
        return Status::Failed;
    }
    eng::Director& director = eng::Director::shared();
    if (director.isTransitioning()) return Status::Running;
    GameScene* scene = GameScene::running();
    if (!scene) return options_.guided ? inMenu(error) : Status::Running;
    switch (scene->getPhase()) {
        case GameScene::Phase::Ready: return Status::Running;
        case GameScene::Phase::Playing: steer(); return Status::Running;
        case GameScene::Phase::Abandoned:
            error = "lab: the run was abandoned";
            return Status::Failed;
        default: break;
    }
    if (fingerDown_) {
        director.touchDispatcher().queueEnded({fingerX_, kFingerY});
        fingerDown_ = false;
    }
    if (++endFrames_ > kMaxEndFrames) {
        error = "lab: the end screen did not pay within " + std::to_string(kMaxEndFrames) + " frames";
        return Status::Failed;
    }
    return atEndScreen();
}

void Pilot::steer() {
    FieldView view;
    if (!FieldView::read(view)) return;
    tallyLosses();
    if (options_.stillBar) return;
    const float target = hand_.target(view);
    eng::TouchDispatcher& touches = eng::Director::shared().touchDispatcher();
    if (!fingerDown_) {
        fingerX_ = view.barX;
        touches.queueBegan({fingerX_, kFingerY});
        fingerDown_ = true;
        return;
    }
    const float step = options_.fingerSpeed * std::max(eng::Director::shared().lastFrameTime(), 1.0f / 60.0f);
    const float dx = std::clamp(target - view.barX, -step, step);
    if (dx == 0) return;
    fingerX_ += dx;
    touches.queueMoved({fingerX_, kFingerY});
}

void Pilot::tallyLosses() {
    if (!options_.tally) return;
    int thrown = 0, lost = 0;
    for (const UserWeapon& record : GameDirector::getInstance()->getWeaponMng()->getUserWeaponVec()) {
        thrown += record.weapon != nullptr;
        lost += record.weapon && record.weapon->getIsOut();
    }
    options_.tally->thrown = thrown;
    options_.tally->lost = lost;
}

eng::Automation::Status Pilot::inMenu(std::string& error) {
    if (++menuFrames_ > kMaxMenuFrames) {
        error = "lab: the guidance did not lead to a run within " + std::to_string(kMaxMenuFrames) + " frames";
        return Status::Failed;
    }
    if (frames_ - lastPress_ < kPressGap) return Status::Running;
    TutoManager* guide = TutoManager::getInstance();
    // The start step leaves the upgrades usable: the only weapon a new player owns, the normal
    // shuriken, takes what the first gift still pays for, as every policy would spend it.
    WeaponData* shuriken = UserDataDirector::getInstance()->getWeaponDataMng()->getWeaponData(0);
    const bool canUpgrade =
        shuriken && UserDataDirector::getInstance()->getPlayerDataManager()->shurikenFragCnt.getData() >=
                        LevelDataUtil::getWeaponUpgradeFragCnt(0, static_cast<int>(shuriken->level.getData()));
    const char* wanted = guide->getNowPlayingBuyWeapon()                 ? kUpgradeBtn
                         : guide->getNowSelectAndStart()                 ? kPopUpStart
                         : guide->getNowPlayingGameStart() && canUpgrade ? kUpgradeBtn
                         : guide->getNowPlayingGameStart()               ? kMenuStart
                                                                         : nullptr;
    if (!wanted) return Status::Running;     // the splash, the consent, an overlay coming in
    eng::Node* button = eng::findPressable(eng::Director::shared().runningScene(), wanted);
    if (!button) return Status::Running;
    const eng::Rect box = button->getWorldBoundingBox();
    eng::TouchDispatcher& touches = eng::Director::shared().touchDispatcher();
    touches.queueBegan({box.midX(), box.midY()});
    touches.queueEnded({box.midX(), box.midY()});
    lastPress_ = frames_;
    return Status::Running;
}

eng::Automation::Status Pilot::atEndScreen() {
    const EndScreenReport& report = EndScreenReport::shared();
    if (report.screensOpened == 0 || !report.reward.saved) return Status::Running;
    if (!options_.takeBonus || report.bonusKind >= 0) {
        return !options_.takeBonus || report.bonus.saved ? Status::Quit : Status::Running;
    }
    if (bonusPressed_) return Status::Running;
    // The larger multiple; on a tie the kind that earned more this run.
    int kind = report.shurikenMultiple > report.knifeMultiple ? 0 : 1;
    if (report.shurikenMultiple == report.knifeMultiple) kind = report.reward.shuriken >= report.reward.knife ? 0 : 1;
    const char* picture = kind == 0 ? "btn_shuriken.png" : "btn_knife.png";
    for (eng::Node* button : eng::pressableButtons(eng::Director::shared().runningScene())) {
        eng::NodeDescription d;
        button->describe(d);
        if (d.picture.size() < std::string(picture).size() ||
            d.picture.compare(d.picture.size() - std::string(picture).size(), std::string::npos, picture) != 0)
            continue;
        const eng::Rect box = button->getWorldBoundingBox();
        const eng::Vec2 centre{box.midX(), box.midY()};
        // Tapped once it has slid in and come to rest on the screen.
        const bool onScreen = box.minX() >= 0 && box.maxX() <= eng::Director::kDesignSize.width;
        if (onScreen && centre.x == lastBonusAt_.x && centre.y == lastBonusAt_.y) {
            eng::TouchDispatcher& touches = eng::Director::shared().touchDispatcher();
            touches.queueBegan(centre);
            touches.queueEnded(centre);
            bonusPressed_ = true;
        }
        lastBonusAt_ = centre;
        break;
    }
    return Status::Running;
}

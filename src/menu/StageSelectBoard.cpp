/*
 * Runs a ring of seven labels that are moved directly and reused: a label leaving one end
 * reappears at the other, and that wrap is what steps the selected stage. Drags and held arrows
 * both go through scroll, which moves the labels, lets renewOverPos wrap them and holds the wheel
 * at the ends of its range. Releasing leads to scrollEnd, which snaps the wheel and stores the
 * choice. The labels, stages and icons share one slot index, and selectSlot is the slot holding
 * selectStage. Smaller stages lie above, so moving the labels up raises the stage.
 */
#include "menu/StageSelectBoard.h"

#include <algorithm>

#include "engine/actions/EaseExponentialInOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Director.h"
#include "content/tables/LevelDataUtil.h"
#include "content/tables/StageRules.h"
#include "common/platform/SoundManager.h"
#include "common/platform/StaticUtils.h"
#include "common/style/UiStyle.h"
#include "content/userdata/UserDataDirector.h"

namespace {

constexpr const char* kStagePath = "texture/menuscene/stage/";
constexpr float kBoardWidth = 816;
constexpr float kBoardHeight = 849;
constexpr float kTouchScale = 1.3f;
constexpr float kSnapTime = 0.1f;
constexpr float kIconOffset = 300;
constexpr uint8_t kHeldArrowOpacity = 76;
constexpr float kArrowStartSpeed = 10;
constexpr float kArrowMaxSpeed = 400;
// One block past the final stage: the entry shown after the last real one, which cannot be
// selected.
constexpr int kComingSoonStage = StageRules::kFinalStage + StageRules::kBlockSize;

std::string stagePicture(const char* name) { return std::string(kStagePath) + name; }

long long maxStage() { return UserDataDirector::getInstance()->getPlayerDataManager()->maxStage.getData(); }

}  // namespace

StageSelectBoard::StageSelectBoard() : visibleSize(eng::Director::shared().visibleSize()) {}

StageSelectBoard* StageSelectBoard::create() {
    auto* board = new (std::nothrow) StageSelectBoard();
    return finishCreate(board, board && board->init());
}

int StageSelectBoard::topStage(long long best) {
    return StageRules::topSavePoint(best);
}

int StageSelectBoard::loadSelectStage() {
    const int top = topStage(maxStage());
    const int stored = eng::SettingsStore::shared().getInt(kSelectKey, 0);
    // A missing value reads as 0 and so selects the top stage. Otherwise, with a top of 41, a
    // stored 57 is cut to 41 and a stored 37 comes down to 31.
    if (stored < 1) return top;
    const int stage = std::min(stored, top);
    return StageRules::savePointOf(stage);
}

// The order matters: the slot data sizes the label loops, the background goes into the scroll
// view's container, the arrows are placed by the background's height, and renewing and snapping
// need the labels.
bool StageSelectBoard::init() {
    dataInit();
    generateScrollView();
    generateBg();
    generateArrows();
    generateNumLabels();
    renewLabel();
    setStandPos();
    scheduleUpdate();
    return true;
}

void StageSelectBoard::dataInit() {
    boardSize = {kBoardWidth, kBoardHeight};
    // Has to be odd, so that the selected slot has the same number of neighbours on both sides;
    // rebuildSlotStages fills slotCnt / 2 each way.
    slotCnt = 7;
    slotSpacing = 200;
    topStageNum = topStage(maxStage());
    selectStage = loadSelectStage();
    // The stored value is kept in step with what the wheel shows (absent, past the top, between
    // save points).
    eng::SettingsStore& store = eng::SettingsStore::shared();
    if (store.getInt(kSelectKey, 0) != selectStage) store.setInt(kSelectKey, selectStage);
    selectSlot = slotCnt / 2;
    const eng::Size touchSize{kTouchScale * kBoardWidth, kTouchScale * kBoardHeight};
    touchRect = eng::Rect{{visibleSize.width / 2 - touchSize.width / 2, visibleSize.height / 2 - touchSize.height / 2},
                          touchSize};
    slotStages.clear();
    // With 21 selected the slots hold -9, 1, 11, 21, 31, 41 and 51. Values below 1 are kept to
    // complete the ring, and renewLabel hides them.
    for (int i = 0; i < slotCnt; ++i) slotStages.push_back((i - selectSlot) * StageRules::kBlockSize + selectStage);
}

void StageSelectBoard::generateScrollView() {
    container = eng::Node::create();
    container->setContentSize(boardSize);
    scrollView = eng::ScrollView::create(boardSize, container);
    scrollView->setPosition(-kBoardWidth / 2, -kBoardHeight / 2);
    scrollView->setClippingToBounds(true);
    // The scroll view serves to clip the wheel to the board. Its own scrolling stays off because
    // scroll moves the labels inside a container that stands still.
    scrollView->setTouchEnabled(false);
    scrollView->setContentOffset({0, 0});
    addChild(scrollView, 2);
}

void StageSelectBoard::generateBg() {
    bg = eng::Sprite::create(stagePicture("bg.png"));
    bg->setPosition(kBoardWidth / 2, kBoardHeight / 2);
    container->addChild(bg);
    eng::Sprite* highlight = eng::Sprite::create(stagePicture("selectbg.png"));
    highlight->setPosition(bg->getContentSize().width / 2, bg->getContentSize().height / 2);
    bg->addChild(highlight);
}

void StageSelectBoard::generateArrows() {
    const float half = bg->getContentSize().height / 2;
    // A click just plays the sound; the movement comes from update, which checks in each frame
    // whether an arrow is held.
    auto click = [] { SoundManager::effectSound(UiStyle::clickSound); };
    upArrow = eng::MenuItemImage::create(stagePicture("arrow.png"), stagePicture("arrow.png"), click);
    upArrow->setPosition(0, half + 60);
    downArrow = eng::MenuItemImage::create(stagePicture("arrow.png"), stagePicture("arrow.png"), click);
    downArrow->setPosition(0, -half - 60);
    downArrow->setRotation(180);
    eng::Menu* menu = eng::Menu::createWithArray({upArrow, downArrow});
    menu->setPosition(0, 0);
    addChild(menu, 3);
}

void StageSelectBoard::generateNumLabels() {
    for (int i = 0; i < slotCnt; ++i) {
        eng::Label* label = eng::Label::createWithTTF("0", UiStyle::font, 180);
        label->setColor(UiStyle::darkText);
        // Slot 0 is the highest, 600 units above the centre, and slot 6 the lowest, 600 below it.
        label->setPosition(kBoardWidth / 2, kBoardHeight / 2 + static_cast<float>(selectSlot - i) * slotSpacing);
        container->addChild(label, 1);
        eng::Sprite* knife = eng::Sprite::create(stagePicture("getknifeicon.png"));
        label->addChild(knife);
        eng::Sprite* shuriken = eng::Sprite::create(stagePicture("getshurikenicon.png"));
        label->addChild(shuriken);
        slotLabels.push_back(label);
        knifeIcons.push_back(knife);
        shurikenIcons.push_back(shuriken);
    }
}

void StageSelectBoard::renewLabel() {
    for (int i = 0; i < slotCnt; ++i) {
        eng::Label* label = slotLabels[i];
        const int stage = slotStages[i];
        const uint8_t opacity = i == selectSlot ? 255 : 127;
        label->setOpacity(opacity);
        knifeIcons[i]->setOpacity(opacity);
        shurikenIcons[i]->setOpacity(opacity);
        label->setString(stage == StageRules::kFinalStage ? "FINAL STAGE"
                         : stage == kComingSoonStage ? "COMING SOON"
                                                     : StaticUtils::numCovertDotString(stage));
        // Hides what lies below stage 1 and all but one entry past the top. With a top of 41,
        // stage 51 is shown in red as locked and 61 is hidden.
        label->setVisible(stage >= 1 && stage <= topStageNum + StageRules::kBlockSize && stage <= kComingSoonStage);
        label->setColor(stage > topStageNum ? UiStyle::gemRed : UiStyle::darkText);
    }
    // Comes after the texts are set, because the icons are placed from the middle of a label whose
    // size depends on its text.
    renewWeaponIconPos();
}

void StageSelectBoard::renewWeaponIconPos() {
    for (int i = 0; i < slotCnt; ++i) {
        const eng::Size size = slotLabels[i]->getContentSize();
        knifeIcons[i]->setPosition(size.width / 2 + kIconOffset, size.height / 2);
        shurikenIcons[i]->setPosition(size.width / 2 - kIconOffset, size.height / 2);
        knifeIcons[i]->setVisible(LevelDataUtil::checkGetKnifeWave(slotStages[i]));
        shurikenIcons[i]->setVisible(LevelDataUtil::checkGetShurikenWave(slotStages[i]));
    }
}

// Wraps labels that went more than 800 units from the centre and steps the selection once per
// wrap. At rest the outermost label is 600 away, so the stage changes once the wheel has moved
// more than 200 units; a shorter drag snaps back to the same stage.
void StageSelectBoard::renewOverPos() {
    const float c = kBoardHeight / 2;
    const float e = static_cast<float>(slotCnt / 2 + 1) * slotSpacing;
    // One wrap shifts a label by 1400 units, so after a very large move it may still be outside;
    // the passes repeat until nothing moves.
    for (bool moved = true; moved;) {
        moved = false;
        for (eng::Label* label : slotLabels) {
            const float y = label->getPositionY();
            if (y > c + e) {
                // The overshoot is carried over to keep the spacing at 200: a label at c + 830
                // goes to c - 600 + 30, exactly seven slots lower. Both places lie outside the
                // visible half height of 424.5, so the jump is not seen.
                label->setPositionY(c - e + slotSpacing + (y - (c + e)));
                sumSelectStage(false);
                moved = true;
            } else if (y < c - e) {
                label->setPositionY(c + e - slotSpacing - ((c - e) - y));
                sumSelectStage(true);
                moved = true;
            }
        }
    }
    renewWeaponIconPos();
}

void StageSelectBoard::renewAll() {
    renewOverPos();
    renewLabel();
}

void StageSelectBoard::scroll(float dy) {
    for (eng::Label* label : slotLabels) label->setPositionY(label->getPositionY() + dy);
    renewOverPos();
    // The wheel stops at stage 1 and at the top stage.
    const float c = kBoardHeight / 2;
    // Read after the wrapping, which may have changed selectSlot. At an end of the range the
    // selected label may not pass the centre, and the whole wheel is shifted back by the excess.
    const float selectedY = slotLabels[selectSlot]->getPositionY();
    float shift = 0;
    if (selectStage == 1 && selectedY < c) shift = c - selectedY;
    if (selectStage == topStageNum && selectedY > c) shift = c - selectedY;
    if (shift != 0)
        for (eng::Label* label : slotLabels) label->setPositionY(label->getPositionY() + shift);
}

// Here up means towards the smaller stages. The slot moves on even when the stage is held at its
// limit, since a label really did wrap; scroll then pulls the wheel back to the centre.
void StageSelectBoard::sumSelectStage(bool up) {
    if (up) {
        selectStage = std::max(selectStage - StageRules::kBlockSize, StageRules::kFirstStage);
        selectSlot -= 1;
    } else {
        selectStage = std::min(selectStage + StageRules::kBlockSize, topStageNum);
        selectSlot += 1;
    }
    // Adding slotCnt first keeps the remainder from being negative: slot -1 becomes 6, and slot 7
    // becomes 0.
    selectSlot = (selectSlot + slotCnt) % slotCnt;
    rebuildSlotStages();
    renewLabel();
}

// Numbers the ring outwards from the selected slot. With slot 5 selected, three further on is 8 %
// 7 = slot 1, which gets the stage three blocks higher, and slot 2 gets the one three blocks
// lower.
void StageSelectBoard::rebuildSlotStages() {
    slotStages[selectSlot] = selectStage;
    for (int k = 1; k <= slotCnt / 2; ++k) {
        slotStages[(selectSlot + k) % slotCnt] = selectStage + StageRules::kBlockSize * k;
        slotStages[(selectSlot - k + slotCnt) % slotCnt] = selectStage - StageRules::kBlockSize * k;
    }
}

// Moves all labels by the same distance, the one that brings the selected label to the centre, so
// the spacing survives the animation. Touches are ignored until the timer clears isSnapping.
void StageSelectBoard::setStandPos() {
    isSnapping = true;
    const float c = kBoardHeight / 2;
    const float b = slotLabels[selectSlot]->getPositionY();
    for (eng::Label* label : slotLabels) {
        label->stopAllActions();
        label->runAction(eng::EaseExponentialInOut::create(
            eng::MoveTo::create(kSnapTime, {kBoardWidth / 2, c - b + label->getPositionY()})));
    }
    scheduleOnce([this](float) { isSnapping = false; }, kSnapTime, "snap");
}

// The choice is stored here, once per drag or hold, and not at each step of the wheel.
void StageSelectBoard::scrollEnd() {
    setStandPos();
    eng::SettingsStore::shared().setInt(kSelectKey, selectStage);
}

bool StageSelectBoard::onTouchBegan(eng::Touch& touch) {
    // The touch is accepted but starts no drag, so its later moves do nothing even after the snap
    // has ended.
    if (isSnapping) return true;
    isDragging = touchRect.contains(touch.location);
    if (isDragging) lastTouch = touch.location;
    return true;
}

void StageSelectBoard::onTouchMoved(eng::Touch& touch) {
    if (isSnapping || !isDragging) return;
    const float dy = touch.location.y - lastTouch.y;
    lastTouch = touch.location;
    scroll(dy);
}

void StageSelectBoard::onTouchEnded(eng::Touch&) {
    if (!isSnapping && isDragging) scrollEnd();
    isDragging = false;
}

void StageSelectBoard::update(float) {
    holdArrow(upArrow, isUpHeld, -1);
    holdArrow(downArrow, isDownHeld, +1);
}

// Turns the arrow's selected state into movement, using held to notice the press and the release.
// The speed is in units per frame and grows by 1 each time up to 400. From rest the next stage is
// reached in the 13th frame, as 10 + 11 + ... + 22 = 208 passes 200.
void StageSelectBoard::holdArrow(eng::MenuItemImage* arrow, bool& held, float direction) {
    if (arrow->isSelected()) {
        if (!held) {
            held = true;
            arrow->setOpacity(kHeldArrowOpacity);
            arrowSpeed = kArrowStartSpeed;
        }
        scroll(direction * arrowSpeed);
        arrowSpeed = std::min(arrowSpeed + 1, kArrowMaxSpeed);
    } else if (held) {
        held = false;
        arrow->setOpacity(255);
        scrollEnd();
    }
}

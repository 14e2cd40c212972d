#pragma once
#include "Canvas.h"

// The painters the asset table refers to. Each draws one picture into a canvas of the table's size;
// `arg`, `i` and `j` are the row's argument and the pattern's indices.
namespace gen {

// Bricks, bosses, the final boss's pages and the fragments of broken bricks.
void paintBrick(art::Canvas& c, int type, int skin, int);
void paintBaseBox(art::Canvas& c, int, int, int);
void paintBoss(art::Canvas& c, int, int boss, int);
void paintSolar(art::Canvas& c, int, int page, int);
void paintFragment(art::Canvas& c, int folder, int skin, int piece);

// Weapons: sprites and list thumbnails by weapon type, etc item thumbnails, parts.
void paintWeapon(art::Canvas& c, int type, int, int);
void paintWeaponThumb(art::Canvas& c, int type, int, int);
void paintEtcThumb(art::Canvas& c, int id, int, int);
enum WeaponPart { kRosary, kMace, kBullet, kArrowNormal, kArrowBig };
void paintWeaponPart(art::Canvas& c, int part, int i, int);

// The player's bar and its decorations.
enum PlayerPart { kBar, kLeftLongBar, kRightLongBar, kShieldBar, kMuzzle, kBigMuzzle, kAddMuzzle,
                  kGlowShuriken, kGlowKnife };
void paintPlayer(art::Canvas& c, int part, int, int);

// Animated and still effects; `frame` counts from 0 and `frames` is the animation's length.
enum Effect { kBlast, kSpark, kSmoke, kZoom, kFireBuff, kDrill, kThunderKnife, kThunderShuriken, kZeus,
              kWater, kCurse, kBeam, kNuclear, kCross, kGhost, kRosarySkill, kSolarDie, kDropMark,
              kCountdownEdge };
void paintEffect(art::Canvas& c, int effect, int frame, int frames);

// Stage themes 1-5 and 6 for the solar system; splash, credits and the tutorial overlays.
void paintBackground(art::Canvas& c, int, int theme, int);
void paintBottom(art::Canvas& c, int, int theme, int);
void paintSplash(art::Canvas& c, int which, int, int);
void paintCredit(art::Canvas& c, int, int, int);
enum Tuto { kTutoBuyWeapon, kTutoGameStart, kTutoStageStart };
void paintTuto(art::Canvas& c, int which, int, int);

// Interface pictures; `pressed` is 1 for a button's "_s" twin. `i` is the item for icon sets.
enum Ui {
    kTopBarBg, kProgressBg, kProgressFull, kMoveFlag, kEndFlag, kPauseBtn, kBossIcon, kNoticeBg,
    kPausePanel, kPauseBgm, kPauseSfx, kPauseHome, kPauseResume, kAdsIcon, kBonusShuriken, kBonusKnife,
    kResultMenuBtn, kMoreGamesBtn, kVideoBtn, kSocialBtn,
    kShopBtn, kStartBtn2, kSettingBtn, kRateImage, kHill, kRibbonLeft, kRibbonRight,
    kListBox, kListTop, kTypeBtn, kTypeIconShuriken, kTypeIconKnife, kTypeIconEtc, kNewIcon, kComingSoon,
    kBarBg, kBarShadow, kThumbBg, kBarBtn, kPowerIcon, kCountIcon, kXIcon, kSpeedIcon, kLockIcon,
    kNewLight, kResetBtn,
    kStageBg, kStageSelectBg, kStageArrow, kGetKnifeIcon, kGetShurikenIcon, kStageBotBg, kStageBarBg,
    kStageBar, kScoreBoard, kFinalIcon, kFinalClearIcon, kStartBtn,
    kResetBase, kResetLeft, kPremiumIcon, kNormalIcon, kBadgeLeft, kBadgeRight, kBtnPremium, kBtnNormal,
    kSettingLine, kBtnRank, kBtnCredit,
    kStoreRibbonShuriken, kStoreRibbonKnife, kStoreListBg, kStoreListShadow, kStoreThumbBg, kStoreIcon,
    kBackBtn, kBackShadow, kNewBar, kRayLight, kLightBar,
    kPixel, kIconShuriken, kIconKnife, kIconGem, kMoneyBar, kPopupBase, kPopupTop, kXBtn, kYesNoBg,
    kYesNoBtn, kOkBtn,
    kPrivacyBoxRound, kPrivacyBoxMid, kPrivacyScrollBoxRound, kPrivacyScrollBoxMid, kPrivacyScrollRound,
    kPrivacyScrollMid, kPrivacyBtnAgreeFile, kPrivacyBtnDisagreeFile, kPrivacyBtnGotit, kPrivacyBtnOkay,
    kPrivacyBtnBack, kPrivacyImg50, kPrivacyLoading, kGdprBtn,
    kCmClose, kCmCheck, kCmNavigater,
};
void paintUi(art::Canvas& c, int ui, int pressed, int item);

}  // namespace gen

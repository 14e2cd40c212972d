#include "AssetTable.h"

#include "Painters.h"
#include "PolicyText.h"
#include "Sounds.h"

#include <cstdio>

namespace gen {

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Png: return "png";
        case Kind::Wav: return "wav";
        case Kind::Mp3: return "mp3";
        case Kind::Font: return "font";
        case Kind::Json: return "json";
        case Kind::Text: return "text";
    }
    return "?";
}

namespace {

// Pictures. Sizes follow the layouts that place them: bricks match their box sizes on the 160-unit
// grid, backgrounds drawn at scale 2 are half the 1242 x 2208 screen, bars and boards the sizes their
// positions and children imply. Rows with one "%d" pass the frame count of an animation as j.
#define GS "texture/gamescene/"
#define MS "texture/menuscene/"
#define SH "texture/share/"
#define UP "UserPrivacy/"
#define ONE(path, w, h, paint, arg) {path, 0, 0, 0, 0, w, h, paint, arg}
#define UI(path, w, h, ui) {path, 0, 0, 0, 0, w, h, paintUi, ui}
#define BUTTON(path, w, h, ui) {path ".png", 0, 0, 0, 0, w, h, paintUi, ui}, {path "_s.png", 1, 1, 0, 0, w, h, paintUi, ui}
#define FRAMES(pattern, first, last, w, h, effect) {pattern, first, last, (last) + 1, (last) + 1, w, h, paintEffect, effect}
#define SKINS(shape, w, h, type) {GS "brick/texture/" shape "/%d.png", 0, 5, 0, 0, w, h, paintBrick, type}
#define PIECES(folder, pieces, index) {GS "effect/broken/" folder "/%d/%d.png", 0, 5, 0, (pieces) - 1, 84, 84, paintFragment, index}
#define WEAPON(file, w, h, type) {GS "weapon/" file ".png", 0, 0, 0, 0, w, h, paintWeapon, type}
#define THUMB(file, type) {MS "listboard/thumnail/thumnail_" file ".png", 0, 0, 0, 0, 260, 170, paintWeaponThumb, type}
#define ETCTHUMB(file, id) {MS "listboard/thumnail/thumnail_" file ".png", 0, 0, 0, 0, 260, 170, paintEtcThumb, id}

constexpr PictureRow kPictures[] = {
    // Stage themes 1-5 and the solar system.
    {GS "bg/bg_%d.png", 1, 5, 0, 0, 621, 1104, paintBackground, 0},
    {GS "bg/bottom_%d.png", 1, 5, 0, 0, 1242, 240, paintBottom, 0},
    {GS "bg/bg_solarsystem.png", 6, 6, 0, 0, 621, 1104, paintBackground, 0},
    {GS "bg/bottom_solarsystem.png", 6, 6, 0, 0, 1242, 240, paintBottom, 0},

    // Bricks: 16 shapes in 6 skins, the plain box, ten bosses and the final boss's pages.
    ONE(GS "brick/box.png", 150, 150, paintBaseBox, 0),
    SKINS("box_1", 160, 160, 0), SKINS("box_2", 160, 160, 1), SKINS("box_3", 160, 160, 2),
    SKINS("box_4", 160, 160, 3), SKINS("longbox_1", 320, 160, 4), SKINS("longbox_2", 320, 160, 5),
    SKINS("longbox_3", 320, 160, 6), SKINS("tallbox_1", 160, 320, 7), SKINS("tallbox_2", 160, 320, 8),
    SKINS("tallbox_3", 160, 320, 9), SKINS("otherbox_1", 259, 160, 10),
    SKINS("triangle_leftbot", 160, 160, 11), SKINS("triangle_lefttop", 160, 160, 12),
    SKINS("triangle_rightbot", 160, 160, 13), SKINS("triangle_righttop", 160, 160, 14),
    SKINS("triangle_5", 153, 169, 15),
    {GS "brick/texture/boss/boss_%d.png", 0, 9, 0, 0, 600, 600, paintBoss, 0},
    {GS "brick/texture/solarsystem/solarsystemboss_%d.png", 0, 9, 0, 0, 600, 600, paintSolar, 0},
    PIECES("box_1", 4, 0), PIECES("box_2", 4, 1), PIECES("box_3", 4, 2), PIECES("box_4", 4, 3),
    PIECES("longbox_1", 4, 4), PIECES("longbox_2", 4, 5), PIECES("longbox_3", 4, 6),
    PIECES("otherbox_1", 4, 7), PIECES("triangle_1", 3, 8), PIECES("triangle_5", 3, 9),

    // The player: the 600 x 50 bar, its decorations and the arrows (bodies 20 x 13 and 72 x 62 at the tip).
    ONE(GS "player/bar.png", 600, 50, paintPlayer, kBar),
    ONE(GS "player/leftlongbar.png", 150, 50, paintPlayer, kLeftLongBar),
    ONE(GS "player/rightlongbar.png", 150, 50, paintPlayer, kRightLongBar),
    ONE(GS "player/longbar.png", 1242, 50, paintPlayer, kShieldBar),
    ONE(GS "player/arrowmuzzle.png", 64, 84, paintPlayer, kMuzzle),
    ONE(GS "player/bigarrowmuzzle.png", 96, 124, paintPlayer, kBigMuzzle),
    ONE(GS "player/addmuzzle.png", 56, 72, paintPlayer, kAddMuzzle),
    ONE(GS "player/buffeffect_shuriken.png", 650, 110, paintPlayer, kGlowShuriken),
    ONE(GS "player/buffeffect_knife.png", 650, 110, paintPlayer, kGlowKnife),
    ONE(GS "arrow/normal.png", 26, 124, paintWeaponPart, kArrowNormal),
    ONE(GS "arrow/big.png", 80, 232, paintWeaponPart, kArrowBig),

    // Weapons: shurikens about their 80-unit body; knives tall enough that the tip sensor ends at the
    // tip when the sprite's anchor is the pivot.
    WEAPON("shuriken", 96, 96, 0), WEAPON("fireshuriken", 100, 100, 1), WEAPON("fastshuriken", 88, 88, 2),
    WEAPON("growshuriken", 96, 96, 3), WEAPON("thundershuriken", 100, 100, 4),
    WEAPON("slowshuriken", 112, 112, 5), WEAPON("ghostshuriken", 100, 100, 6),
    WEAPON("maceshuriken", 96, 96, 7), WEAPON("bulletshuriken", 100, 100, 8),
    WEAPON("rosaryshuriken", 100, 100, 9), WEAPON("aishuriken", 100, 100, 10),
    WEAPON("knife", 40, 100, 11), WEAPON("fireknife", 48, 125, 12), WEAPON("drillknife", 46, 135, 13),
    WEAPON("circleknife", 96, 96, 14), WEAPON("thunderknife", 50, 142, 15),
    WEAPON("poseidonknife", 80, 250, 16), WEAPON("curseknife", 48, 107, 17),
    WEAPON("beamknife", 38, 60, 18), WEAPON("powerbuffknife", 42, 60, 19),
    WEAPON("nuclearknife", 66, 223, 20), WEAPON("crossknife", 58, 123, 21),
    WEAPON("needleknife", 28, 125, 22), WEAPON("growknife", 48, 125, 23),
    ONE(GS "weapon/mace.png", 44, 120, paintWeaponPart, kMace),
    ONE(GS "weapon/bullet.png", 28, 28, paintWeaponPart, kBullet),
    {GS "effect/rosary/rosary_%d.png", 0, 7, 0, 0, 100, 100, paintWeaponPart, kRosary},

    // Effects, frame by frame.
    FRAMES(GS "effect/weapon/fireshuri/%d.png", 0, 5, 340, 340, kBlast),
    FRAMES(GS "effect/spark/%d.png", 1, 3, 120, 120, kSpark),
    FRAMES(GS "effect/broken/smoke/%d.png", 0, 4, 260, 260, kSmoke),
    FRAMES(GS "effect/zoom/%d.png", 0, 2, 621, 1104, kZoom),
    FRAMES(GS "effect/firebuff/firebuff_%d.png", 0, 4, 160, 160, kFireBuff),
    FRAMES(GS "effect/drill/effect_drill_%d.png", 0, 3, 96, 96, kDrill),
    FRAMES(GS "effect/thunderknife/%d.png", 0, 5, 280, 280, kThunderKnife),
    FRAMES(GS "effect/thundershuriken/%d.png", 0, 5, 280, 280, kThunderShuriken),
    FRAMES(GS "effect/curse/effect_curse_%d.png", 0, 4, 150, 150, kCurse),
    FRAMES(GS "effect/nuclear/nuclear_effect_%d.png", 0, 4, 240, 345, kNuclear),
    FRAMES(GS "effect/ghost/effect_ghost_%d.png", 0, 2, 150, 150, kGhost),
    FRAMES(GS "effect/rosary/rosary_skill_%d.png", 0, 4, 220, 220, kRosarySkill),
    FRAMES(GS "effect/solarsystem/die_%d.png", 0, 4, 220, 220, kSolarDie),
    ONE(GS "effect/thunderknife/zeus.png", 400, 400, paintEffect, kZeus),
    ONE(GS "effect/poseidon/water.png", 120, 1120, paintEffect, kWater),
    ONE(GS "effect/weapon/beam/beam.png", 60, 240, paintEffect, kBeam),
    ONE(GS "effect/cross/cross_effect_1.png", 170, 170, paintEffect, kCross),
    ONE(GS "effect/dropweapon.png", 52, 64, paintEffect, kDropMark),
    ONE(GS "effect/countdown/edge.png", 621, 1104, paintEffect, kCountdownEdge),

    // In-game interface: top bar, banners, pause and result screens.
    UI(GS "ui/bg.png", 1242, 250, kTopBarBg),
    UI(GS "ui/progress_bg.png", 700, 44, kProgressBg),
    UI(GS "ui/progress_full.png", 700, 44, kProgressFull),
    UI(GS "ui/moveflag.png", 54, 72, kMoveFlag),
    UI(GS "ui/endflag.png", 60, 80, kEndFlag),
    BUTTON(GS "ui/puase_btn", 130, 130, kPauseBtn),
    UI(GS "ui/bossicon.png", 220, 220, kBossIcon),
    UI(GS "ui/noticebg.png", 780, 300, kNoticeBg),
    UI(GS "ui/pause/bg.png", 460, 520, kPausePanel),
    BUTTON(GS "ui/pause/bgmbtn", 200, 200, kPauseBgm),
    BUTTON(GS "ui/pause/sfxbtn", 200, 200, kPauseSfx),
    BUTTON(GS "ui/pause/homebtn", 200, 200, kPauseHome),
    BUTTON(GS "ui/pause/resumebtn", 440, 160, kPauseResume),
    UI(GS "ui/result/adsicon.png", 160, 160, kAdsIcon),
    BUTTON(GS "ui/result/btn_shuriken", 330, 220, kBonusShuriken),
    BUTTON(GS "ui/result/btn_knife", 330, 220, kBonusKnife),
    BUTTON(GS "ui/result/upgradebtn", 500, 170, kResultMenuBtn),
    BUTTON(GS "ui/result/moregamesbtn", 150, 150, kMoreGamesBtn),
    BUTTON(GS "ui/result/youtubebtn", 150, 150, kVideoBtn),
    BUTTON(GS "ui/result/facebookbtn", 150, 150, kSocialBtn),

    // Menu scene: buttons, the power display, the list board and its bars.
    BUTTON(MS "shopbtn", 300, 200, kShopBtn),
    BUTTON(MS "startbtn2", 640, 200, kStartBtn2),
    BUTTON(MS "btn_setting", 120, 120, kSettingBtn),
    UI(MS "x.png", 110, 110, kRateImage),
    UI(MS "power/hill.png", 520, 220, kHill),
    UI(MS "power/ribbon_left.png", 420, 100, kRibbonLeft),
    UI(MS "power/ribbon_right.png", 420, 100, kRibbonRight),
    UI(MS "listboard/box.png", 1158, 1518, kListBox),
    UI(MS "listboard/topbg.png", 1140, 106, kListTop),
    BUTTON(MS "listboard/typebtn", 140, 106, kTypeBtn),
    UI(MS "listboard/type_icon_shuriken.png", 72, 72, kTypeIconShuriken),
    UI(MS "listboard/type_icon_knife.png", 72, 72, kTypeIconKnife),
    UI(MS "listboard/type_icon_etc.png", 72, 72, kTypeIconEtc),
    UI(MS "listboard/newicon.png", 56, 56, kNewIcon),
    UI(MS "listboard/comingsoon.png", 1041, 190, kComingSoon),
    UI(MS "listboard/bar/bg.png", 1041, 190, kBarBg),
    UI(MS "listboard/bar/bgshadow.png", 1057, 206, kBarShadow),
    UI(MS "listboard/bar/thumnailbg.png", 300, 190, kThumbBg),
    BUTTON(MS "listboard/bar/btn", 300, 140, kBarBtn),
    UI(MS "listboard/bar/powericon.png", 44, 44, kPowerIcon),
    UI(MS "listboard/bar/counticon.png", 44, 44, kCountIcon),
    UI(MS "listboard/bar/xicon.png", 22, 22, kXIcon),
    UI(MS "listboard/bar/speedicon.png", 44, 44, kSpeedIcon),
    UI(MS "listboard/bar/lock.png", 90, 90, kLockIcon),
    UI(MS "listboard/bar/newlight.png", 1090, 236, kNewLight),
    BUTTON(MS "resetbtn", 107, 100, kResetBtn),
    THUMB("shuriken", 0), THUMB("fireshuriken", 1), THUMB("fastshuriken", 2), THUMB("growshuriken", 3),
    THUMB("thundershuriken", 4), THUMB("slowshuriken", 5), THUMB("ghostshuriken", 6),
    THUMB("maceshuriken", 7), THUMB("bulletshuriken", 8), THUMB("rosaryshuriken", 9),
    THUMB("aishuriken", 10), THUMB("knife", 11), THUMB("fireknife", 12), THUMB("drillknife", 13),
    THUMB("circleknife", 14), THUMB("thunderknife", 15), THUMB("poseidonknife", 16),
    THUMB("curseknife", 17), THUMB("beamknife", 18), THUMB("powerbuffknife", 19),
    THUMB("nuclearknife", 20), THUMB("crossknife", 21), THUMB("needleknife", 22),
    THUMB("poisonknife", 23),
    ETCTHUMB("arrowupgrade", 0), ETCTHUMB("threearrowpassive", 1), ETCTHUMB("tallbarpassive", 2),
    ETCTHUMB("bigarrowpassive", 3), ETCTHUMB("threetimebarpassive", 4), ETCTHUMB("knifepowerpassive", 5),
    ETCTHUMB("shurikenpowerpassive", 6),

    // Stage select pop-up.
    UI(MS "stage/bg.png", 816, 849, kStageBg),
    UI(MS "stage/selectbg.png", 760, 190, kStageSelectBg),
    UI(MS "stage/arrow.png", 150, 90, kStageArrow),
    UI(MS "stage/getknifeicon.png", 100, 100, kGetKnifeIcon),
    UI(MS "stage/getshurikenicon.png", 100, 100, kGetShurikenIcon),
    UI(MS "stage/botbg.png", 1080, 260, kStageBotBg),
    UI(MS "stage/progressbarbg.png", 800, 44, kStageBarBg),
    UI(MS "stage/progressbar.png", 800, 44, kStageBar),
    UI(MS "stage/scoreboard.png", 190, 150, kScoreBoard),
    UI(MS "stage/finalicon.png", 100, 100, kFinalIcon),
    UI(MS "stage/finalclearicon.png", 100, 100, kFinalClearIcon),
    BUTTON(MS "startbtn", 480, 160, kStartBtn),

    // Upgrade reset, settings, store and the new-weapon reveal.
    UI(MS "reset/basebg.png", 450, 560, kResetBase),
    UI(MS "reset/leftbg.png", 215, 540, kResetLeft),
    UI(MS "reset/premiumicon.png", 130, 100, kPremiumIcon),
    UI(MS "reset/normalicon.png", 130, 100, kNormalIcon),
    UI(MS "reset/sharetag_left.png", 240, 100, kBadgeLeft),
    UI(MS "reset/sharetag_right.png", 240, 100, kBadgeRight),
    BUTTON(MS "reset/btn_premium", 380, 240, kBtnPremium),
    BUTTON(MS "reset/btn_normal", 380, 240, kBtnNormal),
    UI(MS "setting/line.png", 860, 8, kSettingLine),
    BUTTON(MS "setting/btn_rank", 380, 200, kBtnRank),
    BUTTON(MS "setting/btn_credit", 380, 200, kBtnCredit),
    UI(MS "store/ribbon_shuriken.png", 700, 150, kStoreRibbonShuriken),
    UI(MS "store/ribbon_knife.png", 700, 150, kStoreRibbonKnife),
    UI(MS "store/listbg.png", 1041, 190, kStoreListBg),
    UI(MS "store/listbgshadow.png", 1057, 206, kStoreListShadow),
    UI(MS "store/thumnail_bg.png", 300, 190, kStoreThumbBg),
    {MS "store/icon/shuriken_%d.png", 1, 3, 0, 0, 250, 170, paintUi, kStoreIcon},
    {MS "store/icon/knife_%d.png", 1, 3, 1, 1, 250, 170, paintUi, kStoreIcon},
    BUTTON(MS "store/btn_back", 300, 200, kBackBtn),
    UI(MS "store/btn_back_shadow.png", 316, 216, kBackShadow),
    UI(MS "newweapon/newbar.png", 1242, 300, kNewBar),
    UI(MS "newweapon/light.png", 1000, 1000, kRayLight),
    UI(MS "newweapon/lightbar.png", 621, 150, kLightBar),

    // Shared pictures: the 4 x 4 white pixel, currency icons, pop-ups and the tutorial overlays.
    UI(SH "pixel.png", 4, 4, kPixel),
    UI(SH "icon/shuricanfragment.png", 72, 72, kIconShuriken),
    UI(SH "icon/knifefragment.png", 72, 72, kIconKnife),
    UI(SH "icon/diafragment.png", 72, 72, kIconGem),
    UI(SH "moneybar.png", 240, 64, kMoneyBar),
    UI(SH "popup/basebg.png", 540, 900, kPopupBase),
    UI(SH "popup/topbg.png", 1080, 200, kPopupTop),
    BUTTON(SH "popup/xbtn", 130, 130, kXBtn),
    UI(SH "yesno/bg.png", 1080, 1100, kYesNoBg),
    BUTTON(SH "yesno/btn_normal", 430, 170, kYesNoBtn),   // 60 apart at ±(30 + 215)
    BUTTON(SH "btn/okbtn", 400, 170, kOkBtn),
    ONE(SH "tuto/buyweaponbg.png", 1242, 2208, paintTuto, kTutoBuyWeapon),
    ONE(SH "tuto/gamestartbg.png", 1242, 2208, paintTuto, kTutoGameStart),
    ONE(SH "tuto/stagestartbg.png", 1242, 2208, paintTuto, kTutoStageStart),
    ONE("texture/splash/splash.png", 1242, 2208, paintSplash, 1),
    ONE("texture/splash/splash2.png", 621, 1104, paintSplash, 2),
    ONE("texture/credit.png", 621, 1104, paintCredit, 0),

    // Consent pop-ups and the cross-promotion pictures.
    UI(UP "pop_box_round.png", 1040, 44, kPrivacyBoxRound),
    UI(UP "pop_box_mid.png", 1040, 1, kPrivacyBoxMid),
    UI(UP "pop_scrollbox_round.png", 943, 30, kPrivacyScrollBoxRound),
    UI(UP "pop_scrollbox_mid.png", 943, 1, kPrivacyScrollBoxMid),
    UI(UP "pop_scroll_round.png", 43, 22, kPrivacyScrollRound),
    UI(UP "pop_scroll_mid.png", 43, 1, kPrivacyScrollMid),
    UI(UP "pop_btn_agree.png", 320, 110, kPrivacyBtnAgreeFile),
    UI(UP "pop_btn_disagree.png", 320, 110, kPrivacyBtnDisagreeFile),
    UI(UP "pop_btn_gotit.png", 320, 110, kPrivacyBtnGotit),
    UI(UP "pop_btn_okay.png", 320, 110, kPrivacyBtnOkay),
    UI(UP "pop_btn_back_gray.png", 320, 110, kPrivacyBtnBack),
    UI(UP "pop_img_50.png", 300, 150, kPrivacyImg50),
    UI(UP "loading.png", 80, 80, kPrivacyLoading),
    UI(UP "gdpr_btn.png", 220, 60, kGdprBtn),
    UI("crossmarketing/img_close.png", 80, 80, kCmClose),
    UI("crossmarketing/img_check.png", 80, 80, kCmCheck),
    UI("crossmarketing/img_navigater.png", 120, 80, kCmNavigater),
};

constexpr SoundRow kSounds[] = {
    {"sound/bgm.mp3", Kind::Mp3, synthMusic, kMenuMusic},
    {"sound/battle_bgm.mp3", Kind::Mp3, synthMusic, kBattleMusic},
    {"sound/click.wav", Kind::Wav, synthEffect, kClick},
    {"sound/buy.wav", Kind::Wav, synthEffect, kBuy},
    {"sound/upgrade.wav", Kind::Wav, synthEffect, kUpgrade},
    {"sound/reset.wav", Kind::Wav, synthEffect, kReset},
    {"sound/new_weapon.wav", Kind::Wav, synthEffect, kNewWeapon},
    {"sound/ticktock.wav", Kind::Wav, synthEffect, kTickTock},
    {"sound/time_out.wav", Kind::Wav, synthEffect, kTimeOut},
    {"sound/ingame/ad.wav", Kind::Wav, synthEffect, kAd},
    {"sound/ingame/boss_dead.wav", Kind::Wav, synthEffect, kBossDead},
    {"sound/ingame/broken_box.wav", Kind::Wav, synthEffect, kBrokenBox},
    {"sound/ingame/buff_shield.wav", Kind::Wav, synthEffect, kBuffShield},
    {"sound/ingame/hit.wav", Kind::Wav, synthEffect, kHit},
    {"sound/ingame/knife_buff.wav", Kind::Wav, synthEffect, kKnifeBuff},
    {"sound/ingame/knife_jesus.wav", Kind::Wav, synthEffect, kKnifeJesus},
    {"sound/ingame/knife_lazer.wav", Kind::Wav, synthEffect, kKnifeLazer},
    {"sound/ingame/knife_nuclear.wav", Kind::Wav, synthEffect, kKnifeNuclear},
    {"sound/ingame/knife_shot.wav", Kind::Wav, synthEffect, kKnifeShot},
    {"sound/ingame/knife_wave.wav", Kind::Wav, synthEffect, kKnifeWave},
    {"sound/ingame/result.wav", Kind::Wav, synthEffect, kResult},
    {"sound/ingame/shuriken_big.wav", Kind::Wav, synthEffect, kShurikenBig},
    {"sound/ingame/shuriken_budda.wav", Kind::Wav, synthEffect, kShurikenBudda},
    {"sound/ingame/shuriken_gun.wav", Kind::Wav, synthEffect, kShurikenGun},
    {"sound/ingame/weapon_electronic.wav", Kind::Wav, synthEffect, kWeaponElectronic},
    {"sound/ingame/weapon_explosion.wav", Kind::Wav, synthEffect, kWeaponExplosion},
};

// Shape files: the shape-file brick types (the odd triangle and the bosses but boss_4, a box).
#define SHAPE(name, type) {GS "brick/phyjson/" name ".json", Kind::Json, nullptr, type, nullptr}
constexpr FileRow kFiles[] = {
    {"fonts/BebasNeue-Regular.ttf", Kind::Font, "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf", 0, nullptr},
    {UP "NotoSans-Bold.ttf", Kind::Font, "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0, nullptr},
    {UP "NotoSans-Regular.ttf", Kind::Font, "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0, nullptr},
    {UP "UserPrivacyText.txt", Kind::Text, nullptr, 0, policyText},
    SHAPE("triangle_5", 15), SHAPE("boss_0", 16), SHAPE("boss_1", 17), SHAPE("boss_2", 18),
    SHAPE("boss_3", 19), SHAPE("boss_5", 21), SHAPE("boss_6", 22), SHAPE("boss_7", 23),
    SHAPE("boss_8", 24), SHAPE("boss_9", 25),
};

#undef GS
#undef MS
#undef SH
#undef UP
#undef ONE
#undef UI
#undef BUTTON
#undef FRAMES
#undef SKINS
#undef PIECES
#undef WEAPON
#undef THUMB
#undef ETCTHUMB
#undef SHAPE

std::string format(const char* pattern, int i, int j) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, i, j);
    return buffer;
}

}  // namespace

std::vector<Asset> expandAssets() {
    std::vector<Asset> assets;
    for (const SoundRow& row : kSounds) {   // the music first: the longest jobs start early
        Asset a{row.path, row.kind};
        a.synth = row.synth;
        a.arg = row.arg;
        assets.push_back(a);
    }
    for (const PictureRow& row : kPictures) {
        for (int i = row.i0; i <= row.i1; ++i) {
            for (int j = row.j0; j <= row.j1; ++j) {
                Asset a{format(row.pattern, i, j), Kind::Png, row.w, row.h, row.paint, row.arg, i, j};
                assets.push_back(a);
            }
        }
    }
    for (const FileRow& row : kFiles) {
        Asset a{row.path, row.kind};
        a.source = row.source;
        a.arg = row.arg;
        a.text = row.text;
        assets.push_back(a);
    }
    return assets;
}

}  // namespace gen

#include "AssetTable.h"

#include "Painters.h"
#include "PolicyText.h"
#include "Sounds.h"
#include "TableRows.h"

#include <cstdio>

#include "content/tables/WeaponRows.h"

namespace gen {

namespace {

// Pictures of the game's things (stages, bricks, the player, weapons) and the splash screens; the
// screens' own pictures are in their families' tables. Sizes follow the layouts that place them: bricks
// match their box sizes on the 160-unit grid, backgrounds drawn at scale 2 are half the 1242 x 2208
// screen, bars and boards the sizes their positions and children imply.
#define SKINS(shape, w, h, type) {GS "brick/texture/" shape "/%d.png", 0, 5, 0, 0, w, h, paintBrick, type}
#define PIECES(folder, pieces, index) {GS "effect/broken/" folder "/%d/%d.png", 0, 5, 0, (pieces) - 1, 84, 84, paintFragment, index}
constexpr int kThumbnailWidth = 260, kThumbnailHeight = 170;
#define ETCTHUMB(file, id) \
    {MS "listboard/thumnail/thumnail_" file ".png", 0, 0, 0, 0, kThumbnailWidth, kThumbnailHeight, paintEtcThumb, id}

constexpr PictureRow kPictures[] = {
    // Stage themes 1-5 and the solar system.
    {GS "bg/bg_%d.png", 1, 5, 0, 0, 621, 1104, paintBackground, 0},
    {GS "bg/bottom_%d.png", 1, 5, 0, 0, 1242, 240, paintBottom, 0},
    {GS "bg/bg_solarsystem.png", 6, 6, 0, 0, 621, 1104, paintBackground, 0},
    {GS "bg/bottom_solarsystem.png", 6, 6, 0, 0, 1242, 240, paintBottom, 0},

    // Bricks: 16 shapes in 6 skins, the plain box, ten bosses and the final boss's pages.
    PIC(GS "brick/box.png", 150, 150, paintBaseBox, 0),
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
    PIC(GS "player/bar.png", 600, 50, paintPlayer, kBar),
    PIC(GS "player/leftlongbar.png", 150, 50, paintPlayer, kLeftLongBar),
    PIC(GS "player/rightlongbar.png", 150, 50, paintPlayer, kRightLongBar),
    PIC(GS "player/longbar.png", 1242, 50, paintPlayer, kShieldBar),
    PIC(GS "player/arrowmuzzle.png", 64, 84, paintPlayer, kMuzzle),
    PIC(GS "player/bigarrowmuzzle.png", 96, 124, paintPlayer, kBigMuzzle),
    PIC(GS "player/addmuzzle.png", 56, 72, paintPlayer, kAddMuzzle),
    PIC(GS "player/buffeffect_shuriken.png", 650, 110, paintPlayer, kGlowShuriken),
    PIC(GS "player/buffeffect_knife.png", 650, 110, paintPlayer, kGlowKnife),
    PIC(GS "arrow/normal.png", 26, 124, paintWeaponPart, kArrowNormal),
    PIC(GS "arrow/big.png", 80, 232, paintWeaponPart, kArrowBig),

    // The weapons' sprites and list pictures come from the kinds' rows (expandAssets); these are parts.
    PIC(GS "weapon/mace.png", 44, 120, paintWeaponPart, kMace),
    PIC(GS "weapon/bullet.png", 28, 28, paintWeaponPart, kBullet),
    {GS "effect/rosary/rosary_%d.png", 0, 7, 0, 0, 100, 100, paintWeaponPart, kRosary},

    // The menu's list thumbnails of the etc items.
    ETCTHUMB("arrowupgrade", 0), ETCTHUMB("threearrowpassive", 1), ETCTHUMB("tallbarpassive", 2),
    ETCTHUMB("bigarrowpassive", 3), ETCTHUMB("threetimebarpassive", 4), ETCTHUMB("knifepowerpassive", 5),
    ETCTHUMB("shurikenpowerpassive", 6),

    // The splash screens and the credits.
    PIC("texture/splash/splash.png", 1242, 2208, paintSplash, 1),
    PIC("texture/splash/splash2.png", 621, 1104, paintSplash, 2),
    PIC("texture/credit.png", 621, 1104, paintCredit, 0),
    // The desktop's icon of the program (installed beside the .desktop entry, never loaded by the game).
    PIC("icon/skirmora.png", 256, 256, paintIcon, 0),
    // The web page's home-screen icons (its manifest's; the page's build copies them out).
    PIC("icon/skirmora-192.png", 192, 192, paintIcon, 0),
    PIC("icon/skirmora-512.png", 512, 512, paintIcon, 0),
};

constexpr SoundRow kSounds[] = {
    {"sound/bgm.mp3", Kind::Mp3, synthMusic, kMenuMusic},
    {"sound/battle_bgm.mp3", Kind::Mp3, synthMusic, kBattleMusic},
    {UiStyle::clickSound, Kind::Wav, synthEffect, kClick},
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
    {UiStyle::font, Kind::Font, kBebasNeueFile, 0, nullptr},
    {UP "NotoSans-Bold.ttf", Kind::Font, kNotoSansBoldFile, 0, nullptr},
    {UP "NotoSans-Regular.ttf", Kind::Font, kNotoSansRegularFile, 0, nullptr},
    {UP "UserPrivacyText.txt", Kind::Text, nullptr, 0, policyText},
    SHAPE("triangle_5", 15), SHAPE("boss_0", 16), SHAPE("boss_1", 17), SHAPE("boss_2", 18),
    SHAPE("boss_3", 19), SHAPE("boss_5", 21), SHAPE("boss_6", 22), SHAPE("boss_7", 23),
    SHAPE("boss_8", 24), SHAPE("boss_9", 25),
};

#undef SKINS
#undef PIECES
#undef ETCTHUMB
#undef SHAPE

std::span<const PictureRow> thingPictures() { return kPictures; }

// Every table of pictures: the game's things, then one per screen family.
using PictureTable = std::span<const PictureRow> (*)();
constexpr PictureTable kPictureTables[] = {thingPictures,  inGamePictures,  menuPictures, storePictures,
                                           popUpPictures,  consentPictures, tutorialPictures, effectPictures};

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
    for (const PictureTable& table : kPictureTables) {
        for (const PictureRow& row : table()) {
            for (int i = row.i0; i <= row.i1; ++i) {
                for (int j = row.j0; j <= row.j1; ++j) {
                    Asset a{format(row.pattern, i, j), Kind::Png, row.w, row.h, row.paint, row.arg, i, j};
                    assets.push_back(a);
                }
            }
        }
    }
    // Weapons: one sprite (at the size the kind's body and pivot were laid out for) and one list
    // picture per kind.
    for (const WeaponRow& row : kWeaponRows) {
        assets.push_back({std::string(GS "weapon/") + row.file + ".png", Kind::Png, row.picture.width,
                          row.picture.height, paintWeapon, row.type});
        assets.push_back({std::string(MS "listboard/thumnail/thumnail_") + row.thumbnail + ".png", Kind::Png,
                          kThumbnailWidth, kThumbnailHeight, paintWeaponThumb, row.type});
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

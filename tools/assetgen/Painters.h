#pragma once
#include "Canvas.h"

// The painters of the game's things that the asset table refers to (the screen families keep theirs
// beside their own tables). Each draws one picture into a canvas of the table's size; `arg`, `i` and
// `j` are the row's argument and the pattern's indices.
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

// Stage themes 1-5 and 6 for the solar system; splash and credits.
void paintBackground(art::Canvas& c, int, int theme, int);
void paintBottom(art::Canvas& c, int, int theme, int);
void paintSplash(art::Canvas& c, int which, int, int);
void paintCredit(art::Canvas& c, int, int, int);
void paintIcon(art::Canvas& c, int, int, int);

}  // namespace gen

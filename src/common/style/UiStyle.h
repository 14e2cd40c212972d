#pragma once
#include "engine/base/Color.h"

// The one look of the game's screens: its font, its palette, its click and its common text sizes.
namespace UiStyle {

inline constexpr const char* font = "fonts/BebasNeue-Regular.ttf";
inline constexpr const char* clickSound = "sound/click.wav";

inline constexpr eng::Color3B shurikenGreen{67, 156, 141};
inline constexpr eng::Color3B knifeYellow{255, 205, 34};
inline constexpr eng::Color3B gemRed{232, 72, 72};
inline constexpr eng::Color3B darkText{56, 56, 56};
inline constexpr eng::Color3B lightPanel{247, 248, 250};
inline constexpr eng::Color3B sandPanel{230, 226, 214};
inline constexpr eng::Color3B white{255, 255, 255};

// The dark edge that keeps white or yellow text readable on the yellow and light panels.
inline constexpr eng::Color4B textEdge{56, 56, 56, 255};
inline constexpr float textEdgeWidth = 3;
// Floating notices ("NEED MORE...", "NOT SAVED"): at least this size, with a wider dark edge.
inline constexpr int noticeMinSize = 56;
inline constexpr float noticeEdgeWidth = 5;

// Label sizes in design units.
inline constexpr float titleSize = 90;
inline constexpr float bodySize = 60;
inline constexpr float smallSize = 45;

}  // namespace UiStyle

// The cells of the two sprite sheets, each named once: where a sprite lies on its sheet and how big
// it is. Picture1 is the portrait sheet, Picture4 the sheet of buttons and dice.
#pragma once

#include "roster/roster.h"
#include "toolkit/surface.h"

namespace game::sprites {

// ---- Picture1: entry n's portrait at roster::portraitCell(n), then a row for the taken mark,
// which is as big as a portrait (roster::portraitSize).

// The taken mark's mask: black where the mark goes, white elsewhere.
constexpr tk::Point takenMask{45, 180};
// The taken mark's colour: red where the mark goes, black elsewhere.
constexpr tk::Point takenColour{0, 180};

// ---- Picture4

// The raised card that a lifted portrait sits on, 53 x 53.
constexpr tk::Point embosscard{0, 0};
constexpr int embosscardSize = 53;
// The OK button up and pressed, each 116 x 29.
constexpr tk::Point okup{0, 53}, okdown{0, 82};
constexpr int okWidth = 116, okHeight = 29;
// Die face k = 1..6, each 32 x 32, one under the other.
constexpr int dieSize = 32;
constexpr tk::Point dieface(int k) { return {0, 111 + dieSize * (k - 1)}; }
// The curl drawn behind the moving die, 42 x 33.
constexpr tk::Point throwmark{42, 123};
constexpr int throwmarkWidth = 42, throwmarkHeight = 33;

}  // namespace game::sprites

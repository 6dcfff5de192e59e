// The OK button: the sprite okup or okdown of Picture4, drawn at the place of the phase; its
// rectangle takes in one pixel more each way.
#pragma once

#include "game/sprites.h"
#include "game/state.h"
#include "toolkit/surface.h"

#include <optional>

namespace game::okbutton {

// Where the button of a phase stands on the window; none where the phase has none there (the last
// two screens have theirs in Picture8).
std::optional<tk::Point> place(Phase p);
// The place of a phase that has a button on the window; asked of any other phase, it stops the
// program: that is a mistake in the game, not something a player can do.
tk::Point placeOf(Phase p);
// Inside the button at `at`: x..x+116 by y..y+29, both ends included.
constexpr bool inside(tk::Point at, double x, double y)
{
    return x >= at.x && x <= at.x + sprites::okWidth && y >= at.y && y <= at.y + sprites::okHeight;
}
// Inside the button of the phase, if it has one on the window.
bool inside(Phase p, double x, double y);

// The up or pressed sprite copied onto a surface at a point.
void draw(tk::Surface& on, tk::Point at, bool pressed, const tk::Surface& sheet);
// Covers the button's rectangle, both ends included, in a colour.
void erase(tk::Surface& on, tk::Point at, tk::Colour c);

}  // namespace game::okbutton

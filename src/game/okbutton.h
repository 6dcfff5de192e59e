// The OK button: a 116 x 29 sprite of the sprite sheet Picture4, up or pressed, drawn at the place
// of the phase; its rectangle takes in one pixel more each way.
#pragma once

#include "game/state.h"
#include "toolkit/surface.h"

#include <optional>

namespace game {

namespace okbutton {

constexpr int width = 116, height = 29;
constexpr tk::Point upCell{0, 53}, downCell{0, 82};

// Where the button of a phase stands on the window; none where the phase has none there (the last
// two screens have theirs in Picture8).
std::optional<tk::Point> place(Phase p);
// Inside the button at `at`: x..x+116 by y..y+29, both ends included.
constexpr bool inside(tk::Point at, double x, double y)
{
    return x >= at.x && x <= at.x + width && y >= at.y && y <= at.y + height;
}
// Inside the button of the phase, if it has one on the window.
bool inside(Phase p, double x, double y);

// The up or pressed sprite copied onto a surface at a point.
void draw(tk::Surface& on, tk::Point at, bool pressed, const tk::Surface& sheet);
// Covers the button's rectangle, both ends included, in a colour.
void erase(tk::Surface& on, tk::Point at, tk::Colour c);

}  // namespace okbutton
}  // namespace game

/*
 * Ties the OK button to the game's phase: one table gives its place on the window, and both the
 * hit test and the lookup for callers that need a place go through it. Drawing and erasing take an
 * explicit point instead, so they work on whatever surface the caller passes.
 */
#include "game/okbutton.h"

#include <QtGlobal>

namespace game::okbutton {

std::optional<tk::Point> place(Phase p)
{
    switch (p) {
    case Phase::LotteryResult:
        return tk::Point{400, 10};
    case Phase::DraftDone:
        return tk::Point{350, 10};
    case Phase::TeamName:
        return tk::Point{310, 60};
    case Phase::FormatChosen:
    case Phase::LeagueTable:
        return tk::Point{350, 450};
    case Phase::BattingOrder:
        return tk::Point{230, 500};
    default:
        return std::nullopt;
    }
}

tk::Point placeOf(Phase p)
{
    if (const std::optional<tk::Point> at = place(p))
        return *at;
    // qFatal does not return, so no value has to follow it.
    qFatal("no OK button on the window in phase %d", static_cast<int>(p));
}

bool inside(Phase p, double x, double y)
{
    const std::optional<tk::Point> at = place(p);
    // A phase without a button gives false before the empty optional could be dereferenced.
    return at && inside(*at, x, y);
}

void draw(tk::Surface& on, tk::Point at, bool pressed, const tk::Surface& sheet)
{
    const tk::Point cell = pressed ? sprites::okdown : sprites::okup;
    tk::bitblt(on, at.x, at.y, sprites::okWidth, sprites::okHeight, sheet, cell.x, cell.y, tk::Rop::Copy);
}

void erase(tk::Surface& on, tk::Point at, tk::Colour c)
{
    on.box(at.x, at.y, at.x + sprites::okWidth, at.y + sprites::okHeight, c);
}

}  // namespace game::okbutton

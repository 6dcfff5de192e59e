#include "game/okbutton.h"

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

bool inside(Phase p, double x, double y)
{
    const std::optional<tk::Point> at = place(p);
    return at && inside(*at, x, y);
}

void draw(tk::Surface& on, tk::Point at, bool pressed, const tk::Surface& sheet)
{
    const tk::Point cell = pressed ? downCell : upCell;
    tk::bitblt(on, at.x, at.y, width, height, sheet, cell.x, cell.y, tk::Rop::Copy);
}

void erase(tk::Surface& on, tk::Point at, tk::Colour c) { on.box(at.x, at.y, at.x + width, at.y + height, c); }

}  // namespace game::okbutton

#include "roster/datacard.h"

namespace roster {

namespace {

// The portrait in the card's top-left frame, the name beside it.
constexpr tk::Point portraitAt{13, 13};
constexpr tk::Point nameAt{77, 24};

// Each text starts just right of its template label's colon, on the label's top row.
constexpr std::array<tk::Point, 14> places = {{
    {0, 0},
    {77, 89},
    {77, 106},
    {77, 122},
    {77, 139},
    {181, 89},
    {181, 106},
    {181, 122},
    {77, 191},
    {77, 209},
    {97, 227},
    {77, 245},
    {77, 263},
    {77, 281},
}};

// The first entry of first..last named exactly like the caption: its portrait and texts go on the card.
bool take(const tk::Label& caption, tk::Picture& card, const tk::Picture& sheet, CardTexts& carddata, int first,
          int last)
{
    const Entry* e = byName(caption.caption(), first, last);
    if (!e)
        return false;
    const tk::Point from = portraitCell(e->playerno);
    tk::bitblt(card.surface(), portraitAt.x, portraitAt.y, portraitSize, portraitSize, sheet.surface(), from.x, from.y,
               tk::Rop::Copy);
    for (size_t k = 1; k <= 13; ++k)
        carddata[k] = e->card[k].toString();
    return true;
}

}  // namespace

void syoukaisan(const tk::Label& caption, tk::Picture& card, const tk::Picture& sheet, CardTexts& carddata)
{
    take(caption, card, sheet, carddata, 23, kEntries);
}

void syoukaini(const tk::Label& caption, tk::Picture& card, const tk::Picture& sheet, CardTexts& carddata)
{
    if (!take(caption, card, sheet, carddata, 1, 22))
        syoukaisan(caption, card, sheet, carddata);

    // No match leaves the last player's texts beside the caption.
    tk::printAt(card.surface(), tk::palette::black, 16, nameAt.x, nameAt.y, caption.caption());
    for (size_t k = 1; k <= 13; ++k)
        tk::printAt(card.surface(), tk::palette::blue, 8, places[k].x, places[k].y, carddata[k]);
    card.refresh();
}

}  // namespace roster

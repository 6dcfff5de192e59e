#include "roster/datacard.h"

namespace roster {

namespace {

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
    tk::bitblt(card.surface(), 13, 13, 45, 45, sheet.surface(), from.x, from.y, tk::Rop::Copy);
    for (int k = 1; k <= 13; ++k)
        carddata[static_cast<size_t>(k)] = e->card[static_cast<size_t>(k)].toString();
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
    tk::printAt(card.surface(), tk::palette::black, 16, 77, 24, caption.caption());
    for (int k = 1; k <= 13; ++k) {
        const tk::Point at = places[static_cast<size_t>(k)];
        tk::printAt(card.surface(), tk::palette::blue, 8, at.x, at.y, carddata[static_cast<size_t>(k)]);
    }
    card.refresh();
}

}  // namespace roster

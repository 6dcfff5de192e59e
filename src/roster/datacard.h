// The player data card of the line-up screen: the hovered name's portrait, name and card texts.
#pragma once

#include "roster/roster.h"
#include "toolkit/controls.h"

#include <QString>
#include <array>

namespace roster {

using CardTexts = std::array<QString, 14>;  // cells 1..13; cell 0 unused

// Looks the caption up in entries 1..22, then through syoukaisan in 23..44; on a match copies the
// portrait from the sheet into the card's frame and stores the texts. Then prints the caption and
// the texts as they stand, and refreshes the card.
void syoukaini(const tk::Label& caption, tk::Picture& card, const tk::Picture& sheet, CardTexts& carddata);

// The lookup in entries 23..44 alone, with the same effects on a match; prints nothing.
void syoukaisan(const tk::Label& caption, tk::Picture& card, const tk::Picture& sheet, CardTexts& carddata);

}  // namespace roster

// The profile pop-up of the draft board: the texts its labels show for an entry.
#pragma once

#include "toolkit/controls.h"

#include <array>

namespace roster {

// Sets the captions of the pop-up's title, batter, pitcher, catchphrase and credit labels
// (label1[0], [1], [2], [3], [6], in that order) for player number idx: 0 resets them to the bare
// title, 1..44 gives that entry's texts, any other number leaves every caption as it is.
void syoukai(int idx, const std::array<tk::Label*, 7>& label1);

}  // namespace roster

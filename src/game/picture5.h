// Picture5, the work picture the player never sees: it keeps one copy at a time in its top-left
// corner, for one tenant after another, and nothing clears it between them.
#pragma once

namespace game {

class Form1;

namespace picture5 {

// The tenants in the order they move in; each copies one surface at its own size (picture5.cpp).
enum Tenant {
    cleanboard,  // the draft board without a lift, with every taken mark: from its layout to the end of the draft
    screencopy,  // the match-format screen, the 393 rows that Picture5 holds: for the whole of MatchFormat
    blankcard,   // the empty data card: from the line-up screen to the dice
    cleandice,   // the bare dice board: from the dice set-up on
};

// Copies the tenant's surface into Picture5. Picture5 is never seen: nothing is refreshed.
void save(Form1& f, Tenant t);
// Copies the tenant back onto its surface, and refreshes nothing: the caller refreshes that surface
// once it has drawn over the copy, so that the screen never shows the copy alone in between.
void restore(Form1& f, Tenant t);

}  // namespace picture5
}  // namespace game

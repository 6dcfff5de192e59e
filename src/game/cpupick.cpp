// The computer teams' picks.
#include "game/form1.h"

#include "roster/roster.h"

void Form1::drahuto()
{
    // Only CP1 keeps batting keys and pitch classes: it is the one computer team with a line-up.
    std::array<QString, 12>* const rosters[4] = {nullptr, &cp1roster, &cp2roster, &cp3roster};
    do {
        // Every redraw reseeds first, so the draw stays uniform over the free entries.
        do {
            sel = static_cast<int16_t>(drawOneTo(roster::kEntries));
        } while (taken[static_cast<size_t>(sel)] == 1);
        taken[static_cast<size_t>(sel)] = 1;
        takenstamp(sel);
        const roster::Entry& e = *roster::byNumber(sel);
        pickname = e.playername.toString();
        slot = e.batkey;
        lotno[0] = e.pitchclass;
        const int t = pickowner[static_cast<size_t>(pickno)];
        const size_t r = static_cast<size_t>((pickno - 1) / 4 + 1);
        (*rosters[t])[r] = pickname;
        if (t == 1) {
            cp1batkey[r] = slot;
            cp1pitchclass[r] = lotno[0];
        }
        panelentry(t, static_cast<int>(r), pickname);
        ++pickno;
        saveCleanboard();
        if (pickowner[static_cast<size_t>(pickno)] == 0)
            phase = Phase::UserPick;
        Picture3.hide();
        if (pickno == 45)
            draftend();
    } while (pickowner[static_cast<size_t>(pickno)] != 0);
}

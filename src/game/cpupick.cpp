// The computer teams' picks.
#include "game/form1.h"
#include "game/rules.h"
#include "roster/roster.h"

namespace game {

void Form1::drahuto()
{
    // Only CP1 keeps batting keys and pitch classes: it is the one computer team with a line-up.
    std::array<QString, 12>* const rosters[4] = {nullptr, &cp1roster, &cp2roster, &cp3roster};
    do {
        sel = rollFreeEntry(*this, random());
        taken[static_cast<size_t>(sel)] = 1;
        takenstamp(*this, sel);
        const roster::Entry& e = *roster::byNumber(sel);
        pickname = e.playername.toString();
        slot = e.batkey;
        lotno[0] = e.pitchclass;
        const int t = pickowner[static_cast<size_t>(pickno)];
        const size_t r = static_cast<size_t>(roundOf(pickno));
        (*rosters[t])[r] = pickname;
        if (t == 1) {
            cp1batkey[r] = slot;
            cp1pitchclass[r] = lotno[0];
        }
        panelentry(*this, t, static_cast<int>(r), pickname);
        ++pickno;
        cleanboard::save(*this);
        if (pickowner[static_cast<size_t>(pickno)] == 0)
            phase = Phase::UserPick;
        Picture3.hide();
        if (pickno == 45)
            draftend(*this);
    } while (pickowner[static_cast<size_t>(pickno)] != 0);
}

}  // namespace game

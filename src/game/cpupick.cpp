// The computer teams' picks.
#include "game/form1.h"
#include "game/picture5.h"
#include "game/rules.h"
#include "game/screens.h"
#include "roster/roster.h"

namespace game {

void Form1::drahuto()
{
    // Only CP1 keeps batting keys and pitch classes: it is the one computer team with a line-up.
    const std::array<std::array<QString, 12>*, 4> rosters = {nullptr, &cp1roster, &cp2roster, &cp3roster};
    do {
        sel = rollFreeEntry(*this, random());
        cell(taken, sel) = 1;
        takenstamp(*this, sel);
        const roster::Entry& e = *roster::byNumber(sel);
        pickname = e.playername.toString();
        slot = e.batkey;
        lotno[0] = e.pitchclass;
        const int t = cell(pickowner, pickno);
        const int r = roundOf(pickno);
        cell(*cell(rosters, t), r) = pickname;
        if (t == 1) {
            cell(cp1batkey, r) = slot;
            cell(cp1pitchclass, r) = lotno[0];
        }
        panelentry(*this, t, r, pickname);
        ++pickno;
        picture5::save(*this, picture5::cleanboard);
        if (cell(pickowner, pickno) == 0)
            phase = Phase::UserPick;
        Picture3.hide();
        if (pickno == 45)
            draftend(*this);
    } while (cell(pickowner, pickno) != 0);
}

}  // namespace game

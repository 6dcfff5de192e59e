// The pointer over the draft board, the profile pop-up and the user's pick.
#include "game/form1.h"
#include "game/rules.h"
#include "game/screens.h"
#include "roster/profile.h"
#include "roster/roster.h"

namespace game {

void Form1::picture2MouseMove(double x, double y)
{
    if (phase != Phase::UserPick)
        return;
    idx = static_cast<int16_t>(entryAt(x, y));
    if (idx != 0) {
        enbos();
    } else {
        cleanboard::restore(*this);
        Picture2.refresh();
        Picture3.hide();
    }
    syoukai();
}

void Form1::enbos()
{
    // Every copy lands before the one refresh, so the bare board never shows between two lifts.
    cleanboard::restore(*this);
    if (taken[static_cast<size_t>(idx)] == 0) {
        // The raised card covers the portrait with 5 pixels to spare; the portrait sits on it one
        // pixel up and left of its place.
        const Point at = poolcell(idx);
        const Point cell = roster::portraitCell(idx);
        tk::bitblt(Picture2.surface(), at.x - 5, at.y - 5, 53, 53, Picture4.surface(), 0, 0, tk::Rop::Copy);
        tk::bitblt(Picture2.surface(), at.x - 1, at.y - 1, portraitSize, portraitSize, Picture1.surface(), cell.x, cell.y,
                   tk::Rop::Copy);
    }
    Picture2.refresh();
    Picture3.show();
}

void Form1::picture3MouseMove() { Picture3.hide(); }

void userPickWindowMove(Form1& f)
{
    // The lift stays on the board until the pointer comes back over it.
    f.idx = 0;
    f.Picture3.hide();
    f.syoukai();
}

void Form1::picture2MouseDown(double, double)
{
    // The entry is the one last hovered, not the one under the press.
    if (phase != Phase::UserPick || idx < 1 || idx > roster::kEntries || taken[static_cast<size_t>(idx)] == 1)
        return;
    taken[static_cast<size_t>(idx)] = 1;
    cleanboard::restore(*this);
    Picture2.refresh();
    takenstamp(*this, idx);
    cleanboard::save(*this);
    const int r = roundOf(pickno);
    youroster[static_cast<size_t>(r)] = roster::nameFromTitle(Label1(0).caption());
    panelentry(*this, 0, r, youroster[static_cast<size_t>(r)]);
    ++pickno;
    Picture3.hide();
    if (pickno < 45 && pickowner[static_cast<size_t>(pickno)] != 0) {
        phase = Phase::CpuPick;
        drahuto();
    }
    // After a computer's pick 44 the end is drawn a second time, to the same effect.
    if (pickno == 45)
        draftend(*this);
}

void Form1::syoukai()
{
    roster::syoukai(idx, {&Label1(0), &Label1(1), &Label1(2), &Label1(3), &Label1(4), &Label1(5), &Label1(6)});
}

}  // namespace game

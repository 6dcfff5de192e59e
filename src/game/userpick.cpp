// The pointer over the draft board, the profile pop-up and the user's pick.
#include "game/form1.h"
#include "game/picture5.h"
#include "game/rules.h"
#include "game/screens.h"
#include "game/sprites.h"
#include "roster/profile.h"
#include "roster/roster.h"

namespace game {

namespace {

// A free entry under the pointer is lifted: the raised card stands this far up and left of the
// portrait's place, and covers it with pixels to spare; the portrait sits on it this far up and left
// of its own place.
constexpr int cardLift = 5, portraitLift = 1;

}  // namespace

void Form1::picture2MouseMove(double x, double y)
{
    if (phase != Phase::UserPick)
        return;
    idx = static_cast<int16_t>(entryAt(x, y));
    if (idx != 0) {
        enbos();
    } else {
        picture5::restore(*this, picture5::cleanboard);
        Picture2.refresh();
        Picture3.hide();
    }
    syoukai();
}

void Form1::enbos()
{
    // Every copy lands before the one refresh, so the bare board never shows between two lifts.
    picture5::restore(*this, picture5::cleanboard);
    if (cell(taken, idx) == 0) {
        const Point at = poolcell(idx);
        const Point from = roster::portraitCell(idx);
        tk::bitblt(Picture2.surface(), at.x - cardLift, at.y - cardLift, sprites::embosscardSize, sprites::embosscardSize,
                   Picture4.surface(), sprites::embosscard.x, sprites::embosscard.y, tk::Rop::Copy);
        tk::bitblt(Picture2.surface(), at.x - portraitLift, at.y - portraitLift, roster::portraitSize,
                   roster::portraitSize, Picture1.surface(), from.x, from.y, tk::Rop::Copy);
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
    if (phase != Phase::UserPick || idx < 1 || idx > roster::kEntries || cell(taken, idx) == 1)
        return;
    cell(taken, idx) = 1;
    picture5::restore(*this, picture5::cleanboard);
    Picture2.refresh();
    takenstamp(*this, idx);
    picture5::save(*this, picture5::cleanboard);
    const int r = roundOf(pickno);
    cell(youroster, r) = roster::nameFromTitle(Label1(0).caption());
    panelentry(*this, 0, r, cell(youroster, r));
    ++pickno;
    Picture3.hide();
    if (pickno < 45 && cell(pickowner, pickno) != 0) {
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

// The pointer over the draft board, the profile pop-up and the user's pick.
#include "game/form1.h"

#include "roster/profile.h"
#include "roster/roster.h"

namespace {

// The entry whose hit rectangle (both edges included) holds the point, 0 for a gap or margin.
int16_t entryAt(double x, double y)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 11; ++c) {
            const int left = 24 + 69 * c;
            const int top = 15 + 60 * r;
            if (x >= left && x <= left + 45 && y >= top && y <= top + 45)
                return static_cast<int16_t>(11 * r + c + 1);
        }
    return 0;
}

}  // namespace

void Form1::picture2MouseMove(double x, double y)
{
    if (phase != Phase::UserPick)
        return;
    idx = entryAt(x, y);
    if (idx != 0) {
        enbos();
    } else {
        restoreCleanboard();
        Picture2.refresh();
        Picture3.hide();
    }
    syoukai();
}

void Form1::enbos()
{
    // Every copy lands before the one refresh, so the bare board never shows between two lifts.
    restoreCleanboard();
    if (taken[static_cast<size_t>(idx)] == 0) {
        const Point at = poolcell(idx);
        const roster::Cell cell = roster::portraitCell(idx);
        tk::bitblt(Picture2.surface(), at.x - 5, at.y - 5, 53, 53, Picture4.surface(), 0, 0, tk::Rop::Copy);
        tk::bitblt(Picture2.surface(), at.x - 1, at.y - 1, 45, 45, Picture1.surface(), cell.x, cell.y, tk::Rop::Copy);
    }
    Picture2.refresh();
    Picture3.show();
}

void Form1::picture3MouseMove() { Picture3.hide(); }

void Form1::userPickWindowMove()
{
    // The lift stays on the board until the pointer comes back over it.
    idx = 0;
    Picture3.hide();
    syoukai();
}

void Form1::picture2MouseDown(double, double)
{
    // The entry is the one last hovered, not the one under the press.
    if (phase != Phase::UserPick || idx < 1 || idx > roster::kEntries || taken[static_cast<size_t>(idx)] == 1)
        return;
    taken[static_cast<size_t>(idx)] = 1;
    restoreCleanboard();
    Picture2.refresh();
    takenstamp(idx);
    saveCleanboard();
    const int r = (pickno - 1) / 4 + 1;
    youroster[static_cast<size_t>(r)] = roster::nameFromTitle(Label1(0).caption());
    panelentry(0, r, youroster[static_cast<size_t>(r)]);
    ++pickno;
    Picture3.hide();
    if (pickno < 45 && pickowner[static_cast<size_t>(pickno)] != 0) {
        phase = Phase::CpuPick;
        drahuto();
    }
    // After a computer's pick 44 the end is drawn a second time, to the same effect.
    if (pickno == 45)
        draftend();
}

void Form1::syoukai()
{
    roster::syoukai(idx, {&Label1(0), &Label1(1), &Label1(2), &Label1(3), &Label1(4), &Label1(5), &Label1(6)});
}

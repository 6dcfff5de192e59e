// The draft board, the nomination order and the steps that the user's and the computer's picks
// share.
#include "game/form1.h"
#include "game/okbutton.h"
#include "game/rules.h"
#include "roster/roster.h"

namespace game {

namespace {

constexpr const char16_t* panelHeader[4] = {u"Ｙ Ｏ Ｕ", u"Ｃ Ｐ １", u"Ｃ Ｐ ２", u"Ｃ Ｐ ３"};

// The team panels stand 200 pixels apart; round r's row of each at y.
int panelLeft(int t) { return 200 * t; }
int panelRow(int r) { return 350 + 17 * (r - 1); }

constexpr int boardWidth = 777, boardHeight = 257;

}  // namespace

void Form1::simei()
{
    clearWindow(*this);
    tk::Surface& s = form.surface();
    tk::printAt(s, palette::white, 18, 10, 10, QStringLiteral("指名順位が回ってきたら、獲得したい選手をクリックしてください。"));
    for (int t = 0; t < 4; ++t) {
        s.box(5 + panelLeft(t), 312, 185 + panelLeft(t), 537, palette::paleYellow);
        tk::printAt(s, teamColour(t), 12, 15 + panelLeft(t), 322, QString::fromUtf16(panelHeader[t]));
    }
    for (int r = 1; r <= 11; ++r)
        for (int t = 0; t < 4; ++t)
            tk::printAt(s, palette::black, 10, 15 + panelLeft(t), panelRow(r), QStringLiteral("第%1位").arg(r));
    nominationOrder(*this);
    for (int r = 1; r <= 11; ++r)
        for (int t = 0; t < 4; ++t)
            tk::printAt(s, palette::black, 10, 70 + panelLeft(t), panelRow(r),
                        QStringLiteral("指名順位") + QString::number(roundpos[static_cast<size_t>(4 * (r - 1) + t)]));

    form.refresh();
    Picture2.show();
    start();
    pickno = 1;
    if (roundpos[0] == 1) {
        phase = Phase::UserPick;
    } else {
        phase = Phase::CpuPick;
        drahuto();
    }
}

void Form1::start()
{
    Picture2.move(8, 40);
    Picture3.move(296, 304);
    for (int c = 0; c < 11; ++c)
        for (int r = 0; r < 4; ++r) {
            const int n = 11 * r + c + 1;
            const Point at = poolcell(n);
            const Point cell = roster::portraitCell(n);
            tk::bitblt(Picture2.surface(), at.x, at.y, portraitSize, portraitSize, Picture1.surface(), cell.x, cell.y,
                       tk::Rop::Copy);
        }
    Picture2.refresh();
    cleanboard::save(*this);
}

void takenstamp(Form1& f, int n)
{
    // The mask clears the frame and glyph to black, the colour cell then paints them red; white
    // elsewhere in both leaves the portrait as it was.
    const Point at = poolcell(n);
    tk::bitblt(f.Picture2.surface(), at.x, at.y, portraitSize, portraitSize, f.Picture1.surface(), 45, 180, tk::Rop::Erase);
    tk::bitblt(f.Picture2.surface(), at.x, at.y, portraitSize, portraitSize, f.Picture1.surface(), 0, 180, tk::Rop::Invert);
    f.Picture2.refresh();
}

void cleanboard::save(Form1& f)
{
    keepInPicture5(f, f.Picture2.surface(), boardWidth, boardHeight);
    f.Picture5.refresh();
}

void cleanboard::restore(Form1& f)
{
    copyFromPicture5(f, f.Picture2.surface(), boardWidth, boardHeight);
}

void panelentry(Form1& f, int t, int r, const QString& name)
{
    const int x = 70 + panelLeft(t);
    const int y = panelRow(r);
    f.form.surface().box(x, y, x + 100, y + 15, palette::paleYellow);
    tk::printAt(f.form.surface(), teamColour(t), 10, x, y, name);
    f.form.refresh();
}

void draftend(Form1& f)
{
    f.phase = Phase::DraftDone;
    f.form.surface().box(0, 0, 800, 50, palette::green);
    tk::printAt(f.form.surface(), palette::white, 18, 10, 10, QStringLiteral("選手は以下のとおりとなりました。"));
    showOk(f, Phase::DraftDone, false);
    f.form.refresh();
}

}  // namespace game

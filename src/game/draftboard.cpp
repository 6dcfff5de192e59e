// The draft board, the nomination order and the steps both kinds of pick share.
#include "game/form1.h"

#include "roster/roster.h"

namespace {

// A team's place within each round 1..11, by its round-1 position 1..4.
constexpr int16_t placeByRound[4][11] = {
    {1, 4, 3, 2, 1, 4, 3, 2, 1, 4, 3},
    {2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4},
    {3, 2, 1, 4, 3, 2, 1, 4, 3, 2, 1},
    {4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2},
};

// The overall picks 1..44 a team makes in rounds 1..11, by its round-1 position 1..4.
constexpr int16_t picksByRound[4][11] = {
    {1, 8, 11, 14, 17, 24, 27, 30, 33, 40, 43},
    {2, 7, 12, 13, 18, 23, 28, 29, 34, 39, 44},
    {3, 6, 9, 16, 19, 22, 25, 32, 35, 38, 41},
    {4, 5, 10, 15, 20, 21, 26, 31, 36, 37, 42},
};

constexpr const char16_t* panelHeader[4] = {u"Ｙ Ｏ Ｕ", u"Ｃ Ｐ １", u"Ｃ Ｐ ２", u"Ｃ Ｐ ３"};

// The user's panel speaks in red, the computer teams' in blue.
tk::Colour teamColour(int t) { return t == 0 ? colour::red : colour::blue; }

int panelLeft(int t) { return 200 * t; }

int panelRow(int r) { return 350 + 17 * (r - 1); }

size_t roundCell(int r, int t) { return static_cast<size_t>(4 * (r - 1) + t); }

}  // namespace

void Form1::simei()
{
    clearWindow();
    tk::Surface& s = form.surface();
    tk::printAt(s, colour::white, 18, 10, 10, QStringLiteral("指名順位が回ってきたら、獲得したい選手をクリックしてください。"));
    for (int t = 0; t < 4; ++t) {
        s.box(5 + panelLeft(t), 312, 185 + panelLeft(t), 537, colour::paleYellow);
        tk::printAt(s, teamColour(t), 12, 15 + panelLeft(t), 322, QString::fromUtf16(panelHeader[t]));
    }
    for (int r = 1; r <= 11; ++r)
        for (int t = 0; t < 4; ++t)
            tk::printAt(s, colour::black, 10, 15 + panelLeft(t), panelRow(r), QStringLiteral("第%1位").arg(r));

    for (int t = 0; t < 4; ++t) {
        const int first = firstpos[static_cast<size_t>(t)] - 1;
        for (int r = 1; r <= 11; ++r)
            roundpos[roundCell(r, t)] = placeByRound[first][r - 1];
    }
    for (int r = 1; r <= 11; ++r)
        for (int t = 0; t < 4; ++t)
            tk::printAt(s, colour::black, 10, 70 + panelLeft(t), panelRow(r),
                    QStringLiteral("指名順位") + QString::number(roundpos[roundCell(r, t)]));
    for (int t = 0; t < 4; ++t)
        for (const int16_t p : picksByRound[firstpos[static_cast<size_t>(t)] - 1])
            pickowner[static_cast<size_t>(p)] = static_cast<int16_t>(t);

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
            const roster::Cell cell = roster::portraitCell(n);
            tk::bitblt(Picture2.surface(), at.x, at.y, 45, 45, Picture1.surface(), cell.x, cell.y, tk::Rop::Copy);
        }
    Picture2.refresh();
    saveCleanboard();
}

Point Form1::poolcell(int n) { return {24 + 69 * ((n - 1) % 11), 15 + 60 * ((n - 1) / 11)}; }

void Form1::takenstamp(int n)
{
    // The mask clears the frame and glyph to black, the colour cell then paints them red; white
    // elsewhere in both leaves the portrait as it was.
    const Point at = poolcell(n);
    tk::bitblt(Picture2.surface(), at.x, at.y, 45, 45, Picture1.surface(), 45, 180, tk::Rop::Erase);
    tk::bitblt(Picture2.surface(), at.x, at.y, 45, 45, Picture1.surface(), 0, 180, tk::Rop::Invert);
    Picture2.refresh();
}

void Form1::saveCleanboard()
{
    tk::bitblt(Picture5.surface(), 0, 0, 777, 257, Picture2.surface(), 0, 0, tk::Rop::Copy);
    Picture5.refresh();
}

void Form1::restoreCleanboard()
{
    tk::bitblt(Picture2.surface(), 0, 0, 777, 257, Picture5.surface(), 0, 0, tk::Rop::Copy);
}

void Form1::panelentry(int t, int r, const QString& name)
{
    const int x = 70 + panelLeft(t);
    const int y = panelRow(r);
    form.surface().box(x, y, x + 100, y + 15, colour::paleYellow);
    tk::printAt(form.surface(), teamColour(t), 10, x, y, name);
    form.refresh();
}

void Form1::draftend()
{
    phase = Phase::DraftDone;
    form.surface().box(0, 0, 800, 50, colour::green);
    tk::printAt(form.surface(), colour::white, 18, 10, 10, QStringLiteral("選手は以下のとおりとなりました。"));
    drawOk(*okPoint(Phase::DraftDone), false);
    form.refresh();
}

#include "game/rules.h"

#include "roster/roster.h"

namespace game {

namespace {

// A team's place within each round 1..11, by its round-1 position 1..4.
constexpr int16_t placeByRound[4][11] = {
    {1, 4, 3, 2, 1, 4, 3, 2, 1, 4, 3},
    {2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4},
    {3, 2, 1, 4, 3, 2, 1, 4, 3, 2, 1},
    {4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2},
};

// The names the computer teams roll from; all differ.
constexpr const char16_t* teamlist[21] = {
    u"土壇場青空打撃隊", u"ミラクルボンバー", u"マシュマロ",     u"メテオライト",   u"霞野ドルフィン",
    u"ラベンダー",       u"盗塁マニア",       u"鬼99番隊",       u"ブルドーザー",   u"ハチャメチャズ",
    u"朝焼けファイブ",   u"ヴァンパイア",     u"プテラノドン",   u"桐原ヴィレッジ", u"グリーン・ハット",
    u"僕らは百戦錬磨団", u"タフガイズ",       u"ＣＬＵＢ１９９８", u"ホーンテッド",   u"ヒュルルン",
    u"ＨＯＴＳＨＯＴ",
};

}  // namespace

int16_t rollOneTo(tk::Random& random, int n)
{
    random.reseed();
    return static_cast<int16_t>(random.oneTo(n));
}

int16_t rollBelow(tk::Random& random, int n)
{
    random.reseed();
    return static_cast<int16_t>(random.below(n));
}

void hideLotno(State& s, tk::Random& random)
{
    s.lotno[0] = rollOneTo(random, 4);
    for (int k = 1; k < 4; ++k) {
        bool repeated;
        do {
            cell(s.lotno, k) = rollOneTo(random, 4);
            repeated = false;
            for (int j = 0; j < k; ++j)
                repeated = repeated || cell(s.lotno, k) == cell(s.lotno, j);
        } while (repeated);
    }
}

int16_t rollFreeCard(const State& s, tk::Random& random)
{
    int16_t card;
    do
        card = rollOneTo(random, 4);
    while (cell(s.lottaken, card) != 0);
    return card;
}

void nominationOrder(State& s)
{
    for (int t = 0; t < 4; ++t) {
        const int first = cell(s.firstpos, t) - 1;
        for (int r = 1; r <= 11; ++r) {
            const int16_t place = placeByRound[first][r - 1];
            cell(s.roundpos, 4 * (r - 1) + t) = place;
            // Round r's picks are 4(r-1)+1 .. 4(r-1)+4, in the order of the places.
            cell(s.pickowner, 4 * (r - 1) + place) = static_cast<int16_t>(t);
        }
    }
}

int16_t rollFreeEntry(const State& s, tk::Random& random)
{
    // A taken entry is rolled again: each free entry is as likely as any other.
    int16_t n;
    do
        n = rollOneTo(random, roster::kEntries);
    while (cell(s.taken, n) == 1);
    return n;
}

void rollTeamNames(State& s, tk::Random& random)
{
    for (int t = 1; t <= 3; ++t) {
        bool repeated;
        do {
            s.idx = rollBelow(random, 21);
            cell(s.teamname, t) = QString::fromUtf16(teamlist[s.idx]);
            repeated = false;
            for (int j = 1; j < t; ++j)
                repeated = repeated || cell(s.teamname, t) == cell(s.teamname, j);
        } while (repeated);
    }
}

NameCheck checkName(const State& s)
{
    const QString& name = s.teamname[0];
    // Exactly these four count as blank: one space, or five, is a name.
    if (name.isEmpty() || name == QStringLiteral("  ") || name == QStringLiteral("   ") || name == QStringLiteral("    "))
        return NameCheck::Blank;
    if (name == s.teamname[1] || name == s.teamname[2] || name == s.teamname[3])
        return NameCheck::Duplicate;
    return NameCheck::Accepted;
}

void orderByBatkey(State& s)
{
    // Exactly ten passes: with repeated keys the moves never die out, so the count decides.
    for (s.idx = 0; s.idx <= 9; ++s.idx) {
        for (s.slot = 1; s.slot <= 11; ++s.slot) {
            const int p = s.slot;
            const int k = cell(s.cp1batkey, p);
            if (k == p)
                continue;
            const auto trade = [p, k](auto& cells) {
                cells[0] = cell(cells, p);
                cell(cells, p) = cell(cells, k);
                cell(cells, k) = cells[0];
            };
            trade(s.cp1batkey);
            trade(s.cp1pitchclass);
            trade(s.cp1roster);
        }
    }
}

int16_t cpuPitcherPlace(State& s)
{
    s.slot = s.idx = s.sel = s.pickno = 10;
    // Places 9 down to 1, the counter lowered one at a time; 0 when no place holds the class.
    const auto search = [&s](int16_t& counter, int16_t pitchclass) {
        do
            --counter;
        while (counter > 0 && cell(s.cp1pitchclass, counter) != pitchclass);
        return counter;
    };
    int16_t place = search(s.slot, 1);
    if (place == 0)
        place = search(s.idx, 2);
    if (place == 0)
        place = search(s.sel, 4);
    if (place == 0)
        place = search(s.pickno, 3);
    return place;
}

}  // namespace game

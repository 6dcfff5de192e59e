// The roster is keyed by exact strings and read by three screens; these checks pin the keys,
// the card distributions the game is balanced on, and the fit of every text in its label.
#include "roster/roster.h"
#include "toolkit/font_p.h"

#include <QFont>
#include <QFontInfo>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

// Lets a failed check print the text itself. The overload stays outside the unnamed namespace
// because the test library finds it by the argument's type, and QString lives in the global
// namespace.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
void PrintTo(QStringView s, std::ostream* os) { PrintTo(s.toString(), os); }

namespace {

using roster::Entry;
using roster::table;

// Player numbers count from 1, the table from 0. There is no range check, so callers keep to 1 to
// 44.
const Entry& entry(int n) { return table[static_cast<size_t>(n - 1)]; }

// Turns the lookup's pointer into a value that can be compared and where a miss equals
// std::nullopt.
std::optional<int> numberOf(const Entry* e)
{
    if (!e)
        return std::nullopt;
    return e->playerno;
}

// The columns every screen keys on, entry by entry.
struct Fixed {
    QStringView name;
    QStringView reading;
    int batkey;
    int pitchclass;
};
// In order of player number, so row n - 1 belongs to player n. From the twelfth row on the reading
// is empty.
const Fixed fixed[roster::kEntries] = {
    {u"金子良典", u"かねこよしのり", 4, 1},   {u"坂井仁", u"さかいじん", 1, 2},
    {u"小池康平", u"こいけこうへい", 8, 1},   {u"轟鬼丸", u"とどろきおにまる", 1, 4},
    {u"雨宮冬馬", u"あまみやとうま", 7, 2},   {u"赤城勇", u"あかぎいさむ", 8, 2},
    {u"柚木翔太", u"ゆずきしょうた", 6, 3},   {u"土屋篤志", u"つちやあつし", 5, 4},
    {u"多知花秀人", u"たちばなひでと", 6, 2}, {u"橘哲也", u"たちばなてつや", 4, 2},
    {u"立花直人", u"たちばななおと", 4, 3},   {u"ピコピコ", u"", 2, 4},
    {u"渋柿伝兵衛", u"", 3, 1},               {u"Jet", u"", 6, 2},
    {u"拓海", u"", 3, 1},                     {u"虎彦", u"", 5, 2},
    {u"甚六", u"", 1, 2},                     {u"いがらし", u"", 6, 2},
    {u"ブリキチ", u"", 5, 2},                 {u"キクヨ", u"", 1, 2},
    {u"まなぶ", u"", 7, 2},                   {u"のりひこ", u"", 5, 4},
    {u"サカノブ", u"", 1, 3},                 {u"ドクター", u"", 7, 1},
    {u"しんいち", u"", 3, 3},                 {u"あきのぶ", u"", 2, 2},
    {u"おさむ", u"", 3, 4},                   {u"こばやし", u"", 6, 3},
    {u"けいた", u"", 3, 3},                   {u"サイモン", u"", 8, 2},
    {u"ゴロタ", u"", 4, 1},                   {u"よっちん", u"", 4, 2},
    {u"てつじ", u"", 5, 4},                   {u"こうた", u"", 8, 3},
    {u"さち恵", u"", 3, 1},                   {u"トシハル", u"", 1, 2},
    {u"サエ", u"", 9, 3},                     {u"ともえ", u"", 9, 3},
    {u"しゅん", u"", 4, 1},                   {u"ちょびすけ", u"", 9, 3},
    {u"？１", u"", 1, 1},                     {u"？２", u"", 10, 1},
    {u"？３", u"", 11, 1},                    {u"？４", u"", 11, 1},
};

// The eleven titles that carry a reading, in their three bracket forms.
const QStringView readingTitles[11] = {
    u"金子良典 (かねこよしのり)", u"坂井仁（さかいじん）",       u"小池康平（こいけこうへい）",
    u"轟鬼丸 (とどろきおにまる）", u"雨宮冬馬（あまみやとうま）", u"赤城勇（あかぎいさむ）",
    u"柚木翔太（ゆずきしょうた）", u"土屋篤志（つちやあつし）",   u"多知花秀人（たちばなひでと）",
    u"橘哲也（たちばなてつや）",   u"立花直人（たちばななおと）",
};

TEST(RosterTable, EveryEntryHasItsNumberNameReadingAndKeys)
{
    for (int n = 1; n <= roster::kEntries; ++n) {
        SCOPED_TRACE(n);
        const Entry& e = entry(n);
        const Fixed& f = fixed[n - 1];
        EXPECT_EQ(e.playerno, n);
        EXPECT_EQ(e.playername, f.name);
        EXPECT_EQ(e.reading, f.reading);
        EXPECT_EQ(e.batkey, f.batkey);
        EXPECT_EQ(e.pitchclass, f.pitchclass);
        // The first eleven show their reading in the title; for the others title and name are the
        // same text.
        EXPECT_EQ(e.proftitle, n <= 11 ? readingTitles[n - 1] : e.playername);
    }
}

TEST(RosterTable, BatkeyAndPitchclassCounts)
{
    // Whole maps are compared, so a key that should not occur fails as surely as a wrong count.
    // Both sets of counts add up to 44.
    std::map<int, int> keys, classes;
    for (const Entry& e : table) {
        ++keys[e.batkey];
        ++classes[e.pitchclass];
        if (e.batkey >= 10) {
            EXPECT_GE(e.playerno, 41) << "only placeholders sit on the reserve rows";
        }
    }
    EXPECT_EQ(keys, (std::map<int, int>{{1, 7}, {2, 2}, {3, 6}, {4, 6}, {5, 5}, {6, 5},
                                        {7, 3}, {8, 4}, {9, 3}, {10, 1}, {11, 2}}));
    EXPECT_EQ(classes, (std::map<int, int>{{1, 12}, {2, 16}, {3, 10}, {4, 6}}));
}

TEST(RosterTable, NamesAreUniqueAndNeverATitleWithReading)
{
    // Names serve as keys, so two equal ones would make a lookup ambiguous. A title equal to a
    // name would do the same when the name is recovered from it.
    for (int a = 1; a <= roster::kEntries; ++a) {
        for (int b = a + 1; b <= roster::kEntries; ++b)
            EXPECT_NE(entry(a).playername, entry(b).playername) << a << " and " << b;
        for (QStringView t : readingTitles)
            EXPECT_NE(entry(a).playername, t) << a;
    }
}

TEST(RosterLookup, ByNumber)
{
    // No name means that a null pointer is expected. Tested are both sides of each limit, 0 and 1,
    // 44 and 45, and the lowest 16-bit value, as the form keeps its number in that type.
    const std::pair<int, std::optional<QStringView>> cases[] = {
        {0, std::nullopt}, {-1, std::nullopt}, {45, std::nullopt}, {-32768, std::nullopt},
        {1, u"金子良典"},  {14, u"Jet"},       {44, u"？４"},
    };
    for (const auto& [n, name] : cases) {
        SCOPED_TRACE(n);
        const Entry* e = roster::byNumber(n);
        // Once both sides agree, a pointer that is not null guarantees a name to compare with.
        ASSERT_EQ(e != nullptr, name.has_value());
        if (e) {
            EXPECT_EQ(e->playername, *name);
        }
    }
}

TEST(RosterLookup, ByNameIsExact)
{
    // The search covers the numbers first to last; found is empty where nothing may match.
    struct Case {
        QStringView name;
        int first, last;
        std::optional<int> found;
    };
    // The misses differ from a real name by a space, by case, by the width of the letters or by an
    // added reading, so a search that trims or folds would be caught. In the halves, 22 and 23 lie
    // right at the division, which shows that both ends belong to the range.
    const Case cases[] = {
        {u"金子良典", 1, 44, 1},
        {u"Jet", 1, 44, 14},
        {u"ちょびすけ", 1, 44, 40},
        {u"？１", 1, 44, 41},
        {u"？４", 1, 44, 44},
        {u"金子良典 ", 1, 44, std::nullopt},
        {u" 金子良典", 1, 44, std::nullopt},
        {u"Jet ", 1, 44, std::nullopt},
        {u"JET", 1, 44, std::nullopt},
        {u"jet", 1, 44, std::nullopt},
        {u"Ｊｅｔ", 1, 44, std::nullopt},
        {u"?1", 1, 44, std::nullopt},
        {u"坂井仁（さかいじん）", 1, 44, std::nullopt},
        {u"金子良典 (かねこよしのり)", 1, 44, std::nullopt},
        {u"", 1, 44, std::nullopt},
        // The data card searches in two halves.
        {u"のりひこ", 1, 22, 22},
        {u"サカノブ", 1, 22, std::nullopt},
        {u"サカノブ", 23, 44, 23},
        {u"のりひこ", 23, 44, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toString().toStdString());
        EXPECT_EQ(numberOf(roster::byName(c.name, c.first, c.last)), c.found);
    }
}

TEST(RosterLookup, NameFromTitle)
{
    // Three forms are recognised: a space with two half-width brackets, a space with a half-width
    // opening and a full-width closing bracket, and two full-width brackets. Each belongs to
    // certain names, so a known name in another's form comes back unchanged, as does any other
    // text.
    const std::pair<QStringView, QStringView> cases[] = {
        {u"金子良典 (かねこよしのり)", u"金子良典"},
        {u"轟鬼丸 (とどろきおにまる）", u"轟鬼丸"},
        {u"多知花秀人（たちばなひでと）", u"多知花秀人"},
        {u"立花直人（たちばななおと）", u"立花直人"},
        // Near misses of the bracket forms are no titles.
        {u"轟鬼丸（とどろきおにまる）", u"轟鬼丸（とどろきおにまる）"},
        {u"轟鬼丸 (とどろきおにまる)", u"轟鬼丸 (とどろきおにまる)"},
        {u"金子良典（かねこよしのり）", u"金子良典（かねこよしのり）"},
        {u"金子良典 (かねこよしのり）", u"金子良典 (かねこよしのり）"},
        {u"坂井仁 (さかいじん)", u"坂井仁 (さかいじん)"},
        {u"ピコピコ", u"ピコピコ"},
        {u"選手プロフィール", u"選手プロフィール"},
        {u"", u""},
    };
    for (const auto& [title, name] : cases)
        EXPECT_EQ(roster::nameFromTitle(title.toString()), name);

    // What the pick reads back from any pop-up title is the entry's name.
    for (const Entry& e : table)
        EXPECT_EQ(roster::nameFromTitle(e.proftitle.toString()), e.playername) << e.playerno;
}

TEST(RosterTable, PortraitCells)
{
    // Eleven cells of 45 pixels to a row. For 41 the index is 40, which is column 7 of row 3,
    // hence (315,135).
    const std::pair<int, tk::Point> cases[] = {
        {1, {0, 0}},    {11, {450, 0}},   {12, {0, 45}},    {22, {450, 45}},
        {23, {0, 90}},  {41, {315, 135}}, {44, {450, 135}},
    };
    for (const auto& [n, cell] : cases) {
        EXPECT_EQ(roster::portraitCell(n).x, cell.x) << n;
        EXPECT_EQ(roster::portraitCell(n).y, cell.y) << n;
    }
}

// How many entries hold each value of a card cell.
std::map<QString, int> distribution(int cell)
{
    // Each entry adds exactly one to some value, so the counts of a cell always sum to the size of
    // the table.
    std::map<QString, int> counts;
    for (const Entry& e : table)
        ++counts[e.card[static_cast<size_t>(cell)].toString()];
    return counts;
}

TEST(RosterCard, EveryCellHasItsExactDistribution)
{
    using D = std::map<QString, int>;
    // Each list sums to 44, with the four placeholders as the question marks, or among the empty
    // texts for the second pitch line. Texts are counted as they are written: the same pitches in
    // another order form a separate value.
    const std::pair<int, D> cases[] = {
        {roster::battype, {{"パワー", 13}, {"コツコツ", 8}, {"バランス", 19}, {"？", 4}}},
        {roster::vsfast, {{"得意", 13}, {"普通", 14}, {"苦手", 13}, {"？", 4}}},
        {roster::vsstraight, {{"得意", 27}, {"普通", 8}, {"苦手", 5}, {"？", 4}}},
        {roster::vsbreaking, {{"得意", 13}, {"普通", 12}, {"苦手", 15}, {"？", 4}}},
        {roster::runspeed, {{"速い", 17}, {"普通", 13}, {"遅い", 10}, {"？", 4}}},
        {roster::bunt, {{"得意", 10}, {"普通", 12}, {"苦手", 17}, {"できない", 1}, {"？", 4}}},
        {roster::clutch, {{"強い", 15}, {"普通", 17}, {"弱い", 8}, {"？", 4}}},
        {roster::pitches,
         {{"直球", 10},
          {"直球、速球、カーブ、シュート", 5},
          {"直球、速球、シュート", 4},
          {"直球、カーブ", 4},
          {"？", 4},
          {"直球、カーブ、シュート", 3},
          {"直球、速球", 3},
          {"直球、速球、カーブ、フォーク", 1},
          {"軽い速球、直球、カーブ", 1},
          {"速球、カーブ、フォーク", 1},
          {"直球、速球、フォーク", 1},
          {"速球、カーブ、シュート", 1},
          {"直球、カーブ、フォーク", 1},
          {"超豪速球、フォーク", 1},
          {"カーブ、シュート、フォーク", 1},
          {"速球、直球、カーブ、シュート", 1},
          {"直球、速球、カーブ", 1},
          {"速球、直球", 1}}},
        {roster::pitches2,
         {{"", 36}, {"フォーク", 5}, {"稲妻カーブ", 1}, {"シュート、フォーク", 1}, {"必殺トルネード", 1}}},
        {roster::pitchcontrol, {{"良い", 21}, {"普通", 7}, {"悪い", 12}, {"？", 4}}},
        {roster::stamina, {{"ある", 12}, {"普通", 18}, {"ない", 10}, {"？", 4}}},
        {roster::pinch, {{"強い", 17}, {"普通", 16}, {"弱い", 7}, {"？", 4}}},
        {roster::pickoff, {{"得意", 8}, {"普通", 18}, {"苦手", 14}, {"？", 4}}},
    };
    for (const auto& [cell, expected] : cases)
        EXPECT_EQ(distribution(cell), expected) << "card cell " << cell;
}

TEST(RosterCard, SecondPitchLineOnlyWhereNamed)
{
    // These eight are the entries that the distribution above leaves when its 36 empty lines are
    // taken from 44.
    const std::map<int, QStringView> named = {
        {3, u"稲妻カーブ"}, {4, u"フォーク"},  {5, u"シュート、フォーク"}, {6, u"必殺トルネード"},
        {12, u"フォーク"},  {15, u"フォーク"}, {22, u"フォーク"},          {24, u"フォーク"},
    };
    for (const Entry& e : table) {
        const auto it = named.find(e.playerno);
        // Entries that are not named must have an empty line, so an extra one fails too.
        EXPECT_EQ(e.card[roster::pitches2], it == named.end() ? QStringView(u"") : it->second)
            << e.playerno;
    }
}

TEST(RosterCard, TellingEntries)
{
    using Card = std::vector<QStringView>;
    // The ninth value is empty and not a question mark: it is the second pitch line, which
    // placeholders leave blank.
    const Card placeholder = {u"？", u"？", u"？", u"？", u"？", u"？", u"？",
                              u"？", u"",   u"？", u"？", u"？", u"？"};
    const std::pair<int, Card> cases[] = {
        {1, {u"バランス", u"普通", u"得意", u"得意", u"普通", u"苦手", u"強い",
             u"直球、速球、カーブ、フォーク", u"", u"良い", u"ある", u"強い", u"得意"}},
        {3, {u"バランス", u"苦手", u"普通", u"苦手", u"普通", u"得意", u"普通",
             u"直球、速球、シュート", u"稲妻カーブ", u"良い", u"ある", u"強い", u"普通"}},
        {5, {u"コツコツ", u"苦手", u"普通", u"苦手", u"速い", u"普通", u"弱い",
             u"軽い速球、直球、カーブ", u"シュート、フォーク", u"良い", u"普通", u"普通", u"普通"}},
        {6, {u"コツコツ", u"普通", u"普通", u"得意", u"速い", u"苦手", u"弱い",
             u"速球、カーブ、フォーク", u"必殺トルネード", u"良い", u"普通", u"普通", u"普通"}},
        {19, {u"パワー", u"得意", u"苦手", u"得意", u"遅い", u"普通", u"強い",
              u"超豪速球、フォーク", u"", u"悪い", u"ない", u"強い", u"苦手"}},
        {40, {u"バランス", u"苦手", u"普通", u"苦手", u"遅い", u"できない", u"普通",
              u"直球", u"", u"良い", u"普通", u"普通", u"苦手"}},
        {41, placeholder}, {42, placeholder}, {43, placeholder}, {44, placeholder},
    };
    // The card's cells are addressed from 1 to 13, while the lists here start at 0.
    for (const auto& [n, card] : cases)
        for (int cell = 1; cell <= 13; ++cell)
            EXPECT_EQ(entry(n).card[static_cast<size_t>(cell)], card[static_cast<size_t>(cell - 1)])
                << "entry " << n << " cell " << cell;
}

TEST(RosterProfile, CreditsByRange)
{
    // Both ends are included, and the ranges follow one another without a gap, so all 44 entries
    // are covered.
    struct Range {
        int first, last;
        QStringView credit;
    };
    const Range ranges[] = {
        {1, 11, u"作者：沖 慎之介さん"},      {12, 12, u"作者：根岸彩乃（ピコピコ）さん"},
        {13, 13, u"作者：Morlenさん"},        {14, 17, u"作者：ワンツーさん"},
        {18, 20, u"作者：カタパルト五十嵐さん"}, {21, 21, u"作者：北浦信也さん"},
        {22, 22, u"作者：ぽんきちさん"},      {23, 40, u"作者：のぼる"},
        {41, 44, u"作者：？"},
    };
    for (const Range& r : ranges)
        for (int n = r.first; n <= r.last; ++n)
            EXPECT_EQ(entry(n).profcredit, r.credit) << n;
}

TEST(RosterProfile, TextsGivenInFull)
{
    struct Row {
        int n;
        QStringView bat, pitch, catchphrase;
    };
    const Row rows[] = {
        {1, u"長打率１０割の強打者。チャンスにも滅法強い。バントが苦手なのはご愛嬌。",
         u"制球力抜群！体力もあってなかなかバテないぞ。", u"Ｍｒ．サヨナラ男とは俺のことさ"},
        {12, u"打撃はまったくだめだが、足が速く、バントも得意。",
         u"体力はないが、球が速く、変化球も得意。", u"ピコピコピコ～？？？"},
        {37, u"バッターとして期待できるところはない。", u"ピッチャーとして期待できるところはない。",
         u"野球なんてやったことない"},
        {38, u"バッターとして期待できるところはない。", u"ピッチャーとして期待できるところはない。",
         u"サエちゃんと同じ"},
        {40, u"しゅんの弟。", u"まだ幼稚園生。", u"へへへ、僕も野球する"},
        {41, u"", u"", u"鋭意作成中"},
        {42, u"", u"", u"鋭意作成中"},
        {43, u"", u"", u"鋭意作成中"},
        {44, u"", u"", u"鋭意作成中"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.n);
        EXPECT_EQ(entry(r.n).profbat, r.bat);
        EXPECT_EQ(entry(r.n).profpitch, r.pitch);
        EXPECT_EQ(entry(r.n).profcatch, r.catchphrase);
    }
    // This one is special twice over: it contains the name of entry 33, and it is the one
    // catchphrase with a full stop. Later tests name both exceptions.
    EXPECT_EQ(entry(22).profcatch, u"実はてつじの父親です。");
}

// Only the pairs that the roster shares on purpose hold the same text.
TEST(RosterProfile, SharedTextsAreExactlyThePlannedPairs)
{
    using Pairs = std::vector<std::pair<int, int>>;
    // The pointer to member lets one function compare any of the text fields. Placeholders are
    // left out, since they share their texts by design. A text held by three entries would come
    // out as three pairs.
    const auto sharing = [](QStringView Entry::*field) {
        Pairs pairs;
        for (int a = 1; a <= 40; ++a)
            for (int b = a + 1; b <= 40; ++b)
                if (entry(a).*field == entry(b).*field)
                    pairs.emplace_back(a, b);
        return pairs;
    };
    // Pairs are found with the lower number first and in rising order, so the expected lists must
    // be written that way.
    EXPECT_EQ(sharing(&Entry::profbat), (Pairs{{37, 38}}));
    EXPECT_EQ(sharing(&Entry::profpitch), (Pairs{{23, 34}, {25, 29}, {37, 38}}));
    EXPECT_EQ(sharing(&Entry::profcatch), Pairs{});
}

// A text that names another entry uses its playername; none names one by accident.
TEST(RosterProfile, OtherEntriesNamedOnlyWhereMeant)
{
    using Mention = std::pair<int, int>;  // (entry whose text names, entry named)
    // The search is for substrings, so a short name inside a longer word counts as a mention. That
    // is the accident this test guards against when a text or a name is changed.
    std::vector<Mention> found;
    for (const Entry& e : table)
        for (QStringView text : {e.profbat, e.profpitch, e.profcatch})
            for (const Entry& other : table)
                if (other.playerno != e.playerno && text.contains(other.playername))
                    found.emplace_back(e.playerno, other.playerno);
    // In table order; a name used in two texts of one entry would be listed twice and fail.
    EXPECT_EQ(found, (std::vector<Mention>{{22, 33}, {38, 37}, {40, 39}}));

    // Entries 9, 10 and 11 share a surname read たちばな, written three ways: a text using any
    // form of it points at the other two.
    std::vector<std::pair<int, QString>> surnames;
    for (const Entry& e : table)
        for (QStringView text : {e.profbat, e.profpitch, e.profcatch})
            for (QStringView form : {u"多知花", u"橘", u"立花", u"たちばな", u"タチバナ"})
                if (text.contains(form))
                    surnames.emplace_back(e.playerno, form.toString());
    // front() would not be allowed on an empty vector, but the message is built only when the
    // check fails, and then there is an element.
    EXPECT_TRUE(surnames.empty()) << surnames.front().first;
}

bool closing(QChar c) { return c == u'。' || c == u'！' || c == u'？'; }

// Sentences closed in the text: a run of closing marks ends one.
int closings(QStringView text)
{
    // A mark counts when no other follows it, so three question marks in a row give 1, while an
    // exclamation mark in the middle and a full stop at the end give 2. The test for the end comes
    // first and keeps the look ahead inside the text.
    int runs = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (closing(text[i]) && (i + 1 == text.size() || !closing(text[i + 1])))
            ++runs;
    return runs;
}

bool hasHalfWidth(QStringView text)
{
    // Codes below 0x7f are the ASCII characters, the plain space among them. The profile texts use
    // full-width forms throughout.
    for (QChar c : text)
        if (c.unicode() < 0x7f)
            return true;
    return false;
}

TEST(RosterProfile, FreeTextForms)
{
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE(n);
        const Entry& e = entry(n);

        // Lengths are in UTF-16 units. They are a coarse limit; the real fit is measured further
        // down.
        EXPECT_GE(e.profbat.size(), 6);
        EXPECT_LE(e.profbat.size(), 48);
        EXPECT_GE(e.profpitch.size(), 7);
        EXPECT_LE(e.profpitch.size(), 46);
        EXPECT_GE(e.profcatch.size(), 4);
        EXPECT_LE(e.profcatch.size(), 16);

        // Entry 5 is the exception: its batter text has no closing mark at all and its pitcher
        // text ends in a question.
        if (n == 5) {
            EXPECT_EQ(closings(e.profbat), 0) << "one open clause";
            EXPECT_TRUE(e.profpitch.endsWith(u'？'));
        } else {
            EXPECT_TRUE(e.profbat.endsWith(u'。'));
            EXPECT_TRUE(e.profpitch.endsWith(u'。'));
            EXPECT_GE(closings(e.profbat), 1);
            EXPECT_LE(closings(e.profbat), 3);
        }
        EXPECT_GE(closings(e.profpitch), 1);
        EXPECT_LE(closings(e.profpitch), 3);
        // Compares two truths, so it demands the full stop for entry 22 and forbids it for the
        // others.
        EXPECT_EQ(e.profcatch.endsWith(u'。'), n == 22);

        for (QStringView text : {e.profbat, e.profpitch, e.profcatch})
            EXPECT_FALSE(hasHalfWidth(text)) << text.toString().toStdString();
    }
    // Titles and credits are checked for the placeholders too, which have both.
    for (const Entry& e : table) {
        EXPECT_LE(e.proftitle.size(), 14) << e.playerno;
        EXPECT_LE(e.profcredit.size(), 15) << e.playerno;
    }
}

// Lines the text takes when wrapped at a label's width, in the pop-up's gothic face.
int wrappedLines(QStringView text, double points, int width)
{
    QTextLayout layout(text.toString(), tk::gothic(points));
    QTextOption option;
    // Lets a line break inside a run without spaces, as Japanese text has none to break at.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    // The width must be set on a line before the next is created, because it decides how much text
    // the line takes and where the following one starts. An invalid line means that the text is
    // used up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

TEST(RosterProfile, EveryTextFitsItsLabel)
{
    // A face that is not installed would measure Qt's stand-in instead.
    const QFont font = tk::gothic(12);
    ASSERT_EQ(QFontInfo(font).family(), font.family()) << "the gothic face is needed to measure";
    for (const Entry& e : table) {
        SCOPED_TRACE(e.playerno);
        // Title, catchphrase and credit get one line, the two longer texts up to four. The sizes
        // and widths are those the labels are measured for, so a change to the pop-up's labels has
        // to be repeated here.
        EXPECT_EQ(wrappedLines(e.proftitle, 12, 225), 1);
        EXPECT_LE(wrappedLines(e.profbat, 9.75, 161), 4);
        EXPECT_LE(wrappedLines(e.profpitch, 9.75, 161), 4);
        EXPECT_EQ(wrappedLines(e.profcatch, 9.75, 209), 1);
        EXPECT_EQ(wrappedLines(e.profcredit, 9.75, 209), 1);
    }
}

}  // namespace

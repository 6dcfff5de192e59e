// Team naming: the computer teams' names, the naming screen and the check of the user's name.
#include "support/driver.h"
#include "support/stats.h"

#include "game/rules.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace {

const char16_t* const teamlist[21] = {
    u"土壇場青空打撃隊", u"ミラクルボンバー", u"マシュマロ",     u"メテオライト",   u"霞野ドルフィン",
    u"ラベンダー",       u"盗塁マニア",       u"鬼99番隊",       u"ブルドーザー",   u"ハチャメチャズ",
    u"朝焼けファイブ",   u"ヴァンパイア",     u"プテラノドン",   u"桐原ヴィレッジ", u"グリーン・ハット",
    u"僕らは百戦錬磨団", u"タフガイズ",       u"ＣＬＵＢ１９９８", u"ホーンテッド",   u"ヒュルルン",
    u"ＨＯＴＳＨＯＴ",
};

int listIndex(const QString& name)
{
    for (int k = 0; k < 21; ++k)
        if (name == QString::fromUtf16(teamlist[k]))
            return k;
    return -1;
}

const QString blankMessage = QStringLiteral("チーム名を入力してください");
const QString duplicateMessage = QStringLiteral("チーム名がダブっています");

// The end of the draft.
void toDraftDone(Driver& d)
{
    d.jumpTo(Phase::DraftDone);
    d.makePressedOkDistinct();
}

void toTeamName(Driver& d)
{
    toDraftDone(d);
    d.click(600, 500);
}

// Every message box that opens while it lives: recorded, then dismissed with its own button. The
// probe runs once, while the first box is open.
class MessageWatch {
public:
    struct Seen {
        QString text;
        QString caption;
        qsizetype buttons;
    };
    std::vector<Seen> seen;

    explicit MessageWatch(std::function<void()> probe = {}) : probe_(std::move(probe))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(5);
    }

private:
    void poll()
    {
        QMessageBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
                box = b;
        if (!box)
            return;
        seen.push_back({box->text(), box->windowTitle(), box->buttons().size()});
        if (auto probe = std::exchange(probe_, {}))
            probe();
        QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    }
    std::function<void()> probe_;
    QTimer timer_;
};

}  // namespace

TEST(Naming, TheReleaseInDraftDoneOpensTheNamingScreenWherever)
{
    struct Case {
        const char* what;
        QPoint press, release;
    };
    const Case cases[] = {
        {"on the OK", {400, 20}, {400, 20}},
        {"far from the OK", {700, 520}, {700, 520}},
        {"released outside the window", {100, 500}, {900, 700}},
        {"released left of the window", {400, 20}, {-40, 300}},
    };
    for (const Case& c : cases) {
        Driver d;
        Form1& f = d.f();
        toDraftDone(d);
        d.press(c.press.x(), c.press.y());
        d.release(c.release.x(), c.release.y());
        ASSERT_EQ(f.phase, Phase::TeamName) << c.what;
        EXPECT_FALSE(f.Picture2.visible()) << c.what;
        EXPECT_EQ(d.count(0, 220, 791, 544, palette::green), 792 * 325) << c.what << ": the window is cleared";
        EXPECT_EQ(QPoint(f.Text1.left(), f.Text1.top()), QPoint(110, 60)) << c.what;
        EXPECT_TRUE(f.Text1.visible()) << c.what;
        EXPECT_TRUE(f.Text1.hasFocus()) << c.what;
    }
}

TEST(Naming, APressOnTheBoardInDraftDoneDoesNothing)
{
    Driver d;
    Form1& f = d.f();
    toDraftDone(d);
    const QImage before = imageOf(f.form.surface());
    d.clickOn(f.Picture2, 300, 100);
    d.pressOn(f.Picture2, 300, 100);
    d.release(700, 520);
    EXPECT_EQ(f.phase, Phase::DraftDone);
    EXPECT_TRUE(f.Picture2.visible());
    EXPECT_EQ(imageOf(f.form.surface()), before);
    EXPECT_EQ(QPoint(f.Text1.left(), f.Text1.top()), QPoint(816, 40));
}

TEST(Naming, TheNamingScreenShowsThePromptTheBoxTheOkAndTheComputerTeams)
{
    Driver d(7);
    Form1& f = d.f();
    toTeamName(d);
    for (int t = 1; t <= 3; ++t)
        ASSERT_GE(listIndex(f.teamname[t]), 0) << t;

    tk::Surface expected(792, 545, palette::green);
    tk::printAt(expected, palette::white, 18, 10, 10, QStringLiteral("チーム名を決定してください（全角８文字、半角１６文字まで）。"));
    tk::printAt(expected, palette::white, 14, 50, 60, QStringLiteral("ＹＯＵ"));
    d.paintOk(expected, {310, 60}, false);
    tk::printAt(expected, palette::white, 14, 50, 100, QStringLiteral("ＣＰ１   ") + f.teamname[1]);
    tk::printAt(expected, palette::white, 14, 50, 140, QStringLiteral("ＣＰ２   ") + f.teamname[2]);
    tk::printAt(expected, palette::white, 14, 50, 180, QStringLiteral("ＣＰ３   ") + f.teamname[3]);
    EXPECT_EQ(imageOf(f.form.surface()), imageOf(expected));
    // What the player sees: the box over the window's drawing at its new place.
    const QImage seen = d.screen();
    EXPECT_NE(Driver::at(seen, 120, 75), palette::green);
    EXPECT_EQ(Driver::at(seen, 300, 75), palette::green);
}

TEST(Naming, TheComputerTeamsGetThreeDifferentNamesAndEveryNameForEveryTeam)
{
    std::set<int> seen[4];
    // How far down the list each name lies from the one before it: a name already taken is rolled
    // again, so every step 1..20 is as likely.
    int steps[4][21] = {};
    game::State f;
    tk::Random random(11);
    const int runs = 4000;
    for (int run = 0; run < runs; ++run) {
        game::rollTeamNames(f, random);
        int drawn[4] = {};
        for (int t = 1; t <= 3; ++t) {
            drawn[t] = listIndex(f.teamname[t]);
            ASSERT_GE(drawn[t], 0) << run;
            seen[t].insert(drawn[t]);
        }
        ASSERT_NE(drawn[1], drawn[2]) << run;
        ASSERT_NE(drawn[1], drawn[3]) << run;
        ASSERT_NE(drawn[2], drawn[3]) << run;
        EXPECT_EQ(f.idx, drawn[3]) << "the last roll stays in the scratch variable";
        ++steps[2][(drawn[2] - drawn[1] + 21) % 21];
        ++steps[3][(drawn[3] - drawn[2] + 21) % 21];
    }
    for (int t = 1; t <= 3; ++t)
        EXPECT_EQ(seen[t].size(), 21u) << "team " << t;
    for (int t = 2; t <= 3; ++t)  // seeded: p = 1e-4
        EXPECT_TRUE(stats::uniform(std::vector<int>(steps[t] + 1, steps[t] + 21), 1e-4)) << "team " << t;
}

TEST(Naming, TheNameCheckRefusesBlanksAndDuplicatesAndTakesAnythingElseAsTyped)
{
    // A run in which a computer team is called 鬼99番隊, whose digits can be typed in the other width,
    // and for each team's place a run in which that team's name has letters, which can be typed in
    // the other case.
    struct Run {
        uint64_t seed = 0;
        std::array<QString, 4> names;
    };
    Run digits, lettered[4];
    const auto found = [&] { return digits.seed && lettered[1].seed && lettered[2].seed && lettered[3].seed; };
    for (uint64_t seed = 1; !found(); ++seed) {
        ASSERT_LT(seed, 400u);
        Driver d(seed);
        toTeamName(d);
        const std::array<QString, 4>& drawn = d.f().teamname;
        if (!digits.seed && (listIndex(drawn[1]) == 7 || listIndex(drawn[2]) == 7 || listIndex(drawn[3]) == 7))
            digits = {seed, drawn};
        for (int t = 1; t <= 3; ++t)
            if (!lettered[t].seed && (listIndex(drawn[t]) == 17 || listIndex(drawn[t]) == 20))
                lettered[t] = {seed, drawn};
    }
    const std::array<QString, 4>& names = digits.names;
    QString undrawn;
    for (int k = 0; undrawn.isEmpty(); ++k)
        if (names[1] != QString::fromUtf16(teamlist[k]) && names[2] != QString::fromUtf16(teamlist[k]) &&
            names[3] != QString::fromUtf16(teamlist[k]))
            undrawn = QString::fromUtf16(teamlist[k]);

    struct Case {
        QString name;
        QString refusal;  // empty: accepted
        const Run* run = nullptr;  // none: the run with 鬼99番隊
    };
    const Case cases[] = {
        {QString(), blankMessage},
        {QStringLiteral("  "), blankMessage},
        {QStringLiteral("   "), blankMessage},
        {QStringLiteral("    "), blankMessage},
        {names[1], duplicateMessage},
        {names[2], duplicateMessage},
        {names[3], duplicateMessage},
        {QStringLiteral(" "), {}},
        {QStringLiteral("     "), {}},
        {QStringLiteral("　"), {}},
        {QStringLiteral("　　"), {}},
        {QStringLiteral("  ライオンズ "), {}},
        {QStringLiteral("鬼9９番隊"), {}},
        {QStringLiteral("鬼99番隊 "), {}},
        {undrawn, {}},
        {lettered[1].names[1].toLower(), {}, &lettered[1]},
        {lettered[2].names[2].toLower(), {}, &lettered[2]},
        {lettered[3].names[3].toLower(), {}, &lettered[3]},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string what = QStringLiteral("\"%1\"").arg(c.name).toStdString();
        const Run& run = c.run ? *c.run : digits;
        Driver d(run.seed);
        Form1& f = d.f();
        toTeamName(d);
        for (int t = 1; t <= 3; ++t)
            ASSERT_EQ(f.teamname[t], run.names[t]) << "the same run every time";
        typeInto(widgetOf(f.Text1), c.name);
        ASSERT_EQ(f.Text1.text(), c.name);

        // While the box is open the window takes no mouse input: the probe's click is counted and
        // goes no further, so a fault cannot open a second box.
        int presses = 0, releases = 0, probed = 0;
        bool probing = false;
        const auto press = f.form.onPress;
        const auto release = f.form.onRelease;
        f.form.onPress = [&](double x, double y) {
            if (probing)
                return void(++probed);
            ++presses;
            press(x, y);
        };
        f.form.onRelease = [&](double x, double y) {
            if (probing)
                return void(++probed);
            ++releases;
            release(x, y);
        };
        bool upBehindTheBox = false;
        MessageWatch watch([&] {
            upBehindTheBox = d.showsOk({310, 60}, false);
            probing = true;
            d.click(320, 75);
            probing = false;
        });
        // On the OK and far from it in turn: either release checks the name.
        if (n++ % 2 == 0)
            d.click(320, 75);
        else
            d.click(700, 500);
        EXPECT_EQ(presses, 1) << what;
        EXPECT_EQ(releases, 1) << what;
        EXPECT_EQ(probed, 0) << what;
        EXPECT_EQ(f.teamname[0], c.name) << what;

        if (!c.refusal.isEmpty()) {
            ASSERT_EQ(watch.seen.size(), 1u) << what;
            EXPECT_EQ(watch.seen[0].text, c.refusal) << what;
            EXPECT_EQ(watch.seen[0].caption, QStringLiteral("Quillaby")) << what;
            EXPECT_EQ(watch.seen[0].buttons, 1) << what;
            EXPECT_EQ(f.phase, Phase::TeamName) << what;
            EXPECT_TRUE(f.Text1.text().isEmpty()) << what;
            EXPECT_TRUE(f.Text1.visible()) << what;
            EXPECT_TRUE(f.Text1.hasFocus()) << what;
            EXPECT_TRUE(d.showsOk({310, 60}, false)) << what;
            EXPECT_TRUE(upBehindTheBox) << what << ": the OK is taken back before the message shows";
        } else {
            EXPECT_TRUE(watch.seen.empty()) << what;
            EXPECT_EQ(f.phase, Phase::MatchFormat) << what;
            EXPECT_FALSE(f.Text1.visible()) << what;
            // The user's line over the ＹＯＵ, and the OK erased.
            tk::Surface line(792, 40, palette::green);
            tk::printAt(line, palette::white, 14, 50, 5, QStringLiteral("ＹＯＵ   ") + c.name);
            tk::Surface shown(792, 40, palette::green);
            tk::bitblt(shown, 0, 0, 792, 40, f.form.surface(), 0, 55, tk::Rop::Copy);
            EXPECT_EQ(imageOf(shown), imageOf(line)) << what;
        }
    }
}

TEST(Naming, ANameRefusedTwiceIsCheckedAfreshEachTime)
{
    Driver d(3);
    Form1& f = d.f();
    toTeamName(d);
    MessageWatch watch;
    d.click(700, 500);
    typeInto(widgetOf(f.Text1), f.teamname[2]);
    d.click(700, 500);
    typeInto(widgetOf(f.Text1), QStringLiteral("ファイターズ"));
    d.click(700, 500);
    ASSERT_EQ(watch.seen.size(), 2u);
    EXPECT_EQ(watch.seen[0].text, blankMessage);
    EXPECT_EQ(watch.seen[1].text, duplicateMessage);
    EXPECT_EQ(f.phase, Phase::MatchFormat);
    EXPECT_EQ(f.teamname[0], QStringLiteral("ファイターズ"));
}

TEST(Naming, OnlyAReleaseOnTheWindowChecksTheName)
{
    Driver d;
    Form1& f = d.f();
    toTeamName(d);
    MessageWatch watch;
    // A blank name: any check would refuse it with a message.
    QTest::keyClick(widgetOf(f.Text1), Qt::Key_Return);
    QTest::keyClick(widgetOf(f.Text1), Qt::Key_Enter);
    d.pressOn(f.Text1, 10, 10);
    d.release(700, 500);
    QTest::qWait(30);
    EXPECT_TRUE(watch.seen.empty());
    EXPECT_EQ(f.phase, Phase::TeamName);
}

TEST(Naming, TheNameBoxTakesSixteenHalfWidthUnits)
{
    Driver d;
    Form1& f = d.f();
    toTeamName(d);
    typeInto(widgetOf(f.Text1), QStringLiteral("abcdefghijklmnopq"));
    EXPECT_EQ(f.Text1.text(), QStringLiteral("abcdefghijklmnop"));
}

// The keyboard serves the name box alone, and only from the moment the naming screen gives it
// the focus until the name is accepted. Every kind of key a player might press on the way.
TEST(Naming, KeysReachTheNameBoxOnlyWhileTheNamingScreenAsksForThem)
{
    Driver d;
    Form1& f = d.f();
    QApplication::clipboard()->setText(QStringLiteral("Pa"));
    const auto pressEveryKind = [&] {
        d.keys(QStringLiteral("xyz"));
        d.commit(QStringLiteral("漢字"));
        d.key(Qt::Key_V, Qt::ControlModifier);
        d.key(Qt::Key_Tab);
        d.keys(QStringLiteral("q"));
    };
    pressEveryKind();  // the lottery
    d.jumpTo(Phase::UserPick);
    ASSERT_EQ(f.phase, Phase::UserPick);
    pressEveryKind();  // the board
    d.move(game::poolcellOnWindow(1).x + 10, game::poolcellOnWindow(1).y + 10);
    ASSERT_TRUE(f.Picture3.visible());
    pressEveryKind();  // the board with the pop-up
    d.playDraft();
    ASSERT_EQ(f.phase, Phase::DraftDone);
    pressEveryKind();
    d.click(700, 520);
    ASSERT_EQ(f.phase, Phase::TeamName);
    EXPECT_EQ(f.Text1.text(), QString()) << "no key pressed before the naming screen is in the box";
    EXPECT_TRUE(f.Text1.hasFocus());

    // Typed, committed and pasted text lands; Tab leaves the box where it is.
    d.keys(QStringLiteral("Ti"));
    d.commit(QStringLiteral("ガー"));
    d.key(Qt::Key_V, Qt::ControlModifier);
    d.key(Qt::Key_Tab);
    d.keys(QStringLiteral("s"));
    EXPECT_EQ(f.Text1.text(), QStringLiteral("TiガーPas"));
    {
        MessageWatch watch;
        d.click(700, 520);
        EXPECT_TRUE(watch.seen.empty());
    }
    ASSERT_EQ(f.phase, Phase::MatchFormat);
    EXPECT_EQ(f.teamname[0], QStringLiteral("TiガーPas"));

    // After the name is taken, keys change nothing on any screen that follows.
    const auto keysChangeNothing = [&](const char* where) {
        const QImage before = d.screen();
        pressEveryKind();
        EXPECT_EQ(d.screen(), before) << where;
        EXPECT_EQ(f.Text1.text(), QStringLiteral("TiガーPas")) << where;
        EXPECT_FALSE(f.Text1.hasFocus()) << where;
    };
    keysChangeNothing("the match format");
    d.click(80, 362);
    d.click(400, 460);
    ASSERT_EQ(f.phase, Phase::LeagueTable);
    keysChangeNothing("the league table");
    d.click(400, 460);
    ASSERT_EQ(f.phase, Phase::BattingOrder);
    keysChangeNothing("the line-up");
    EXPECT_EQ(f.teamname[0], QStringLiteral("TiガーPas"));
}

// Counts the hide events that come from the window system, not from the game.
class SpontaneousHides : public QObject {
public:
    explicit SpontaneousHides(QObject* on) { on->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        count += e->type() == QEvent::Hide && e->spontaneous();
        return false;
    }
};

// The window minimised and restored, or left for another window and back, while the name is being
// typed: the box still has the keyboard and what was typed stays.
TEST(Naming, TheNameBoxKeepsTheKeyboardThroughAMinimiseAndAnotherWindow)
{
    Driver d;
    Form1& f = d.f();
    toTeamName(d);
    QWidget* window = widgetOf(f.form);
    d.keys(QStringLiteral("ab"));

    SpontaneousHides hides(widgetOf(f.Text1));
    window->setWindowState(Qt::WindowMinimized);
    ASSERT_EQ(hides.count, 1) << "a minimise hides the children, as the window manager's does";
    window->setWindowState(Qt::WindowNoState);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    d.keys(QStringLiteral("cd"));
    EXPECT_EQ(f.Text1.text(), QStringLiteral("abcd"));

    {
        QWidget other;
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        EXPECT_FALSE(f.Text1.hasFocus());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    d.keys(QStringLiteral("ef"));
    EXPECT_EQ(f.Text1.text(), QStringLiteral("abcdef"));
    EXPECT_TRUE(f.Text1.hasFocus());

    // Once the name is taken the box is hidden by the game, and gives the keyboard up for good.
    d.click(700, 520);
    ASSERT_EQ(f.phase, Phase::MatchFormat);
    EXPECT_EQ(f.teamname[0], QStringLiteral("abcdef"));
    window->setWindowState(Qt::WindowMinimized);
    window->setWindowState(Qt::WindowNoState);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    d.keys(QStringLiteral("gh"));
    EXPECT_EQ(f.Text1.text(), QStringLiteral("abcdef"));
    EXPECT_FALSE(f.Text1.hasFocus());
}

// A pasted text of several lines gives the team one name on one line: the name that every screen
// after shows.
TEST(Naming, APasteOfSeveralLinesNamesTheTeamByItsFirstLine)
{
    Driver d;
    Form1& f = d.f();
    toTeamName(d);
    QApplication::clipboard()->setText(QStringLiteral("AB\nCD\tEF"));
    d.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.Text1.text(), QStringLiteral("AB"));
    d.click(700, 520);
    ASSERT_EQ(f.phase, Phase::MatchFormat);
    EXPECT_EQ(f.teamname[0], QStringLiteral("AB"));
}

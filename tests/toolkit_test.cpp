// The drawing layer, the text box limit, the random numbers and the routing of mouse events.
#include "support/driver.h"
#include "support/stats.h"
#include "toolkit/controls.h"
#include "toolkit/font_p.h"
#include "toolkit/surface.h"
#include "toolkit/system.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using tk::Colour;
using tk::Rop;
using tk::Surface;

namespace {

// Starts from base at (0,0) and XORs in a multiple of 0x010203, so the three colour bytes change
// at different rates and a shifted or swapped copy shows. With base 0x123456, pixel (1,0) is
// 0x123456 ^ 0x254A6F = 0x377E39. The product is a signed int: the largest fixture used here, 120
// by 80, reaches 12382 * 0x010203, which still fits.
Surface fixture(int w, int h, Colour base)
{
    Surface s(w, h, base);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.setPixel(x, y, base ^ static_cast<Colour>((x * 37 + y * 101) * 0x010203));
    return s;
}

}  // namespace

TEST(Bitblt, OperationsAreExactPerPixel)
{
    const Surface src = fixture(4, 3, 0x123456);
    for (const Rop op : {Rop::Copy, Rop::Erase, Rop::Invert}) {
        Surface dst = fixture(4, 3, 0xA5C3E1);
        // The old destination has to be kept, because Erase and Invert depend on it and the blit
        // overwrites it.
        const Surface before = dst;
        tk::bitblt(dst, 0, 0, 4, 3, src, 0, 0, op);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                const Colour s = src.pixel(x, y), d = before.pixel(x, y);
                // Erase keeps the source bits that are clear in the destination, and the mask
                // drops the bits that ~d sets above the 24 colour bits. At (0,0), with s 0x123456
                // and d 0xA5C3E1, Erase gives 0x123416 and Invert 0xB7F7B7.
                const Colour want = op == Rop::Copy ? s : op == Rop::Erase ? (s & ~d & 0xFFFFFF) : (s ^ d);
                ASSERT_EQ(dst.pixel(x, y), want) << static_cast<int>(op) << " at " << x << "," << y;
            }
    }
}

TEST(Bitblt, ClipsAtBothImages)
{
    struct Case {
        int x, y, w, h, sx, sy;
    };
    // Each rectangle is x, y, w, h in the 6 by 5 destination, then the source corner sx, sy in the
    // 5 by 4 source.
    const Case cases[] = {
        {-2, -1, 5, 5, 0, 0},   // off the destination's top left
        {4, 3, 5, 5, 0, 0},     // off its bottom right
        {0, 0, 6, 6, -3, -2},   // reads before the source
        {1, 1, 9, 9, 2, 1},     // reads past the source
        {10, 10, 3, 3, 0, 0},   // wholly outside
    };
    const Surface src = fixture(5, 4, 0x0F0F0F);
    for (const Case& c : cases) {
        Surface dst(6, 5, 0x777777);
        tk::bitblt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, Rop::Copy);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) {
                // Works backwards from a destination pixel to the source pixel it should hold. For
                // the first case, (0,0) lies at i = 2, j = 1 of the rectangle and so takes source
                // (2,1): clipping must move the source corner along, not restart it at 0,0.
                const int i = x - c.x, j = y - c.y, sx = c.sx + i, sy = c.sy + j;
                // A pixel is copied only if it lies both in the requested rectangle and over the
                // source; the loops supply the destination's own bounds. In the third case (0,0)
                // would read source (-3,-2) and stays grey, while (3,2) takes source (0,0).
                const bool copied = i >= 0 && i < c.w && j >= 0 && j < c.h && sx >= 0 && sx < 5 && sy >= 0 && sy < 4;
                ASSERT_EQ(dst.pixel(x, y), copied ? src.pixel(sx, sy) : 0x777777u) << x << "," << y;
            }
    }
}

TEST(Surface, BoxIncludesBothCornersInEitherOrder)
{
    for (const bool swapped : {false, true}) {
        Surface s(10, 10, 0);
        if (swapped)
            s.box(6, 5, 2, 3, 0xFF);
        else
            s.box(2, 3, 6, 5, 0xFF);
        int inside = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const bool in = x >= 2 && x <= 6 && y >= 3 && y <= 5;
                inside += in;
                ASSERT_EQ(s.pixel(x, y), in ? 0xFFu : 0u) << x << "," << y;
            }
        // Columns 2 to 6 and rows 3 to 5, corners included, make 5 * 3 = 15; an exclusive far
        // corner would give 4 * 2 = 8.
        EXPECT_EQ(inside, 15);
    }
}

TEST(Surface, PrintPaintsGlyphsOnlyFromTheTopLeftAndOverprintsUnchanged)
{
    Surface s(200, 60, 0x008000);
    s.setForeColor(0xFFFFFF);
    s.setFontSize(18);
    s.setPos(10, 20);
    s.print(QStringLiteral("日本"));
    // Sorts pixels into pure fore colour and anything that is neither fore nor background.
    // Smoothed glyph edges would land in the second count, which has to stay 0.
    int ink = 0, other = 0;
    // Starts at the surface's height, so a print that leaves no ink also fails the upper bound of
    // 24 below.
    int top = 60;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            const Colour c = s.pixel(x, y);
            ink += c == 0xFFFFFF;
            other += c != 0xFFFFFF && c != 0x008000;
            if (c == 0xFFFFFF)
                top = std::min(top, y);
        }
    EXPECT_GT(ink, 50);
    EXPECT_EQ(other, 0) << "glyphs only, in the fore colour, no box and no blend";
    EXPECT_GE(top, 20);
    EXPECT_LE(top, 24);
    const Surface once = s;
    // The position is set again so that the second print covers the first exactly, whatever
    // printing does to the current position. Blended edges would grow darker or lighter on the
    // second pass and make the images differ.
    s.setPos(10, 20);
    s.print(QStringLiteral("日本"));
    EXPECT_EQ(imageOf(s), imageOf(once));
}

TEST(Font, PointsAreTakenAt96Dpi)
{
    // At 96 dpi a point is 96/72 = 4/3 pixel: 9.75 gives 13 and 14.25 gives 19. The 8 point case
    // is the one that needs rounding, from 10.67 up to 11.
    const std::pair<double, int> cases[] = {{9.75, 13}, {12, 16}, {14.25, 19}, {18, 24}, {48, 64}, {60, 80}, {8, 11}};
    for (const auto& [pt, px] : cases) {
        EXPECT_EQ(tk::pixelsForPoints(pt), px) << pt;
        EXPECT_EQ(tk::gothic(pt).pixelSize(), px) << pt;
    }
}

TEST(HalfWidthUnits, CountsPerCodePoint)
{
    // The half-width forms of kana and punctuation count 1, as ASCII and the tab do; the other
    // characters tried here count 2, even a combining accent or an invisible mark. So "e" plus
    // U+0301 is 1 + 2 = 3, and "café" is 3 + 2 = 5. The character outside the basic plane is two
    // UTF-16 units but one code point, hence 2 and not 4.
    const std::pair<const char16_t*, int> cases[] = {
        {u"", 0},   {u"abc 1", 5},      {u"ｱｲｳ", 3},        {u"あ", 2},   {u"Ａ", 2},
        {u"𠮷", 2}, {u"e\u0301", 3},    {u"\u200F", 2},     {u"\t", 1},   {u"ﾟ", 1},
        {u"café", 5}, {u"｡｢｣､･", 5},
    };
    for (const auto& [text, units] : cases)
        EXPECT_EQ(tk::halfWidthUnits(QString::fromUtf16(text)), units) << QString::fromUtf16(text).toStdString();
}

TEST(Random, NumbersAfterAReseedInATightLoopStayUniformAndIndependent)
{
    // The real clock barely moves between these numbers; the fixed one never does.
    for (const bool fixedClock : {false, true}) {
        // The fixed clock draws the same numbers every run: p = 1e-4 for each check. On the real
        // clock p = 1e-11 for each of the eight checks: a sound generator fails the run less than
        // once in 1e9, with room for the chi-square law's error this far out.
        const double p = fixedClock ? 1e-4 : 1e-11;
        for (const int n : {4, 6, 44, 21}) {
            tk::Random random = fixedClock ? tk::Random(7) : tk::Random();
            // Sets the sample size by the pair table, which has n * n cells. For n = 4 there are
            // 200 * 16 = 3200 draws, so each value expects 800; pairs are taken from every second
            // draw, so each pair expects 100. Both stay above the few dozen per cell that the
            // chi-square law needs.
            const int perCell = 200;
            std::vector<int> counts(n, 0);
            std::vector<int> pairs(n * n, 0);
            int previous = -1;
            for (int i = 0; i < perCell * n * n; ++i) {
                // Reseeding before every draw is the case under test: a seed taken from the clock
                // alone would repeat itself within one tick and pile the draws onto a few cells.
                random.reseed();
                // Brings both calls to the range 0 to n - 1: oneTo starts at 1, below at 0. The
                // two assertions that follow must come before the tallies, since v is used as an
                // index.
                const int v = n == 21 ? random.below(21) : random.oneTo(n) - 1;
                ASSERT_GE(v, 0);
                ASSERT_LT(v, n);
                ++counts[v];
                // Counts draws 0 and 1, 2 and 3, and so on, as separate pairs. Overlapping pairs
                // would share draws, and the cells would no longer follow the plain chi-square
                // law.
                if (previous >= 0 && i % 2 == 1)
                    ++pairs[previous * n + v];
                previous = v;
            }
            EXPECT_TRUE(stats::uniform(counts, p)) << "n " << n;
            EXPECT_TRUE(stats::uniform(pairs, p)) << "pairs, n " << n;
        }
    }
}

// Both generators are reseeded in step, so with a fixed seed a reseed may depend on the seed and
// the calls made so far, but not on the time.
TEST(Random, FixedSeedRepeats)
{
    tk::Random a(42), b(42);
    for (int i = 0; i < 100; ++i) {
        a.reseed();
        b.reseed();
        ASSERT_EQ(a.oneTo(44), b.oneTo(44));
    }
}

// ---- Routing through a real top-level window

namespace {

// A window with one control of each kind, whose handlers write to a log in the order they run. The
// handlers hold the Scene's address, so a Scene must stay where it was built. The window is
// declared first because the controls are constructed on it, and members are destroyed in reverse
// order.
struct Scene {
    tk::Window window{300, 200, 0x008000};
    tk::Picture picture{window, 10, 10, 60, 60, 0xFFFFFF};
    tk::Label silent{window, 100, 10, 50, 20};      // no handlers
    tk::Label under{window, 40, 40, 60, 20};        // overlaps the picture
    tk::TextBox text{window, 100, 100, 100, 28, 14.25, 16};
    std::vector<std::string> log;

    Scene()
    {
        // Builds a handler that logs who, what and the coordinates it was given, cut to whole
        // pixels. It keeps the two char pointers rather than copies of the text, so they must be
        // string literals.
        auto record = [this](const char* who, const char* what) {
            return [this, who, what](double x, double y) {
                log.push_back(std::string(who) + " " + what + " " + std::to_string(static_cast<int>(x)) + "," +
                              std::to_string(static_cast<int>(y)));
            };
        };
        window.onPress = record("window", "press");
        window.onMove = record("window", "move");
        window.onRelease = record("window", "release");
        picture.onPress = record("picture", "press");
        picture.onMove = record("picture", "move");
        picture.onRelease = record("picture", "release");
        picture.onClick = [this] { log.push_back("picture click"); };
        under.onPress = record("under", "press");
        silent.setCaption(QStringLiteral("x"));
        window.show();
        (void)QTest::qWaitForWindowExposed(handle());
    }
    // The native window exists once the widget has been shown, so this is for use after the
    // constructor's show(). Events sent here pass through Qt's window-level delivery, so the
    // choice of control is tested too, which sending them straight to a widget would skip.
    QWindow* handle() { return widgetOf(window)->windowHandle(); }
    // Qt Test moves the pointer to a press before pressing, as a real mouse does.
    std::vector<std::string> withoutMoves() const
    {
        std::vector<std::string> out;
        for (const auto& e : log)
            if (e.find(" move ") == std::string::npos)
                out.push_back(e);
        return out;
    }
};

}  // namespace

TEST(Routing, TheReleaseGoesToTheControlThatTookThePressEvenOutsideTheWindow)
{
    Scene s;
    QTest::mousePress(s.handle(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(s.handle(), QPoint(250, 150));
    QTest::mouseRelease(s.handle(), Qt::LeftButton, {}, QPoint(-40, 400));
    // Coordinates stay relative to the picture at (10,10), even beyond its edges: (250,150)
    // becomes 240,140 and the release at (-40,400) becomes -50,390. No click is logged, as the
    // release is not on the picture.
    const std::vector<std::string> want = {"picture move 10,10", "picture press 10,10", "picture move 240,140",
                                           "picture move -50,390", "picture release -50,390"};
    EXPECT_EQ(s.log, want);
}

TEST(Routing, AClickIsAPressAndAReleaseOnTheSameControl)
{
    const std::pair<Qt::MouseButton, Qt::KeyboardModifiers> inputs[] = {
        {Qt::LeftButton, {}}, {Qt::RightButton, Qt::ShiftModifier}, {Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier}};
    for (const auto& [button, mods] : inputs) {
        // A fresh scene for each input starts with an empty log. The expected lines are the same
        // for each button and modifier, with the click after the release.
        Scene s;
        QTest::mousePress(s.handle(), button, mods, QPoint(15, 15));
        QTest::mouseRelease(s.handle(), button, mods, QPoint(16, 17));
        const std::vector<std::string> want = {"picture press 5,5", "picture release 6,7", "picture click"};
        EXPECT_EQ(s.withoutMoves(), want) << button;
    }
}

TEST(Routing, ADoubleClickIsTwoPressesAndTwoClicks)
{
    // Qt hands a widget the second press of a double click as a double-click event, not a press;
    // it has to count as a full press for the second click to follow.
    Scene s;
    QTest::mouseDClick(s.handle(), Qt::LeftButton, {}, QPoint(20, 20));
    const std::vector<std::string> want = {"picture press 10,10", "picture release 10,10", "picture click",
                                           "picture press 10,10", "picture release 10,10", "picture click"};
    EXPECT_EQ(s.withoutMoves(), want);
}

TEST(Routing, EventsOnAControlWithoutHandlersAreDropped)
{
    Scene s;
    QTest::mouseMove(s.handle(), QPoint(110, 15));
    QTest::mousePress(s.handle(), Qt::LeftButton, {}, QPoint(110, 15));
    QTest::mouseRelease(s.handle(), Qt::LeftButton, {}, QPoint(110, 15));
    QTest::mousePress(s.handle(), Qt::LeftButton, {}, QPoint(120, 110));  // the text box
    QTest::mouseRelease(s.handle(), Qt::LeftButton, {}, QPoint(120, 110));
    // The window has handlers of its own, and Qt passes an ignored mouse event on to the parent,
    // so an empty log shows that nothing fell through. The message is evaluated only on failure,
    // so front() is not called on an empty log.
    EXPECT_TRUE(s.log.empty()) << s.log.front();
}

TEST(Routing, ThePressOnTheBareWindowGoesToTheWindow)
{
    Scene s;
    QTest::mousePress(s.handle(), Qt::RightButton, {}, QPoint(200, 20));
    // The release is over the picture but belongs to the window, which took the press, so it is
    // logged in window coordinates.
    QTest::mouseRelease(s.handle(), Qt::RightButton, {}, QPoint(20, 20));
    const std::vector<std::string> want = {"window press 200,20", "window release 20,20"};
    EXPECT_EQ(s.withoutMoves(), want);
}

// The label is created after the picture, and Qt stacks later siblings on top. Creation order
// alone would therefore give the press at (50,50) to the label.
TEST(Routing, LabelsLieBeneathPictureBoxes)
{
    Scene s;
    QTest::mousePress(s.handle(), Qt::LeftButton, {}, QPoint(50, 50));  // picture and label overlap here
    QTest::mouseRelease(s.handle(), Qt::LeftButton, {}, QPoint(50, 50));
    ASSERT_FALSE(s.withoutMoves().empty());
    EXPECT_EQ(s.withoutMoves().front(), "picture press 40,40");
    QTest::mousePress(s.handle(), Qt::LeftButton, {}, QPoint(90, 50));  // the label alone
    EXPECT_EQ(s.log.back(), "under press 50,10");
}

// ---- The text box's limit of 16 half-width units

namespace {

// A shown window with a focused text box, limited to 16 units by the last constructor argument.
// Focus is set after the window is exposed, so that keys and pastes reach a box in its working
// state.
struct Box {
    tk::Window window{300, 100, 0x008000};
    tk::TextBox text{window, 10, 10, 169, 28, 14.25, 16};
    Box()
    {
        window.show();
        (void)QTest::qWaitForWindowExposed(widgetOf(window)->windowHandle());
        text.setFocus();
    }
    QWidget* edit() { return widgetOf(text); }
};

}  // namespace

TEST(TextBox, TypingStopsAtSixteenHalfWidthUnits)
{
    struct Case {
        const char16_t* typed;
        const char16_t* kept;
    };
    // A full-width character needs two free units or is refused whole. Seven kana fill 14 units:
    // "ab" or 𠮷 still fits, but after "a" only one unit is left and 𠮷 is dropped.
    const Case cases[] = {
        {u"abcdefghijklmnop", u"abcdefghijklmnop"},
        {u"abcdefghijklmnopq", u"abcdefghijklmnop"},
        {u"あいうえおかきく", u"あいうえおかきく"},
        {u"あいうえおかきくけ", u"あいうえおかきく"},
        {u"あいうえおかきab", u"あいうえおかきab"},
        {u"あいうえおかきabc", u"あいうえおかきab"},
        {u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁ", u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀ"},
        {u"あいうえおかき𠮷", u"あいうえおかき𠮷"},
        {u"あいうえおかきa𠮷", u"あいうえおかきa"},
    };
    for (const Case& c : cases) {
        Box b;
        typeInto(b.edit(), QString::fromUtf16(c.typed));
        EXPECT_EQ(b.text.text(), QString::fromUtf16(c.kept)) << QString::fromUtf16(c.typed).toStdString();
    }
}

TEST(TextBox, APasteOrAnInputMethodCommitKeepsThePartThatFits)
{
    {
        Box b;
        QTest::keyClicks(b.edit(), QStringLiteral("abcd"));
        QTest::keyClick(b.edit(), Qt::Key_Left);
        QTest::keyClick(b.edit(), Qt::Key_Left);
        // The box holds 4 units, so 12 of the 10000 Z go in at the cursor between b and c. The
        // text after the cursor counts towards the limit and must not be pushed out.
        QApplication::clipboard()->setText(QString(10000, QChar(u'Z')));
        QTest::keyClick(b.edit(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(b.text.text(), QStringLiteral("abZZZZZZZZZZZZcd"));
    }
    {
        Box b;
        QTest::keyClicks(b.edit(), QStringLiteral("ab"));
        QInputMethodEvent commit;
        // "ab" leaves 14 units, room for seven of the ten full-width characters.
        commit.setCommitString(QStringLiteral("日本語のチーム名です"));
        QCoreApplication::sendEvent(b.edit(), &commit);
        EXPECT_EQ(b.text.text(), QStringLiteral("ab日本語のチーム"));
    }
    {
        Box b;
        typeInto(b.edit(), QStringLiteral("あいうえおかき"));
        // Two units are free: x takes one and 𠮷 needs two, so the insertion ends there, although y
        // alone would fit.
        QApplication::clipboard()->setText(QStringLiteral("x𠮷y"));
        QTest::keyClick(b.edit(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(b.text.text(), QStringLiteral("あいうえおかきx")) << "a surrogate pair is never split, nor is what follows it taken";
    }
}

// A text of several lines keeps its first line, without control characters, and only then is the
// limit applied; however the text arrives.
TEST(TextBox, TakesTheFirstLineOfAnInsertedTextWithoutControlCharacters)
{
    enum How { Paste, Commit, Drop, Key };
    struct Case {
        const char* what;
        const char16_t* before;
        int cursor;  // where the insertion goes, in UTF-16 units of `before`
        How how;
        const char16_t* inserted;
        const char16_t* kept;
    };
    // Line breaks cut the text and other control characters are taken out: "A\tB" gives AB, while
    // a leading break leaves an empty first line and so inserts nothing. In "at the limit" the
    // first line XYZ meets two free units and gives XY. Inserting b into "ab" gives "abb", where
    // the result alone does not tell which b is new.
    const Case cases[] = {
        {"several lines", u"", 0, Paste, u"AB\nCD\tEF", u"AB"},
        {"a tab inside", u"", 0, Paste, u"A\tB", u"AB"},
        {"a line break first", u"xy", 2, Paste, u"\nAB", u"xy"},
        {"CR LF", u"", 0, Paste, u"AB\r\nCD", u"AB"},
        {"a lone CR", u"", 0, Paste, u"AB\rCD", u"AB"},
        {"Unicode line separators", u"", 0, Paste, u"A\u2028B\u2029C\u0085D", u"A"},
        {"only control characters", u"ab", 1, Paste, u"\t\x01\x1b\x7f\u0080\u009f", u"ab"},
        {"DEL and C1 inside", u"", 0, Paste, u"A\u007fB\u0080C\u009fD", u"ABCD"},
        {"at the limit", u"abcdefghijklmn", 14, Paste, u"XYZ\nQ", u"abcdefghijklmnXY"},
        {"at the limit, full width", u"あいうえおかき", 7, Paste, u"ab\ncd", u"あいうえおかきab"},
        {"into the middle, repeating what follows", u"ab", 1, Paste, u"b\nb", u"abb"},
        {"an input method's commit", u"Ti", 2, Commit, u"ガ\nー", u"Tiガ"},
        {"a drop", u"", 0, Drop, u"Drop\tped\nline", u"Dropped"},
        {"a key with a control character", u"a", 1, Key, u"\t", u"a"},
    };
    for (const Case& c : cases) {
        Box b;
        auto* edit = static_cast<QLineEdit*>(b.edit());
        // The order matters: setText on a line edit moves the cursor to the end, so the cursor is
        // placed afterwards.
        b.text.setText(QString::fromUtf16(c.before));
        edit->setCursorPosition(c.cursor);
        const QString inserted = QString::fromUtf16(c.inserted);
        switch (c.how) {
        case Paste:
            QApplication::clipboard()->setText(inserted);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            break;
        case Commit: {
            QInputMethodEvent commit;
            commit.setCommitString(inserted);
            QCoreApplication::sendEvent(edit, &commit);
            break;
        }
        case Drop: {
            // The events only point to this data, so it has to outlive both of them.
            QMimeData data;
            data.setText(inserted);
            // A drop on a widget is preceded by a drag entering it, so the same sequence is sent
            // here.
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(edit, &enter);
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(edit, &drop);
            break;
        }
        case Key:
            typeInto(edit, inserted);
            break;
        }
        EXPECT_EQ(b.text.text(), QString::fromUtf16(c.kept)) << c.what;
    }
}

// ---- What a refresh shows

TEST(Refresh, TheScreenShowsEveryPixelACopyChangedAndNoStaleOne)
{
    tk::Window window{200, 120, 0x008000};
    tk::Picture picture{window, 10, 10, 120, 80, 0xFFFFFF};
    window.show();
    (void)QTest::qWaitForWindowExposed(widgetOf(window)->windowHandle());
    // The pattern changes from pixel to pixel, so a stale or shifted patch on the screen cannot
    // pass for the right one, as it could on a plain fill.
    Surface saved = fixture(120, 80, 0x336699);
    tk::bitblt(picture.surface(), 0, 0, 120, 80, saved, 0, 0, Rop::Copy);
    picture.refresh();
    // A lift drawn over the picture, then the saved picture copied back over all of it: only the
    // lifted pixels change, and the screen must show them restored.
    Surface lift(20, 20, 0xFF00FF);
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{90, 50}, std::pair{40, 30}}) {
        tk::bitblt(picture.surface(), x, y, 20, 20, lift, 0, 0, Rop::Copy);
        picture.refresh();
        tk::bitblt(picture.surface(), 0, 0, 120, 80, saved, 0, 0, Rop::Copy);
        // Puts the lift at a second place before the one refresh, which then has to show a
        // restored area and a new one together. For (5,5) the new corner is (114,74), where only 6
        // by 6 pixels of the lift fit on the picture.
        tk::bitblt(picture.surface(), 119 - x, 79 - y, 20, 20, lift, 0, 0, Rop::Copy);
        picture.refresh();
        // Reads what is really on the screen; rendering the widget afresh would paint it anew and
        // hide a missed update. The comparison takes one image pixel per window unit, with the
        // picture at offset 10,10.
        const QImage shown = widgetOf(window)->screen()->grabWindow(widgetOf(window)->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        for (int j = 0; j < 80; ++j)
            for (int i = 0; i < 120; ++i)
                ASSERT_EQ(tk::fromArgb(shown.pixel(10 + i, 10 + j)), picture.surface().pixel(i, j)) << i << "," << j;
    }
}

TEST(LabelPaint, ShowsItsCaptionInItsFontWhateverWasShownBefore)
{
    tk::Window window{300, 100, 0x008000};
    tk::Label label{window, 10, 10, 200, 60};
    label.setWordWrap(true);
    label.setForeColor(0xFFFFFF);
    label.setTransparent(true);
    window.show();
    (void)QTest::qWaitForWindowExposed(widgetOf(window)->windowHandle());
    // Changes the same label step by step and renders it after the last step, so a drawing kept
    // from an earlier caption, size or weight would show up in the image.
    auto shown = [&](const QString& caption, double size, bool bold) {
        label.setCaption(caption);
        label.setFontSize(size);
        label.setBold(bold);
        return widgetOf(label)->grab().toImage();
    };
    const QString a = QStringLiteral("長打率１０割の強打者。チャンスにも滅法強い。");
    const QString b = QStringLiteral("ピコピコピコ～？？？");
    const QImage a12 = shown(a, 12, false);
    const QImage b12 = shown(b, 12, false);
    const QImage a16 = shown(a, 16, false);
    const QImage a12bold = shown(a, 12, true);
    EXPECT_NE(a12, b12);
    EXPECT_NE(a12, a16);
    EXPECT_NE(a12, a12bold);
    // Going back to earlier settings must give the earlier image again, after other captions,
    // sizes and weights have been shown in between.
    EXPECT_EQ(shown(a, 12, false), a12);
    EXPECT_EQ(shown(b, 12, false), b12);
    // A fresh label with the same caption and font paints the same.
    tk::Label fresh{window, 10, 10, 200, 60};
    fresh.setWordWrap(true);
    fresh.setForeColor(0xFFFFFF);
    fresh.setTransparent(true);
    fresh.setFontSize(16);
    fresh.setCaption(a);
    // Qt keeps a child widget hidden if it is added after its parent was shown, so it needs its
    // own show().
    fresh.show();
    label.hide();
    EXPECT_EQ(widgetOf(fresh)->grab().toImage(), a16);
}

// A self-sizing label takes the size of its caption, also when the caption came while it was hidden.
TEST(LabelSize, FitsItsCaptionWhenShownAndWhenChangedWhileShown)
{
    tk::Window window{300, 100, 0x008000};
    window.show();
    (void)QTest::qWaitForWindowExposed(widgetOf(window)->windowHandle());
    const QString caption = QStringLiteral("多知花秀人");
    const QFontMetrics fm(tk::gothic(16, true));
    // The expected size comes from the font's own metrics: the caption's advance by one line's
    // height.
    const QSize big(fm.horizontalAdvance(caption), fm.height());
    const QFontMetrics small(tk::gothic(12, true));

    tk::Label hidden{window, 10, 10, 55, 16};
    hidden.setBold(true);
    hidden.setAutoSize(true);
    // Size and caption are set while the label is hidden, so show() has to leave it measured and
    // not at the 55 by 16 it was built with.
    hidden.hide();
    hidden.setFontSize(16);
    hidden.setCaption(caption);
    hidden.show();
    EXPECT_EQ(QSize(hidden.width(), hidden.height()), big) << "measured when shown";

    tk::Label shown{window, 10, 40, 55, 16};
    shown.show();
    shown.setBold(true);
    shown.setAutoSize(true);
    shown.setFontSize(12);
    shown.setCaption(caption);
    EXPECT_EQ(QSize(shown.width(), shown.height()), QSize(small.horizontalAdvance(caption), small.height()));
    // Only the font size changes here; the label has to measure its existing caption again without
    // being given a new one.
    shown.setFontSize(16);
    EXPECT_EQ(QSize(shown.width(), shown.height()), big) << "measured again when the size changed";
    EXPECT_EQ(QPoint(shown.left(), shown.top()), QPoint(10, 40)) << "the top-left corner stays";
}

// The window as designed, its controls, its state at start and the OK button's press image.
#include "support/driver.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

// Minimum and maximum size both equal the window's size, which is what stops the user from
// resizing it. The frame is measured with frameGeometry, so the title bar and borders count
// towards the centring.
TEST(Form, TheWindowIsFixedGreenCaptionedAndCentred)
{
    Driver d;
    QWidget* w = widgetOf(d.f().form);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quillaby"));
    EXPECT_EQ(w->size(), QSize(792, 545));
    EXPECT_EQ(w->minimumSize(), QSize(792, 545));
    EXPECT_EQ(w->maximumSize(), QSize(792, 545));
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w->windowIcon().isNull());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect outer = w->frameGeometry();
    // Doubling the left edge avoids half pixels. For a frame 792 wide on a 1920 screen, left is
    // 564 and 2 * 564 + 792 - 1920 = 0; on a 1921 screen the result is -1, so a difference of one
    // is allowed. Only the screen's width enters the sum, so this assumes its origin is at 0.
    EXPECT_LE(std::abs(2 * outer.left() + outer.width() - screen.width()), 1);
    EXPECT_LE(std::abs(2 * outer.top() + outer.height() - screen.height()), 1);
    EXPECT_EQ(d.pixel(5, 300), palette::green);
    // The last pixel of a 792 x 545 surface, so the green must reach the far corner.
    EXPECT_EQ(d.pixel(791, 544), palette::green);
}

TEST(Form, EveryControlStandsAtItsDesignPlace)
{
    Driver d;
    Form1& f = d.f();
    // The control is held by reference into the form that d owns, so the table must not outlive d.
    // The name only labels a failure.
    struct Case {
        const char* name;
        const tk::Control& c;
        int x, y, w, h;
        bool visible;
    };
    // Each row gives left, top, width, height and the visibility at start. Controls with a left of
    // 800 or more lie beyond the 792 pixel wide window, so they are out of sight even where
    // visible is true.
    const Case cases[] = {
        {"Picture1", f.Picture1, 808, 88, 497, 227, true},   {"Picture2", f.Picture2, 808, 128, 777, 257, false},
        {"Picture3", f.Picture3, 800, 336, 233, 225, false}, {"Picture4", f.Picture4, 816, 208, 452, 304, true},
        {"Picture5", f.Picture5, 808, 320, 777, 393, true},  {"Picture6", f.Picture6, 808, 344, 701, 185, true},
        {"Picture7", f.Picture7, 816, 464, 296, 215, true},  {"Picture8", f.Picture8, 230, 500, 116, 29, false},
        {"Picture9", f.Picture9, 544, 144, 240, 300, false}, {"Label1(0)", f.Label1(0), 8, 8, 225, 25, true},
        {"Label1(1)", f.Label1(1), 64, 48, 161, 57, true},   {"Label1(2)", f.Label1(2), 64, 112, 161, 57, true},
        {"Label1(3)", f.Label1(3), 8, 168, 209, 25, true},   {"Label1(4)", f.Label1(4), 8, 48, 57, 17, true},
        {"Label1(5)", f.Label1(5), 8, 112, 57, 17, true},    {"Label1(6)", f.Label1(6), 8, 192, 209, 25, true},   {"Label2(22)", f.Label2(22), 48, 120, 57, 17, false},
        {"Label2(43)", f.Label2(43), 360, 440, 57, 17, false}, {"Label2(26)", f.Label2(26), 48, 184, 57, 17, false},
        {"Label2(35)", f.Label2(35), 360, 184, 57, 17, false}, {"Label3(0)", f.Label3(0), 8, 72, 217, 25, false},
        {"Label3(1)", f.Label3(1), 320, 72, 217, 25, false}, {"Label4", f.Label4, 8, 8, 777, 49, false},
        {"Image1(0)", f.Image1(0), 32, 120, 17, 17, false},  {"Image1(1)", f.Image1(1), 344, 120, 17, 17, false},
        {"Text1", f.Text1, 816, 40, 169, 28, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QRect(c.c.left(), c.c.top(), c.c.width(), c.c.height()), QRect(c.x, c.y, c.w, c.h)) << c.name;
        EXPECT_EQ(c.c.visible(), c.visible) << c.name;
    }
    // Names 0 to 10 form the left column and 11 to 21 the right one, 32 pixels apart, so the last
    // row stands at 120 + 32 * 10 = 440. Only positions are compared, because a name label's size
    // follows its caption.
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(QPoint(f.Label2(k).left(), f.Label2(k).top()), QPoint(104, 120 + 32 * k)) << k;
        EXPECT_EQ(QPoint(f.Label2(k + 11).left(), f.Label2(k + 11).top()), QPoint(416, 120 + 32 * k)) << k + 11;
    }
    EXPECT_FALSE(f.Timer1.enabled());
    EXPECT_EQ(f.Timer1.interval(), 500);
}

TEST(Form, DesignCaptionsAndColours)
{
    Driver d;
    Form1& f = d.f();
    EXPECT_EQ(f.Label1(0).caption(), QStringLiteral("選手プロフィール"));
    EXPECT_EQ(f.Label1(4).caption(), QStringLiteral("打  者："));
    EXPECT_EQ(f.Label1(5).caption(), QStringLiteral("投  手："));
    // The pop-up's labels: title, batter text, pitcher text, catchphrase, two headings, credit.
    const struct { tk::Colour fore; double size; } label1[7] = {
        {palette::blue, 12},    {palette::black, 9.75}, {palette::black, 9.75}, {palette::red, 9.75},
        {palette::black, 9.75}, {palette::black, 9.75}, {palette::black, 9.75},
    };
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(f.Label1(i).foreColor(), label1[i].fore) << i;
        EXPECT_EQ(f.Label1(i).fontSize(), label1[i].size) << i;
        EXPECT_TRUE(f.Label1(i).transparent()) << i;
    }
    const char16_t* headers[11] = {u"１番：", u"２番：", u"３番：", u"４番：", u"５番：", u"６番：",
                                 u"７番：", u"８番：", u"９番：", u"控え：", u"控え："};
    // The row comes from the label's top, since the header indices do not run in row order:
    // Label2(26) stands at 184, two steps of 32 below 120, so it must read ３番 although it is the
    // fifth index.
    for (int i = 22; i < 44; ++i) {
        const int row = game::rowAt(f.Label2(i).top());
        EXPECT_EQ(f.Label2(i).caption(), QString::fromUtf16(headers[row])) << i;
        EXPECT_EQ(f.Label2(i).foreColor(), palette::white) << i;
        EXPECT_TRUE(f.Label2(i).transparent()) << i;
    }
    // These two captions are still plain placeholders at start; opening the line-up replaces that
    // of Label2(0) with a name.
    EXPECT_EQ(f.Label2(0).caption(), QStringLiteral("Label2"));
    EXPECT_EQ(f.Label4.caption(), QStringLiteral("Label4"));
    EXPECT_EQ(f.Label4.backColor(), palette::green);
    EXPECT_EQ(f.Label4.fontSize(), 18);
    // At 96 dots per inch 14.25 points make 14.25 * 96 / 72 = 19 pixels. QFont reports -1 here
    // when its size was set in points, so the font has to be set in pixels.
    EXPECT_EQ(widgetOf(f.Text1)->font().pixelSize(), 19) << "gothic 14.25";
    EXPECT_EQ(f.Label3(0).foreColor(), palette::red);
    EXPECT_EQ(f.Label3(1).foreColor(), palette::blue);
    EXPECT_EQ(f.Label3(0).backColor(), palette::yellow);
}

// Each label paints like a fresh label set up with its design font: the team banners bold and
// italic, the line-up's headers and names bold.
TEST(Form, LabelsPaintInTheirDesignFonts)
{
    Driver d;
    Form1& f = d.f();
    d.jumpTo(Phase::BattingOrder);
    struct Case {
        const char* name;
        const tk::Label& l;
        double size;
        bool bold, italic;
        tk::Align align;
    };
    const Case cases[] = {
        {"Label3(0)", f.Label3(0), 18, true, true, tk::Align::Centre},
        {"Label3(1)", f.Label3(1), 18, true, true, tk::Align::Centre},
        {"Label2(22)", f.Label2(22), 12, true, false, tk::Align::Left},
        {"Label2(43)", f.Label2(43), 12, true, false, tk::Align::Left},
        {"Label2(0)", f.Label2(0), 12, true, false, tk::Align::Left},
    };
    // The reference labels get a window of their own with the same size and green ground, so both
    // sets are painted under like conditions.
    tk::Window scratch{792, 545, palette::green};
    scratch.show();
    (void)QTest::qWaitForWindowExposed(widgetOf(scratch)->windowHandle());
    for (const Case& c : cases) {
        // Size, caption, colours and transparency are copied from the label under test; only the
        // font and alignment come from the table. A difference therefore points to those, while a
        // wrong colour would go unnoticed here.
        tk::Label ref{scratch, 0, 0, c.l.width(), c.l.height()};
        ref.setCaption(c.l.caption());
        ref.setForeColor(c.l.foreColor());
        ref.setBackColor(c.l.backColor());
        ref.setTransparent(c.l.transparent());
        ref.setFontSize(c.size);
        ref.setBold(c.bold);
        ref.setItalic(c.italic);
        ref.setAlign(c.align);
        // An empty caption looks alike in every font, so the comparison would prove nothing.
        ASSERT_FALSE(c.l.caption().isEmpty()) << c.name;
        EXPECT_EQ(widgetOf(c.l)->grab().toImage(), widgetOf(ref)->grab().toImage()) << c.name;
    }
}

TEST(Form, ControlsOutsideTheWindowCanBeDrawnOnAndCopiedFrom)
{
    Driver d;
    Form1& f = d.f();
    // The box includes its far corner, pixel (3, 3), and the 4 x 4 copy carries that corner to
    // (703, 503). Picture5 starts at x 808, outside the window, yet its surface must still hold
    // what is drawn on it.
    f.Picture5.surface().box(0, 0, 3, 3, 0x123456);
    tk::bitblt(f.form.surface(), 700, 500, 4, 4, f.Picture5.surface(), 0, 0, tk::Rop::Copy);
    EXPECT_EQ(d.pixel(703, 503), 0x123456u);
}

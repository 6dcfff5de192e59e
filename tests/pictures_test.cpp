// The drawn pictures against the pixel rules the game relies on.
#include "../tools/assetgen/assetgen.h"
#include "../tools/assetgen/picture_draw.h"

#include <QImage>
#include <QRect>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// qRgb sets the alpha byte to 0xFF, and at() forces the same byte, so these constants can be
// compared with its result directly.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kGrey = qRgb(0x7F, 0x7F, 0x7F);
const QRgb kLightGrey = qRgb(0xDF, 0xDF, 0xDF);

// An image with an alpha channel would hand back its own alpha from pixel(); setting the byte to
// 0xFF leaves colour as the sole thing compared.
QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000; }

// Ink box of the pixels in `area` for which `ink` holds; empty when there are none.
QRect inkBox(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& ink)
{
    // Uniting a null QRect with a pixel gives that pixel's rectangle, so the first hit starts the
    // box and later hits grow it. With no hit the result still equals QRect(), which the tests
    // below use to say that nothing foreign stands in an area.
    QRect box;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
    // inclusive comparisons.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ink(at(image, x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Whether the glyph's ink stands somewhere inside `area`, exactly: its inked pixels in the colour
// and the rest of its ink box not.
bool holdsGlyph(const QImage& image, const QRect& area, const assetgen::draw::Mask& m, QRgb colour)
{
    // The ink box is slid over each position at which it fits into the area. When the area is
    // exactly as high as the ink, as with a label box 9 high and a glyph 9 high, one value of top
    // remains and just the columns are searched.
    const QRect ink = m.ink();
    for (int top = area.top(); top + ink.height() - 1 <= area.bottom(); ++top)
        for (int left = area.left(); left + ink.width() - 1 <= area.right(); ++left) {
            bool same = true;
            // Two truths are compared: the pixel has the colour, and the mask is inked there. A
            // missing pixel and a surplus one both end the attempt, while a pixel of some other
            // colour counts as not inked. The flag in both loop conditions leaves the position at
            // the first mismatch.
            for (int y = 0; same && y < ink.height(); ++y)
                for (int x = 0; same && x < ink.width(); ++x)
                    same = (at(image, left + x, top + y) == colour)
                           == m.at(m.ox + ink.left() + x, m.oy + ink.top() + y);
            if (same)
                return true;
        }
    return false;
}

// The two-pixel raised edge: black bottom and right, white top and left, then grey and light grey.
QRgb raisedEdge(int x, int y, int w, int h)
{
    // The order of the tests decides the corners. Black goes first, so (0, h-1) and (w-1, 0) are
    // black although they also lie on the white sides; grey goes before light grey, so (1, h-2) is
    // grey.
    if (y == h - 1 || x == w - 1) return kBlack;
    if (y == 0 || x == 0) return kWhite;
    if (y == h - 2 || x == w - 2) return kGrey;
    if (y == 1 || x == 1) return kLightGrey;
    // Zero has no alpha, so it differs from each qRgb colour, black included (0xFF000000). Callers
    // can therefore test the result as a truth value: nonzero on the edge, zero in the interior.
    return 0;
}

TEST(Pictures, SizesAreTheControlsSizes)
{
    // Each picture is drawn once into the table and its name labels the failure. The checks below
    // are EXPECTs, so one run reports all wrong sizes.
    const struct { const char* name; QImage image; int w, h; } cases[] = {
        {"sprites", assetgen::spriteSheet(), 452, 304},
        {"profile", assetgen::profilePanel(), 233, 225},
        {"card", assetgen::cardTemplate(), 240, 300},
        {"league", assetgen::leagueTable(), 701, 185},
        {"title", assetgen::titlePicture(), 296, 215},
        {"pitcher", assetgen::pitcherMarker(), 17, 17},
        {"icon", assetgen::windowIcon(), 32, 32},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.image.width(), c.w) << c.name;
        EXPECT_EQ(c.image.height(), c.h) << c.name;
    }
}

TEST(Pictures, IconHasSixteenColours)
{
    const QImage icon = assetgen::windowIcon();
    // This has to hold before the rest: colorCount() and pixelIndex() speak about a colour table,
    // which an indexed image has and a true-colour one does not.
    ASSERT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_LE(icon.colorCount(), 16);
    // A picture and not a blank: several of its colours are in use.
    std::vector<bool> used(256);
    // What is counted is distinct table indices, not distinct colours. The 256 flags cover any
    // 8-bit index, and the comma expression marks and counts an index on its first appearance.
    int count = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (!used[icon.pixelIndex(x, y)])
                used[icon.pixelIndex(x, y)] = true, ++count;
    EXPECT_GE(count, 4);
}

TEST(Pictures, EmbossCardFollowsItsPixelTable)
{
    const QImage sheet = assetgen::spriteSheet();
    const QRgb face = qRgb(255, 255, 191);
    for (int y = 0; y < 53; ++y)
        for (int x = 0; x < 53; ++x) {
            // The emboss card is the 53 by 53 square at the sheet's top left. The chain is written
            // out with its own bounds but gives what raisedEdge gives for that size: (52,0) and
            // (0,52) are black, (51,0) is white, (51,1) and (1,51) are grey, (1,1) is light grey,
            // and from (2,2) to (50,50) the face shows.
            QRgb expected = face;
            if (y == 52 || x == 52) expected = kBlack;
            else if ((y == 0 && x <= 51) || (x == 0 && y <= 51)) expected = kWhite;
            else if ((y == 51 && x >= 1) || (x == 51 && y >= 1)) expected = kGrey;
            else if ((y == 1 && x <= 50) || (x == 1 && y <= 50)) expected = kLightGrey;
            // An ASSERT stops at the first wrong pixel; a shifted card would otherwise report up
            // to 2809 failures.
            ASSERT_EQ(at(sheet, x, y), expected) << x << "," << y;
        }
}

TEST(Pictures, ProfilePanelFollowsItsPixelRule)
{
    const QImage panel = assetgen::profilePanel();
    for (int y = 0; y < 225; ++y)
        for (int x = 0; x < 233; ++x) {
            // The edge is two pixels thick, so zero comes back for x 2 to 230 and y 2 to 222, and
            // there the green field is expected.
            const QRgb edge = raisedEdge(x, y, 233, 225);
            ASSERT_EQ(at(panel, x, y), edge ? edge : qRgb(0xB0, 0xFF, 0xB0)) << x << "," << y;
        }
}

TEST(Pictures, TakenMarksCoverTheSamePixelsInPureColours)
{
    // A sheet that is not white below its portraits shows that the whole strip is whitened.
    QImage sheet(495, 225, QImage::Format_RGB32);
    sheet.fill(qRgb(10, 120, 200));
    // The sheet is changed in place. It is 11 by 5 cells of 45 pixels, and the marks go into the
    // fifth row, y 180 to 224: the coloured mark in the first cell, its mask in the second.
    assetgen::takenMarks(sheet);

    int glyph = 0;
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 45; ++x) {
            // Both cells are read at the same offset, the mask 45 pixels further right, so that
            // they can be held against each other pixel by pixel.
            const QRgb colour = at(sheet, x, 180 + y), mask = at(sheet, 45 + x, 180 + y);
            ASSERT_TRUE(colour == kWhite || colour == kRed) << x << "," << y;
            ASSERT_TRUE(mask == kWhite || mask == kBlack) << x << "," << y;
            // Red and black must coincide exactly. With the two checks above, white then coincides
            // with white as well, and any later statement about the mask holds for the coloured
            // mark too.
            ASSERT_EQ(colour == kRed, mask == kBlack) << x << "," << y;
            // The frame is kept apart from the glyph, since its pixels would otherwise count
            // towards the total and break the bounds below.
            const bool edge = x == 0 || y == 0 || x == 44 || y == 44;
            if (edge) {
                ASSERT_EQ(mask, kBlack) << x << "," << y;
            } else if (mask == kBlack) {
                ++glyph;
                // The glyph must keep clear of the frame: it may use x 3 to 39 and y 9 to 37 of
                // the 45-pixel cell.
                EXPECT_TRUE(x >= 3 && x <= 39 && y >= 9 && y <= 37) << x << "," << y;
            }
        }
    // Without a minimum, a cell with nothing but its frame would pass.
    EXPECT_GT(glyph, 100);
    // The remaining nine cells of the strip, from x 90 on, must have lost the blue fill.
    for (int y = 180; y < 225; ++y)
        for (int x = 90; x < 495; ++x)
            ASSERT_EQ(at(sheet, x, y), kWhite) << x << "," << y;
    // The row directly above the strip keeps its fill, so the whitening does not reach into the
    // portraits.
    EXPECT_EQ(at(sheet, 0, 179), qRgb(10, 120, 200));
}

TEST(Pictures, DieFacesHaveBorderAndPips)
{
    const QImage sheet = assetgen::spriteSheet();
    // Pip centres in the cell: 2 and 3 run down from the top left, 6 stands in two columns.
    const std::vector<std::pair<int, int>> pipsAt[7] = {
        {},
        {{16, 16}},
        {{8, 8}, {24, 24}},
        {{8, 8}, {16, 16}, {24, 24}},
        {{8, 8}, {24, 8}, {8, 24}, {24, 24}},
        {{8, 8}, {24, 8}, {16, 16}, {8, 24}, {24, 24}},
        {{8, 8}, {8, 16}, {8, 24}, {24, 8}, {24, 16}, {24, 24}},
    };
    // The list is indexed by the face itself; its entry 0 is empty just to make that possible.
    for (int face = 1; face <= 6; ++face) {
        // The faces stand below one another, 32 pixels each: face 1 starts at y 111, face 6 at y
        // 271.
        const int top = 111 + 32 * (face - 1);
        // One index walks all four sides at once: along the top and bottom rows as x, along the
        // left and right columns as y.
        for (int i = 0; i < 32; ++i) {
            ASSERT_EQ(at(sheet, i, top), kBlack) << face;
            ASSERT_EQ(at(sheet, i, top + 31), kBlack) << face;
            ASSERT_EQ(at(sheet, 0, top + i), kBlack) << face;
            ASSERT_EQ(at(sheet, 31, top + i), kBlack) << face;
        }
        // Count the pips as separate patches of ink inside the border.
        std::vector<int> seen(30 * 30);
        int black = 0, red = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                const QRgb c = at(sheet, 1 + x, top + 1 + y);
                if (c == kWhite || seen[y * 30 + x])
                    continue;
                (c == kRed ? red : black) += 1;
                std::vector<std::pair<int, int>> stack{{x, y}};
                seen[y * 30 + x] = 1;
                // The fill then marks the rest of the patch. Pixels are marked when pushed, not
                // when popped, so none enters the stack twice.
                while (!stack.empty()) {
                    const auto [px, py] = stack.back();
                    stack.pop_back();
                    // Just the four direct neighbours are followed, so patches that touch at a
                    // corner count as two.
                    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                        const int nx = px + dx, ny = py + dy;
                        // The range tests come first because the index into seen is valid only
                        // after them.
                        if (nx < 0 || ny < 0 || nx >= 30 || ny >= 30 || seen[ny * 30 + nx]
                            || at(sheet, 1 + nx, top + 1 + ny) == kWhite)
                            continue;
                        seen[ny * 30 + nx] = 1;
                        stack.push_back({nx, ny});
                    }
                }
            }
        if (face == 1) {
            EXPECT_EQ(red, 1);
            EXPECT_EQ(black, 0);
            // The cell is 32 wide, so its middle lies between 15 and 16 and all four middle pixels
            // must be red. The points at x 12 and 19 make the single pip at least 8 pixels wide.
            for (const auto& [x, y] : {std::pair{15, 15}, {16, 16}, {15, 16}, {16, 15}, {12, 15}, {19, 16}})
                EXPECT_EQ(at(sheet, x, top + y), kRed) << x << "," << y;
        } else {
            EXPECT_EQ(red, 0) << face;
            // Pips that ran together would form one patch and leave the count short, so this also
            // proves that they stand apart.
            EXPECT_EQ(black, face) << face;
        }
        // The count says how many pips there are, this says where. These coordinates are relative
        // to the whole cell, border included.
        for (const auto& [x, y] : pipsAt[face])
            EXPECT_NE(at(sheet, x, top + y), kWhite) << "face " << face << " has no pip at " << x << "," << y;
    }
}

TEST(Pictures, OkButtonsHaveThinAndThickFrames)
{
    const QImage sheet = assetgen::spriteSheet();
    const QRect cell(0, 0, 116, 29);
    // ASSERT returns from the function it stands in, which must return void; here it leaves the
    // lambda, and the second button is still examined.
    auto ring = [&](int top, int depth) {
        for (int y = 0; y < 29; ++y)
            for (int x = 0; x < 116; ++x) {
                // Distance to the nearest side, 0 on the outermost ring. For the thick frame
                // (2,10) has distance 2 and must be black, and (3,10) must not be; for the thin
                // one (1,10) must already be something else. Pixels deeper than that are left
                // open.
                const int d = std::min({x, y, 115 - x, 28 - y});
                if (d < depth) {
                    ASSERT_EQ(at(sheet, x, top + y), kBlack) << top << ":" << x << "," << y;
                } else if (d == depth) {
                    ASSERT_NE(at(sheet, x, top + y), kBlack) << top << ":" << x << "," << y;
                }
            }
        EXPECT_FALSE(inkBox(sheet, cell.translated(0, top), [](QRgb c) { return c == kRed; }).isEmpty());
    };
    // The buttons fill the sheet between the emboss card and the dice: rows 53 to 81, then 82 to
    // 110.
    ring(53, 1);
    ring(82, 3);
}

TEST(Pictures, DataCardTemplateHoldsOnlyItsParts)
{
    const QImage card = assetgen::cardTemplate();
    const QRgb paper = qRgb(255, 255, 128);
    std::vector<QRect> parts;   // where something other than the paper may stand

    // Inside the edge raisedEdge returns 0 and the pixel is left to the later checks.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 240; ++x)
            if (const QRgb edge = raisedEdge(x, y, 240, 300)) {
                ASSERT_EQ(at(card, x, y), edge) << x << "," << y;
            }
    // The four strips cover the edge just verified, so that the closing sweep over the paper
    // passes over them.
    parts.push_back(QRect(0, 0, 240, 2));
    parts.push_back(QRect(0, 0, 2, 300));
    parts.push_back(QRect(0, 298, 240, 2));
    parts.push_back(QRect(238, 0, 2, 300));

    // A framed square of 45 pixels, x and y 13 to 57, the size of one portrait cell. It must be
    // empty in the template.
    for (int y = 13; y <= 57; ++y)
        for (int x = 13; x <= 57; ++x) {
            const bool border = x == 13 || x == 57 || y == 13 || y == 57;
            ASSERT_EQ(at(card, x, y), border ? kBlack : kWhite) << x << "," << y;
        }
    // A QRect made from two points contains both, so this is 45 wide and not 44.
    parts.push_back(QRect(QPoint(13, 13), QPoint(57, 57)));

    // Dashes: 15 runs of 9 over x 12..226, gaps of 5 or 6, nothing else on the row.
    std::vector<std::pair<int, int>> runs;
    // The scan stays between x 2 and 237, since the black right side of the raised edge would
    // otherwise add a run of its own.
    for (int x = 2; x < 238; ++x)
        if (at(card, x, 160) == kBlack) {
            // A black pixel directly after the last run lengthens it; after a gap it opens a new
            // one. A run holds its first and last x, both included.
            if (!runs.empty() && runs.back().second == x - 1)
                runs.back().second = x;
            else
                runs.push_back({x, x});
        }
    // An ASSERT, because front() and back() below need a filled vector.
    ASSERT_EQ(runs.size(), 15u);
    EXPECT_EQ(runs.front().first, 12);
    EXPECT_EQ(runs.back().second, 226);
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].second - runs[i].first + 1, 9) << i;
        if (i > 0) {
            // Columns 12 to 226 are 215 wide and the dashes take 15 times 9, or 135. The other 80
            // are shared by 14 gaps, which does not divide evenly: ten gaps of 6 and four of 5
            // make it up.
            const int gap = runs[i].first - runs[i - 1].second - 1;
            EXPECT_TRUE(gap == 5 || gap == 6) << i << ": " << gap;
        }
    }
    parts.push_back(QRect(12, 160, 215, 1));

    // Lettering: each heading and label spans exactly its box, in its colour, and reads its text:
    // every glyph of the text stands somewhere in the box.
    const struct { const char16_t* text; int x0, x1, y, h; QRgb colour; } lettering[] = {
        {u"打者データ", 13, 74, 67, 11, kRed},   {u"投手データ", 13, 74, 171, 11, kRed},
        {u"タイプ：", 25, 72, 89, 9, kBlack},   {u"速球：", 25, 72, 106, 9, kBlack},
        {u"直球：", 25, 72, 122, 9, kBlack},    {u"変化球：", 25, 72, 139, 9, kBlack},
        {u"走力：", 129, 176, 89, 9, kBlack},   {u"バント：", 129, 176, 106, 9, kBlack},
        {u"チャンス：", 129, 176, 122, 9, kBlack},
        {u"球種：", 22, 72, 191, 9, kBlack},    {u"コントロール：", 24, 92, 227, 9, kBlack},
        {u"体力：", 22, 72, 245, 9, kBlack},    {u"ピンチ：", 24, 72, 263, 9, kBlack},
        {u"牽制球：", 22, 72, 281, 9, kBlack},
    };
    for (const auto& l : lettering) {
        const QString text = QString::fromUtf16(l.text);
        const QRect expected(QPoint(l.x0, l.y), QPoint(l.x1, l.y + l.h - 1));
        // The search goes a few pixels beyond the box on each side. Confined to the box itself, it
        // could not notice lettering that spills over.
        const QRect around = expected.adjusted(-4, -3, 4, 3);
        const QRgb colour = l.colour;
        // Equality works both ways: ink outside the box makes the found one larger, and a side
        // that no ink touches makes it smaller.
        EXPECT_EQ(inkBox(card, around, [&](QRgb c) { return c == colour; }), expected) << l.x0 << "," << l.y;
        // There is no third colour around the text, so a smoothed glyph edge would fail here.
        EXPECT_EQ(inkBox(card, around, [&](QRgb c) { return c != colour && c != paper; }), QRect())
            << l.x0 << "," << l.y;
        const std::vector<assetgen::draw::Mask> glyphs = assetgen::draw::glyphsOfHeight(text, l.h);
        // One mask is expected for each UTF-16 unit of the text, so a glyph that was left out is
        // noticed before the search.
        ASSERT_EQ(glyphs.size(), size_t(text.size()));
        for (size_t i = 0; i < glyphs.size(); ++i)
            EXPECT_TRUE(holdsGlyph(card, expected, glyphs[i], colour)) << text.toStdString() << " glyph " << i;
        parts.push_back(expected);
    }

    // Everything else is bare paper: no value texts, no stray marks.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 240; ++x) {
            // Skipping a recorded part leaves the paper as the one colour allowed, so a new
            // element on the card needs its own entry in the list.
            bool inPart = false;
            for (const QRect& r : parts)
                inPart = inPart || r.contains(x, y);
            if (!inPart) {
                ASSERT_EQ(at(card, x, y), paper) << x << "," << y;
            }
        }
}

TEST(Pictures, LeagueTableLinesSkipEachTeamsOwnRow)
{
    const QImage table = assetgen::leagueTable();
    // Tells whether the grid covers a pixel. The team columns begin at x 160, 277, 394 and 511,
    // and 628 closes the last of them.
    auto line = [](int x, int y) {
        if (x == 0 || x == 700 || y == 0 || y == 184) return true;
        if (y == 32 || y == 70 || y == 108 || y == 146) return true;
        for (int t = 0; t < 4; ++t) {
            const int left = 160 + 117 * t;
            if (x == left) return true;
            // Strictly between the row lines, which stay drawn. For team 0 these are rows 33 to
            // 69, where the dividers at x 199 and 238 are left out; in the other rows below the
            // heading they must be there.
            const bool ownRow = y > 32 + 38 * t && y < 70 + 38 * t;
            if ((x == left + 39 || x == left + 78) && y >= 32 && !ownRow) return true;
        }
        return x == 628;
    };
    std::vector<QRect> drawn;
    const QRect emblem(0, 0, 87, 32);
    // One emblem in each team's own row: each step goes one column of 117 to the right and one row
    // of 38 down.
    const QPoint places[4] = {{172, 37}, {289, 75}, {406, 113}, {523, 151}};
    for (const QPoint& p : places)
        drawn.push_back(emblem.translated(p));
    // The heading cells hold lettering, which has a test of its own, so this one leaves them open.
    for (int t = 0; t < 4; ++t)
        drawn.push_back(QRect(QPoint(161 + 117 * t, 1), QPoint(276 + 117 * t, 31)));
    drawn.push_back(QRect(QPoint(629, 1), QPoint(699, 31)));

    for (int y = 0; y < 185; ++y)
        for (int x = 0; x < 701; ++x) {
            // Lines are tested before the drawn areas, so no heading or emblem may cover one.
            if (line(x, y)) {
                ASSERT_EQ(at(table, x, y), kBlack) << x << "," << y;
                continue;
            }
            bool inDrawn = false;
            for (const QRect& r : drawn)
                inDrawn = inDrawn || r.contains(x, y);
            if (!inDrawn) {
                ASSERT_EQ(at(table, x, y), kWhite) << x << "," << y;
            }
        }

    // The copy moves the emblem's corner to (0,0), and the bounds below are relative to that.
    const QImage first = table.copy(emblem.translated(places[0]));
    EXPECT_FALSE(inkBox(first, emblem, [](QRgb c) { return c != kWhite; }).isEmpty());
    // The glove at the left, the word between, the batter at the right: the emblem reads as one.
    const QRect glove = inkBox(first, emblem, [](QRgb c) {
        return qRed(c) > qGreen(c) && qGreen(c) > qBlue(c) && qRed(c) - qBlue(c) > 60 && qRed(c) >= 100 && qRed(c) < 255;
    });
    const QRect word = inkBox(first, emblem, [](QRgb c) { return qRed(c) == 255 && qGreen(c) >= 140 && qBlue(c) <= 30; });
    const QRect batter = inkBox(first, emblem, [](QRgb c) { return c == kBlack; });
    // An empty box has right() at -1 and would pass the glove's limit below, so emptiness is ruled
    // out first.
    ASSERT_FALSE(glove.isEmpty() || word.isEmpty() || batter.isEmpty());
    EXPECT_LT(glove.right(), 29);
    EXPECT_GE(word.left(), 20);
    EXPECT_LE(word.right(), 70);
    EXPECT_GE(batter.left(), 58);
    for (const QPoint& p : places)
        EXPECT_EQ(table.copy(emblem.translated(p)), first) << p.x();
}

TEST(Pictures, LeagueTableHeadersAreCentredInTheirRows)
{
    const QImage table = assetgen::leagueTable();
    const struct { const char16_t* text; int left, right, top, bottom; QRgb colour; } headers[] = {
        {u"ＹＯＵ", 161, 276, 11, 23, kRed},  {u"ＣＰ１", 278, 393, 11, 23, kBlue}, {u"ＣＰ２", 395, 510, 11, 23, kBlue},
        {u"ＣＰ３", 512, 627, 11, 23, kBlue}, {u"得点", 629, 699, 9, 25, kBlack},
    };
    for (const auto& h : headers) {
        // The inside of the heading cell, between the lines at y 0 and 32.
        const QRect cell(QPoint(h.left, 1), QPoint(h.right, 31));
        const QRgb colour = h.colour;
        const QRect ink = inkBox(table, cell, [&](QRgb c) { return c == colour; });
        EXPECT_EQ(ink.top(), h.top) << h.left;
        EXPECT_EQ(ink.bottom(), h.bottom) << h.left;
        // Comparing the sums of both ends avoids halves. The first cell gives 161 + 276 = 437, so
        // ink from 170 to 268, with 438, passes; a difference of 2 means one pixel off the middle.
        EXPECT_LE(std::abs((ink.left() + ink.right()) - (h.left + h.right)), 2) << h.left;
        EXPECT_EQ(inkBox(table, cell, [&](QRgb c) { return c != colour && c != kWhite; }), QRect()) << h.left;
        // Each column is headed by its own team: every glyph of the text, bold and slanted, stands in it.
        const QString text = QString::fromUtf16(h.text);
        // The height follows from the expected rows, 13 for the team names and 17 for the last
        // column. The style must match the drawn one, since holdsGlyph allows no differing pixel.
        const std::vector<assetgen::draw::Mask> glyphs = assetgen::draw::glyphsOfHeight(text, h.bottom - h.top + 1, {true, 0.25});
        ASSERT_EQ(glyphs.size(), size_t(text.size()));
        for (size_t i = 0; i < glyphs.size(); ++i)
            EXPECT_TRUE(holdsGlyph(table, cell, glyphs[i], colour)) << text.toStdString() << " glyph " << i;
    }
    // The corner cell left of the team columns carries no heading.
    EXPECT_EQ(inkBox(table, QRect(QPoint(1, 1), QPoint(159, 31)), [](QRgb c) { return c != kWhite; }), QRect());
}

TEST(Pictures, PitcherMarkerIsAFramedYellowSquareWithRedLetter)
{
    const QImage marker = assetgen::pitcherMarker();
    int red = 0;
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x) {
            const QRgb c = at(marker, x, y);
            if (x == 0 || y == 0 || x == 16 || y == 16) {
                ASSERT_EQ(c, kBlack) << x << "," << y;
                continue;
            }
            // Two colours and no others, so the letter has no smoothed edge.
            ASSERT_TRUE(c == qRgb(255, 255, 0) || c == kRed) << x << "," << y;
            red += c == kRed;
        }
    EXPECT_GT(red, 20);
    // Opposite inner corners are yellow: the letter leaves them free, and the frame is one pixel
    // thick there.
    EXPECT_EQ(at(marker, 1, 1), qRgb(255, 255, 0));
    EXPECT_EQ(at(marker, 15, 15), qRgb(255, 255, 0));
}

TEST(Pictures, DiceLandOnPlainGroundOfTheTitlePicture)
{
    // The die and the curl are copied whole onto the board, white ground and all.
    const QImage title = assetgen::titlePicture();
    const QImage sheet = assetgen::spriteSheet();
    // Three places have the size of a die, two that of the curl. An element copied with its white
    // ground would leave a visible box on anything but pure white.
    const QRect places[] = {{34, 28, 32, 32}, {116, 92, 32, 32}, {209, 153, 32, 32},
                            {68, 64, 42, 33}, {160, 127, 42, 33}};
    for (const QRect& r : places)
        EXPECT_EQ(inkBox(title, r, [](QRgb c) { return c != kWhite; }), QRect()) << r.x();
    // The curl occupies 42 by 33 pixels of the sheet from (42,123), so these are its first and its
    // last pixel.
    EXPECT_EQ(at(sheet, 42, 123), kWhite);
    EXPECT_EQ(at(sheet, 83, 155), kWhite);
    // A dark pixel shows that the curl is really drawn there and the white corners are not those
    // of a blank area.
    EXPECT_FALSE(inkBox(sheet, QRect(42, 123, 42, 33), [](QRgb c) { return qGray(c) < 64; }).isEmpty());
    // The rest is a picture, not an empty board.
    EXPECT_FALSE(inkBox(title, QRect(200, 0, 96, 40), [](QRgb c) { return c != kWhite; }).isEmpty());
}

}  // namespace

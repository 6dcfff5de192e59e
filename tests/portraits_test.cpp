// The portrait sheet as the picture generator draws it: its layout, frames, placeholder cells,
// the forty faces and the strip left for the taken marks.
#include "../tools/assetgen/assetgen.h"

#include <QImage>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

constexpr int kCell = 45;
// Written without alpha, because at() masks that byte away here.
constexpr QRgb kBlack = 0x000000, kWhite = 0xffffff, kRed = 0xff0000;

const QImage& sheet()
{
    // Drawn on first use and then shared by the tests, which only read it. The fixed format gives
    // all copies the same layout, so they can be compared as images.
    static const QImage image = assetgen::portraitSheet().convertToFormat(QImage::Format_RGB32);
    return image;
}

QRgb at(int x, int y) { return sheet().pixel(x, y) & 0xffffff; }

// Entries count from 1, eleven to a row: 11 lies at (450,0), 12 at (0,45) and 44 at (450,135).
QRect cellOf(int n) { return {kCell * ((n - 1) % 11), kCell * ((n - 1) / 11), kCell, kCell}; }

// The picture inside a cell's frame.
QImage inside(int n) { return sheet().copy(cellOf(n).adjusted(1, 1, -1, -1)); }

TEST(PortraitSheet, HasTheSizeOfTheSheet)
{
    // Eleven cells by five: four rows of portraits and one for the marks.
    EXPECT_EQ(sheet().size(), QSize(495, 225));
}

TEST(PortraitSheet, EveryCellHasAnExactBlackFrame)
{
    for (int n = 1; n <= 44; ++n) {
        const QRect c = cellOf(n);
        // Counting first gives one message for each cell instead of one for each pixel.
        int wrong = 0;
        for (int i = 0; i < kCell; ++i)
            for (QPoint q : {QPoint(c.left() + i, c.top()), QPoint(c.left() + i, c.bottom()),
                             QPoint(c.left(), c.top() + i), QPoint(c.right(), c.top() + i)})
                wrong += at(q.x(), q.y()) != kBlack;
        EXPECT_EQ(wrong, 0) << "frame of entry " << n;
    }
}

TEST(PortraitSheet, PlaceholdersAreOneWhiteCellWithALargeRedQuestionMark)
{
    // The copies include the frame, and once the four are equal it is enough to examine one of
    // them.
    const QImage first = sheet().copy(cellOf(41));
    for (int n = 42; n <= 44; ++n)
        EXPECT_EQ(sheet().copy(cellOf(n)), first) << "entry " << n;

    const QImage in = inside(41);
    // The limits start crossed over, so the first red pixel sets both. With no red at all the
    // height comes out negative and the last check fails.
    int red = 0, other = 0, top = in.height(), bottom = -1;
    for (int y = 0; y < in.height(); ++y)
        for (int x = 0; x < in.width(); ++x) {
            const QRgb v = in.pixel(x, y) & 0xffffff;
            if (v == kRed) {
                ++red;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            } else if (v != kWhite) {
                ++other;
            }
        }
    EXPECT_EQ(other, 0) << "only white and pure red inside the frame";
    EXPECT_GT(red, 150);
    // The inside of a cell is 43 pixels high, of which the mark must span 28.
    EXPECT_GE(bottom - top + 1, 28) << "the mark fills most of the cell's height";
}

TEST(PortraitSheet, FacesAreDrawnAndNoTwoAlike)
{
    std::vector<QImage> faces;
    for (int n = 1; n <= 40; ++n) {
        const QImage face = inside(n);
        // The pixel just inside the frame's top left corner stands for the background, so a face
        // must not reach into that corner.
        const QRgb background = face.pixel(0, 0) & 0xffffff;
        std::set<QRgb> colours;
        int drawn = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) {
                const QRgb v = face.pixel(x, y) & 0xffffff;
                colours.insert(v);
                drawn += v != background;
            }
        EXPECT_GE(colours.size(), 30u) << "entry " << n << " is a drawing, not a flat cell";
        // The inside has 43 * 43 = 1849 pixels, so at least 463 must differ from the background.
        EXPECT_GT(drawn, face.width() * face.height() / 4) << "entry " << n << " holds a head";
        faces.push_back(face);
    }
    // Each pair is compared once, 780 in all. More than 200 differing pixels are asked for, so a
    // small change of detail does not make a new face.
    for (int i = 0; i < 40; ++i)
        for (int j = i + 1; j < 40; ++j) {
            int differ = 0;
            for (int y = 0; y < faces[i].height(); ++y)
                for (int x = 0; x < faces[i].width(); ++x)
                    differ += faces[i].pixel(x, y) != faces[j].pixel(x, y);
            EXPECT_GT(differ, 200) << "entries " << i + 1 << " and " << j + 1 << " look alike";
        }
}

TEST(PortraitSheet, LeavesTheTakenMarkStripWhite)
{
    // The sheet comes from the generator with an empty fifth row; takenMarks is what fills it, and
    // it is not called here.
    int wrong = 0;
    for (int y = 180; y < 225; ++y)
        for (int x = 0; x < 495; ++x)
            wrong += at(x, y) != kWhite;
    EXPECT_EQ(wrong, 0);
}

}  // namespace

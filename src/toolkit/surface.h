// A persistent 24-bit image that the game draws on and copies between.
#pragma once

#include "toolkit/colour.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <functional>

namespace tk {

// A place in pixels, origin top left.
struct Point {
    int x;
    int y;
};

enum class Rop {
    Copy,    // dst = src
    Erase,   // dst = src AND NOT dst
    Invert,  // dst = src XOR dst
};

class Surface {
public:
    Surface(int width, int height, Colour fill);
    explicit Surface(const QImage& image);
    // A stored picture, read from the file or resource when it is first used.
    explicit Surface(const QString& path);

    int width() const { return size_.width(); }
    int height() const { return size_.height(); }

    Colour pixel(int x, int y) const;
    void setPixel(int x, int y, Colour c);

    // Fills the whole image.
    void clear(Colour c);
    // Filled box with both corners included; corners in any order.
    void box(int x1, int y1, int x2, int y2, Colour c);

    // Text output: colour, current position (top-left of the line) and size stay until set again.
    void setForeColor(Colour c) { fore_ = c; }
    void setPos(double x, double y)
    {
        curX_ = x;
        curY_ = y;
    }
    void setFontSize(double points) { fontPoints_ = points; }
    // Prints one line, glyphs only.
    void print(const QString& text);

    const QImage& image() const { return img(); }

    // The area changed since the last call; the owning control repaints it.
    QRegion takeDirty();
    bool dirty() const { return !dirty_.isEmpty(); }

private:
    void markDirty(const QRect& r);
    friend void bitblt(Surface&, int, int, int, int, const Surface&, int, int, Rop);
    QImage& img() const;
    mutable QImage image_;
    mutable QString path_;  // of a picture not read yet
    QSize size_;
    Colour fill_ = 0;
    mutable bool unfilled_ = false;  // an image of the fill colour, not made yet
    QRegion dirty_;
    Colour fore_ = 0x000000;
    double curX_ = 0;
    double curY_ = 0;
    double fontPoints_ = 9;
};

// A line of text: colour, top-left position and size set, then the line printed.
void printAt(Surface& s, Colour c, double size, double x, double y, const QString& text);

// Copies w x h pixels from src (sx, sy) to dst (x, y) with the given operation. Pixels that fall
// outside either image are skipped.
void bitblt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, Rop op);

}  // namespace tk

// A persistent 24-bit image that the game draws on and copies between.
#pragma once

#include "toolkit/colour.h"

#include <QString>
#include <memory>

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
    // A stored picture, by its resource name, read when it is first used.
    explicit Surface(const QString& resource);
    ~Surface();
    // A copy holds the same pixels; drawing on one leaves the other as it was.
    Surface(const Surface& other);
    Surface& operator=(const Surface& other);

    int width() const { return width_; }
    int height() const { return height_; }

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

private:
    friend struct Bridge;  // the toolkit's own way to the pixels, in qtbridge_p.h
    struct Data;
    std::unique_ptr<Data> data_;
    int width_ = 0;
    int height_ = 0;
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

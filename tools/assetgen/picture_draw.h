// Small drawing helpers shared by the pictures: crisp lettering placed by its ink, pixel boxes.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace assetgen::draw {

// A one-bit picture of some glyphs; (ox, oy) is the pen origin (left end of the baseline) inside it.
struct Mask {
    int w = 0;
    int h = 0;
    int ox = 0;
    int oy = 0;
    int advance = 0;
    std::vector<unsigned char> bits;

    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && bits[y * w + x]; }
    void set(int x, int y) { if (x >= 0 && y >= 0 && x < w && y < h) bits[y * w + x] = 1; }
    // Ink box relative to the pen origin; empty when nothing is inked.
    QRect ink() const;
};

// One character of the gothic face, hinted and without antialiasing, at the given pixel size.
Mask glyph(const QString& ch, int pixelSize, const QString& family = QStringLiteral("IPAGothic"));
// Heavier strokes: every inked pixel also inks its right neighbour (the classic bitmap bold).
Mask embolden(const Mask& m);
// Slants the glyph: rows above the baseline move right by `slope` pixels per row.
Mask slant(const Mask& m, double slope);

struct Style {
    bool bold = false;
    double slant = 0.0;
};

// One glyph per character of `text`, in the smallest size whose combined ink is exactly `height`
// pixels high. Sizes tried are 6..60; returns an empty list when no size fits.
std::vector<Mask> glyphsOfHeight(const QString& text, int height, const Style& style = {});

// Prints the glyphs so that their ink spans x0..x1 and top..top+height-1 exactly, the glyphs
// spread evenly over the span. Every pixel written is exactly `colour`.
void letterSpan(QImage& image, const QString& text, int x0, int x1, int top, int height, QRgb colour,
                const Style& style = {});
// Prints the glyphs at their own advance plus `spacing` pixels, the ink centred on cx (a pixel
// centre, or halfway between two), ink rows top..top+height-1.
void letterCentred(QImage& image, const QString& text, double cx, int spacing, int top, int height,
                   QRgb colour, const Style& style = {});

// Filled box, both corners included.
void box(QImage& image, int x0, int y0, int x1, int y1, QRgb colour);
// Rectangle outline one pixel wide, both corners included.
void frame(QImage& image, int x0, int y0, int x1, int y1, QRgb colour);

}  // namespace assetgen::draw

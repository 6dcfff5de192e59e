/*
 * Turns text into one-bit glyph masks and copies them into images pixel by pixel, so that
 * lettering can be placed by its real ink instead of by font metrics. A glyph is rendered,
 * optionally emboldened and then slanted, and whole strings are retried at growing sizes until
 * their ink has the wanted height. The two lettering functions then work out a baseline and one
 * origin per glyph and stamp the masks there. Throughout, a mask's pen origin (ox, oy) ties its
 * pixels to the baseline, so each step that widens a mask must keep that origin right.
 */
#include "picture_draw.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen::draw {

QRect Mask::ink() const
{
    // The bounds start inside out, so x1 still being -1 after the scan means no pixel was set.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (bits[y * w + x]) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0)
        return {};
    return QRect(QPoint(x0 - ox, y0 - oy), QPoint(x1 - ox, y1 - oy));
}

Mask glyph(const QString& ch, int pixelSize, const QString& family)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    // Hinted outlines without antialiasing give clean one-colour strokes at small sizes.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    const QFontMetrics metrics(font);

    Mask m;
    // Margin for ink that reaches outside the advance box; at size 12 it is 10 pixels on each
    // side.
    const int pad = pixelSize / 2 + 4;
    m.advance = metrics.horizontalAdvance(ch);
    m.w = m.advance + 2 * pad;
    m.h = metrics.height() + 2 * pad;
    m.ox = pad;
    m.oy = pad + metrics.ascent();
    QImage scratch(m.w, m.h, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    {
        QPainter p(&scratch);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(m.ox, m.oy, ch);
    }
    m.bits.assign(m.w * m.h, 0);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (qGray(scratch.pixel(x, y)) < 128)
                m.bits[y * m.w + x] = 1;
    return m;
}

Mask embolden(const Mask& m)
{
    Mask out = m;
    // One extra column keeps the doubled right edge. Ink is read from m and written to out, so a
    // stroke grows by one pixel and does not smear along the row. The advance stays as it was.
    out.w = m.w + 1;
    out.bits.assign(out.w * out.h, 0);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (m.at(x, y)) {
                out.set(x, y);
                out.set(x + 1, y);
            }
    return out;
}

Mask slant(const Mask& m, double slope)
{
    // Room for the largest shift, on both sides because rows below the baseline move left. With
    // slope 0.25, a row 8 above the baseline moves 2 right and one 4 below moves 1 left.
    const int extra = int(std::ceil(std::abs(slope) * m.h)) + 1;
    Mask out = m;
    out.w = m.w + 2 * extra;
    out.ox = m.ox + extra;
    out.bits.assign(out.w * out.h, 0);
    for (int y = 0; y < m.h; ++y) {
        // Round so that the baseline row itself does not move.
        const int shift = int(std::lround((m.oy - y) * slope));
        for (int x = 0; x < m.w; ++x)
            if (m.at(x, y))
                out.set(x + extra + shift, y);
    }
    return out;
}

namespace {

std::vector<Mask> glyphsAt(const QString& text, int pixelSize, const Style& style)
{
    std::vector<Mask> glyphs;
    for (const QChar c : text) {
        Mask m = glyph(QString(c), pixelSize);
        if (style.bold)
            m = embolden(m);
        if (style.slant != 0.0)
            m = slant(m, style.slant);
        glyphs.push_back(std::move(m));
    }
    return glyphs;
}

// Top and bottom ink row of the glyphs, relative to their common baseline.
std::pair<int, int> rows(const std::vector<Mask>& glyphs)
{
    // If no glyph has ink these values survive, and the height computed from them is negative, so
    // it matches no real height.
    int top = 1 << 20, bottom = -(1 << 20);
    for (const Mask& m : glyphs) {
        const QRect r = m.ink();
        if (r.isEmpty())
            continue;
        top = std::min(top, r.top());
        bottom = std::max(bottom, r.bottom());
    }
    return {top, bottom};
}

// Puts the mask's pen origin at (originX, baseline). Only inked pixels are written, leaving the
// background between strokes, and those outside the image are skipped.
void stamp(QImage& image, const Mask& m, int originX, int baseline, QRgb colour)
{
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (m.at(x, y)) {
                const int px = originX - m.ox + x, py = baseline - m.oy + y;
                if (image.valid(px, py))
                    image.setPixel(px, py, colour);
            }
}

// Turns "no size fits" into an exception, so callers may use front() and back() unchecked. Empty
// text ends here too.
std::vector<Mask> fitted(const QString& text, int height, const Style& style)
{
    std::vector<Mask> glyphs = glyphsOfHeight(text, height, style);
    if (glyphs.empty())
        throw std::runtime_error("no size of the gothic face gives " + std::to_string(height)
                                 + " pixels for " + text.toStdString());
    return glyphs;
}

}  // namespace

std::vector<Mask> glyphsOfHeight(const QString& text, int height, const Style& style)
{
    // Hinting makes ink height grow in uneven steps, so a given height may be skipped by all
    // sizes.
    for (int size = 6; size <= 60; ++size) {
        std::vector<Mask> glyphs = glyphsAt(text, size, style);
        const auto [top, bottom] = rows(glyphs);
        if (bottom - top + 1 == height)
            return glyphs;
    }
    return {};
}

void letterSpan(QImage& image, const QString& text, int x0, int x1, int top, int height, QRgb colour,
                const Style& style)
{
    const std::vector<Mask> glyphs = fitted(text, height, style);
    // The top ink row is negative above the baseline: with ink starting at -10 and top 67, the
    // baseline is 77.
    const int baseline = top - rows(glyphs).first;
    const int first = x0 - glyphs.front().ink().left();
    const int last = x1 - glyphs.back().ink().right();
    const int n = int(glyphs.size());
    for (int i = 0; i < n; ++i) {
        // Origins are spaced evenly, not the gaps between ink: 12 to 64 with five glyphs gives 12,
        // 25, 38, 51, 64. A single glyph is set against x0, which also avoids dividing by zero.
        const int origin = n == 1 ? first : first + int(std::lround(double(last - first) * i / (n - 1)));
        stamp(image, glyphs[i], origin, baseline, colour);
    }
}

void letterCentred(QImage& image, const QString& text, double cx, int spacing, int top, int height,
                   QRgb colour, const Style& style)
{
    const std::vector<Mask> glyphs = fitted(text, height, style);
    const int baseline = top - rows(glyphs).first;
    std::vector<int> origins;
    // Lays the line out from pen 0 first, recording the ink's extent; blank glyphs move the pen
    // but do not widen it.
    int pen = 0, left = 1 << 20, right = -(1 << 20);
    for (const Mask& m : glyphs) {
        origins.push_back(pen);
        const QRect r = m.ink();
        if (!r.isEmpty()) {
            left = std::min(left, pen + r.left());
            right = std::max(right, pen + r.right());
        }
        pen += m.advance + spacing;
    }
    // Ink over 1..40 has its middle at 20.5, so cx 58.5 shifts every origin by 38.
    const int shift = int(std::lround(cx - (left + right) / 2.0));
    for (size_t i = 0; i < glyphs.size(); ++i)
        stamp(image, glyphs[i], origins[i] + shift, baseline, colour);
}

void box(QImage& image, int x0, int y0, int x1, int y1, QRgb colour)
{
    // Clamped to the image, so a box may hang over an edge; reversed corners draw nothing.
    for (int y = std::max(0, y0); y <= std::min(image.height() - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(image.width() - 1, x1); ++x)
            image.setPixel(x, y, colour);
}

void frame(QImage& image, int x0, int y0, int x1, int y1, QRgb colour)
{
    box(image, x0, y0, x1, y0, colour);
    box(image, x0, y1, x1, y1, colour);
    box(image, x0, y0, x0, y1, colour);
    box(image, x1, y0, x1, y1, colour);
}

}  // namespace assetgen::draw

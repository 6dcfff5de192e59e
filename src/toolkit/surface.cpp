/*
 * Draws on in-memory 32-bit images and copies between them. A surface knows its size from the
 * start, but its pixels are made or read only when Data::image() is first called, so drawing,
 * reading and blitting all go through that call. What changes the pixels also adds the touched
 * rectangle to the dirty region, from which a control learns what to show again. The raw row
 * access relies on coordinates being clipped first and on the image having exactly the size the
 * surface reports.
 */
#include "toolkit/surface.h"

#include "toolkit/font_p.h"
#include "toolkit/qtbridge_p.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace tk {

Surface::Surface(int width, int height, Colour fill)
    : data_(std::make_unique<Data>()), width_(std::max(0, width)), height_(std::max(0, height))
{
    data_->size = QSize(width_, height_);
    data_->fill = fill;
    data_->unfilled = true;
    // A new surface is dirty all over, so its first showing covers the whole image.
    data_->dirty = QRect(QPoint(0, 0), data_->size);
}

Surface::Surface(const QString& resource) : data_(std::make_unique<Data>())
{
    // Asks for the size alone and leaves the decoding to image(). An unreadable picture reports an
    // invalid size and becomes an empty 0 x 0 surface.
    QSize size = QImageReader(resource).size();
    if (!size.isValid())
        size = QSize(0, 0);
    width_ = size.width();
    height_ = size.height();
    data_->size = size;
    data_->resource = resource;
    data_->dirty = QRect(QPoint(0, 0), size);
}

Surface::~Surface() = default;

// QImage shares its pixels until one side writes, so the copy is cheap. A surface not made yet is
// copied as its fill or resource name, and each side then makes its own image.
Surface::Surface(const Surface& other)
    : data_(std::make_unique<Data>(*other.data_)), width_(other.width_), height_(other.height_), fore_(other.fore_),
      curX_(other.curX_), curY_(other.curY_), fontPoints_(other.fontPoints_)
{
}

Surface& Surface::operator=(const Surface& other)
{
    if (this != &other) {
        *data_ = *other.data_;
        width_ = other.width_;
        height_ = other.height_;
        fore_ = other.fore_;
        curX_ = other.curX_;
        curY_ = other.curY_;
        fontPoints_ = other.fontPoints_;
    }
    return *this;
}

QImage& Surface::Data::image() const
{
    if (unfilled) {
        pixels = QImage(size, QImage::Format_RGB32);
        pixels.fill(toArgb(fill));
        unfilled = false;
    }
    if (!resource.isEmpty()) {
        pixels = QImage(resource).convertToFormat(QImage::Format_RGB32);
        // A picture that fails to load, or decodes to another size than announced, becomes white
        // at the announced size. Callers clip against that size, so a smaller image here would let
        // them write past its end.
        if (pixels.size() != size) {
            pixels = QImage(size, QImage::Format_RGB32);
            pixels.fill(Qt::white);
        }
        resource.clear();
    }
    return pixels;
}

Colour Surface::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return fromArgb(reinterpret_cast<const uint32_t*>(data_->image().constScanLine(y))[x]);
}

void Surface::setPixel(int x, int y, Colour c)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    reinterpret_cast<uint32_t*>(data_->image().scanLine(y))[x] = toArgb(c);
    data_->markDirty(QRect(x, y, 1, 1));
}

void Surface::clear(Colour c)
{
    // With no pixels made yet, only the pending fill is replaced. The resource name must go too,
    // or image() would read the picture over the new fill.
    if (data_->unfilled || !data_->resource.isEmpty()) {
        data_->resource.clear();
        data_->fill = c;
        data_->unfilled = true;
    } else {
        data_->pixels.fill(toArgb(c));
    }
    data_->markDirty(QRect(0, 0, width_, height_));
}

void Surface::box(int x1, int y1, int x2, int y2, Colour c)
{
    // A QRect built from two points includes both: corners (5, 5) and (2, 2) give columns and rows
    // 2 to 5, a 4 x 4 box. Hence the + 1 after right() below, where std::fill wants an exclusive
    // end.
    const QRect r = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                        .intersected(QRect(0, 0, width_, height_));
    if (r.isEmpty())
        return;
    const uint32_t v = toArgb(c);
    QImage& img = data_->image();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(img.scanLine(y));
        std::fill(row + r.left(), row + r.right() + 1, v);
    }
    data_->markDirty(r);
}

void Surface::print(const QString& text)
{
    QFont font = gothic(fontPoints_);
    // Glyphs without anti-aliasing: a text printed twice at one place must look unchanged.
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics fm(font);
    // drawText places the baseline, while the position is the top of the line, so the ascent is
    // added.
    const QPointF baseline(curX_, curY_ + fm.ascent());
    QPainter painter(&data_->image());
    painter.setFont(font);
    painter.setPen(toQColor(fore_));
    painter.drawText(baseline, text);
    painter.end();
    // Ink can reach outside the advance box, so both are joined, with two pixels to spare for
    // rounding; markDirty clips the result.
    const QRect ink = fm.boundingRect(text).translated(baseline.toPoint());
    const QRect line(static_cast<int>(curX_), static_cast<int>(curY_), fm.horizontalAdvance(text) + 1, fm.height() + 1);
    data_->markDirty(ink.united(line).adjusted(-2, -2, 2, 2));
}

void printAt(Surface& s, Colour c, double size, double x, double y, const QString& text)
{
    s.setForeColor(c);
    s.setPos(x, y);
    s.setFontSize(size);
    s.print(text);
}

namespace {

constexpr int kBlock = 32;

// Index of the first pixel that differs in a row known to differ somewhere.
int firstDifference(const uint32_t* a, const uint32_t* b, int n)
{
    // Skips equal blocks, then steps by pixel. With n = 100 and the first difference at 70, i goes
    // 0, 32, 64 and then walks to 70. The second loop has no bound, so equal rows must not be
    // passed.
    int i = 0;
    while (i + kBlock <= n && std::memcmp(a + i, b + i, kBlock * sizeof(uint32_t)) == 0)
        i += kBlock;
    while (a[i] == b[i])
        ++i;
    return i;
}

// Index of the last pixel that differs in a row known to differ somewhere.
int lastDifference(const uint32_t* a, const uint32_t* b, int n)
{
    int i = n;
    while (i - kBlock >= 0 && std::memcmp(a + i - kBlock, b + i - kBlock, kBlock * sizeof(uint32_t)) == 0)
        i -= kBlock;
    --i;
    while (a[i] == b[i])
        --i;
    return i;
}

}  // namespace

void bitblt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, Rop op)
{
    // Offsets i0 to i1 and j0 to j1 are those inside both images. With x = -3, sx = 0 and w = 10,
    // i0 is 3: source column 3 lands on destination column 0.
    const int i0 = std::max({0, -x, -sx});
    const int i1 = std::min({w, dst.width() - x, src.width() - sx});
    const int j0 = std::max({0, -y, -sy});
    const int j1 = std::min({h, dst.height() - y, src.height() - sy});
    if (i0 >= i1 || j0 >= j1)
        return;
    const int n = i1 - i0;
    int changedLeft = n, changedRight = -1, changedTop = j1, changedBottom = -1;
    const bool same = &dst == &src;
    // Rows run bottom-up when a copy within one image moves down, so no row is read after it is written.
    const bool upward = same && y > sy;
    auto& dd = Bridge::data(dst);
    QImage& dimg = dd.image();
    // bits() may detach the image into a new buffer, so it comes before constBits(); within one
    // surface both pointers must lead to the same buffer.
    uchar* dbits = dimg.bits();
    const qsizetype dstride = dimg.bytesPerLine();
    const QImage& simg = Bridge::data(src).image();
    const uchar* sbits = simg.constBits();
    const qsizetype sstride = simg.bytesPerLine();
    for (int k = 0; k < j1 - j0; ++k) {
        const int j = upward ? j1 - 1 - k : j0 + k;
        const uint32_t* s = reinterpret_cast<const uint32_t*>(sbits + (sy + j) * sstride) + sx + i0;
        uint32_t* d = reinterpret_cast<uint32_t*>(dbits + (y + j) * dstride) + x + i0;
        switch (op) {
        case Rop::Copy: {
            // Only the pixels that change are written and shown again: a restore of a whole
            // saved board then costs a repaint of what was drawn over it, not of the board.
            if (std::memcmp(d, s, sizeof(uint32_t) * static_cast<size_t>(n)) == 0)
                break;
            const int first = firstDifference(d, s, n);
            const int last = lastDifference(d, s, n);
            // Source and destination may overlap in one row of the same surface, which memmove
            // allows.
            std::memmove(d + first, s + first, sizeof(uint32_t) * static_cast<size_t>(last - first + 1));
            changedLeft = std::min(changedLeft, first);
            changedRight = std::max(changedRight, last);
            changedTop = std::min(changedTop, j);
            changedBottom = std::max(changedBottom, j);
            break;
        }
        case Rop::Erase:
            for (int i = 0; i < n; ++i)
                d[i] = (s[i] & ~d[i]) | 0xFF000000u;
            break;
        case Rop::Invert:
            for (int i = 0; i < n; ++i)
                d[i] = (s[i] ^ d[i]) | 0xFF000000u;
            break;
        }
    }
    if (op != Rop::Copy)
        dd.markDirty(QRect(x + i0, y + j0, n, j1 - j0));
    else if (changedRight >= 0)
        dd.markDirty(QRect(x + i0 + changedLeft, y + changedTop, changedRight - changedLeft + 1,
                            changedBottom - changedTop + 1));
}

}  // namespace tk

// The small pictures: taken marks, the sprite sheet, the profile panel, the data card, the pitcher
// marker and the window icon. The league table and the title picture have files of their own.
#include "assetgen.h"
#include "picture_draw.h"

#include "game/sprites.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace assetgen {

using draw::box;
using draw::frame;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGrey = 0xFF7F7F7F;
constexpr QRgb kLightGrey = 0xFFDFDFDF;

QImage blank(int w, int h, QRgb colour = kWhite)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The two-pixel raised edge of the panels and the raised card: the outer ring black along the
// bottom and right and white along the top and left, the inner ring grey and light grey; the
// dark side wins the corners it shares with the light side.
QRgb raisedEdge(int x, int y, int w, int h, QRgb face)
{
    if (y == h - 1 || x == w - 1)
        return kBlack;
    if (y == 0 || x == 0)
        return kWhite;
    if (y == h - 2 || x == w - 2)
        return kGrey;
    if (y == 1 || x == 1)
        return kLightGrey;
    return face;
}

void raised(QImage& image, int x0, int y0, int w, int h, QRgb face)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x0 + x, y0 + y, raisedEdge(x, y, w, h, face));
}

// ---- sprites ----------------------------------------------------------------------------------

void okButton(QImage& sheet, int y0, bool pressed)
{
    const QRgb face = qRgb(192, 255, 255);
    const QRgb shade = qRgb(120, 200, 210);
    box(sheet, 0, y0, 115, y0 + 28, face);
    const int thick = pressed ? 3 : 1;
    for (int i = 0; i < thick; ++i)
        frame(sheet, i, y0 + i, 115 - i, y0 + 28 - i, kBlack);
    if (pressed) {
        // Pushed in: the shadow falls on the top and left inside the frame.
        box(sheet, thick, y0 + thick, 115 - thick, y0 + thick, shade);
        box(sheet, thick, y0 + thick, thick, y0 + 28 - thick, shade);
    } else {
        box(sheet, 1, y0 + 1, 114, y0 + 1, kWhite);
        box(sheet, 1, y0 + 1, 1, y0 + 27, kWhite);
        box(sheet, 2, y0 + 27, 114, y0 + 27, shade);
        box(sheet, 114, y0 + 2, 114, y0 + 27, shade);
    }
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(19);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(font);
    p.setPen(QColor(kRed));
    const int shift = pressed ? 1 : 0;
    p.drawText(QRect(shift, y0 + shift, 116, 29), Qt::AlignCenter, QStringLiteral("OK"));
}

// A round pip of the given diameter whose centre lies at (cx, cy), crisp.
void pip(QImage& image, double cx, double cy, double diameter, QRgb colour)
{
    const double r = diameter / 2.0;
    for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
        for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= r * r + r * 0.6)
                image.setPixel(x, y, colour);
        }
}

void dieFace(QImage& sheet, int face)
{
    const int x0 = game::sprites::dieface(face).x, y0 = game::sprites::dieface(face).y;
    box(sheet, x0, y0, x0 + 31, y0 + 31, kWhite);
    frame(sheet, x0, y0, x0 + 31, y0 + 31, kBlack);
    const double lo = 8.0, mid = 16.0, hi = 24.0;
    auto at = [&](double x, double y) { pip(sheet, x0 + x, y0 + y, 6, kBlack); };
    switch (face) {
    case 1:
        pip(sheet, x0 + mid, y0 + mid, 12, kRed);
        break;
    case 2:
        at(lo, lo), at(hi, hi);
        break;
    case 3:
        at(lo, lo), at(mid, mid), at(hi, hi);
        break;
    case 4:
        at(lo, lo), at(hi, lo), at(lo, hi), at(hi, hi);
        break;
    case 5:
        at(lo, lo), at(hi, lo), at(mid, mid), at(lo, hi), at(hi, hi);
        break;
    default:
        for (double y : {lo, mid, hi})
            at(lo, y), at(hi, y);
        break;
    }
}

// The curl that trails the die: it comes in from the upper left, loops once and points down to the
// right, where the die lands next.
void throwMark(QImage& sheet, int x0, int y0)
{
    box(sheet, x0, y0, x0 + 41, y0 + 32, kWhite);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(x0, y0);
    p.setClipRect(0, 0, 42, 33);
    QPainterPath curl;
    curl.moveTo(2.0, 5.0);
    curl.cubicTo(12.0, 1.0, 26.0, 2.5, 30.0, 10.5);
    curl.cubicTo(33.5, 18.0, 28.0, 26.0, 21.0, 25.0);
    curl.cubicTo(14.0, 24.0, 13.5, 15.0, 21.0, 14.0);
    curl.cubicTo(29.0, 13.0, 35.0, 22.0, 39.5, 30.5);
    QPen pen(Qt::black, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.drawPath(curl);
    // Two short strokes beside the curl for speed.
    pen.setWidthF(1.6);
    p.setPen(pen);
    QPainterPath dash;
    dash.moveTo(3.0, 12.5);
    dash.cubicTo(6.0, 11.5, 9.0, 12.0, 12.5, 13.5);
    dash.moveTo(4.5, 20.0);
    dash.cubicTo(7.0, 19.5, 9.5, 20.5, 11.5, 22.0);
    p.drawPath(dash);
}

}  // namespace

// ---- taken marks ------------------------------------------------------------------------------

void takenMarks(QImage& sheet)
{
    namespace sprites = game::sprites;
    const int y0 = sprites::takenColour.y, size = roster::portraitSize;
    box(sheet, 0, y0, sheet.width() - 1, y0 + size - 1, kWhite);
    // One glyph for both cells, so that the mask and the colour cover the same pixels.
    const draw::Style bold{true, 0.0};
    for (const auto& [x0, ink] : {std::pair{sprites::takenColour.x, kRed}, std::pair{sprites::takenMask.x, kBlack}}) {
        frame(sheet, x0, y0, x0 + size - 1, y0 + size - 1, ink);
        draw::letterCentred(sheet, QStringLiteral("済"), x0 + 21.0, 0, y0 + 9, 29, ink, bold);
    }
}

// ---- sprite sheet -----------------------------------------------------------------------------

QImage spriteSheet()
{
    QImage sheet = blank(452, 304);
    namespace sprites = game::sprites;
    // The raised card under a lifted portrait; its face a shade paler than the board.
    raised(sheet, sprites::embosscard.x, sprites::embosscard.y, sprites::embosscardSize, sprites::embosscardSize,
           qRgb(255, 255, 191));
    okButton(sheet, sprites::okup.y, false);
    okButton(sheet, sprites::okdown.y, true);
    for (int face = 1; face <= 6; ++face)
        dieFace(sheet, face);
    throwMark(sheet, sprites::throwmark.x, sprites::throwmark.y);
    return sheet;
}

// ---- profile panel ----------------------------------------------------------------------------

QImage profilePanel()
{
    QImage panel = blank(233, 225);
    raised(panel, 0, 0, 233, 225, qRgb(176, 255, 176));
    return panel;
}

// ---- data card --------------------------------------------------------------------------------

QImage cardTemplate()
{
    QImage card = blank(240, 300, qRgb(255, 255, 128));
    raised(card, 0, 0, 240, 300, qRgb(255, 255, 128));

    // The portrait frame; a copied portrait covers it border and all.
    box(card, 13, 13, 57, 57, kWhite);
    frame(card, 13, 13, 57, 57, kBlack);

    draw::letterSpan(card, QStringLiteral("打者データ"), 13, 74, 67, 11, kRed);
    struct Label {
        const char* text;
        int x0, x1, y;
    };
    static const Label labels[] = {
        {"タイプ：", 25, 72, 89},      {"速球：", 25, 72, 106},       {"直球：", 25, 72, 122},
        {"変化球：", 25, 72, 139},     {"走力：", 129, 176, 89},      {"バント：", 129, 176, 106},
        {"チャンス：", 129, 176, 122}, {"球種：", 22, 72, 191},       {"コントロール：", 24, 92, 227},
        {"体力：", 22, 72, 245},       {"ピンチ：", 24, 72, 263},     {"牽制球：", 22, 72, 281},
    };
    for (const Label& l : labels)
        draw::letterSpan(card, QString::fromUtf8(l.text), l.x0, l.x1, l.y, 9, kBlack);

    // The rule between the two halves: 15 dashes of 9 pixels over x 12..226, the 80 pixels of
    // gap shared out as evenly as whole pixels allow.
    for (int i = 0; i < 15; ++i) {
        const int x = 12 + 9 * i + (80 * i + 7) / 14;
        box(card, x, 160, x + 8, 160, kBlack);
    }

    draw::letterSpan(card, QStringLiteral("投手データ"), 13, 74, 171, 11, kRed);
    return card;
}

// ---- pitcher marker ---------------------------------------------------------------------------

QImage pitcherMarker()
{
    // A slanted capital P, two pixels to a stroke, on the yellow square.
    static const char* const rows[17] = {
        "#################",
        "#...............#",
        "#.....RRRRRRR...#",
        "#.....RRRRRRRR..#",
        "#.....RR....RR..#",
        "#....RR....RR...#",
        "#....RR....RR...#",
        "#....RRRRRRRR...#",
        "#...RRRRRRRR....#",
        "#...RR..........#",
        "#...RR..........#",
        "#..RR...........#",
        "#..RR...........#",
        "#..RR...........#",
        "#..RR...........#",
        "#...............#",
        "#################",
    };
    QImage marker = blank(17, 17);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x) {
            const char c = rows[y][x];
            marker.setPixel(x, y, c == '#' ? kBlack : c == 'R' ? kRed : qRgb(255, 255, 0));
        }
    return marker;
}

// ---- window icon ------------------------------------------------------------------------------

QImage windowIcon()
{
    // A baseball, drawn large and smooth, then brought down to 32 x 32 in sixteen colours.
    constexpr int k = 8;
    QImage big(32 * k, 32 * k, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(k, k);
        QRadialGradient shade(QPointF(11.0, 10.0), 21.0);
        shade.setColorAt(0.0, QColor(255, 255, 255));
        shade.setColorAt(0.55, QColor(238, 238, 240));
        shade.setColorAt(1.0, QColor(150, 150, 160));
        p.setPen(QPen(QColor(56, 56, 64), 1.2));
        p.setBrush(shade);
        p.drawEllipse(QPointF(16.0, 16.0), 14.8, 14.8);
        // The two seams curve in from the rim towards each other, with their stitches.
        p.setClipPath([] {
            QPainterPath ball;
            ball.addEllipse(QPointF(16.0, 16.0), 14.2, 14.2);
            return ball;
        }());
        for (double side : {-1.0, 1.0}) {
            const QPointF centre(16.0 + side * 21.5, 16.0);
            const double r = 13.2;
            p.setPen(QPen(QColor(200, 20, 20), 1.1));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(centre, r, r);
            p.setPen(QPen(QColor(230, 0, 0), 1.1, Qt::SolidLine, Qt::RoundCap));
            for (int i = -4; i <= 4; ++i) {
                const double a = (side > 0 ? 3.14159265 : 0.0) + i * 0.2;
                const QPointF on(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
                const QPointF out(std::cos(a), std::sin(a)), along(-std::sin(a), std::cos(a));
                // A V across the seam, pointing along it.
                p.drawLine(on + out * 2.0 + along * 0.9, on);
                p.drawLine(on - out * 2.0 + along * 0.9, on);
            }
        }
    }
    const QImage small = big.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    const QList<QRgb> palette = {
        qRgba(0, 0, 0, 0),   qRgb(0, 0, 0),       qRgb(56, 56, 64),    qRgb(96, 96, 104),
        qRgb(132, 132, 140), qRgb(164, 164, 172), qRgb(192, 192, 198), qRgb(214, 214, 220),
        qRgb(232, 232, 236), qRgb(246, 246, 248), qRgb(255, 255, 255), qRgb(128, 16, 16),
        qRgb(176, 24, 24),   qRgb(224, 0, 0),     qRgb(232, 112, 112), qRgb(244, 176, 176),
    };
    QImage icon(32, 32, QImage::Format_Indexed8);
    icon.setColorTable(palette);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = small.pixel(x, y);
            if (qAlpha(c) < 128) {
                icon.setPixel(x, y, 0);
                continue;
            }
            // Nearest opaque colour of the palette; the partly covered rim keeps its own colour.
            int best = 1, bestDistance = 1 << 30;
            const int r = qRed(c), g = qGreen(c), b = qBlue(c);
            for (int i = 1; i < palette.size(); ++i) {
                const int dr = r - qRed(palette[i]), dg = g - qGreen(palette[i]), db = b - qBlue(palette[i]);
                const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (d < bestDistance)
                    bestDistance = d, best = i;
            }
            icon.setPixel(x, y, best);
        }
    return icon;
}

}  // namespace assetgen

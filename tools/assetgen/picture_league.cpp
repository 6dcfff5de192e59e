// The league table: a grid of four teams against four, the score column, and the baseball
// emblem on the cells where a team would meet itself.
#include "assetgen.h"
#include "picture_draw.h"

#include <QPainter>
#include <QPainterPath>

namespace assetgen {

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// Capitals five pixels wide, two pixels to a stroke, for the word on the emblem.
const char* const* capital(char c)
{
    static const char* const B[8] = {"####.", "##.##", "##.##", "####.", "##.##", "##.##", "##.##", "####."};
    static const char* const A[8] = {".###.", "##.##", "##.##", "##.##", "#####", "##.##", "##.##", "##.##"};
    static const char* const S[8] = {".####", "##...", "##...", ".###.", "...##", "...##", "...##", "####."};
    static const char* const E[8] = {"#####", "##...", "##...", "####.", "##...", "##...", "##...", "#####"};
    static const char* const L[8] = {"##...", "##...", "##...", "##...", "##...", "##...", "##...", "#####"};
    switch (c) {
    case 'B': return B;
    case 'A': return A;
    case 'S': return S;
    case 'E': return E;
    default: return L;
    }
}

// Glove, ball and batter, drawn four times larger and brought down, so that their edges are soft.
QImage emblemArt()
{
    constexpr int k = 4;
    QImage big(87 * k, 32 * k, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(k, k);

    // The glove: a mitt open upwards, thumb on the left.
    const QColor leather(166, 92, 38), seam(92, 46, 14), pocket(128, 66, 24);
    QPainterPath glove;
    glove.moveTo(5.0, 31.0);
    glove.cubicTo(2.0, 29.0, 0.6, 25.0, 1.0, 21.0);   // heel and outer edge of the thumb
    glove.cubicTo(1.2, 18.0, 2.0, 15.0, 3.4, 14.6);   // thumb tip
    glove.cubicTo(4.8, 14.4, 5.6, 17.0, 6.4, 19.0);   // inner edge of the thumb
    glove.cubicTo(6.6, 15.0, 7.0, 12.5, 8.6, 12.2);   // index finger
    glove.cubicTo(10.2, 12.0, 10.6, 14.0, 11.0, 15.0);
    glove.cubicTo(11.4, 12.0, 12.6, 11.0, 14.0, 11.4); // middle finger
    glove.cubicTo(15.2, 11.8, 15.4, 13.5, 15.4, 15.0);
    glove.cubicTo(16.2, 13.0, 17.6, 12.6, 18.6, 13.6); // ring finger
    glove.cubicTo(19.8, 14.8, 20.0, 18.0, 19.6, 21.0); // little finger down the outside
    glove.cubicTo(19.2, 26.0, 17.0, 30.0, 13.0, 31.0);
    glove.closeSubpath();
    p.setPen(QPen(seam, 0.8));
    p.setBrush(leather);
    p.drawPath(glove);
    // The pocket where the ball sits, and the laces between the fingers.
    p.setPen(Qt::NoPen);
    p.setBrush(pocket);
    p.drawEllipse(QPointF(11.0, 21.5), 5.0, 4.0);
    p.setPen(QPen(seam, 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11.0, 15.0), QPointF(11.2, 19.0));
    p.drawLine(QPointF(15.3, 15.0), QPointF(14.9, 19.5));
    p.drawLine(QPointF(6.4, 19.0), QPointF(7.4, 21.5));
    p.setPen(QPen(QColor(208, 140, 80), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.0, 28.6), QPointF(14.0, 28.6));   // the cuff

    // The ball above the glove.
    const QPointF ball(9.0, 6.2);
    p.setPen(QPen(QColor(150, 150, 150), 0.6));
    p.setBrush(QColor(252, 250, 238));
    p.drawEllipse(ball, 5.0, 5.0);
    p.setPen(QPen(QColor(220, 40, 40), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(ball.x() - 9.0, ball.y() - 4.0, 7.0, 8.0), -60 * 16, 120 * 16);
    p.drawArc(QRectF(ball.x() + 2.0, ball.y() - 4.0, 7.0, 8.0), 120 * 16, 120 * 16);

    // The batter, facing left, knees bent, the bat cocked up behind the helmet.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(77.6, 4.6), 2.7, 2.7);                  // helmet
    p.drawRect(QRectF(74.0, 4.6, 2.6, 1.1));                       // its brim
    QPainterPath torso;
    torso.moveTo(75.2, 8.6);
    torso.lineTo(80.6, 8.2);
    torso.lineTo(81.8, 17.6);
    torso.lineTo(76.6, 18.0);
    torso.cubicTo(75.8, 15.0, 74.8, 11.0, 75.2, 8.6);
    p.drawPath(torso);
    p.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(76.2, 10.0), QPointF(79.0, 12.6), QPointF(82.6, 8.8)}));
    p.drawLine(QPointF(80.0, 9.6), QPointF(82.6, 8.8));
    p.setPen(QPen(Qt::black, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(77.6, 17.0), QPointF(74.0, 23.0), QPointF(72.6, 29.0)}));
    p.drawPolyline(QPolygonF({QPointF(80.6, 17.0), QPointF(84.0, 23.4), QPointF(84.2, 29.0)}));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(71.6, 30.0), 2.2, 1.3);                  // shoes
    p.drawEllipse(QPointF(84.6, 30.0), 2.2, 1.3);
    // The bat, tapering from the knob to the barrel.
    QPainterPath bat;
    bat.moveTo(82.0, 9.4);
    bat.lineTo(83.4, 9.8);
    bat.lineTo(86.8, 1.2);
    bat.cubicTo(86.8, 0.2, 85.2, -0.2, 84.8, 0.6);
    bat.closeSubpath();
    p.drawPath(bat);
    p.end();
    return big.scaled(87, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage emblem()
{
    QImage image(87, 32, QImage::Format_RGB32);
    image.fill(kWhite);
    {
        QPainter p(&image);
        p.drawImage(0, 0, emblemArt());
    }
    // BASEBALL across the middle, orange-yellow turning deeper towards the foot, on a dark shadow.
    const char* word = "BASEBALL";
    const int left = 22, top = 12;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 8; ++i) {
            const char* const* glyph = capital(word[i]);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 5; ++x) {
                    if (glyph[y][x] != '#')
                        continue;
                    const int px = left + 6 * i + x, py = top + y;
                    if (pass == 0)
                        image.setPixel(px + 1, py + 1, qRgb(72, 36, 8));
                    else
                        image.setPixel(px, py, qRgb(255, 214 - 9 * y, 24 - 3 * y));
                }
        }
    return image;
}

}  // namespace

QImage leagueTable()
{
    QImage table(701, 185, QImage::Format_RGB32);
    table.fill(kWhite);
    using draw::box;

    box(table, 0, 0, 700, 0, kBlack);
    box(table, 0, 184, 700, 184, kBlack);
    for (int y : {32, 70, 108, 146})
        box(table, 0, y, 700, y, kBlack);
    for (int x : {0, 160, 277, 394, 511, 628, 700})
        box(table, x, 0, x, 184, kBlack);

    const QImage mark = emblem();
    for (int team = 0; team < 4; ++team) {
        const int left = 160 + 117 * team;   // the column's left line
        const int rowTop = 32 + 38 * team;   // the line above the team's own row
        // The game lines run from the header line down, but not through the team's own row.
        for (int x : {left + 39, left + 78})
            for (int y = 32; y <= 184; ++y)
                if (y <= rowTop || y >= rowTop + 38)
                    table.setPixel(x, y, kBlack);
        QPainter p(&table);
        p.drawImage(left + 12, rowTop + 5, mark);
    }

    const draw::Style heading{true, 0.25};
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
    const char* const teams[4] = {"ＹＯＵ", "ＣＰ１", "ＣＰ２", "ＣＰ３"};
    for (int team = 0; team < 4; ++team) {
        const double centre = 160 + 117 * team + 58.5;   // middle of x 161..276
        draw::letterCentred(table, QString::fromUtf8(teams[team]), centre, 1, 11, 13,
                            team == 0 ? red : blue, heading);
    }
    draw::letterCentred(table, QStringLiteral("得点"), 664.0, 3, 9, 17, kBlack, heading);
    return table;
}

}  // namespace assetgen

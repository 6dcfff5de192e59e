// The title picture, which is also the board the die is thrown across. The die hops from the top
// left to the bottom right, so a broad white strip, the leather of a ball with its stitched seams,
// runs that way: every place a die or the curl lands is plain white, and the curl's own white
// ground melts into it. The title sits in the night sky above the strip, a bat and ball lie on
// the grass below it.
#include "assetgen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace assetgen {

namespace {

constexpr int kWidth = 296;
constexpr int kHeight = 215;

// The strip's two seams are straight lines y = slope * x + offset.
constexpr double kSlope = 0.714;
constexpr double kUpperSeam = -35.0;
constexpr double kLowerSeam = 64.0;

QPointF seamPoint(double offset, double x) { return {x, kSlope * x + offset}; }

QPolygonF below(double offset)
{
    return QPolygonF({seamPoint(offset, -20), seamPoint(offset, kWidth + 20), QPointF(kWidth + 20, kHeight + 400),
                      QPointF(-20, kHeight + 400)});
}

void sky(QPainter& p)
{
    QLinearGradient night(QPointF(kWidth, 0), QPointF(kWidth * 0.55, kHeight * 0.55));
    night.setColorAt(0.0, QColor(8, 14, 52));
    night.setColorAt(1.0, QColor(36, 66, 150));
    p.fillRect(0, 0, kWidth, kHeight, night);
    // A few stars over the stadium.
    p.setPen(Qt::NoPen);
    const struct { double x, y, r; } stars[] = {
        {112, 6, 0.9}, {176, 70, 0.8}, {284, 70, 1.0}, {238, 84, 0.7}, {292, 6, 0.8},
        {96, 16, 0.6}, {206, 74, 0.7}, {262, 60, 0.6}, {150, 64, 0.6}, {128, 30, 0.6},
    };
    for (const auto& s : stars) {
        p.setBrush(QColor(255, 255, 220, 230));
        p.drawEllipse(QPointF(s.x, s.y), s.r, s.r);
    }
}

// A floodlight tower at the right, its pole going down behind the strip.
void floodlight(QPainter& p)
{
    QRadialGradient glow(QPointF(276, 103), 26);
    glow.setColorAt(0.0, QColor(255, 250, 200, 150));
    glow.setColorAt(1.0, QColor(255, 250, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(276, 103), 26, 26);
    p.setBrush(QColor(30, 34, 48));
    p.drawRect(QRectF(274, 110, 4, 60));
    p.drawRect(QRectF(262, 94, 28, 17));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col) {
            p.setBrush(QColor(255, 246, 170));
            p.drawEllipse(QPointF(265.5 + 5.2 * col, 97.5 + 5.0 * row), 1.9, 1.9);
        }
}

void grass(QPainter& p)
{
    QPainterPath field;
    field.addPolygon(below(kLowerSeam));
    p.save();
    p.setClipPath(field);
    p.fillRect(0, 0, kWidth, kHeight, QColor(40, 132, 56));
    // Mowing stripes across the strip's direction.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(54, 152, 70));
    for (int i = -12; i < 24; i += 2) {
        QPainterPath stripe;
        const double x = i * 16.0;
        stripe.moveTo(x, kHeight + 10);
        stripe.lineTo(x + 16, kHeight + 10);
        stripe.lineTo(x + 16 + 160, kHeight - 230);
        stripe.lineTo(x + 160, kHeight - 230);
        stripe.closeSubpath();
        p.drawPath(stripe);
    }
    // The dirt round home plate in the corner, and the plate.
    p.setBrush(QColor(190, 130, 72));
    p.drawEllipse(QPointF(-4, kHeight + 4), 62, 62);
    p.setBrush(QColor(170, 112, 60));
    p.drawEllipse(QPointF(-4, kHeight + 4), 22, 22);
    p.setPen(QPen(QColor(120, 110, 100), 0.8));
    p.setBrush(QColor(250, 250, 245));
    p.drawPolygon(QPolygonF({QPointF(4, 194), QPointF(13, 194), QPointF(16, 199), QPointF(8.5, 204),
                             QPointF(1, 199)}));
    p.restore();
}

// The bat along the strip, barrel up to the left, and a ball on the dirt.
void batAndBall(QPainter& p)
{
    const QPointF knob(152, 201), barrel(24, 114);
    const QLineF axis(knob, barrel);
    const QPointF along = (barrel - knob) / axis.length();
    const QPointF across(-along.y(), along.x());
    auto at = [&](double t, double w) { return knob + (barrel - knob) * t + across * w; };
    QPainterPath bat;
    bat.moveTo(at(0.04, 2.2));
    bat.cubicTo(at(0.35, 2.0), at(0.55, 3.2), at(0.74, 6.4));
    bat.cubicTo(at(0.86, 7.8), at(0.97, 7.6), at(1.0, 5.5));
    bat.lineTo(at(1.0, -5.5));
    bat.cubicTo(at(0.97, -7.6), at(0.86, -7.8), at(0.74, -6.4));
    bat.cubicTo(at(0.55, -3.2), at(0.35, -2.0), at(0.04, -2.2));
    bat.closeSubpath();
    QLinearGradient wood(at(0.5, 7), at(0.5, -7));
    wood.setColorAt(0.0, QColor(250, 214, 150));
    wood.setColorAt(0.5, QColor(214, 160, 88));
    wood.setColorAt(1.0, QColor(150, 96, 44));
    p.setPen(QPen(QColor(80, 46, 18), 1.0));
    p.setBrush(wood);
    p.drawPath(bat);
    // Grip tape and knob.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34));
    QPainterPath grip;
    grip.moveTo(at(0.0, 2.6));
    grip.lineTo(at(0.2, 2.3));
    grip.lineTo(at(0.2, -2.3));
    grip.lineTo(at(0.0, -2.6));
    grip.closeSubpath();
    p.drawPath(grip);
    p.drawEllipse(at(0.0, 0.0), 3.6, 3.6);

    const QPointF ball(44, 184);
    QRadialGradient leather(ball - QPointF(4, 4), 16);
    leather.setColorAt(0.0, QColor(255, 255, 255));
    leather.setColorAt(0.7, QColor(236, 234, 226));
    leather.setColorAt(1.0, QColor(176, 172, 164));
    p.setPen(QPen(QColor(90, 86, 80), 1.0));
    p.setBrush(leather);
    p.drawEllipse(ball, 12.5, 12.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(206, 30, 30), 1.2));
    p.drawArc(QRectF(ball.x() - 21, ball.y() - 9, 15, 18), -65 * 16, 130 * 16);
    p.drawArc(QRectF(ball.x() + 6, ball.y() - 9, 15, 18), 115 * 16, 130 * 16);
}

// The strip of white leather, with a red stitched seam along each edge.
void strip(QPainter& p)
{
    QPainterPath leather;
    leather.moveTo(seamPoint(kUpperSeam, -20));
    leather.lineTo(seamPoint(kUpperSeam, kWidth + 20));
    leather.lineTo(seamPoint(kLowerSeam, kWidth + 20));
    leather.lineTo(seamPoint(kLowerSeam, -20));
    leather.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(leather);

    const double len = std::hypot(1.0, kSlope);
    const QPointF along(1.0 / len, kSlope / len), inward(-kSlope / len, 1.0 / len);
    for (const auto& [offset, side] : {std::pair{kUpperSeam, 1.0}, std::pair{kLowerSeam, -1.0}}) {
        // A shadow outside the edge, then the groove of the seam and its stitches.
        p.setPen(QPen(QColor(0, 0, 0, 70), 3.0));
        p.drawLine(seamPoint(offset - side * 2.0, -20), seamPoint(offset - side * 2.0, kWidth + 20));
        p.setPen(QPen(QColor(214, 210, 204), 1.2));
        p.drawLine(seamPoint(offset + side * 1.0, -20), seamPoint(offset + side * 1.0, kWidth + 20));
        p.setPen(QPen(QColor(206, 28, 28), 1.5, Qt::SolidLine, Qt::RoundCap));
        const QPointF in = inward * side;
        for (double t = -20; t < 420; t += 7.0) {
            const QPointF at = seamPoint(offset + side * 4.0, 0) + along * t;
            p.drawLine(at - in * 2.6 - along * 2.2, at);
            p.drawLine(at + in * 2.6 - along * 2.2, at);
        }
    }
}

void title(QPainter& p)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(37);
    font.setBold(true);
    font.setItalic(true);
    QPainterPath word;
    word.addText(0, 0, font, QStringLiteral("Quillaby"));
    const QRectF r = word.boundingRect();
    // Tilted a little down to the right, along the strip, in the sky's widest part.
    QTransform place;
    place.translate(196, 31);
    place.rotate(6);
    place.translate(-r.center().x(), -r.center().y());
    const QPainterPath shown = place.map(word);

    // The swoosh under the word, in the manner of a team's script.
    QPainterPath swoosh;
    swoosh.moveTo(128, 50);
    swoosh.cubicTo(170, 60, 236, 68, 286, 56);
    swoosh.cubicTo(240, 76, 174, 70, 128, 50);
    p.setPen(QPen(QColor(10, 16, 50), 1.5));
    p.setBrush(QColor(214, 26, 32));
    p.drawPath(swoosh);

    p.setPen(QPen(QColor(10, 16, 50), 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shown.translated(2, 2));
    p.setPen(QPen(QColor(214, 26, 32), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shown);
    p.setPen(Qt::NoPen);
    QLinearGradient fill(QPointF(0, 12), QPointF(0, 54));
    fill.setColorAt(0.0, QColor(255, 255, 255));
    fill.setColorAt(1.0, QColor(255, 236, 150));
    p.setBrush(fill);
    p.drawPath(shown);

    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(9);
    small.setBold(true);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 2.0);
    p.setFont(small);
    p.setPen(QColor(255, 226, 90));
    p.drawText(QRectF(160, 70, 136, 14), Qt::AlignCenter, QStringLiteral("BASEBALL DRAFT"));
}

}  // namespace

QImage titlePicture()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    sky(p);
    floodlight(p);
    grass(p);
    batAndBall(p);
    strip(p);
    title(p);
    // A dark frame holds it together.
    p.setPen(QPen(QColor(10, 16, 50), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, kWidth - 2, kHeight - 2));
    p.end();
    return image;
}

}  // namespace assetgen

// Drawing of the cartoon heads. Everything is laid out on the head's own ellipse: a point (u, v)
// is cx + u*rx, cy + v*ry, so hair and props follow each head shape. Sizes of eyes, mouths and
// lines stay in pixels, because at 45 x 45 they must stay readable whatever the head.
#include "portrait_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace assetgen::portrait {

namespace {

// Head units have their origin at the centre of the ellipse, with u growing to the right and v
// growing down, so v = -1 is the top of the head and v = 1 the chin. On the Round head (cx 22.5,
// cy 23, rx 13, ry 13.5) at(0.5, -1) gives (29, 9.5). x() and y() add the centre, so they turn
// positions into pixels; a length has to be multiplied by rx or ry instead.
struct Geo {
    double cx, cy, rx, ry;
    double x(double u) const { return cx + u * rx; }
    double y(double v) const { return cy + v * ry; }
    QPointF at(double u, double v) const { return {x(u), y(v)}; }
};

// Where the features of a face sit, in pixels.
struct Face {
    Geo g;
    // The y values are absolute, but eye_dx is the distance from the middle of the face to one
    // eye. Callers place the pair at g.cx - eye_dx and g.cx + eye_dx.
    double eye_y, eye_dx, brow_y, nose_y, mouth_y;
};

using UV = std::initializer_list<std::pair<double, double>>;

// fromRgb ignores the alpha byte and gives an opaque colour, which is why the constants here can
// be written with six digits. Translucent colours go through alpha() afterwards.
QColor rgb(QRgb v) { return QColor::fromRgb(v); }
// A factor of 230 divides the brightness by 2.3, so an outline keeps the hue of what it surrounds.
// A black input stays black.
QColor ink(const QColor& c) { return c.darker(230); }
QColor alpha(QColor c, int a)
{
    // The colour came in by value, so changing its alpha leaves the caller's colour, often a
    // shared constant, as it was. The range is 0 (invisible) to 255 (opaque).
    c.setAlpha(a);
    return c;
}
QColor mix(const QColor& a, const QColor& b, double t)
{
    // Linear blend per channel: t = 0 gives a, t = 1 gives b, and with t = 0.3 a channel going
    // from 1.0 to 0.0 ends at 0.7. Keep t within 0 to 1, or a channel can leave the range fromRgbF
    // accepts. The result is opaque whatever alpha the inputs had.
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// These constants are built by calls to rgb() during static initialisation, so a static object in
// another source file must not draw through this code from its constructor: they might not be set
// yet.
const QColor kLine = rgb(0x2a2228);
const QColor kMouth = rgb(0x7a1e28);
const QColor kTongue = rgb(0xe8707a);
const QColor kWhite = rgb(0xffffff);

// Round caps and joins keep strokes of about a pixel from ending in square stubs or sharp mitres
// at the corners of small shapes.
QPen pen(const QColor& c, double w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A width of 0 asks for a shape without an outline, and the line colour is then ignored. The pen
// and brush stay set on the painter afterwards, so code that draws directly has to set its own.
void fill(QPainter& p, const QPainterPath& path, const QColor& body, const QColor& line, double w = 1.0)
{
    p.setBrush(body);
    // A QPen of width 0 is a cosmetic line one pixel wide, not an absent one, so leaving out the
    // outline takes Qt::NoPen.
    if (w > 0)
        p.setPen(pen(line, w));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(path);
}

void stroke(QPainter& p, const QPainterPath& path, const QColor& c, double w)
{
    // drawPath fills open paths too, closing them with a straight line, so without this a brow or
    // a smile would be filled with the brush of the previous shape.
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(c, w));
    p.drawPath(path);
}

void dot(QPainter& p, QPointF c, double rx, double ry, const QColor& col)
{
    // Without a pen the spot has exactly the radii given; a pen would add half its width all
    // round, which shows on pupils of less than a pixel.
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawEllipse(c, rx, ry);
}

QPainterPath ellipse(QPointF c, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// One outline around overlapping pieces (a path's own default rule would cut holes where they overlap).
QPainterPath merged(QPainterPath path)
{
    // Under the winding rule an overlap of two pieces running the same way round counts 2 and
    // stays filled, while opposite directions add up to 0. simplified() then drops the inner
    // edges, so a later outline follows only the outside.
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

// Corners are in head units and are joined by straight lines in list order, so the shape stretches
// with the head. The last corner is joined back to the first, and an empty list gives an empty
// path.
QPainterPath polygon(const Geo& g, UV pts)
{
    QPainterPath path;
    bool first = true;
    for (auto [u, v] : pts) {
        if (first)
            path.moveTo(g.at(u, v));
        else
            path.lineTo(g.at(u, v));
        first = false;
    }
    path.closeSubpath();
    return path;
}

// A polygon in pixels around an origin; `side` mirrors x so that one shape serves both sides.
QPainterPath local(QPointF o, int side, UV pts)
{
    // The offsets are pixels and do not scale with the head. With origin (20, 21), side -1 and the
    // pair (3, -2) the corner lands at (17, 19); with side 1 it lands at (23, 19).
    QPainterPath path;
    bool first = true;
    for (auto [x, y] : pts) {
        const QPointF q(o.x() + side * x, o.y() + y);
        if (first)
            path.moveTo(q);
        else
            path.lineTo(q);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// The same mapping as in local(), for a single point. When side is the sign of the half of the
// face, positive x points away from the nose on both halves and negative x towards it.
QPointF off(QPointF o, int side, double x, double y) { return {o.x() + side * x, o.y() + y}; }

// A curve through pixel offsets: start, then (control, end) pairs of quadratic segments.
QPainterPath curve(QPointF o, int side, std::initializer_list<std::pair<double, double>> pts)
{
    QPainterPath path;
    auto it = pts.begin();
    // The first pair is read without a test, so the list must hold at least the start point.
    path.moveTo(off(o, side, it->first, it->second));
    ++it;
    while (it != pts.end()) {
        const auto c = *it++;
        // A control point without an end point after it is dropped: start, control, end, control
        // draws one segment and not two.
        if (it == pts.end())
            break;
        const auto e = *it++;
        // The control point pulls the curve but does not lie on it; the middle of a segment is a
        // quarter of the start, half of the control and a quarter of the end. For the offsets 0.9,
        // -2.3, 0.9 the arch therefore peaks at -0.7, not at -2.3.
        path.quadTo(off(o, side, c.first, c.second), off(o, side, e.first, e.second));
    }
    return path;
}

// The part of the cell above a hairline given left to right (in head units).
QPainterPath above(const Geo& g, UV line)
{
    QPainterPath path;
    // The region is closed over the top at v = -2.4, higher than the tallest hair drawn here. Its
    // sides slant from u = -1.8 and 1.8 down to the first and last hairline points, so spikes
    // reaching sideways past those slants are cut off as well. A hairline running right to left
    // would make the outline cross itself.
    path.moveTo(g.at(-1.8, -2.4));
    for (auto [u, v] : line)
        path.lineTo(g.at(u, v));
    path.lineTo(g.at(1.8, -2.4));
    path.closeSubpath();
    return path;
}

// The head's dome, grown by `puff`, with `extra` (spikes, curls) added, cut along the hairline.
QPainterPath capAbove(const Geo& g, UV line, double puff = 1.1, double lift = 0.04,
                      const QPainterPath& extra = QPainterPath())
{
    // The lift moves the dome up and the puff makes it overhang the head, so the hair gains
    // thickness. With the defaults its top lies at v = -0.04 - 1.1 = -1.14, while the scalp is at
    // -1.
    QPainterPath dome = ellipse(g.at(0, -lift), g.rx * puff, g.ry * puff);
    if (!extra.isEmpty())
        dome = dome.united(extra);
    // The cut comes after the union, so the added spikes are trimmed along the same hairline and
    // leave the face free.
    return dome.intersected(above(g, line));
}

// Spikes standing on the head: `count` points between two angles (degrees, 0 = right, 90 = up),
// each leaning by `lean` degrees, reaching `peak` and dipping to `valley` (in head radii).
QPainterPath crown(const Geo& g, double from, double to, int count, double peak, double valley, double lean,
                   double centre_v = 0.0)
{
    // The sine is subtracted because v grows downwards while the angles grow upwards. The point
    // goes through at(), so on a head that is not round the spikes spread with the ellipse and
    // their angles on screen differ from the numbers given.
    auto point = [&](double deg, double r) {
        const double a = deg * std::numbers::pi / 180.0;
        return g.at(r * std::cos(a), centre_v - r * std::sin(a));
    };
    QPainterPath path;
    // Starting at the centre makes the crown a solid fan that overlaps the dome, so their union
    // has no gap under the spikes.
    path.moveTo(g.at(0, centre_v));
    for (int i = 0; i <= count; ++i) {
        // There is one valley more than there are peaks, so the crown begins and ends low. The
        // multiplication comes first and keeps the sum in floating point; i / count alone would be
        // an integer division. count must be at least 1.
        const double a = from + (to - from) * i / count;
        path.lineTo(point(a, valley));
        if (i < count) {
            // Peaks stand halfway between two valleys and are then turned by the lean, where a
            // positive lean tips them to the left. For -8 to 188 degrees, 8 spikes and a lean of
            // -10, the first valley is at -8, the next at 16.5 and the peak between them at 4.25 -
            // 10 = -5.75.
            const double m = from + (to - from) * (i + 0.5) / count + lean;
            path.lineTo(point(m, peak));
        }
    }
    path.closeSubpath();
    return path;
}

Face faceOf(Head head)
{
    // The values of the Round head double as the start value, so the geometry is defined even for
    // a head the switch does not list.
    Geo g{22.5, 23.0, 13.0, 13.5};
    switch (head) {
    case Head::Round: g = {22.5, 23.0, 13.0, 13.5}; break;
    case Head::Oval: g = {22.5, 23.0, 12.0, 14.5}; break;
    case Head::Long: g = {22.5, 22.0, 10.5, 16.0}; break;
    case Head::Square: g = {22.5, 23.0, 13.0, 14.0}; break;
    case Head::Chubby: g = {22.5, 24.0, 15.0, 13.5}; break;
    case Head::Thin: g = {22.5, 23.0, 10.5, 14.5}; break;
    case Head::Jowly: g = {22.5, 23.0, 13.5, 14.0}; break;
    case Head::Tiny: g = {22.5, 26.0, 12.5, 11.5}; break;
    }
    // Eyes sit at 0.42 of the half width but at least 4.8 pixels from the middle, so that they and
    // their glasses do not run into each other on narrow heads: Long would give 4.41 and gets 4.8,
    // Chubby gets 6.3. The brow height is a placeholder until the end of the function.
    Face f{g, g.y(0.08), std::max(4.8, g.rx * 0.42), 0, g.y(0.34), g.y(0.6)};
    // The small head carries its features lower, which leaves a larger forehead.
    if (head == Head::Tiny) {
        f.eye_y = g.y(0.18);
        f.nose_y = g.y(0.42);
        f.mouth_y = g.y(0.64);
    }
    if (head == Head::Long) {
        f.eye_y = g.y(0.02);
        f.mouth_y = g.y(0.62);
    }
    // This has to follow the adjustments above, because the brows hang on the final eye height.
    // For Tiny the eyes end at 26 + 0.18 * 11.5 = 28.07 and the brows at 23.77.
    f.brow_y = f.eye_y - 4.3;
    return f;
}

QPainterPath headPath(Head head, const Geo& g)
{
    QPainterPath path;
    switch (head) {
    case Head::Square:
        path.moveTo(g.at(-1, 0.05));
        // The arc starts at (-1, 0), a little above the current point, and arcTo joins the two
        // with a short straight line. The sweep of -180 degrees runs clockwise over the top to (1,
        // 0); a positive sweep would go round below the face.
        path.arcTo(QRectF(g.x(-1), g.y(-1), 2 * g.rx, 2 * g.ry), 180, -180);
        path.lineTo(g.at(1, 0.55));
        // The corner of the jaw is the control point, so the outline rounds it off instead of
        // reaching it.
        path.quadTo(g.at(1, 1), g.at(0.55, 1));
        path.lineTo(g.at(-0.55, 1));
        path.quadTo(g.at(-1, 1), g.at(-1, 0.55));
        path.closeSubpath();
        return path;
    case Head::Jowly:
        // Narrow brow, broad cheeks and a soft wide chin: the family face of father and son.
        path.moveTo(g.at(-0.86, 0));
        // The rectangle is 2 * 0.86 = 1.72 half widths across, so the arc begins and ends exactly
        // at the brow points u = -0.86 and 0.86.
        path.arcTo(QRectF(g.x(-0.86), g.y(-1), 1.72 * g.rx, 2 * g.ry), 180, -180);
        path.cubicTo(g.at(0.96, 0.3), g.at(1.06, 0.72), g.at(0.56, 0.96));
        // With the control at 1.1 the chin bottoms out at v = 0.48 + 0.55 = 1.03, slightly below
        // the plain ellipse.
        path.quadTo(g.at(0, 1.1), g.at(-0.56, 0.96));
        path.cubicTo(g.at(-1.06, 0.72), g.at(-0.96, 0.3), g.at(-0.86, 0));
        path.closeSubpath();
        return path;
    case Head::Chubby:
        // The cheeks are ellipses centred at u = 0.62 with a radius of 0.42, so they reach u =
        // 1.04 and bulge just past the side of the head. Merging removes the lines where they
        // cross the face.
        path = ellipse(g.at(0, 0), g.rx, g.ry);
        for (int s : {-1, 1})
            path.addEllipse(g.at(s * 0.62, 0.38), g.rx * 0.42, g.ry * 0.5);
        return merged(path);
    // The remaining heads are plain ellipses and differ only by the radii that faceOf chose.
    default:
        return ellipse(g.at(0, 0), g.rx, g.ry);
    }
}

// ---- eyes, brows, noses, mouths -------------------------------------------------------------

void drawEye(QPainter& p, QPointF c, Eyes e, const QColor& iris, int side, const QColor& sclera = kWhite)
{
    // The highlights are offset to the right in both eyes and do not follow `side`. Mirroring them
    // would make the light seem to come from two directions.
    const QPointF shine(c.x() + 0.5, c.y() - 0.7);
    switch (e) {
    case Eyes::Dot:
        dot(p, c, 1.4, 1.9, iris);
        dot(p, shine, 0.55, 0.55, kWhite);
        break;
    case Eyes::Round:
        // The layers go from back to front: white, iris, pupil, highlight. Each covers the middle
        // of the one before, so the order cannot be changed.
        fill(p, ellipse(c, 2.5, 2.8), sclera, kLine, 0.8);
        dot(p, QPointF(c.x(), c.y() + 0.3), 1.6, 1.8, iris);
        dot(p, QPointF(c.x(), c.y() + 0.4), 0.8, 0.9, kLine);
        dot(p, shine, 0.6, 0.6, kWhite);
        break;
    case Eyes::Big:
        fill(p, ellipse(c, 2.9, 3.4), sclera, kLine, 0.7);
        dot(p, QPointF(c.x(), c.y() + 0.5), 2.1, 2.6, iris);
        dot(p, QPointF(c.x(), c.y() + 0.7), 1.0, 1.2, rgb(0x140c10));
        dot(p, QPointF(c.x() + 0.8, c.y() - 0.5), 0.95, 0.95, kWhite);
        stroke(p, curve(c, side, {{-3.0, -0.6}, {0, -4.6}, {3.1, -0.9}}), kLine, 1.3);
        // A short lash at the outer corner; positive x is outward for both eyes, so `side` alone
        // puts it on the right end of each.
        stroke(p, curve(c, side, {{3.0, -0.9}, {3.7, -1.4}, {4.2, -2.1}}), kLine, 0.9);
        break;
    case Eyes::Narrow:
        // The whole opening takes the iris colour, because there is no room for a separate white
        // in so thin a shape. The last point repeats the first, which closes the curve.
        fill(p, curve(c, side, {{-2.5, 0.2}, {0, -1.8}, {2.7, -0.4}, {0.2, 1.8}, {-2.5, 0.2}}), iris, kLine, 0.6);
        stroke(p, curve(c, side, {{-2.8, 0.0}, {0, -1.9}, {3.1, -0.7}}), kLine, 1.3);
        break;
    case Eyes::Happy:
        // A closed, laughing eye is a single arch, so neither the iris nor the white is used.
        stroke(p, curve(c, side, {{-2.2, 0.9}, {0, -2.3}, {2.2, 0.9}}), kLine, 1.4);
        break;
    case Eyes::Sleepy:
        // The curve is left open: filling closes it with a straight top edge, and the lid stroke
        // that follows covers that edge.
        fill(p, curve(c, side, {{-2.1, -0.1}, {0, 2.6}, {2.1, -0.1}}), iris, iris, 0.4);
        stroke(p, curve(c, side, {{-2.7, 0.2}, {0, -0.7}, {2.7, 0.3}}), kLine, 1.2);
        break;
    case Eyes::Fierce:
        // The outer upper corner is at -1.6 and the inner one at -0.1. Since y grows downwards,
        // the lid drops towards the nose and the look turns angry.
        fill(p, local(c, side, {{-2.4, -0.1}, {2.6, -1.6}, {2.3, 1.4}, {-1.7, 1.6}}), sclera, kLine, 0.7);
        // Subtracting side * 0.2 moves each iris towards the nose, so the two eyes converge.
        dot(p, QPointF(c.x() - side * 0.2, c.y() + 0.3), 1.25, 1.35, iris);
        stroke(p, curve(c, side, {{-2.7, -0.1}, {0, -1.2}, {2.9, -1.9}}), kLine, 1.4);
        break;
    case Eyes::Set: {
        // A round eye with the lid pressed down towards the nose.
        const QPainterPath ball = ellipse(c, 2.4, 2.7);
        // The upper edge of the mask falls from -2.4 on the outside to -0.6 towards the nose and
        // passes the middle at -1.5, so there it takes 1.2 pixels off a ball whose top is at -2.7.
        const QPainterPath open = ball.intersected(local(c, side, {{-4, -0.6}, {4, -2.4}, {4, 4}, {-4, 4}}));
        fill(p, open, sclera, kLine, 0.7);
        p.save();
        // IntersectClip narrows whatever clip the caller has set instead of replacing it, and
        // restore() brings the old one back. The lid is stroked after the restore, since this clip
        // would cut away half its width.
        p.setClipPath(open, Qt::IntersectClip);
        dot(p, QPointF(c.x(), c.y() + 0.4), 1.6, 1.8, iris);
        dot(p, QPointF(c.x(), c.y() + 0.5), 0.8, 0.9, kLine);
        dot(p, QPointF(c.x() + 0.5, c.y() - 0.2), 0.55, 0.55, kWhite);
        p.restore();
        stroke(p, curve(c, side, {{-2.6, -0.4}, {0, -1.5}, {2.8, -2.3}}), kLine, 1.4);
        break;
    }
    case Eyes::Tiny:
        dot(p, c, 0.95, 1.0, iris);
        break;
    case Eyes::Sharp:
        fill(p, curve(c, side, {{-2.4, 0.4}, {0, -1.0}, {2.7, -1.4}, {0.8, 1.7}, {-2.4, 0.4}}), iris, kLine, 0.6);
        stroke(p, curve(c, side, {{-2.6, 0.3}, {0, -1.3}, {3.0, -1.6}}), kLine, 1.2);
        dot(p, QPointF(c.x() + 0.4, c.y() - 0.2), 0.45, 0.45, kWhite);
        break;
    case Eyes::Shy:
        // The iris sits 0.6 below the centre while the lid stays where it is, which lowers the
        // gaze.
        dot(p, QPointF(c.x(), c.y() + 0.6), 1.3, 1.5, iris);
        dot(p, QPointF(c.x() + 0.4, c.y() + 0.1), 0.45, 0.45, kWhite);
        stroke(p, curve(c, side, {{-2.2, -0.6}, {0, -1.7}, {2.3, -0.5}}), kLine, 1.0);
        break;
    case Eyes::Cat:
        fill(p, curve(c, side, {{-2.6, 0.3}, {0, -2.6}, {2.7, -0.6}, {0.2, 3.0}, {-2.6, 0.3}}), sclera, kLine, 0.8);
        // A slit pupil, three times as tall as it is wide. The iris argument has no effect here;
        // the colour of the eye is the sclera passed in.
        dot(p, QPointF(c.x(), c.y() + 0.1), 0.6, 1.8, rgb(0x101010));
        dot(p, QPointF(c.x() + 0.9, c.y() - 0.6), 0.5, 0.5, kWhite);
        break;
    }
}

void drawBrow(QPainter& p, QPointF c, Brows b, const QColor& col, int side)
{
    switch (b) {
    case Brows::None: break;
    case Brows::Plain: stroke(p, curve(c, side, {{-2.2, 0.4}, {0, -0.9}, {2.4, 0.3}}), col, 1.1); break;
    case Brows::Fine: stroke(p, curve(c, side, {{-2.1, 0.3}, {0, -0.8}, {2.3, 0.4}}), col, 0.8); break;
    case Brows::Bold: stroke(p, curve(c, side, {{-2.5, 0.3}, {0, -1.0}, {2.7, -0.5}}), col, 1.9); break;
    case Brows::Thick:
        fill(p, local(c, side, {{-2.8, -0.9}, {2.9, -1.5}, {3.1, 0.5}, {-2.8, 1.0}}), col, col, 0.6);
        break;
    // The inner end is 1.3 below the centre and the outer end 1.1 above it, so the pair slopes
    // down to the nose. Worried uses the opposite slope.
    case Brows::Angry: stroke(p, curve(c, side, {{-2.4, 1.3}, {0, 0.0}, {2.6, -1.1}}), col, 1.7); break;
    case Brows::Determined: stroke(p, curve(c, side, {{-2.4, 0.8}, {0, -0.2}, {2.6, -0.5}}), col, 1.5); break;
    case Brows::Worried: stroke(p, curve(c, side, {{-2.3, -1.1}, {-0.2, -0.3}, {2.4, 0.8}}), col, 1.1); break;
    case Brows::Puzzled:
        // The one brow style whose two sides have different shapes: the brow on the left of the
        // picture arches up and the other stays nearly level.
        if (side < 0)
            stroke(p, curve(c, side, {{-2.2, -0.6}, {0, -2.8}, {2.4, -0.8}}), col, 1.1);
        else
            stroke(p, curve(c, side, {{-2.3, 0.8}, {0, 0.4}, {2.4, 0.6}}), col, 1.1);
        break;
    case Brows::Bushy: {
        QPainterPath cloud;
        // Naming std::tuple in the first entry fixes the element type, so the later entries can be
        // bare braces. `side` moves only the centres of the puffs, and all of them are added in
        // the same direction, which the merge relies on.
        for (auto [x, y, r] : {std::tuple{-2.2, 0.3, 1.4}, {-0.6, -0.3, 1.6}, {1.2, -0.2, 1.6}, {2.8, 0.6, 1.4}})
            cloud.addEllipse(off(c, side, x, y), r, r * 0.9);
        cloud = merged(cloud);
        fill(p, cloud, col, col.darker(150), 0.6);
        break;
    }
    }
}

void drawNose(QPainter& p, const Face& f, const QColor& skin, unsigned props)
{
    const QPointF n(f.g.cx, f.nose_y);
    // The big nose is tested first and returns, so it wins if NoNose is set as well.
    if (props & BigNose) {
        fill(p, ellipse(QPointF(n.x(), n.y() - 0.3), 3.0, 2.5), skin.darker(110), ink(skin), 0.9);
        dot(p, QPointF(n.x() - 1.0, n.y() - 1.1), 0.8, 0.6, alpha(kWhite, 170));
        return;
    }
    if (props & NoNose)
        return;
    // The side is fixed at 1, so the small nose points to the right on each face that has it.
    stroke(p, curve(n, 1, {{-0.3, -1.5}, {1.4, 0.3}, {-0.4, 0.6}}), skin.darker(150), 0.9);
}

void drawMouth(QPainter& p, QPointF m, Mouth mo)
{
    auto openWith = [&](const QPainterPath& shape, double teeth_h, bool tongue) {
        // The cavity is filled without an outline. The outline is stroked at the very end, over
        // the edges of the teeth and tongue, which would otherwise cover half its width.
        fill(p, shape, kMouth, kLine, 0);
        p.save();
        p.setClipPath(shape, Qt::IntersectClip);
        const QRectF box = shape.boundingRect();
        // The teeth are an ellipse centred on the top edge of the mouth, of which only the lower
        // half falls inside the clip, so teeth_h is the height that shows. A height of 0 leaves
        // them out.
        if (teeth_h > 0)
            dot(p, QPointF(box.center().x(), box.top()), box.width() * 0.5, teeth_h, kWhite);
        // The tongue rises from the bottom edge in the same way and scales with the mouth. The
        // grin spans -0.9 to 2.25, so its box is 3.15 high and the tongue comes up by about 1.3.
        if (tongue)
            dot(p, QPointF(box.center().x(), box.bottom()), box.width() * 0.3, box.height() * 0.42, kTongue);
        p.restore();
        stroke(p, shape, kLine, 0.9);
    };
    switch (mo) {
    case Mouth::Smile: stroke(p, curve(m, 1, {{-3.2, -0.6}, {0, 2.8}, {3.2, -0.6}}), kLine, 1.2); break;
    case Mouth::Confident:
        stroke(p, curve(m, 1, {{-3.0, -0.2}, {0.6, 2.6}, {3.6, -1.5}}), kLine, 1.3);
        // A small crease beside the raised right corner turns the plain curve into a lopsided
        // smile.
        stroke(p, curve(m, 1, {{3.3, -2.2}, {3.9, -1.6}, {3.9, -0.8}}), kLine, 0.8);
        break;
    case Mouth::Grin:
        openWith(curve(m, 1, {{-4.0, -0.9}, {0, 0.0}, {4.0, -0.9}, {0, 5.4}, {-4.0, -0.9}}), 1.5, true);
        break;
    case Mouth::Laugh:
        openWith(curve(m, 1, {{-4.6, -1.4}, {0, -0.4}, {4.6, -1.4}, {0, 7.2}, {-4.6, -1.4}}), 1.1, true);
        break;
    // The ellipse is moved down by 1 pixel, so the open mouth extends more towards the chin than
    // towards the nose.
    case Mouth::Shout: openWith(ellipse(QPointF(m.x(), m.y() + 1.0), 3.4, 3.9), 1.2, true); break;
    case Mouth::Small: stroke(p, curve(m, 1, {{-1.4, 0}, {0, 1.1}, {1.4, 0}}), kLine, 1.0); break;
    case Mouth::Polite: stroke(p, curve(m, 1, {{-2.5, -0.3}, {0, 1.7}, {2.5, -0.3}}), kLine, 1.0); break;
    case Mouth::Calm: stroke(p, curve(m, 1, {{-2.3, 0.1}, {0, 1.0}, {2.3, 0.1}}), kLine, 1.1); break;
    case Mouth::Flat: stroke(p, curve(m, 1, {{-2.6, 0.2}, {0, 0.1}, {2.6, 0.0}}), kLine, 1.2); break;
    case Mouth::Scowl:
        stroke(p, curve(m, 1, {{-3.0, 1.3}, {-0.4, -1.0}, {3.0, 1.6}}), kLine, 1.3);
        break;
    case Mouth::Grumpy: stroke(p, curve(m, 1, {{-2.6, 1.1}, {0, -0.8}, {2.6, 1.1}}), kLine, 1.2); break;
    case Mouth::Smirk: stroke(p, curve(m, 1, {{-2.3, 0.5}, {0.8, 1.3}, {3.0, -1.3}}), kLine, 1.2); break;
    case Mouth::Toothy: {
        const QPainterPath shape = curve(m, 1, {{-4.5, -1.1}, {0, 0.2}, {4.5, -1.1}, {0, 4.8}, {-4.5, -1.1}});
        fill(p, shape, kWhite, kLine, 0);
        p.save();
        p.setClipPath(shape, Qt::IntersectClip);
        const QColor seam = rgb(0xb0a8b0);
        stroke(p, curve(m, 1, {{-4.5, 0.5}, {0, 1.9}, {4.5, 0.5}}), seam, 0.6);
        // Start, control and end share one x, so these curves are straight vertical lines between
        // the teeth. They are longer than the mouth is high and rely on the clip to trim them.
        for (double x : {-2.4, -0.8, 0.8, 2.4})
            stroke(p, curve(m, 1, {{x, -1}, {x, 1}, {x, 4}}), seam, 0.5);
        p.restore();
        stroke(p, shape, kLine, 0.9);
        break;
    }
    case Mouth::BuckTeeth:
        fill(p, local(m, 1, {{-1.4, 0.4}, {0.0, 0.6}, {0.0, 2.6}, {-1.4, 2.5}}), kWhite, kLine, 0.6);
        fill(p, local(m, 1, {{0.0, 0.6}, {1.4, 0.4}, {1.4, 2.5}, {0.0, 2.6}}), kWhite, kLine, 0.6);
        // The lip line comes last and covers the upper edges of the teeth. Its middle is at -0.3 +
        // 0.7 = 0.4, level with their tops, so they seem to hang from it.
        stroke(p, curve(m, 1, {{-3.0, -0.6}, {0, 1.4}, {3.0, -0.6}}), kLine, 1.1);
        break;
    case Mouth::GapTooth: {
        const QPainterPath shape = curve(m, 1, {{-4.2, -1.0}, {0, 0.0}, {4.2, -1.0}, {0, 5.6}, {-4.2, -1.0}});
        openWith(shape, 2.0, true);
        p.save();
        p.setClipPath(shape, Qt::IntersectClip);
        // The gap is a patch of the cavity colour laid over the finished teeth. openWith has
        // already dropped its clip, so the clip is set again here, and the outline is drawn a
        // second time because the patch reaches across it.
        p.fillRect(QRectF(m.x() + 0.2, m.y() - 1.5, 1.3, 2.4), kMouth);
        p.restore();
        stroke(p, shape, kLine, 0.9);
        break;
    }
    case Mouth::Fangs: {
        const QPainterPath shape = curve(m, 1, {{-4.6, -0.8}, {0, -1.6}, {4.6, -0.8}, {0, 3.8}, {-4.6, -0.8}});
        openWith(shape, 1.0, false);
        // The tips at y = -2.6 lie above the lip, so these are tusks growing up from below. They
        // are drawn without a clip so that they can stand out over the mouth.
        for (int s : {-1, 1})
            fill(p, local(m, s, {{1.9, 2.0}, {3.5, 1.4}, {3.0, -2.6}}), kWhite, kLine, 0.7);
        break;
    }
    case Mouth::Wavy: {
        QPainterPath w;
        w.moveTo(m.x() - 2.8, m.y() + 0.3);
        w.cubicTo(m.x() - 1.6, m.y() - 1.2, m.x() - 0.4, m.y() + 1.4, m.x() + 0.6, m.y() + 0.2);
        w.cubicTo(m.x() + 1.4, m.y() - 0.8, m.x() + 2.2, m.y() + 0.6, m.x() + 2.9, m.y() - 0.1);
        stroke(p, w, kLine, 1.1);
        break;
    }
    case Mouth::Crazy: {
        // The right corner is a pixel higher than the left and the lower control is off centre,
        // which skews the grin.
        const QPainterPath shape = curve(m, 1, {{-4.8, -1.8}, {0, 0.6}, {4.8, -2.8}, {0.8, 5.4}, {-4.8, -1.8}});
        fill(p, shape, kWhite, kLine, 0);
        p.save();
        p.setClipPath(shape, Qt::IntersectClip);
        const QColor seam = rgb(0x9a9098);
        stroke(p, curve(m, 1, {{-4.8, -0.4}, {0, 2.4}, {4.8, -1.2}}), seam, 0.6);
        for (double x : {-3.0, -1.5, 0.0, 1.5, 3.0})
            stroke(p, curve(m, 1, {{x, -3}, {x, 1}, {x, 5}}), seam, 0.5);
        p.restore();
        stroke(p, shape, kLine, 0.9);
        break;
    }
    }
}

// ---- hair -----------------------------------------------------------------------------------

void shine(QPainter& p, const Geo& g, const QColor& hair, double u0 = -0.62, double v0 = -0.72)
{
    // curve() takes pixels, so lengths meant to follow the head are multiplied by rx or ry here.
    // Dark hair gets the stronger factor because brightening is a multiplication: a value of 40
    // becomes only 60 at 150, but 104 at 260.
    stroke(p, curve(g.at(u0, v0), 1, {{0, 0}, {g.rx * 0.18, -g.ry * 0.2}, {g.rx * 0.42, -g.ry * 0.23}}),
           alpha(hair.lighter(hair.lightness() < 60 ? 260 : 150), 200), 1.2);
}

// Hair that sits behind the head: buns, tails, the back of a bob.
void drawHairBack(QPainter& p, const Geo& g, Hair style, const QColor& hair, const QColor& accent)
{
    // This runs before the body, ears and head are painted, so they hide the inner parts of these
    // shapes. The styles handled here have a matching front in drawHairFront, and a change to one
    // half usually needs the other checked.
    const QColor line = hair.darker(190);
    switch (style) {
    case Hair::Bun:
        // Both radii are taken from rx, so the bun keeps its proportions on long and flat heads
        // alike. Its lower part disappears behind the head.
        fill(p, ellipse(g.at(0, -1.12), g.rx * 0.42, g.rx * 0.38), hair, line, 0.9);
        stroke(p, curve(g.at(0, -1.12), 1, {{-2.5, 0.5}, {0, -2.8}, {2.6, 0.3}}), line, 0.6);
        break;
    case Hair::Ponytail: {
        QPainterPath tail;
        tail.moveTo(g.at(0.55, -0.8));
        tail.cubicTo(g.at(1.45, -1.05), g.at(1.7, -0.05), g.at(1.3, 0.75));
        tail.cubicTo(g.at(1.3, 0.15), g.at(1.1, -0.3), g.at(0.7, -0.35));
        tail.closeSubpath();
        fill(p, tail, hair, line, 0.9);
        // The tie goes on after the tail and covers the place where it begins.
        fill(p, ellipse(g.at(0.78, -0.68), 1.9, 1.9), accent, accent.darker(180), 0.8);
        break;
    }
    case Hair::Bob: {
        QPainterPath back = ellipse(g.at(0, -0.05), g.rx * 1.17, g.ry * 1.1);
        QPainterPath cut;
        // The cut starts at v = -1.5 and is 2.15 half heights tall, so the back of the hair ends
        // in a straight edge at v = 0.65, close to the 0.62 where the front locks end.
        cut.addRect(QRectF(g.x(-1.5), g.y(-1.5), g.rx * 3, g.ry * 2.15));
        fill(p, back.intersected(cut), hair, line, 0.9);
        break;
    }
    case Hair::Pigtails:
        for (int s : {-1, 1}) {
            QPainterPath tail;
            // Multiplying each u by s mirrors the tail about the middle of the face; v is the same
            // on both sides.
            tail.moveTo(g.at(s * 0.95, -0.45));
            tail.cubicTo(g.at(s * 1.55, -0.5), g.at(s * 1.7, 0.35), g.at(s * 1.35, 0.85));
            tail.cubicTo(g.at(s * 1.2, 0.35), g.at(s * 1.0, 0.05), g.at(s * 0.9, -0.1));
            tail.closeSubpath();
            fill(p, tail, hair, line, 0.9);
            fill(p, ellipse(g.at(s * 1.05, -0.38), 1.8, 1.8), accent, accent.darker(180), 0.8);
        }
        break;
    default: break;
    }
}

void drawHairFront(QPainter& p, const Geo& g, Hair style, const QColor& hair, const QColor& skin)
{
    const QColor line = hair.darker(190);
    // The default look of a hair piece: hair colour with a thin dark outline. Parts that must
    // appear as one mass are united before they are passed in, or an outline would run between
    // them.
    auto paint = [&](const QPainterPath& path) { fill(p, path, hair, line, 0.9); };
    switch (style) {
    case Hair::None: break;
    case Hair::Short:
        // How to read a hairline: the points at u = -1.0 and 1.0 set how far the hair comes down
        // at the ears, the ones between them shape the fringe, and larger v covers more forehead.
        // The ends at -1.3 and 1.3 lie outside the dome of 1.08, so the cut leaves the hair
        // sideways without a visible corner.
        paint(capAbove(g, {{-1.3, 0.12}, {-1.0, 0.12}, {-0.94, -0.28}, {-0.72, -0.46}, {-0.35, -0.5},
                           {-0.18, -0.38}, {0.02, -0.52}, {0.45, -0.52}, {0.8, -0.44}, {0.95, -0.26},
                           {1.0, 0.12}, {1.3, 0.12}},
                      1.08));
        shine(p, g, hair);
        break;
    case Hair::Spiky: {
        // The crown runs from -8 to 188 degrees, a little below the horizontal on both sides, so
        // spikes also stand out over the ears. The zigzag of the hairline gives the matching
        // points on the forehead.
        QPainterPath path = capAbove(g, {{-1.3, 0.08}, {-1.0, 0.08}, {-0.92, -0.36}, {-0.74, -0.14}, {-0.58, -0.5},
                                         {-0.34, -0.18}, {-0.16, -0.52}, {0.08, -0.16}, {0.26, -0.52},
                                         {0.5, -0.2}, {0.64, -0.5}, {0.86, -0.3}, {1.0, 0.08}, {1.3, 0.08}},
                                     1.06, 0.04,
                                     crown(g, -8, 188, 8, 1.36, 0.96, -10, -0.1));
        paint(path);
        break;
    }
    case Hair::Bristle: {
        // Peaks of 1.18 over valleys of 0.98 make a short, dense brush, and without a lean it
        // stands straight up.
        QPainterPath path = capAbove(g, {{-1.3, 0.0}, {-1.0, 0.0}, {-0.9, -0.44}, {-0.4, -0.56}, {0.4, -0.56},
                                         {0.9, -0.44}, {1.0, 0.0}, {1.3, 0.0}},
                                     1.05, 0.04,
                                     crown(g, 20, 160, 9, 1.18, 0.98, 0, -0.05));
        paint(path);
        break;
    }
    case Hair::Flame: {
        QPainterPath path = capAbove(g, {{-1.3, 0.06}, {-1.0, 0.06}, {-0.9, -0.34}, {-0.7, -0.2}, {-0.5, -0.5},
                                         {-0.25, -0.26}, {0.0, -0.54}, {0.25, -0.26}, {0.5, -0.5}, {0.7, -0.2},
                                         {0.9, -0.34}, {1.0, 0.06}, {1.3, 0.06}},
                                     1.06, 0.04,
                                     crown(g, 5, 175, 6, 1.62, 0.95, 0, 0.05));
        paint(path);
        // Orange tongues inside the red spikes.
        const QPainterPath inner = crown(g, 5, 175, 6, 1.4, 1.08, 0, 0.05)
                                       .intersected(path)
                                       .subtracted(ellipse(g.at(0, -0.04), g.rx * 1.1, g.ry * 1.1));
        // The tongues use the same angles as the outer spikes but stop at 1.4 instead of 1.62, so
        // each one sits inside its spike. Subtracting an ellipse of 1.1 removes the part over the
        // dome, and the fill must follow the red, which would hide it.
        fill(p, inner, rgb(0xffa21f), rgb(0xffa21f), 0);
        break;
    }
    case Hair::Crew: {
        // Short all over and cut flat on top.
        QPainterPath flat;
        // The dome would reach v = -0.06 - 1.08 = -1.14, and the rectangle starts at -1.04, so the
        // top tenth of a half height is sliced off level.
        flat.addRect(QRectF(g.x(-1.5), g.y(-1.04), g.rx * 3, g.ry * 2));
        const QPainterPath top = ellipse(g.at(0, -0.06), g.rx * 1.07, g.ry * 1.08).intersected(flat);
        paint(top.intersected(above(g, {{-1.3, 0.0}, {-1.0, 0.0}, {-0.92, -0.48}, {-0.6, -0.56}, {0.6, -0.56},
                                        {0.92, -0.48}, {1.0, 0.0}, {1.3, 0.0}})));
        // Four strokes, at -0.45, -0.15, 0.15 and 0.45. The limit is 0.46 so that rounding in the
        // repeated addition cannot lose the last one.
        for (double u = -0.45; u <= 0.46; u += 0.3)
            stroke(p, curve(g.at(u, -1.0), 1, {{0, 0}, {0, 1.0}, {0, 1.8}}), line, 0.5);
        break;
    }
    case Hair::Buzz:
    case Hair::Shaved: {
        // The share of hair colour in the stubble: 0.8 for a buzz cut, 0.3 for a shaved head on
        // which the skin shows through. Both use a puff of 1.02 and no lift, so the layer hugs the
        // scalp.
        const double t = style == Hair::Buzz ? 0.8 : 0.3;
        const QPainterPath path = capAbove(g, {{-1.3, -0.05}, {-1.0, -0.05}, {-0.86, -0.5}, {0, -0.62},
                                               {0.86, -0.5}, {1.0, -0.05}, {1.3, -0.05}},
                                           1.02, 0.0);
        fill(p, path, mix(skin, hair, t), mix(skin, hair, t).darker(130), 0.6);
        if (style == Hair::Shaved)
            stroke(p, curve(g.at(-0.5, -0.82), 1, {{0, 0}, {2, -1.5}, {4.5, -1.9}}), alpha(kWhite, 160), 1.1);
        break;
    }
    case Hair::Mohawk: {
        // First the shaved sides as a faint tint over the scalp, then the standing strip. The
        // strip starts at v = -0.55, below the edge of the tint, so its root is covered with hair.
        fill(p, capAbove(g, {{-1.3, -0.05}, {-1.0, -0.05}, {-0.86, -0.5}, {0, -0.62}, {0.86, -0.5}, {1.0, -0.05},
                             {1.3, -0.05}},
                         1.02, 0.0),
             mix(skin, hair, 0.22), mix(skin, hair, 0.3), 0.5);
        paint(polygon(g, {{-0.26, -0.55}, {-0.34, -0.95}, {-0.5, -1.32}, {-0.2, -1.18}, {-0.12, -1.6}, {0.06, -1.24},
                          {0.24, -1.58}, {0.3, -1.16}, {0.52, -1.3}, {0.3, -0.9}, {0.26, -0.55}}));
        break;
    }
    case Hair::SidePart:
        paint(capAbove(g, {{-1.3, 0.14}, {-1.0, 0.14}, {-0.92, -0.3}, {-0.62, -0.56}, {-0.46, -0.64},
                           {-0.3, -0.46}, {0.1, -0.34}, {0.55, -0.24}, {0.86, -0.08}, {1.0, 0.14}, {1.3, 0.14}},
                      1.09));
        // The stroke starts at the highest point of the hairline, (-0.46, -0.64), so the parting
        // runs straight on from the notch in the fringe.
        stroke(p, curve(g.at(-0.46, -0.64), 1, {{0, 0}, {-0.3, -2.5}, {-0.4, -5.0}}), line.lighter(130), 0.7);
        shine(p, g, hair, 0.0, -0.74);
        break;
    case Hair::Parted:
        paint(capAbove(g, {{-1.3, 0.14}, {-1.0, 0.14}, {-0.92, -0.26}, {-0.6, -0.4}, {-0.28, -0.42},
                           {-0.14, -0.62}, {0.04, -0.44}, {0.4, -0.38}, {0.74, -0.4}, {0.92, -0.26},
                           {1.0, 0.14}, {1.3, 0.14}},
                      1.08));
        shine(p, g, hair, 0.1, -0.76);
        break;
    case Hair::Bowl: {
        paint(capAbove(g, {{-1.3, 0.22}, {-1.06, 0.22}, {-1.04, -0.3}, {1.04, -0.3}, {1.06, 0.22}, {1.3, 0.22}},
                       1.13));
        // Short strokes rising from the fringe at v = -0.32, six in all from -0.7 to 0.7. As with
        // the crew cut, the limit lies slightly above the last value to absorb rounding.
        for (double u = -0.7; u <= 0.71; u += 0.28)
            stroke(p, curve(g.at(u, -0.32), 1, {{0, 0}, {0.2, -1.0}, {0.3, -2.2}}), line, 0.55);
        shine(p, g, hair, -0.5, -0.82);
        break;
    }
    case Hair::Messy: {
        QPainterPath path = capAbove(g, {{-1.3, 0.1}, {-1.0, 0.1}, {-0.86, -0.36}, {-0.62, -0.28}, {-0.42, -0.5},
                                         {-0.12, -0.34}, {0.18, -0.52}, {0.44, -0.34}, {0.7, -0.46}, {0.9, -0.24},
                                         {1.0, 0.1}, {1.3, 0.1}},
                                     1.07, 0.04,
                                     crown(g, 10, 170, 7, 1.2, 1.0, 12, -0.05));
        paint(path);
        // Loose strands are stroked after the cap and directly in the hair colour, so they may
        // rise above the dome that the cap was cut from.
        stroke(p, curve(g.at(0.1, -1.12), 1, {{0, 0}, {1.5, -3.0}, {4.0, -2.6}}), hair, 1.2);
        stroke(p, curve(g.at(-0.3, -1.1), 1, {{0, 0}, {-0.8, -2.5}, {-2.6, -3.0}}), hair, 1.1);
        break;
    }
    case Hair::Wild: {
        // The crown spans -25 to 205 degrees and the hairline drops to v = 0.3 at the sides, so
        // the mane also falls in front of the ears.
        QPainterPath path = capAbove(g, {{-1.3, 0.3}, {-1.02, 0.3}, {-0.94, -0.3}, {-0.7, -0.1}, {-0.54, -0.5},
                                         {-0.3, -0.24}, {-0.1, -0.54}, {0.1, -0.24}, {0.32, -0.54}, {0.54, -0.22},
                                         {0.7, -0.5}, {0.94, -0.3}, {1.02, 0.3}, {1.3, 0.3}},
                                     1.08, 0.04,
                                     crown(g, -25, 205, 10, 1.48, 1.0, 0, -0.05));
        paint(path);
        break;
    }
    case Hair::Frizz: {
        QPainterPath path = capAbove(g, {{-1.3, 0.3}, {-1.02, 0.3}, {-0.95, -0.4}, {-0.5, -0.55}, {0.5, -0.55},
                                         {0.95, -0.4}, {1.02, 0.3}, {1.3, 0.3}},
                                     1.06, 0.04,
                                     crown(g, -30, 210, 13, 1.42, 1.05, 6, -0.1));
        // The side puffs are added after the cut along the hairline and so keep their full round
        // shape beside the face.
        for (int s : {-1, 1})
            path.addEllipse(g.at(s * 1.08, -0.15), g.rx * 0.3, g.ry * 0.34);
        paint(merged(path));
        break;
    }
    case Hair::Fringe: {
        // Long pointed strands down to the eyes, falling between and beside them.
        paint(capAbove(g, {{-1.3, 0.5}, {-1.05, 0.5}, {-1.0, 0.05}, {-0.86, 0.26}, {-0.7, -0.22}, {-0.56, -0.3},
                           {-0.42, -0.16}, {-0.28, -0.3}, {-0.14, -0.26}, {0.0, 0.22}, {0.14, -0.26}, {0.28, -0.3},
                           {0.42, -0.16}, {0.56, -0.3}, {0.7, -0.22}, {0.86, 0.26}, {1.0, 0.05}, {1.05, 0.5},
                           {1.3, 0.5}},
                      1.12));
        shine(p, g, hair, -0.4, -0.8);
        break;
    }
    case Hair::OverEye: {
        // The left part of the hairline comes down far enough to hide an eye. On the Round head
        // the eye is at u = -0.42, v = 0.08, and the hairline there is at about v = 0.22, so the
        // centre of the eye lies under hair.
        paint(capAbove(g, {{-1.3, 0.42}, {-1.05, 0.42}, {-0.92, 0.36}, {-0.6, 0.3}, {-0.3, 0.16}, {-0.08, -0.08},
                           {0.1, -0.36}, {0.4, -0.48}, {0.7, -0.42}, {0.92, -0.26}, {1.0, 0.12}, {1.3, 0.12}},
                      1.1));
        stroke(p, curve(g.at(-0.7, 0.15), 1, {{0, 0}, {g.rx * 0.3, -g.ry * 0.3}, {g.rx * 0.6, -g.ry * 0.8}}),
               line.lighter(120), 0.6);
        shine(p, g, hair, 0.05, -0.8);
        break;
    }
    case Hair::Bolt: {
        // A high hairline, so that the zigzag lock stands out on the forehead.
        const QPainterPath bolt = polygon(g, {{-0.12, -0.7}, {0.4, -0.7}, {0.12, -0.36}, {0.42, -0.36}, {-0.22, 0.12},
                                              {-0.02, -0.2}, {-0.3, -0.2}});
        // The lock is united after the cut, because it reaches down to v = 0.12 and would be lost
        // with the rest below the hairline. Its top at -0.7 overlaps the cap, whose edge is at
        // -0.68, so the two share one outline.
        paint(capAbove(g, {{-1.3, 0.1}, {-1.0, 0.1}, {-0.94, -0.3}, {-0.7, -0.6}, {0, -0.68}, {0.7, -0.6},
                           {0.94, -0.3}, {1.0, 0.1}, {1.3, 0.1}},
                       1.08)
                  .united(bolt));
        shine(p, g, hair, -0.7, -0.7);
        break;
    }
    case Hair::Pompadour: {
        // A slicked back and sides with a big roll of hair thrust forward over the brow.
        const QPainterPath back = capAbove(g, {{-1.3, 0.1}, {-1.0, 0.1}, {-0.9, -0.42}, {-0.5, -0.54}, {0.5, -0.54},
                                               {0.9, -0.42}, {1.0, 0.1}, {1.3, 0.1}},
                                           1.05);
        QPainterPath roll;
        roll.moveTo(g.at(-0.92, -0.5));
        roll.cubicTo(g.at(-1.05, -1.2), g.at(-0.1, -1.42), g.at(0.7, -1.3));
        roll.cubicTo(g.at(1.2, -1.22), g.at(1.42, -0.9), g.at(1.18, -0.62));
        roll.cubicTo(g.at(1.02, -0.78), g.at(0.7, -0.7), g.at(0.5, -0.58));
        roll.lineTo(g.at(-0.4, -0.5));
        roll.closeSubpath();
        // Uniting the roll with the slicked back lets a single outline run round both. The gloss
        // strokes come afterwards to lie on top.
        paint(back.united(roll));
        const QColor gloss = alpha(hair.lighter(320), 210);
        stroke(p, curve(g.at(-0.6, -0.86), 1, {{0, 0}, {g.rx * 0.7, -g.ry * 0.42}, {g.rx * 1.62, -g.ry * 0.16}}), gloss,
               1.0);
        stroke(p, curve(g.at(-0.5, -0.66), 1, {{0, 0}, {g.rx * 0.7, -g.ry * 0.3}, {g.rx * 1.5, -g.ry * 0.04}}),
               alpha(gloss, 130), 0.8);
        // s goes both into the position and into curve() as the side, so the offsets are mirrored
        // together with the starting point.
        for (int s : {-1, 1})
            stroke(p, curve(g.at(s * 0.92, -0.3), s, {{0, 0}, {-g.rx * 0.02, -g.ry * 0.2}, {g.rx * 0.02, -g.ry * 0.42}}),
                   alpha(gloss, 140), 0.7);
        break;
    }
    case Hair::Curly: {
        QPainterPath curls;
        // Eleven curls, from -30 to 210 degrees in steps of 24, follow the head from one ear over
        // the top to the other. Their radius is taken from rx in both directions, so they stay
        // round on long heads.
        for (int i = 0; i <= 10; ++i) {
            const double a = (-30.0 + 24.0 * i) * std::numbers::pi / 180.0;
            curls.addEllipse(g.at(0.98 * std::cos(a), -0.12 - 0.98 * std::sin(a)), g.rx * 0.3, g.rx * 0.3);
        }
        for (double u : {-0.6, -0.2, 0.2, 0.6})
            curls.addEllipse(g.at(u, -0.5), g.rx * 0.24, g.rx * 0.24);
        // The curls are united after the cap has been cut, so the four on the forehead can hang
        // below the hairline at -0.42.
        paint(capAbove(g, {{-1.3, 0.0}, {-1.0, 0.0}, {-0.9, -0.42}, {0.9, -0.42}, {1.0, 0.0}, {1.3, 0.0}}, 1.06)
                  .united(merged(curls)));
        for (auto [u, v] : {std::pair{-0.45, -0.9}, {0.35, -0.95}, {-0.95, -0.35}, {0.98, -0.25}, {0.0, -0.55}})
            stroke(p, curve(g.at(u, v), 1, {{-1.1, 0.5}, {0, -1.3}, {1.1, 0.5}}), line, 0.6);
        break;
    }
    case Hair::Bun:
        paint(capAbove(g, {{-1.3, 0.1}, {-1.0, 0.1}, {-0.92, -0.3}, {-0.52, -0.54}, {0, -0.44}, {0.52, -0.54},
                           {0.92, -0.3}, {1.0, 0.1}, {1.3, 0.1}},
                      1.07));
        // Two strokes sweep from the middle of the hairline to either side and show the hair
        // pulled back towards the knot.
        for (int s : {-1, 1})
            stroke(p, curve(g.at(0, -0.46), s, {{0, 0}, {g.rx * 0.35, -g.ry * 0.35}, {g.rx * 0.8, -g.ry * 0.2}}),
                   line.lighter(140), 0.6);
        break;
    case Hair::Ponytail:
        paint(capAbove(g, {{-1.3, 0.2}, {-1.0, 0.2}, {-0.96, -0.2}, {-0.62, -0.32}, {-0.34, -0.42}, {0.06, -0.3},
                           {0.48, -0.42}, {0.94, -0.2}, {1.0, 0.2}, {1.3, 0.2}},
                      1.08));
        break;
    case Hair::Bob:
        paint(capAbove(g, {{-1.3, 0.62}, {-1.1, 0.62}, {-0.98, 0.2}, {-0.88, -0.26}, {-0.3, -0.32}, {0.3, -0.32},
                           {0.88, -0.26}, {0.98, 0.2}, {1.1, 0.62}, {1.3, 0.62}},
                      1.12));
        shine(p, g, hair, -0.55, -0.78);
        break;
    case Hair::Pigtails:
        paint(capAbove(g, {{-1.3, 0.1}, {-1.0, 0.1}, {-0.9, -0.3}, {-0.6, -0.5}, {-0.3, -0.44}, {-0.02, -0.62},
                           {0.3, -0.44}, {0.6, -0.5}, {0.9, -0.3}, {1.0, 0.1}, {1.3, 0.1}},
                      1.08));
        stroke(p, curve(g.at(-0.02, -0.5), 1, {{0, 0}, {0.3, -3}, {0, -5.5}}), line.lighter(140), 0.6);
        break;
    case Hair::Thinning: {
        QPainterPath sides;
        sides.addRect(QRectF(g.x(-1.4), g.y(-0.5), g.rx * 0.66, g.ry * 0.5));
        sides.addRect(QRectF(g.x(0.74), g.y(-0.5), g.rx * 0.66, g.ry * 0.5));
        // Only two strips of the dome remain, from u = -1.4 to -0.74 and from 0.74 to 1.4, between
        // v = -0.5 and 0, which leaves the top of the head bare.
        paint(ellipse(g.at(0, -0.02), g.rx * 1.06, g.ry * 1.05).intersected(sides));
        // Three single hairs at v = -0.78, -0.85 and -0.92, each combed across from u = -0.62 to
        // 0.58.
        for (int i = 0; i < 3; ++i)
            stroke(p, curve(g.at(-0.62, -0.78 - 0.07 * i), 1, {{0, 0}, {g.rx * 0.6, -g.ry * 0.22}, {g.rx * 1.2, -g.ry * 0.02}}),
                   hair, 0.8);
        break;
    }
    case Hair::Tuft:
        // One curl of hair on the forehead, peeping out from under a hat.
        stroke(p, curve(g.at(-0.1, -0.5), 1, {{0, 0}, {0.2, 2.4}, {2.2, 2.2}, {3.4, 1.0}, {2.1, 0.2}}), hair, 1.6);
        break;
    case Hair::Cowlick:
        paint(capAbove(g, {{-1.3, 0.1}, {-1.0, 0.1}, {-0.9, -0.34}, {-0.6, -0.5}, {-0.2, -0.44}, {0.1, -0.54},
                           {0.5, -0.48}, {0.9, -0.34}, {1.0, 0.1}, {1.3, 0.1}},
                      1.06));
        stroke(p, curve(g.at(0.05, -1.02), 1, {{0, 0}, {-0.6, -3.2}, {1.8, -4.4}, {3.6, -4.2}, {3.0, -2.4}}), hair, 1.5);
        shine(p, g, hair);
        break;
    case Hair::Swept: {
        const QPainterPath front = polygon(g, {{-0.5, -0.6}, {-0.46, -1.2}, {-0.1, -1.4}, {-0.1, -1.06}, {0.22, -1.36},
                                               {0.3, -1.02}, {0.62, -1.2}, {0.56, -0.6}});
        paint(capAbove(g, {{-1.3, 0.08}, {-1.0, 0.08}, {-0.94, -0.3}, {-0.72, -0.5}, {-0.3, -0.56}, {0.3, -0.56},
                           {0.72, -0.5}, {0.94, -0.3}, {1.0, 0.08}, {1.3, 0.08}},
                      1.06)
                  .united(front.intersected(above(g, {{-1.3, -0.5}, {1.3, -0.5}}))));
        shine(p, g, hair, -0.75, -0.55);
        break;
    }
    case Hair::Slick:
        paint(capAbove(g, {{-1.3, 0.1}, {-1.0, 0.1}, {-0.92, -0.34}, {-0.5, -0.56}, {-0.24, -0.46}, {0, -0.62},
                           {0.24, -0.46}, {0.5, -0.56}, {0.92, -0.34}, {1.0, 0.1}, {1.3, 0.1}},
                      1.04));
        // Comb marks start at u = -0.5, -0.15 and 0.2 and bend to the right, translucent so that
        // the hair colour shows through.
        for (int i = 0; i < 3; ++i)
            stroke(p, curve(g.at(-0.5 + 0.35 * i, -0.62), 1, {{0, 0}, {g.rx * 0.08, -g.ry * 0.25}, {g.rx * 0.3, -g.ry * 0.4}}),
                   alpha(hair.lighter(300), 170), 0.8);
        break;
    }
}

// ---- props ----------------------------------------------------------------------------------

void drawGlasses(QPainter& p, const Face& f, unsigned props)
{
    const double ey = f.eye_y;
    // The lenses are centred on the eyes, so a change of eye_dx or eye_y moves the glasses with
    // them. Each kind is tested on its own, so two kinds set together are drawn on top of each
    // other.
    const QPointF l(f.g.cx - f.eye_dx, ey), r(f.g.cx + f.eye_dx, ey);
    const QColor frame = rgb(0x2a2a34);
    // An arm begins 3.4 pixels outside the centre of its eye and ends at u = 0.99, the edge of the
    // head, rising by 0.6. dy sets it level with the bridge of each kind.
    auto arms = [&](double dy, double w) {
        for (int s : {-1, 1}) {
            QPainterPath arm;
            arm.moveTo(f.g.cx + s * (f.eye_dx + 3.4), ey + dy);
            arm.lineTo(f.g.x(s * 0.99), ey + dy - 0.6);
            stroke(p, arm, frame, w);
        }
    };
    if (props & (RectGlasses | SquareGlasses)) {
        // If both rectangular kinds are set, one pair is drawn, with the size and weight of the
        // square one.
        const bool heavy = props & SquareGlasses;
        const double w = heavy ? 7.6 : 7.0, h = heavy ? 4.8 : 4.4, lw = heavy ? 1.7 : 1.0;
        for (QPointF c : {l, r}) {
            p.setPen(pen(heavy ? rgb(0x101014) : frame, lw));
            // A faint white film reads as glass and still lets the eyes beneath show through.
            p.setBrush(alpha(kWhite, 60));
            p.drawRoundedRect(QRectF(c.x() - w / 2, c.y() - h / 2, w, h), heavy ? 0.8 : 0.5, heavy ? 0.8 : 0.5);
        }
        // The bridge joins the inner edges of the lenses. With eye_dx = 4.8 and w = 7.0 these lie
        // at 1.3 pixels on either side of the middle; a lens as wide as 2 * eye_dx would leave no
        // bridge.
        stroke(p, curve(QPointF(f.g.cx, ey - 0.8), 1, {{-(f.eye_dx - w / 2), 0}, {0, -0.5}, {f.eye_dx - w / 2, 0}}),
               frame, lw * 0.8);
        arms(-0.8, lw * 0.8);
    }
    if (props & RoundGlasses) {
        for (QPointF c : {l, r})
            fill(p, ellipse(c, 3.1, 3.1), alpha(kWhite, 60), frame, 0.9);
        stroke(p, curve(QPointF(f.g.cx, ey - 0.5), 1, {{-(f.eye_dx - 3.1), 0}, {0, -1.0}, {f.eye_dx - 3.1, 0}}),
               frame, 0.8);
        arms(-0.5, 0.8);
    }
    if (props & ThickGlasses) {
        for (QPointF c : {l, r}) {
            // The thick lenses have a stronger tint than the others and an inner ring that
            // suggests the curved glass, but stay translucent over the eyes.
            fill(p, ellipse(c, 4.0, 4.0), alpha(rgb(0xcfe6ff), 110), frame, 1.7);
            stroke(p, ellipse(c, 2.8, 2.8), alpha(rgb(0x6f8fb8), 200), 0.6);
            stroke(p, curve(c, 1, {{-2.6, -1.0}, {-2.0, -2.4}, {-0.6, -2.9}}), alpha(kWhite, 230), 0.9);
        }
        stroke(p, curve(QPointF(f.g.cx, ey - 0.4), 1, {{-(f.eye_dx - 4.0), 0}, {0, -1.2}, {f.eye_dx - 4.0, 0}}),
               frame, 1.2);
        arms(-0.4, 1.2);
    }
    if (props & Sunglasses) {
        for (int s : {-1, 1}) {
            const QPointF c = s < 0 ? l : r;
            const QPainterPath lens = local(c, s, {{-3.3, -2.0}, {3.6, -2.2}, {3.1, 1.4}, {1.6, 2.6}, {-1.6, 2.5}, {-3.0, 1.2}});
            fill(p, lens, rgb(0x1c1c2c), rgb(0x0c0c12), 0.9);
            // The lens is mirrored with s, but the reflection is drawn with side 1 on both, so it
            // slants the same way in both lenses.
            stroke(p, curve(c, 1, {{-1.6, -0.9}, {-0.6, 0.2}, {0.4, 1.2}}), alpha(kWhite, 210), 0.9);
        }
        stroke(p, curve(QPointF(f.g.cx, ey - 1.6), 1, {{-(f.eye_dx - 3.3), 0}, {0, -0.6}, {f.eye_dx - 3.3, 0}}),
               rgb(0x0c0c12), 1.2);
        arms(-1.6, 1.1);
    }
}

void drawCap(QPainter& p, const Geo& g, const QColor& cap, const QColor& hair, bool backwards)
{
    const QColor line = cap.darker(210);
    // The turned brim is painted before the crown of the cap, which then hides its root, so it
    // appears to stick out behind. The forward brim below is painted after the crown for the
    // opposite effect.
    if (backwards) {
        QPainterPath brim = ellipse(QPointF(0, 0), g.rx * 0.62, g.ry * 0.2);
        // QTransform applies the latest call first: the brim is rotated about its own centre at
        // the origin and then moved into place. Swapping the two calls would swing it round the
        // corner of the picture. An angle of -28 raises the right end.
        QTransform t;
        t.translate(g.x(0.72), g.y(-1.02));
        t.rotate(-28);
        fill(p, t.map(brim), cap.darker(125), line, 0.9);
    }
    const QPainterPath crown_shape =
        capAbove(g, {{-1.3, -0.3}, {-1.05, -0.3}, {-0.5, -0.46}, {0, -0.5}, {0.5, -0.46}, {1.05, -0.3}, {1.3, -0.3}},
                 1.12, 0.06);
    fill(p, crown_shape, cap, line, 0.9);
    stroke(p, curve(g.at(0, -1.16), 1, {{0, 0}, {-0.4, g.ry * 0.3}, {0, g.ry * 0.66}}), line, 0.6);
    if (backwards) {
        // The strap opening shows hair at the front.
        QPainterPath gap = ellipse(g.at(0, -0.5), g.rx * 0.3, g.ry * 0.2);
        // The intersection keeps the opening inside the cap. The cap ends at v = -0.5 in the
        // middle, which is the centre of this ellipse, so only its upper half remains, as an arch
        // over the strap.
        gap = gap.intersected(crown_shape);
        fill(p, gap, hair, line, 0.7);
        stroke(p, curve(g.at(-0.3, -0.52), 1, {{0, 0}, {g.rx * 0.3, g.ry * 0.06}, {g.rx * 0.6, 0}}), cap.darker(140), 1.0);
    } else {
        QPainterPath brim;
        brim.moveTo(g.at(-1.08, -0.38));
        brim.quadTo(g.at(0, -0.62), g.at(1.08, -0.38));
        brim.cubicTo(g.at(0.85, 0.0), g.at(-0.85, 0.0), g.at(-1.08, -0.38));
        brim.closeSubpath();
        fill(p, brim, cap.darker(135), line, 0.9);
        fill(p, ellipse(g.at(0, -0.78), 2.2, 1.9), mix(cap, kWhite, 0.85), line, 0.6);
    }
    // The button on top belongs to both ways of wearing the cap. The crown peaks at -0.06 - 1.12 =
    // -1.18, so at -1.14 it sits right on the summit.
    dot(p, g.at(0, -1.14), 1.1, 0.8, cap.darker(140));
}

void drawKinderHat(QPainter& p, const Geo& g, const QColor& hat)
{
    const QColor line = hat.darker(200);
    // The brim goes first and the dome over it, so its front half shows below the hat and its back
    // half is hidden.
    fill(p, ellipse(g.at(0, -0.7), g.rx * 1.2, g.ry * 0.24), hat.darker(108), line, 0.9);
    const QPainterPath dome =
        capAbove(g, {{-1.3, -0.7}, {-1.0, -0.7}, {0, -0.78}, {1.0, -0.7}, {1.3, -0.7}}, 0.98, 0.42);
    fill(p, dome, hat, line, 0.9);
    QPainterPath band;
    band.addRect(QRectF(g.x(-1.3), g.y(-1.0), g.rx * 2.6, g.ry * 0.24));
    // The band is cut out of the dome itself, so its ends follow the sides of the hat exactly. It
    // has no outline, which would double the one of the dome.
    fill(p, dome.intersected(band), hat.darker(118), line, 0);
    stroke(p, curve(g.at(-0.5, -1.2), 1, {{0, 0}, {1.5, -1.8}, {4.0, -2.0}}), alpha(kWhite, 200), 1.1);
}

void drawHeadband(QPainter& p, const Geo& g)
{
    QPainterPath band;
    band.addRect(QRectF(g.x(-1.4), g.y(-0.64), g.rx * 2.8, g.ry * 0.25));
    // The cloth is a slice of an ellipse a tenth wider than the head, so it lies over hair and
    // brow and its ends wrap round the sides.
    const QPainterPath cloth = ellipse(g.at(0, -0.02), g.rx * 1.1, g.ry * 1.08).intersected(band);
    const QColor grey = rgb(0x8c8c96);
    fill(p, cloth, kWhite, grey, 0.8);
    // The band spans v = -0.64 to -0.39, so -0.515 is its middle.
    dot(p, g.at(0, -0.515), 1.7, 1.5, rgb(0xe0202c));
    for (auto tail : {local(g.at(1.04, -0.5), 1, {{0, -0.6}, {4.5, -2.8}, {3.4, 0.2}}),
                      local(g.at(1.04, -0.5), 1, {{0, 0.4}, {4.0, 2.8}, {4.4, 0.4}})})
        fill(p, tail, kWhite, grey, 0.7);
    // The knot is drawn last and covers the roots of both tails.
    fill(p, ellipse(g.at(1.04, -0.5), 1.4, 1.4), kWhite, grey, 0.7);
}

void drawGoggles(QPainter& p, const Face& f)
{
    const Geo& g = f.g;
    QPainterPath band;
    // The strap is 2 pixels high on each head, while its position and width follow the head.
    band.addRect(QRectF(g.x(-1.4), g.y(-0.62), g.rx * 2.8, 2.0));
    fill(p, ellipse(g.at(0, -0.02), g.rx * 1.08, g.ry * 1.08).intersected(band), rgb(0x5a4030), rgb(0x2e2018), 0.6);
    for (int s : {-1, 1}) {
        // The lenses rest on the forehead, 4.6 pixels to either side. With a radius of 3.5 they
        // leave 2.2 pixels between them before the frames are stroked.
        const QPointF c(g.cx + s * 4.6, g.y(-0.56) + 0.5);
        fill(p, ellipse(c, 3.5, 3.3), rgb(0x92dbe6), rgb(0x8a5a18), 1.5);
        stroke(p, curve(c, 1, {{-2.0, -0.2}, {-1.6, -1.6}, {-0.2, -2.0}}), alpha(kWhite, 230), 0.9);
    }
}

void drawHorns(QPainter& p, const Geo& g)
{
    const QColor bone = rgb(0xfff3d6), line = rgb(0x7a6440);
    for (int s : {-1, 1}) {
        QPainterPath horn;
        // The base lies inside the outline of the head and the horns are drawn over the hair, so
        // they seem to grow out of it.
        horn.moveTo(g.at(s * 0.66, -0.8));
        horn.quadTo(g.at(s * 0.86, -1.2), g.at(s * 0.98, -1.6));
        horn.quadTo(g.at(s * 0.52, -1.3), g.at(s * 0.28, -0.92));
        horn.closeSubpath();
        fill(p, horn, bone, line, 0.9);
        stroke(p, curve(g.at(s * 0.52, -1.02), s, {{0, 0}, {g.rx * 0.12, -0.6}, {g.rx * 0.25, -0.2}}), line, 0.6);
    }
}

void drawRibbon(QPainter& p, QPointF c, const QColor& col)
{
    const QColor line = col.darker(190);
    for (int s : {-1, 1})
        fill(p, local(c, s, {{0, 0}, {3.6, -2.6}, {4.2, 0.4}, {3.2, 2.6}}), col, line, 0.8);
    // The knot hides the point where the two wings meet.
    fill(p, ellipse(c, 1.3, 1.3), col.lighter(115), line, 0.8);
}

void drawBackground(QPainter& p, const QColor& bg, unsigned props)
{
    // The fill covers 1 to 44 in both directions, which leaves a border of one pixel round the
    // cell for the caller.
    p.fillRect(QRectF(1, 1, 43, 43), bg);
    // The glow is centred a little above the middle, behind the face. Beyond its radius of 22 a
    // gradient continues with its last stop, so the corners are plain background.
    QRadialGradient glow(QPointF(22.5, 20), 22);
    glow.setColorAt(0, bg.lighter(112));
    glow.setColorAt(1, bg);
    p.fillRect(QRectF(1, 1, 43, 43), glow);
    if (props & Weather) {
        const QColor drop = rgb(0x7fb4e8), flake = kWhite;
        for (QPointF d : {QPointF(5.5, 6), QPointF(39, 27), QPointF(6, 31)}) {
            QPainterPath path;
            path.moveTo(d.x(), d.y() - 2.6);
            path.quadTo(d.x() + 1.7, d.y() + 0.2, d.x(), d.y() + 1.2);
            path.quadTo(d.x() - 1.7, d.y() + 0.2, d.x(), d.y() - 2.6);
            fill(p, path, drop, drop.darker(140), 0.5);
        }
        for (QPointF s : {QPointF(39, 7), QPointF(5, 18), QPointF(39.5, 17)}) {
            // Three strokes through the centre, 60 degrees apart, make the six arms of a flake.
            for (int k = 0; k < 3; ++k) {
                const double a = k * std::numbers::pi / 3;
                QPainterPath arm;
                arm.moveTo(s.x() - 2.2 * std::cos(a), s.y() - 2.2 * std::sin(a));
                arm.lineTo(s.x() + 2.2 * std::cos(a), s.y() + 2.2 * std::sin(a));
                stroke(p, arm, flake, 0.8);
            }
        }
    }
}

void drawBody(QPainter& p, const Geo& g, const QColor& skin, const QColor& shirt, unsigned props)
{
    // The shoulders begin 2 pixels below the chin: for the Round head 23 + 13.5 + 2 = 38.5. The
    // bound of 40.5 keeps some of the shirt visible in the cell if the chin sits lower.
    const double top = std::min(g.y(1.0) + 2.0, 40.5);
    p.setPen(Qt::NoPen);
    p.setBrush(skin.darker(112));
    // The neck starts well inside the head, at v = 0.6, and ends 3 pixels below the collar line.
    // Head and shirt are painted later and cover both ends.
    p.drawRect(QRectF(g.x(-0.3), g.y(0.6), g.rx * 0.6, top + 3 - g.y(0.6)));
    // The centre lies one vertical radius below `top`, so the shoulders peak exactly there. The
    // ellipse runs on to top + 21, far below the 45 pixels of the cell, and nothing here clips it.
    QPainterPath body = ellipse(QPointF(22.5, top + 10.5), 18.5, 10.5);
    // Cutting out the neckline lets the neck painted before show through.
    body = body.subtracted(ellipse(QPointF(22.5, top), g.rx * 0.34, 2.6));
    fill(p, body, shirt, shirt.darker(200), 0.9);
    if (props & Collar)
        for (int s : {-1, 1})
            fill(p, local(QPointF(22.5, top + 1.2), s, {{0.4, 1.8}, {g.rx * 0.36, -1.2}, {g.rx * 0.5, 1.6}}), kWhite,
                 rgb(0x8c8c96), 0.6);
}

void drawHeadphones(QPainter& p, const Geo& g, const QColor& col)
{
    // The set hangs round the neck: the cups sit 2.5 pixels below the chin and the band sags
    // between them, about 3 pixels lower in the middle.
    const double y = g.y(1.0) + 2.5;
    QPainterPath band;
    band.moveTo(g.cx - 7.5, y - 1.0);
    band.quadTo(g.cx, y + 7.5, g.cx + 7.5, y - 1.0);
    stroke(p, band, col.darker(150), 1.6);
    for (int s : {-1, 1}) {
        // Each cup is built at the origin, turned by 20 degrees in opposite directions and then
        // moved into place, and its pad goes through the same transform so that the two stay
        // aligned.
        QTransform t;
        t.translate(g.cx + s * 7.6, y);
        t.rotate(s * -20);
        fill(p, t.map(ellipse(QPointF(0, 0), 2.6, 3.3)), col, col.darker(220), 0.9);
        fill(p, t.map(ellipse(QPointF(s * -0.9, 0), 1.1, 2.2)), col.darker(160), col.darker(220), 0);
    }
}

void drawFaceMarks(QPainter& p, const Face& f, const QColor& skin, unsigned props)
{
    const Geo& g = f.g;
    if (props & Wrinkles) {
        const QColor w = skin.darker(140);
        for (double v : {-0.5, -0.38})
            stroke(p, curve(g.at(0, v), 1, {{-g.rx * 0.42, 0.6}, {0, -0.8}, {g.rx * 0.42, 0.6}}), w, 0.7);
        for (int s : {-1, 1}) {
            // The folds run from beside the nose to beside the mouth. Offsets count from the nose,
            // so the end is the distance to the mouth plus 1.2; on the Round head that is 3.51 +
            // 1.2 = 4.71.
            stroke(p, curve(QPointF(g.cx, f.nose_y), s, {{2.6, -0.6}, {4.4, 1.6}, {4.4, f.mouth_y - f.nose_y + 1.2}}),
                   w, 0.7);
            stroke(p, curve(QPointF(g.cx, f.eye_y), s, {{f.eye_dx + 3.0, -0.6}, {f.eye_dx + 3.8, 0}, {f.eye_dx + 4.0, 0.8}}),
                   w, 0.6);
        }
    }
    if (props & Blush)
        for (int s : {-1, 1})
            dot(p, QPointF(g.cx + s * (f.eye_dx + 1.8), f.eye_y + 4.4), 2.5, 1.5, alpha(rgb(0xff6a82), 120));
    if (props & Freckles)
        for (int s : {-1, 1})
            for (auto [x, y] : {std::pair{-0.8, 3.6}, {0.9, 3.4}, {0.1, 4.9}, {2.2, 4.3}})
                dot(p, QPointF(g.cx + s * (f.eye_dx + x), f.eye_y + y), 0.5, 0.5, rgb(0xa8603a));
}

void drawPatches(QPainter& p, const Face& f, unsigned props)
{
    const QColor tape = rgb(0xf4dcb4), edge = rgb(0xb0926a);
    if (props & NoseBandage) {
        QTransform t;
        t.translate(f.g.cx, f.nose_y - 1.2);
        // As with the brim of the cap, the turn happens about the centre of the strip and the move
        // comes after it. The pad uses the same transform, so it stays square to the strip.
        t.rotate(-12);
        QPainterPath strip;
        strip.addRoundedRect(QRectF(-4.8, -1.5, 9.6, 3.0), 1.0, 1.0);
        fill(p, t.map(strip), tape, edge, 0.7);
        QPainterPath pad;
        pad.addRect(QRectF(-1.5, -1.5, 3.0, 3.0));
        fill(p, t.map(pad), tape.darker(112), edge, 0.5);
    }
    if (props & CheekPlaster) {
        QTransform t;
        // The plaster is on one cheek only, the right one in the picture.
        t.translate(f.g.cx + f.eye_dx + 1.2, f.eye_y + 4.6);
        t.rotate(-30);
        QPainterPath strip;
        strip.addRoundedRect(QRectF(-3.2, -1.3, 6.4, 2.6), 0.9, 0.9);
        fill(p, t.map(strip), tape, edge, 0.6);
        QPainterPath cross;
        cross.moveTo(-0.9, -0.9);
        cross.lineTo(0.9, 0.9);
        // A second moveTo starts a new line; with lineTo the two strokes of the cross would be
        // joined.
        cross.moveTo(0.9, -0.9);
        cross.lineTo(-0.9, 0.9);
        stroke(p, t.map(cross), edge, 0.5);
    }
}

void drawMoustache(QPainter& p, const Face& f, const QColor& hair, unsigned props)
{
    // The moustache hangs between nose and mouth and is painted after the mouth, so it may cover
    // the upper lip. Its two sizes exclude each other, and the bushy one wins.
    const QPointF m(f.g.cx, f.nose_y + 2.0);
    if (props & BushyMoustache) {
        QPainterPath path;
        for (int s : {-1, 1}) {
            path.moveTo(off(m, s, 0, -1.6));
            path.cubicTo(off(m, s, 2.2, -2.6), off(m, s, 5.4, -1.2), off(m, s, 5.6, 3.2));
            path.cubicTo(off(m, s, 3.8, 1.6), off(m, s, 1.8, 2.0), off(m, s, 0, 1.0));
            path.closeSubpath();
        }
        // Both halves have an edge on the middle line, and merging removes it, so no seam shows
        // under the nose.
        fill(p, merged(path), hair, hair.darker(170), 0.7);
    } else if (props & Moustache) {
        QPainterPath path;
        for (int s : {-1, 1}) {
            path.moveTo(off(m, s, 0, -0.7));
            path.cubicTo(off(m, s, 1.6, -1.4), off(m, s, 3.4, -1.0), off(m, s, 4.4, 0.2));
            path.cubicTo(off(m, s, 2.8, -0.1), off(m, s, 1.2, 0.5), off(m, s, 0, 0.2));
            path.closeSubpath();
        }
        fill(p, merged(path), hair, hair.darker(170), 0.5);
    }
}

// ---- whole heads ----------------------------------------------------------------------------

void drawHuman(QPainter& p, const Look& k)
{
    const Face f = faceOf(k.head);
    const Geo& g = f.g;
    const QColor skin = rgb(k.skin), hair = rgb(k.hair), accent = rgb(k.accent), iris = rgb(k.iris);
    const unsigned props = k.props;

    // The order of the calls from here on is the depth order, from back to front. Moving a call
    // changes what covers what.
    drawHairBack(p, g, k.hair_style, hair, accent);
    drawBody(p, g, skin, rgb(k.shirt), props);
    for (int s : {-1, 1}) {
        // The ears are painted before the head, which hides their inner halves. They follow the
        // eye height, so they sink with the eyes on the Tiny head.
        const QPointF ear(g.x(s * 0.98), f.eye_y + 1.2);
        fill(p, ellipse(ear, 2.4, 3.3), skin, ink(skin), 0.9);
        stroke(p, curve(ear, s, {{-0.4, -1.5}, {1.2, 0}, {-0.2, 1.6}}), skin.darker(130), 0.7);
    }
    fill(p, headPath(k.head, g), skin, ink(skin), 1.0);
    drawFaceMarks(p, f, skin, props);
    drawNose(p, f, skin, props);
    drawMouth(p, QPointF(g.cx, f.mouth_y), k.mouth);
    drawMoustache(p, f, hair, props);
    // Horns also turn the whites of the eyes yellow. This shows only with eye styles that draw a
    // sclera.
    const QColor sclera = (props & Horns) ? rgb(0xffe45a) : kWhite;
    for (int s : {-1, 1}) {
        drawEye(p, QPointF(g.cx + s * f.eye_dx, f.eye_y), k.eyes, iris, s, sclera);
        // Brows are darker than the hair so that they stand out on the skin, and light hair
        // (lightness above 170) is darkened more. Bushy brows keep the hair colour, since drawBrow
        // gives them a dark outline of their own.
        const QColor brow = k.brows == Brows::Bushy ? hair : (hair.lightness() > 170 ? hair.darker(160) : hair.darker(120));
        drawBrow(p, QPointF(g.cx + s * (f.eye_dx + 0.2), f.brow_y), k.brows, brow, s);
    }
    drawPatches(p, f, props);
    // The front hair comes after the eyes, brows and patches, so that long fringes can fall over
    // them. It must also precede the headgear, which is laid on top of it.
    drawHairFront(p, g, k.hair_style, hair, skin);
    if (props & Horns)
        drawHorns(p, g);
    if (props & Headband)
        drawHeadband(p, g);
    if (props & Goggles)
        drawGoggles(p, f);
    // One call serves both flags, and CapBackwards decides the shape if both are set.
    if (props & (Cap | CapBackwards))
        drawCap(p, g, accent, hair, props & CapBackwards);
    if (props & KinderHat)
        drawKinderHat(p, g, accent);
    if (props & Ribbon)
        drawRibbon(p, g.at(0.62, -0.84), accent);
    // Glasses are painted after the hair and the hats, so their frames and arms stay visible over
    // fringes and brims.
    drawGlasses(p, f, props);
    if (props & Earring) {
        // The ear is centred at eye_y + 1.2 with a radius of 3.3, so it ends at 4.5; the ring
        // hangs from just there, on the right ear only.
        const QPointF lobe(g.x(0.99), f.eye_y + 4.6);
        stroke(p, ellipse(QPointF(lobe.x() + 0.3, lobe.y() + 1.2), 1.3, 1.3), rgb(0xf2c230), 0.9);
    }
    if (props & Headphones)
        drawHeadphones(p, g, accent);
    if (props & SweatDrop) {
        const QPointF d(g.x(0.84), g.y(-0.12));
        QPainterPath drop;
        drop.moveTo(d.x(), d.y() - 3.0);
        drop.quadTo(d.x() + 2.2, d.y() + 0.6, d.x(), d.y() + 1.6);
        drop.quadTo(d.x() - 2.2, d.y() + 0.6, d.x(), d.y() - 3.0);
        fill(p, drop, rgb(0xa8dcff), rgb(0x3a7cc0), 0.7);
    }
}

void drawTiger(QPainter& p, const Look& k)
{
    // The animal has its own fixed geometry, and the head shape, hair and iris of the look have no
    // effect. Its skin is the fur colour, and of the props only those read by the background and
    // the body apply.
    const Geo g{22.5, 24.0, 14.5, 12.5};
    const QColor fur = rgb(k.skin), line = rgb(0x4a2608), stripe = rgb(0x2a160a), cream = rgb(0xfff6e6);
    drawBody(p, g, fur, rgb(k.shirt), k.props);
    // The ears are set in first, so the head covers their lower parts.
    for (int s : {-1, 1}) {
        fill(p, ellipse(g.at(s * 0.7, -0.82), 4.4, 4.2), fur, line, 1.0);
        fill(p, ellipse(g.at(s * 0.7, -0.78), 2.5, 2.3), rgb(0xf8dcc0), line, 0);
    }
    QPainterPath head = ellipse(g.at(0, 0), g.rx, g.ry);
    for (int s : {-1, 1})
        head.addPath(polygon(g, {{s * 0.92, 0.0}, {s * 1.16, 0.3}, {s * 0.95, 0.42}, {s * 1.08, 0.62}, {s * 0.7, 0.8}}));
    head = merged(head);
    fill(p, head, fur, line, 1.0);
    p.save();
    // The stripes start outside the head, at u = 1.2 or v = -1.05, and the clip trims them to its
    // edge, so they seem to wrap round it.
    p.setClipPath(head, Qt::IntersectClip);
    // The middle stripe reaches down to -0.5 and its neighbours to -0.62. Comparing with 0.0 is
    // exact here, since u is taken unchanged from the list.
    for (double u : {-0.24, 0.0, 0.24})
        fill(p, polygon(g, {{u - 0.08, -1.05}, {u + 0.08, -1.05}, {u, u == 0.0 ? -0.5 : -0.62}}), stripe, stripe, 0);
    for (int s : {-1, 1}) {
        fill(p, polygon(g, {{s * 1.2, -0.22}, {s * 1.2, -0.06}, {s * 0.7, -0.12}}), stripe, stripe, 0);
        fill(p, polygon(g, {{s * 1.2, 0.14}, {s * 1.2, 0.3}, {s * 0.76, 0.24}}), stripe, stripe, 0);
    }
    p.restore();
    // Pale patches go under the eyes and brows, which are painted later and would be hard to read
    // on the striped fur.
    for (int s : {-1, 1})
        dot(p, g.at(s * 0.36, -0.32), 2.6, 1.4, cream);
    for (int s : {-1, 1})
        fill(p, ellipse(g.at(s * 0.24, 0.5), g.rx * 0.3, g.ry * 0.3), cream, cream.darker(130), 0.5);
    fill(p, ellipse(g.at(0, 0.8), g.rx * 0.22, g.ry * 0.17), cream, cream.darker(130), 0.5);
    // For the Cat style the sclera argument is the eye colour, here a yellowish green.
    for (int s : {-1, 1})
        drawEye(p, g.at(s * 0.36, -0.02), Eyes::Cat, stripe, s, rgb(0xd8e23a));
    for (int s : {-1, 1})
        drawBrow(p, QPointF(g.x(s * 0.38), g.y(-0.02) - 3.8), Brows::Angry, stripe, s);
    // Nose, mouth, teeth and whiskers are all given in pixels from this point, so moving it moves
    // the whole muzzle.
    const QPointF n = g.at(0, 0.3);
    fill(p, local(n, 1, {{-2.3, -1.3}, {2.3, -1.3}, {0, 1.0}}), rgb(0xe8788a), line, 0.8);
    stroke(p, curve(n, 1, {{0, 1.0}, {0, 1.8}, {0, 2.4}}), line, 0.9);
    stroke(p, curve(n, 1, {{-3.0, 2.0}, {-1.4, 3.8}, {0, 2.4}, {1.4, 3.8}, {3.0, 2.0}}), line, 0.9);
    for (int s : {-1, 1})
        fill(p, local(n, s, {{1.0, 3.0}, {2.2, 2.8}, {1.6, 4.6}}), kWhite, line, 0.5);
    // The upper whisker ends at -0.8 and the lower one at 3.0 from the nose, so they fan out
    // towards the sides.
    for (int s : {-1, 1})
        for (double dy : {-0.4, 1.4})
            stroke(p, curve(n, s, {{4.4, dy + 1.0}, {7.0, dy + 0.6}, {9.6, dy + (dy < 0 ? -0.4 : 1.6)}}),
                   alpha(stripe, 200), 0.6);
}

void drawBear(QPainter& p, const Look& k)
{
    // Fixed geometry here too: the bear takes its fur colour, shirt and body props from the look,
    // and its face is the same each time.
    const Geo g{22.5, 24.5, 14.5, 13.0};
    const QColor fur = rgb(k.skin), line = rgb(0x3a200c), tan = rgb(0xe6c08e);
    drawBody(p, g, fur, rgb(k.shirt), k.props);
    for (int s : {-1, 1}) {
        fill(p, ellipse(g.at(s * 0.76, -0.8), 4.6, 4.6), fur, line, 1.0);
        fill(p, ellipse(g.at(s * 0.76, -0.76), 2.6, 2.6), tan, line, 0);
    }
    fill(p, ellipse(g.at(0, 0), g.rx, g.ry), fur, line, 1.0);
    stroke(p, curve(g.at(-0.55, -0.7), 1, {{0, 0}, {2.0, -2.0}, {5.0, -2.4}}), alpha(fur.lighter(150), 200), 1.2);
    // The muzzle goes over the head and under the nose and mouth, which are placed on it.
    fill(p, ellipse(g.at(0, 0.46), g.rx * 0.42, g.ry * 0.36), tan, tan.darker(140), 0.6);
    for (int s : {-1, 1})
        dot(p, QPointF(g.x(s * 0.62), g.y(0.3)), 2.3, 1.4, alpha(rgb(0xff7a8a), 110));
    for (int s : {-1, 1})
        drawEye(p, g.at(s * 0.4, -0.02), Eyes::Sleepy, rgb(0x1a100a), s);
    const QPointF n = g.at(0, 0.3);
    fill(p, ellipse(n, 2.7, 1.9), rgb(0x24160e), line, 0.6);
    dot(p, QPointF(n.x() - 0.8, n.y() - 0.7), 0.8, 0.5, alpha(kWhite, 200));
    stroke(p, curve(n, 1, {{0, 1.6}, {0, 2.3}, {0, 3.0}}), line, 0.9);
    stroke(p, curve(n, 1, {{-2.7, 2.5}, {-1.3, 4.3}, {0, 3.0}, {1.3, 4.3}, {2.7, 2.5}}), line, 0.9);
}

// A walking handheld game: the screen is its face, the pad and buttons sit under it.
void drawConsoleBot(QPainter& p, const Look& k)
{
    // The look supplies only the shell and shirt colours here; everything else has fixed pixel
    // positions. The shoulders are an ellipse peaking at 50.5 - 11 = 39.5, just under the lower
    // edge of the casing.
    const QColor shell = rgb(k.skin), line = rgb(0x454a56);
    fill(p, ellipse(QPointF(22.5, 50.5), 17, 11), rgb(k.shirt), rgb(k.shirt).darker(200), 0.9);
    p.fillRect(QRectF(19, 36, 7, 4), rgb(0x6a707c));
    // Antenna with its light on.
    stroke(p, curve(QPointF(22.5, 8), 1, {{0, 0}, {0, -2}, {0, -4.2}}), rgb(0x5a606a), 1.2);
    // The halo fades to the same yellow with alpha 0, so it runs into the background without an
    // edge. The lamp is painted over its centre.
    QRadialGradient glow(QPointF(22.5, 3.6), 4.5);
    glow.setColorAt(0, rgb(0xfff27a));
    glow.setColorAt(1, alpha(rgb(0xfff27a), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(22.5, 3.6), 4.5, 4.5);
    fill(p, ellipse(QPointF(22.5, 3.6), 1.9, 1.9), rgb(0xff3a3a), rgb(0x8a1010), 0.6);
    dot(p, QPointF(22.0, 3.0), 0.6, 0.6, kWhite);
    // The side pieces begin 13 pixels from the middle, where the casing ends (22.5 + 13 = 35.5),
    // so they look attached to it.
    for (int s : {-1, 1})
        fill(p, local(QPointF(22.5, 21), s, {{13.0, -3.5}, {15.2, -3.0}, {15.2, 3.0}, {13.0, 3.5}}), rgb(0x8a909c), line,
             0.8);
    QPainterPath body;
    body.addRoundedRect(QRectF(9.5, 7.5, 26, 30), 4, 4);
    // The gradient runs from one side of the casing to the other and makes it look rounded. fill()
    // takes only a plain colour, so brush and pen are set by hand here.
    QLinearGradient shade(9.5, 0, 35.5, 0);
    shade.setColorAt(0, shell.lighter(108));
    shade.setColorAt(0.7, shell);
    shade.setColorAt(1, shell.darker(118));
    p.setBrush(shade);
    p.setPen(pen(line, 1.0));
    p.drawPath(body);
    QPainterPath bezel;
    bezel.addRoundedRect(QRectF(12, 10, 21, 15.5), 2, 2);
    fill(p, bezel, rgb(0x4a5062), rgb(0x30343e), 0.6);
    p.fillRect(QRectF(14, 12, 17, 11.5), rgb(0x9bbc0f));
    // The face is drawn in pixels, as the little screen would show it.
    p.save();
    // Without antialiasing and with whole coordinates each block keeps hard edges when the painter
    // is not scaled. save() and restore() limit this to the screen, and the buttons are smooth
    // again.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor px = rgb(0x0f380f);
    p.fillRect(17, 14, 2, 4, px);
    p.fillRect(26, 14, 2, 4, px);
    // The mouth is a row of single pixels at y = 21 with its two ends one pixel higher, which
    // makes a smile.
    for (auto [x, y] : {std::pair{18, 20}, {19, 21}, {20, 21}, {21, 21}, {22, 21}, {23, 21}, {24, 21}, {25, 21}, {26, 20}})
        p.fillRect(x, y, 1, 1, px);
    p.fillRect(15, 19, 1, 1, rgb(0x306230));
    p.fillRect(29, 19, 1, 1, rgb(0x306230));
    p.restore();
    const QColor pad = rgb(0x2e323a);
    // The two bars cross at their common centre, (15.5, 30.5).
    p.fillRect(QRectF(12.5, 29.5, 6, 2), pad);
    p.fillRect(QRectF(14.5, 27.5, 2, 6), pad);
    fill(p, ellipse(QPointF(27.6, 31.4), 1.7, 1.7), rgb(0xc8305a), rgb(0x701030), 0.6);
    fill(p, ellipse(QPointF(31.2, 29.0), 1.7, 1.7), rgb(0xc8305a), rgb(0x701030), 0.6);
    for (double x : {20.5, 24.0})
        stroke(p, curve(QPointF(x, 34.8), 1, {{-0.9, 0.4}, {0, 0}, {0.9, -0.4}}), rgb(0x7a808a), 0.9);
}

// A tin can of a robot: a silver bucket turned over, riveted, with bolts for eyes.
void drawTinBot(QPainter& p, const Look& k)
{
    // The look supplies only the shirt colour; the metal is fixed.
    const QColor line = rgb(0x3c424a);
    fill(p, ellipse(QPointF(22.5, 50.5), 18, 11), rgb(k.shirt), rgb(k.shirt).darker(200), 0.9);
    p.fillRect(QRectF(18, 36, 9, 4), rgb(0x7d8690));
    QPainterPath bucket;
    // The sides flare from 21 pixels at the top to 26 at the bottom.
    bucket.moveTo(12.0, 9.5);
    bucket.lineTo(33.0, 9.5);
    bucket.lineTo(35.5, 35.0);
    bucket.lineTo(9.5, 35.0);
    bucket.closeSubpath();
    // The brightest stop is at 0.3, about x = 17, so the light falls from the left and both edges
    // darken like those of a round can.
    QLinearGradient metal(9.5, 0, 35.5, 0);
    metal.setColorAt(0, rgb(0x939da8));
    metal.setColorAt(0.3, rgb(0xf4f7fa));
    metal.setColorAt(0.62, rgb(0xc6cdd5));
    metal.setColorAt(1, rgb(0x78828c));
    p.setBrush(metal);
    p.setPen(pen(line, 1.0));
    p.drawPath(bucket);
    // This ellipse is centred on the upper edge of the bucket and covers it, so the flat line
    // becomes a round base seen from slightly above.
    fill(p, ellipse(QPointF(22.5, 9.5), 10.5, 2.2), rgb(0xdde3ea), line, 0.9);
    QPainterPath rim;
    rim.addRoundedRect(QRectF(8.5, 33.0, 28, 4.5), 1.6, 1.6);
    // fill() has replaced the brush, so the metal is set again; the pen left by it is the 0.9
    // outline, which the rim uses as it is.
    p.setBrush(metal);
    p.drawPath(rim);
    // Each rivet gets a small light spot up and to the left, in line with the light on the metal.
    for (double x : {14.5, 18.5, 22.5, 26.5, 30.5}) {
        dot(p, QPointF(x, 13.5), 0.9, 0.9, rgb(0x7a848e));
        dot(p, QPointF(x - 0.3, 13.2), 0.35, 0.35, kWhite);
    }
    for (double x : {11.5, 16.8, 22.5, 28.2, 33.5}) {
        dot(p, QPointF(x, 35.2), 0.9, 0.9, rgb(0x6a747e));
        dot(p, QPointF(x - 0.3, 34.9), 0.35, 0.35, kWhite);
    }
    for (int s : {-1, 1}) {
        const QPointF c(22.5 + s * 5.6, 20.5);
        fill(p, ellipse(c, 3.4, 3.4), rgb(0xeef1f4), line, 1.0);
        QPainterPath nut;
        for (int i = 0; i < 6; ++i) {
            // The corners of the hexagon are 60 degrees apart and start at 30, so it stands on a
            // point and has upright sides.
            const double a = i * std::numbers::pi / 3 + std::numbers::pi / 6;
            const QPointF q(c.x() + 2.1 * std::cos(a), c.y() + 2.1 * std::sin(a));
            if (i == 0)
                nut.moveTo(q);
            else
                nut.lineTo(q);
        }
        nut.closeSubpath();
        fill(p, nut, rgb(0x6c7680), line, 0.6);
        dot(p, c, 0.9, 0.9, rgb(0x1c2026));
    }
    QPainterPath grille;
    grille.addRoundedRect(QRectF(16.0, 26.0, 13.0, 5.2), 1.2, 1.2);
    fill(p, grille, rgb(0x2c3238), line, 0.8);
    // Five bars, from 18 to 27 in steps of 2.25. These values are exact in binary, and the limit
    // of 27.1 leaves room if the step is changed.
    for (double x = 18.0; x <= 27.1; x += 2.25)
        stroke(p, curve(QPointF(x, 26.8), 1, {{0, 0}, {0, 1.8}, {0, 3.6}}), rgb(0xb4bcc4), 0.8);
    stroke(p, curve(QPointF(13.5, 16.5), 1, {{0, 0}, {1.0, -0.6}, {1.8, 0.4}}), rgb(0x7d8690), 0.7);
    dot(p, QPointF(31.2, 29.0), 1.4, 1.0, alpha(rgb(0xc0703a), 150));
}

}  // namespace

void drawPortrait(QPainter& p, const Look& look)
{
    // The helpers leave their own pen and brush on the painter, so the state is saved here and the
    // caller gets it back unchanged, including the render hint. Coordinates start at the painter's
    // origin, so a caller moves the painter to the cell first.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The background covers whatever was in the cell, so it has to be painted before any figure.
    drawBackground(p, rgb(look.background), look.props);
    switch (look.species) {
    case Species::Human: drawHuman(p, look); break;
    case Species::Tiger: drawTiger(p, look); break;
    case Species::Bear: drawBear(p, look); break;
    case Species::ConsoleBot: drawConsoleBot(p, look); break;
    case Species::TinBot: drawTinBot(p, look); break;
    }
    p.restore();
}

}  // namespace assetgen::portrait

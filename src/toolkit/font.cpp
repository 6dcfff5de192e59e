#include "toolkit/font.h"

#include <QStringList>
#include <cmath>

namespace tk {

int pixelsForPoints(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont gothic(double points, bool bold, bool italic)
{
    QFont font;
    // The design face first; IPAGothic shares its metrics where it is missing.
    font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"),
                      QStringLiteral("IPAexGothic"), QStringLiteral("Noto Sans CJK JP")});
    font.setPixelSize(pixelsForPoints(points));
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(false);
    return font;
}

}  // namespace tk

#include "toolkit/font_p.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace tk {

int pixelsForPoints(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

namespace {

// The design face where it is installed, else a gothic face of the same metrics. Resolved once:
// asking the font database for faces that are missing is slow.
const QString& gothicFamily()
{
    static const QString family = [] {
        const QStringList candidates = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                                        QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"),
                                        QStringLiteral("Noto Sans CJK JP")};
        const QStringList installed = QFontDatabase::families();
        for (const QString& c : candidates)
            if (installed.contains(c))
                return c;
        return candidates[2];
    }();
    return family;
}

}  // namespace

QFont gothic(double points, bool bold, bool italic)
{
    QFont font(gothicFamily());
    font.setPixelSize(pixelsForPoints(points));
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(false);
    return font;
}

}  // namespace tk

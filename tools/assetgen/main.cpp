// Draws every picture of the game into the given folder (the committed assets/).
#include "assetgen.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace {

// Converts to RGB888 unless told otherwise; the icon passes false, since the conversion would drop
// its colour table and its transparent entry. A failed write is reported here and returned as
// false, so the caller can carry on.
bool save(const QDir& dir, const char* name, const QImage& image, bool rgb888 = true)
{
    const QImage out = rgb888 ? image.convertToFormat(QImage::Format_RGB888) : image;
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!out.save(path, "PNG")) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before the QGuiApplication, which picks its platform plugin while being
    // constructed; offscreen lets fonts and painters work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen <output folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    // Creates the folder itself with any missing parents, and succeeds if it already exists.
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "assetgen: cannot make %s\n", argv[1]);
        return 1;
    }
    QImage sheet = assetgen::portraitSheet();
    assetgen::takenMarks(sheet);
    bool ok = save(dir, "portraits.png", sheet);
    // With save() on the left of &&, later pictures are still written after one fails.
    ok = save(dir, "sprites.png", assetgen::spriteSheet()) && ok;
    ok = save(dir, "profile.png", assetgen::profilePanel()) && ok;
    ok = save(dir, "card.png", assetgen::cardTemplate()) && ok;
    ok = save(dir, "league.png", assetgen::leagueTable()) && ok;
    ok = save(dir, "title.png", assetgen::titlePicture()) && ok;
    ok = save(dir, "pitcher.png", assetgen::pitcherMarker()) && ok;
    ok = save(dir, "icon.png", assetgen::windowIcon(), false) && ok;
    return ok ? 0 : 1;
}

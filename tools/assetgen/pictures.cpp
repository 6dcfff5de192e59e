#include "assetgen.h"

namespace assetgen {

namespace {
QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
}  // namespace

void takenMarks(QImage&) {}
QImage spriteSheet() { return blank(452, 304); }
QImage profilePanel() { return blank(233, 225); }
QImage cardTemplate() { return blank(240, 300); }
QImage leagueTable() { return blank(701, 185); }
QImage titlePicture() { return blank(296, 215); }
QImage pitcherMarker() { return blank(17, 17); }
QImage windowIcon() { return blank(32, 32); }

}  // namespace assetgen

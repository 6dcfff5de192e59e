#include "assetgen.h"

namespace assetgen {

QImage portraitSheet()
{
    QImage sheet(495, 225, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    return sheet;
}

}  // namespace assetgen

// The pictures embedded in the program are exactly what the generator draws, so the pixel rules
// checked on the generator's pictures hold for the ones the game shows.
#include "../tools/assetgen/assetgen.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

TEST(Assets, EmbeddedPicturesAreTheGeneratorsOutput)
{
    const std::pair<const char*, std::function<QImage()>> pictures[] = {
        {"portraits", [] {
             QImage sheet = assetgen::portraitSheet();
             assetgen::takenMarks(sheet);
             return sheet;
         }},
        {"sprites", assetgen::spriteSheet},     {"profile", assetgen::profilePanel},
        {"card", assetgen::cardTemplate},       {"league", assetgen::leagueTable},
        {"title", assetgen::titlePicture},      {"pitcher", assetgen::pitcherMarker},
    };
    for (const auto& [name, draw] : pictures) {
        const QImage embedded = QImage(QStringLiteral(":/assets/%1.png").arg(QLatin1String(name)));
        ASSERT_FALSE(embedded.isNull()) << name;
        EXPECT_EQ(embedded.convertToFormat(QImage::Format_RGB32), draw().convertToFormat(QImage::Format_RGB888).convertToFormat(QImage::Format_RGB32))
            << name << ": run assetgen and commit assets/";
    }
    const QImage icon(QStringLiteral(":/assets/icon.png"));
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32), assetgen::windowIcon().convertToFormat(QImage::Format_ARGB32));
}

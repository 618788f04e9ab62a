// Default pictures: the size asked for, in device pixels, grey with the user's initials.

#include "ui/helpers/DefaultProfilePictures.h"

#include "duzi/display/DisplayScale.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

TEST(DefaultProfilePicturesTest, PicturesHaveTheAskedSize)
{
    overrideDisplayMetrics(96, 96, 2.0);
    ui::helpers::DefaultUserProfilePictureRepository users;
    ui::helpers::DefaultRoomProfilePictureRepository rooms;
    const QImage user = users.profilePicture(5, QStringLiteral("bob"), QSize(40, 40)).pixmap.toImage();
    const QImage room
        = rooms.profilePicture(brevont::domain::RoomId::fromGroupId(5001), QSize(44, 44)).pixmap.toImage();
    resetDisplayMetrics();
    EXPECT_EQ(user.size(), QSize(80, 80));
    EXPECT_EQ(room.size(), QSize(88, 88));
    EXPECT_EQ(user.pixelColor(1, 1), QColor(0xA6, 0xB1, 0xBD));
    EXPECT_EQ(room.pixelColor(44, 44), QColor(0xA6, 0xB1, 0xBD));
    // The initials are drawn in white over the middle.
    bool light = false;
    for (int x = 20; x < 60 && !light; ++x)
        light = user.pixelColor(x, 40).lightness() > 220;
    EXPECT_TRUE(light);
}

} // namespace

// Drawn pictures are kept and handed out again: never one drawn for other initials, size or scale.
TEST(DefaultProfilePicturesTest, KeptPicturesMatchTheirInitialsSizeAndScale)
{
    ui::helpers::DefaultUserProfilePictureRepository users;
    const auto draw = [&users](const QString& name, int side, double ratio) {
        overrideDisplayMetrics(96, 96, ratio);
        const QPixmap picture = users.profilePicture(7, name, QSize(side, side)).pixmap;
        resetDisplayMetrics();
        return picture;
    };
    const QPixmap bob = draw(QStringLiteral("bob"), 40, 1.0);
    // Same initials: the kept picture itself.
    EXPECT_EQ(draw(QStringLiteral("Bo Diddley"), 40, 1.0).cacheKey(), bob.cacheKey());
    struct Other
    {
        const char* name;
        int side;
        double ratio;
        QSize pixels;
    };
    for (const Other& other : { Other { "al", 40, 1.0, QSize(40, 40) },
             Other { "bob", 30, 1.0, QSize(30, 30) }, Other { "bob", 40, 2.0, QSize(80, 80) } }) {
        SCOPED_TRACE(other.name + QString::number(other.side).toStdString());
        const QPixmap picture = draw(QString::fromLatin1(other.name), other.side, other.ratio);
        EXPECT_EQ(picture.size(), other.pixels);
        EXPECT_NE(picture.cacheKey(), bob.cacheKey());
        if (other.pixels == bob.size()) {
            EXPECT_NE(picture.toImage(), bob.toImage());
        }
    }
    // Asking again after the others still gives the first one, unchanged.
    EXPECT_EQ(draw(QStringLiteral("bob"), 40, 1.0).toImage(), bob.toImage());
}

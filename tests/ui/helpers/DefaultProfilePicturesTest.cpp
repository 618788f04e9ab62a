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

// The default tiles of the picture repositories, at device pixel ratio 1 and 2: user tiles for
// "john smith" ("Jo"), "x" ("X") and an empty nickname ("--"), a room tile and the service icon.

#include "data/pictures/ProfilePictureDrawing.h"

#include "duzi/display/DisplayScale.h"
#include "tests/support/Shots.h"

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace {

// The tile's device pixels one to one, whatever ratio drew it.
QLabel* tileLabel(QPixmap tile)
{
    tile.setDevicePixelRatio(1.0);
    auto* label = new QLabel;
    label->setPixmap(tile);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

TEST(ProfilePictureShots, DefaultTilesAtRatioOneAndTwo)
{
    testsupport::registerBundledFonts();
    const QColor userColour("#9E70B0");
    const QColor roomColour("#64B770");
    QWidget sheet;
    sheet.setStyleSheet(QStringLiteral("background: white"));
    auto* grid = new QGridLayout(&sheet);
    grid->setSpacing(12);
    int row = 0;
    for (const double ratio : { 1.0, 2.0 }) {
        overrideDisplayMetrics(96, 96, ratio);
        const QPixmap jo
            = brevont::data::defaultUserPicture(userColour, QStringLiteral("john smith"), QSize(40, 40));
        const QPixmap x = brevont::data::defaultUserPicture(userColour, QStringLiteral("x"), QSize(40, 40));
        const QPixmap none = brevont::data::defaultUserPicture(QColor("#afd7e8"), QString(), QSize(40, 40));
        const QPixmap room = brevont::data::defaultRoomPicture(roomColour, QSize(40, 40));
        resetDisplayMetrics();
        for (const QPixmap& tile : { jo, x, none, room })
            EXPECT_EQ(tile.size(), QSize(40, 40) * ratio) << ratio;
        // Round user tiles: the corners stay transparent, the middle of the top edge is the colour.
        const QImage user = jo.toImage();
        EXPECT_EQ(user.pixelColor(0, 0).alpha(), 0) << ratio;
        EXPECT_EQ(user.pixelColor(user.width() / 2, int(3 * ratio)), userColour) << ratio;
        EXPECT_EQ(room.toImage().pixelColor(1, 1), roomColour) << ratio;
        int column = 0;
        for (const QPixmap& tile : { jo, x, none, room })
            grid->addWidget(tileLabel(tile), row, column++);
        ++row;
    }
    grid->addWidget(tileLabel(brevont::data::serviceIconPicture().scaled(
                        80, 80, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
        row, 0);
    sheet.show();
    EXPECT_FALSE(testsupport::saveShot(&sheet, QStringLiteral("default_tiles")).isEmpty());
}

} // namespace

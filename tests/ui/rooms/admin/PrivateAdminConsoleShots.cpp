// Pictures of the private room's admin console: filled in, and with both field errors shown.

#include "ui/rooms/admin/PrivateAdminConsoleWidget.h"

#include "diduda/Separator.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QTest>

namespace {

// At a device pixel ratio other than 1 the picture is kept beside the others for a look only.
void savePrivateConsoleLook(QWidget* widget, const QString& name)
{
    if (qFuzzyCompare(widget->devicePixelRatioF(), 1.0)) {
        EXPECT_FALSE(testsupport::saveShot(widget, name).isEmpty());
        return;
    }
    QDir().mkpath(testsupport::shotsFolder());
    EXPECT_TRUE(widget->grab().save(testsupport::shotsFolder() + QLatin1Char('/') + name + QStringLiteral("@x.png")));
}

TEST(PrivateAdminConsoleShots, FilledAndWithErrors)
{
    testsupport::registerBundledFonts();
    ui::rooms::PrivateAdminConsoleWidget window;
    window.setRoomName(QStringLiteral("carol's corner"));
    window.setRoomData(QStringLiteral("carol's corner"), QStringLiteral("secret"));
    QPixmap picture(73, 73);
    picture.fill(QColor(QStringLiteral("#F2C94C")));
    window.setPicture(picture);
    window.setDeletePictureVisible(true);
    window.setSaveEnabled(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    savePrivateConsoleLook(&window, QStringLiteral("private_console_filled"));

    // The lines as they come out on screen.
    const QImage grabbed = window.grab().toImage();
    const qreal ratio = window.devicePixelRatioF();
    for (const auto* line : window.findChildren<diduda::Separator*>()) {
        const QPoint middle = line->mapTo(&window, QPoint(line->width() / 2, 0));
        EXPECT_EQ(grabbed.pixelColor(middle * ratio), QColor(QStringLiteral("#E1E1E1")));
    }

    window.setNameValidity(false, QStringLiteral("This room name is taken"));
    window.setPasswordValidity(false, QStringLiteral("Password is too short"));
    window.setClearingHistory(true);
    QCoreApplication::processEvents();
    savePrivateConsoleLook(&window, QStringLiteral("private_console_errors"));
}

} // namespace

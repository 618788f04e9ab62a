// Pictures of the room widget's pages and of each overlay at 96 DPI, with labelled stand-ins for
// the widgets the controllers make.

#include "support/Shots.h"
#include "ui/rooms/RoomWidget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {

using ui::rooms::RoomWidget;

QWidget* roomShotsStandIn(const QString& text, const QColor& colour, int fixedHeight = 0)
{
    auto* w = new QWidget;
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    if (fixedHeight > 0)
        w->setFixedHeight(fixedHeight);
    auto* label = new QLabel(text, w);
    label->setStyleSheet(QStringLiteral("color: #707478; font-family: Roboto; font-size: 12px;"));
    (new QVBoxLayout(w))->addWidget(label, 0, Qt::AlignCenter);
    return w;
}

std::unique_ptr<RoomWidget> roomShotsWidget()
{
    testsupport::registerBundledFonts();
    auto room
        = std::make_unique<RoomWidget>(roomShotsStandIn(QStringLiteral("(top panel)"), QColor("#1795D2"), 64),
            roomShotsStandIn(QStringLiteral("(chat-log area)"), QColor("#FAFAFA")),
            roomShotsStandIn(QStringLiteral("(talking now)"), QColor("#F3F5F6"), 120),
            roomShotsStandIn(QStringLiteral("(member list)"), QColor("#FFFFFF")),
            roomShotsStandIn(QStringLiteral("(video grid)"), QColor("#2B2F33")),
            roomShotsStandIn(QStringLiteral("(private video bar)"), QColor("#2B2F33")));
    room->resize(1100, 700);
    room->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(room.get()));
    return room;
}

// Long enough for the buttons' colour transitions (200 ms) to end.
void roomShotsSettle()
{
    QTest::qWait(300);
}

TEST(RoomLayoutShots, Pages)
{
    auto room = roomShotsWidget();
    roomShotsSettle();
    testsupport::saveShot(room.get(), QStringLiteral("only_chatlog"));
    room->showStandardLayout();
    roomShotsSettle();
    testsupport::saveShot(room.get(), QStringLiteral("standard"));
    room->showPrivateLayout();
    roomShotsSettle();
    testsupport::saveShot(room.get(), QStringLiteral("private_chat_shown"));
    room->setPrivateLayoutChatlogVisible(false);
    roomShotsSettle();
    testsupport::saveShot(room.get(), QStringLiteral("private_chat_hidden"));
}

TEST(RoomLayoutShots, Overlays)
{
    auto room = roomShotsWidget();
    const std::vector<std::pair<QString, std::function<void()>>> overlays {
        { QStringLiteral("password_ready"),
            [&] { room->showPasswordRequiredOverlay(RoomWidget::Ready, QString(), Qt::gray, QString()); } },
        { QStringLiteral("password_incorrect"),
            [&] {
                room->showPasswordRequiredOverlay(
                    RoomWidget::IncorrectPassword, QString(), Qt::gray, QString());
            } },
        { QStringLiteral("password_verifying"),
            [&] {
                room->showPasswordRequiredOverlay(RoomWidget::Verifying, QString(), Qt::gray, QString());
            } },
        { QStringLiteral("banned"),
            [&] { room->showRoomBannedOverlay(QStringLiteral("Lounge <b>&</b>"), QStringLiteral("bob")); } },
        { QStringLiteral("bounced"),
            [&] { room->showRoomBouncedOverlay(QStringLiteral("Lounge"), QStringLiteral("bob")); } },
        { QStringLiteral("join_failed"),
            [&] { room->showJoinRoomFailedOverlay(QStringLiteral("You were kicked: <b>spamming</b>")); } },
        { QStringLiteral("webcam_required"), [&] { room->showWebcamRequiredOverlay(); } },
        { QStringLiteral("webcam_turned_off"), [&] { room->showWebcamTurnedOffOverlay(); } },
    };
    for (const auto& [name, show] : overlays) {
        show();
        roomShotsSettle();
        testsupport::saveShot(room.get(), name);
    }
}

} // namespace

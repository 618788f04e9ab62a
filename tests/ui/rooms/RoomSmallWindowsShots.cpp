// Pictures of the muted pop-up, the muted notification, the info tool tip and the detached window.

#include "support/Shots.h"
#include "ui/rooms/muted/MutedNotificationWidget.h"
#include "ui/rooms/muted/MutedPopUp.h"
#include "ui/rooms/tooltips/InfoTooltipWidget.h"
#include "ui/widgets/DetachedWindow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace {

TEST(RoomSmallWindowsShots, Windows)
{
    testsupport::registerBundledFonts();
    QWidget parent;
    parent.resize(800, 600);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

    auto* popUp = new ui::rooms::MutedPopUp(&parent);
    popUp->showBelow(QRect(400, 40, 40, 30));
    QTest::qWait(50);
    testsupport::saveShot(popUp->content()->window(), QStringLiteral("muted_pop_up"));
    popUp->close();

    ui::rooms::MutedNotificationWidget muted(nullptr, ui::rooms::MutedNotificationWidget::MutedByAdmin);
    muted.setRoomName(QStringLiteral("Lounge"));
    muted.show();
    QTest::qWait(50);
    testsupport::saveShot(&muted, QStringLiteral("muted_notification"));

    QWidget backdrop;
    backdrop.setStyleSheet(QStringLiteral("background: #F3F5F6;"));
    backdrop.resize(320, 200);
    backdrop.show();
    auto* tip = new ui::rooms::InfoTooltipWidget;
    tip->setText(QStringLiteral("Drag a video by its name to put it elsewhere in the grid."));
    tip->setParent(&backdrop);
    tip->showAt(QPoint(160, 180));
    QTest::qWait(50);
    testsupport::saveShot(&backdrop, QStringLiteral("info_tool_tip"));

    ui::widgets::DetachedWindow detached;
    auto* content = new QWidget;
    content->setStyleSheet(QStringLiteral("background: #FFFFFF;"));
    auto* header = new QLabel(QStringLiteral("Send a gift (drag here)"), content);
    header->setFixedHeight(40);
    header->setStyleSheet(
        QStringLiteral("background: #1795D2; color: white; font-family: Roboto; padding-left: 10px;"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header);
    layout->addStretch();
    detached.setContentWidget(content);
    detached.setHeaderHeight(40);
    detached.resize(QSize(360, 260));
    detached.show();
    QTest::qWait(50);
    testsupport::saveShot(detached.window(), QStringLiteral("detached_window"));
}

} // namespace

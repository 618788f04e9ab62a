// Pictures of the left panel with the own-user header, the header while broadcasting, and the
// status pop-up, for comparison with the design at 96 DPI.

#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "diduda/base/Translucency.h"
#include "domain/session/MyUserInfoData.h"
#include "support/NullSessionSettings.h"
#include "support/NullSettingsRepository.h"
#include "support/RecordingServerGateway.h"
#include "support/Shots.h"
#include "support/QuietFloor.h"
#include "ui/coach/CoachPopupController.h"
#include "ui/coach/CoachPopupManager.h"
#include "ui/leftpanel/LeftPanelWidget.h"
#include "ui/leftpanel/LeftPanelWidgetController.h"
#include "ui/myuser/MyStatusWidget.h"
#include "ui/myuser/MyUserWidget.h"
#include "ui/myuser/MyUserWidgetController.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Takes pictures of the left panel, the own-user header, the status pop-up and a coach pop-up,
// checking a few sizes and colours along the way. Each test builds one scene, which joins the
// header controller to session objects over a recording gateway, places its widget in a left panel
// with a placeholder list, signs in an account and shows the panel at 245 by 600. The tests wait
// for exposure, let the painting settle briefly and pass the widget to saveShot. The room name is
// read through a lambda, so broadcastRoom is set before setRoomBroadcast.
struct OwnUserPanelScene
{
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::SessionState sessionState { nullptr };
    core::MyUserInfo myUserInfo { gateway, std::make_shared<testsupport::NullSessionSettings>() };
    QString broadcastRoom;
    // Declared before leftPanel and so destroyed after it. The panel was given this controller's
    // widget, and the controller must cope if that widget went with the panel.
    std::unique_ptr<ui::MyUserWidgetController> myUser;
    std::unique_ptr<ui::LeftPanelWidgetController> leftPanel;

    OwnUserPanelScene()
    {
        ui::MyUserServices s;
        s.myUserInfo = &myUserInfo;
        s.sessionState = &sessionState;
        // A fixed count of one keeps the scene in a room, so broadcasting gives the room's name
        // and not the hint to find a room.
        s.roomCount = [] { return 1; };
        s.broadcastRoomName = [this] { return broadcastRoom; };
        // Draws a simple portrait scaled to the size asked for. At 80 by 80 the head is a 40 px
        // circle at (20, 16), and the shoulders start at (10, 60) with a height of 80, so their
        // lower part is cut off by the pixmap's edge.
        s.profilePicture = [](int, const QString&, const QSize& size) {
            QPixmap p(size);
            p.fill(QColor("#F2A65A"));
            QPainter painter(&p);
            painter.setBrush(QColor("#7A4B2A"));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(
                QRect(size.width() / 4, size.height() / 5, size.width() / 2, size.height() / 2));
            painter.drawEllipse(
                QRect(size.width() / 8, size.height() * 3 / 4, size.width() * 3 / 4, size.height()));
            return p;
        };
        myUser = std::make_unique<ui::MyUserWidgetController>(std::move(s));

        auto* list = new QWidget;
        list->setAutoFillBackground(true);
        // The expanding height lets the placeholder take the space the header leaves in the panel.
        list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        auto* label = new QLabel(QStringLiteral("(contact list)"), list);
        label->setStyleSheet(QStringLiteral("color: #A0A4A8; font-family: Roboto; font-size: 12px;"));
        auto* layout = new QVBoxLayout(list);
        layout->addWidget(label, 0, Qt::AlignCenter);
        ui::LeftPanelServices panel;
        panel.sessionState = &sessionState;
        panel.mainPropsBtnEnabled = [] { return true; };
        leftPanel = std::make_unique<ui::LeftPanelWidgetController>(myUser->widget(), list, nullptr, panel);

        // The account's information is sent before loggedIn, and the status and message are set
        // after both, on an account that already exists.
        brevont::domain::MyUserInfoData data;
        data.uid = 42;
        data.nickname = QStringLiteral("alice");
        data.subscriptionLevel = 2;
        data.credits = 1250;
        emit gateway->myInfoChanged(data);
        emit sessionState.loggedIn(false);
        myUserInfo.setStatus(1);
        // The "<" has to appear as a character in the header's rich-text label, so the picture
        // also shows that the message was escaped.
        myUserInfo.setStatusMessage(QStringLiteral("Out for coffee <3"));
        leftPanel->widget()->resize(245, 600);
        leftPanel->widget()->show();
    }
};

TEST(OwnUserPanelShots, LeftPanelWithTheOwnUserHeader)
{
    OwnUserPanelScene scene;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(scene.leftPanel->widget()));
    QTest::qWait(50);
    ui::widgets::MyUserWidget* header = scene.myUser->widget();
    EXPECT_EQ(header->size(), QSize(245, 93));
    // The band in the skin colour over white.
    const QImage picture = header->grab().toImage();
    // Both points lie near the right edge, clear of the avatar. Row 2 is in the coloured band and
    // row 60 below it.
    EXPECT_EQ(QColor(picture.pixel(240, 2)), QColor("#1795D2"));
    EXPECT_EQ(QColor(picture.pixel(240, 60)), QColor(Qt::white));
    testsupport::saveShot(scene.leftPanel->widget(), QStringLiteral("left_panel"));
    testsupport::saveShot(header, QStringLiteral("own_user_header"));

    // Set before broadcasting is switched on, because the header asks for the name when the own
    // information changes. The "&" in it needs escaping in the label.
    scene.broadcastRoom = QStringLiteral("Jazz & Blues Lounge");
    scene.myUserInfo.setRoomBroadcast(true);
    QTest::qWait(20);
    testsupport::saveShot(header, QStringLiteral("own_user_header_broadcasting"));
}

// The status pop-up with its shadow needs windows that can be see-through; asked for on any display.
struct StatusPopupSeeThroughWindows
{
    // The override holds for as long as this object lives, and the destructor's nullopt withdraws
    // it.
    StatusPopupSeeThroughWindows() { diduda::base::overrideTranslucentWindows(true); }
    ~StatusPopupSeeThroughWindows() { diduda::base::overrideTranslucentWindows(std::nullopt); }
};

TEST(OwnUserPanelShots, StatusPopup)
{
    // Declared before the scene, so see-through windows are in force before the pop-up is built
    // and stay so until the scene has been destroyed.
    const StatusPopupSeeThroughWindows seeThrough;
    OwnUserPanelScene scene;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(scene.leftPanel->widget()));
    QTest::mouseClick(
        scene.myUser->widget()->findChild<QWidget*>(QStringLiteral("MyUserFull_Status_StatusButton")),
        Qt::LeftButton);
    // Hiding the pop-up does not delete it, so this pointer is used again for the editing and
    // broadcasting pictures.
    auto* popup = scene.myUser->widget()->findChild<ui::widgets::MyStatusWidget*>();
    ASSERT_TRUE(popup && popup->isVisible());
    EXPECT_EQ(popup->width(), 216);
    QTest::qWait(50);
    testsupport::saveShot(popup, QStringLiteral("status_popup"));

    // The message opened for editing, with accept and decline under it.
    auto* editor = popup->findChild<QWidget*>(QStringLiteral("MyUserFull_Status_CustomStatusLabel"));
    // The editor is looked up as a plain QWidget, so it is cast to reach its viewport, which is
    // where a scroll area takes mouse clicks.
    QTest::mouseClick(static_cast<QAbstractScrollArea*>(editor)->viewport(), Qt::LeftButton);
    QTest::qWait(50);
    testsupport::saveShot(popup, QStringLiteral("status_popup_editing"));
    popup->hide();

    // Broadcasting while in a room: the room line instead of the message.
    scene.broadcastRoom = QStringLiteral("Jazz & Blues Lounge");
    scene.myUserInfo.setRoomBroadcast(true);
    QTest::mouseClick(
        scene.myUser->widget()->findChild<QWidget*>(QStringLiteral("MyUserFull_Status_StatusButton")),
        Qt::LeftButton);
    ASSERT_TRUE(popup->isVisible());
    QTest::qWait(50);
    testsupport::saveShot(popup, QStringLiteral("status_popup_broadcasting"));
    popup->hide();
}

// The directory's own anchors are off screen here, so the list starts at the Home button.
class HiddenRoomBrowserAnchors : public ui::CoachPopupInfoFromRoomBrowserWidget
{
public:
    QWidget hidden;
    ui::CoachPopupAnchor allRoomsTabAnchor() const override
    {
        // The method is const but the anchor takes a non-const widget pointer, hence the cast. The
        // widget is never shown, which makes this anchor unusable for a pop-up.
        return { core::CoachPopupType::AllRoomsTab, const_cast<QWidget*>(&hidden), 0, 0 };
    }
    ui::CoachPopupAnchor searchRoomsAnchor() const override
    {
        return { core::CoachPopupType::SearchRooms, const_cast<QWidget*>(&hidden), 0, 0 };
    }
};

TEST(OwnUserPanelShots, CoachPopupAtTheHomeButton)
{
    testsupport::NoQuietFloor noQuietFloor;
    OwnUserPanelScene scene;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(scene.leftPanel->widget()));
    testsupport::NullSettingsRepository unread;
    ui::widgets::CoachPopupControllerServices services;
    // Captures the settings and the scene by reference. Both are declared before the coach
    // controller and therefore outlive it.
    services.createManager = [&](QWidget* mainWindow) {
        auto* made = new ui::CoachPopupManager(mainWindow, nullptr, { &unread, &scene.sessionState });
        made->setInputPause(0);
        return made;
    };
    ui::widgets::CoachPopupController coach(services);
    QCoreApplication::processEvents();
    HiddenRoomBrowserAnchors browser;
    coach.showRoomBrowserCoachPopups(scene.leftPanel.get(), &browser);
    // The two directory anchors point at a widget that is off screen, so the sequence passes over
    // them and the Home button comes first.
    ASSERT_EQ(coach.manager()->currentType(), core::CoachPopupType::HomeButton);
    QWidget* card = coach.manager()->popupWidget();
    ASSERT_TRUE(card && card->isVisible());
    EXPECT_EQ(card->width(), 350);
    QTest::qWait(20);
    testsupport::saveShot(card, QStringLiteral("coach_popup_home_button"));
}

} // namespace

// The signed-in main window without a mouse: Tab reaches the own user's buttons with the gear, the
// contact list, the navigation buttons and the directory's tabs, each ringed while it has the
// focus, and Space on the gear opens the settings. With the mouse no ring shows: not on the gear
// the settings hand the focus back to, nor on the settings' rows or the contact list's after clicks.

#include "diduda/BaseButton.h"
#include "diduda/FocusFrame.h"
#include "diduda/base/Presets.h"
#include "support/Shots.h"
#include "tests/support/XvfbRerun.h"
#include "tests/ui/shell/ShellFixture.h"
#include "ui/MainWindowController.h"
#include "ui/contact_list/ContactListWidget.h"
#include "ui/main/MainViewStateController.h"
#include "ui/main/MainWidgetController.h"
#include "ui/myuser/MyStatusWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

class MainWindowKeys : public shelltest::ShellFixture
{
protected:
    void SetUp() override
    {
        publish(shelltest::ShellServices());
        startShell();
        signIn();
        QTRY_VERIFY(window() && window()->isVisible());
        // The offscreen platform activates the coach card that comes up with the window; X11 does not.
        QTRY_VERIFY((QApplication::setActiveWindow(window()), QApplication::activeWindow() == window()));
    }
    QWidget* window() const { return app_->mainWindowController()->window(); }
    ui::helpers::MainViewState viewState() const
    {
        auto* controller
            = qobject_cast<ui::MainWidgetController*>(app_->mainWindowController()->mainWidgetController());
        return controller ? controller->mainViewStateController()->currentState()
                          : ui::helpers::MainViewState {};
    }
    template <typename T = QWidget> T* find(const char* name) const
    {
        return window()->findChild<T*>(QLatin1String(name));
    }
    // Every ring shown in the window, by the name of what it rings.
    QStringList ringsShown() const
    {
        QStringList shown;
        for (auto* ring : window()->findChildren<diduda::FocusFrame*>()) {
            if (ring->isVisible())
                shown << ring->parentWidget()->objectName();
        }
        return shown;
    }
    static void click(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    }
    // Tab until `found` holds for the focus.
    bool tabUntil(const std::function<bool(QWidget*)>& found) const
    {
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(
                QApplication::focusWidget() ? QApplication::focusWidget() : window(), Qt::Key_Tab);
            if (found(QApplication::focusWidget()))
                return true;
        }
        return false;
    }
    static std::function<bool(QWidget*)> named(const char* name)
    {
        return [name](QWidget* w) { return w && w->objectName() == QLatin1String(name); };
    }

    // The ring a focused widget shows: its own, or for a list the one over its current row.
    static bool ringed(QWidget* focused)
    {
        for (auto* ring : focused->findChildren<diduda::FocusFrame*>()) {
            if (ring->isVisible())
                return true;
        }
        return false;
    }
};

TEST_F(MainWindowKeys, TabReachesTheGearTheContactsTheNavigationAndTheTabsEachRinged)
{
    QStringList visited;
    QWidget* gear = nullptr;
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        ASSERT_EQ(focused->window(), window());
        // A row's button goes by the name it is read by.
        const QString name = qobject_cast<ui::contact_list::ContactListWidget*>(focused)
            ? QStringLiteral("contact list")
            : focused->objectName().startsWith(QLatin1String("BaseButton")) ? focused->accessibleName()
                                                                            : focused->objectName();
        if (visited.contains(name))
            break;
        visited << name;
        // Fields show their focus in their own look; buttons, the status and lists wear the ring.
        if (qobject_cast<diduda::BaseButton*>(focused) || name == QLatin1String("contact list")
            || name == QLatin1String("MyUserFull_Status_StatusButton")) {
            EXPECT_TRUE(ringed(focused)) << name.toStdString();
        }
        if (name == QLatin1String("MyUserFull_SettingsButton"))
            gear = focused;
    }
    const std::string walk = visited.join(QLatin1Char(',')).toStdString();
    for (const char* expected :
        { "WindowHeader_MenuButton", "MyUserFull_Status_StatusButton", "MyUserFull_SubscriptionButton",
            "MyUserFull_SettingsButton", "contact list", "Browse Chat Rooms", "ContactList_HomeButton",
            "ContactList_RoomsButton", "RoomsBrowser_DiscoverTab", "RoomsBrowser_AllRoomsTab",
            "RoomsBrowser_FollowedTab", "CreditsWidget_BuyNowButton" }) {
        EXPECT_TRUE(visited.contains(QLatin1String(expected))) << expected << " not in " << walk;
    }
    // In reading order: the window's menu at the header's start, then the left column down to the credits' BUY NOW below the navigation, then the
    // directory's header.
    EXPECT_LT(visited.indexOf(QStringLiteral("WindowHeader_MenuButton")),
        visited.indexOf(QStringLiteral("MyUserFull_SettingsButton")))
        << walk;
    // The own user's status and subscription before the gear beside them, Browse Chat Rooms after the list.
    EXPECT_LT(visited.indexOf(QStringLiteral("MyUserFull_Status_StatusButton")),
        visited.indexOf(QStringLiteral("MyUserFull_SubscriptionButton")))
        << walk;
    EXPECT_LT(visited.indexOf(QStringLiteral("MyUserFull_SubscriptionButton")),
        visited.indexOf(QStringLiteral("MyUserFull_SettingsButton")))
        << walk;
    EXPECT_LT(
        visited.indexOf(QStringLiteral("contact list")), visited.indexOf(QStringLiteral("Browse Chat Rooms")))
        << walk;
    EXPECT_LT(visited.indexOf(QStringLiteral("Browse Chat Rooms")),
        visited.indexOf(QStringLiteral("ContactList_HomeButton")))
        << walk;
    EXPECT_LT(visited.indexOf(QStringLiteral("ContactList_RewardsButton")),
        visited.indexOf(QStringLiteral("CreditsWidget_BuyNowButton")))
        << walk;
    EXPECT_LT(visited.indexOf(QStringLiteral("CreditsWidget_BuyNowButton")),
        visited.indexOf(QStringLiteral("RoomsBrowser_DiscoverTab")))
        << walk;

    // Space and Return on the window's menu button open the menu.
    auto* menuButton = find("WindowHeader_MenuButton");
    ASSERT_TRUE(menuButton);
    for (const Qt::Key key : { Qt::Key_Space, Qt::Key_Return }) {
        SCOPED_TRACE(key);
        menuButton->setFocus(Qt::TabFocusReason);
        QPointer<QWidget> opened;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&opened] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                opened = popup;
                popup->close();
            }
        });
        poll.start(20);
        QTest::keyClick(menuButton, key);
        QTRY_VERIFY(opened);
        auto* menu = qobject_cast<QMenu*>(opened.data());
        ASSERT_TRUE(menu);
        EXPECT_FALSE(menu->actions().isEmpty());
    }

    // Space on the status opens its card; Return on Browse Chat Rooms opens the room directory.
    auto* status = find("MyUserFull_Status_StatusButton");
    auto* statusCard = window()->findChild<ui::widgets::MyStatusWidget*>();
    ASSERT_TRUE(status && statusCard);
    ASSERT_FALSE(statusCard->isVisible());
    status->setFocus(Qt::TabFocusReason);
    QTest::keyClick(status, Qt::Key_Space);
    QTRY_VERIFY(statusCard->isVisible());
    ASSERT_EQ(QApplication::activePopupWidget(), statusCard);
    // Tab goes through the card's choices and its switch, each ringed where it is.
    QStringList inCard;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget() && statusCard->isAncestorOf(QApplication::focusWidget())
                ? QApplication::focusWidget()
                : static_cast<QWidget*>(statusCard),
            Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        if (!focused || !statusCard->isAncestorOf(focused) || inCard.contains(focused->objectName()))
            continue;
        inCard << focused->objectName();
        if (qobject_cast<diduda::BaseButton*>(focused))
            EXPECT_TRUE(ringed(focused)) << focused->objectName().toStdString();
    }
    for (const char* choice : { "MyUserFull_Status_ActionOnline", "MyUserFull_Status_ActionAway",
             "MyUserFull_Status_ActionDo-Not-Disturb", "MyUserFull_Status_ActionInvisible",
             "MyUserFull_Status_BroadcastCheckBox" })
        EXPECT_TRUE(inCard.contains(QLatin1String(choice))) << choice << " not in " << inCard.join(QStringLiteral(", ")).toStdString();
    // Escape closes the card, the status wearing its ring again.
    QTest::keyClick(statusCard, Qt::Key_Escape);
    QTRY_VERIFY(!statusCard->isVisible());
    QTRY_VERIFY2(QApplication::focusWidget() == status,
        QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toLatin1().constData()
                                    : "none");
    EXPECT_TRUE(ringed(status)) << "after the card";
    QWidget* browse = nullptr;
    for (auto* b : window()->findChildren<diduda::BaseButton*>()) {
        if (b->isVisible() && b->accessibleName() == QLatin1String("Browse Chat Rooms"))
            browse = b;
    }
    ASSERT_TRUE(browse);
    // The directory shows first: Home before.
    auto* home = find("ContactList_HomeButton");
    ASSERT_TRUE(home);
    home->setFocus(Qt::TabFocusReason);
    QTest::keyClick(home, Qt::Key_Space);
    QTRY_COMPARE(viewState(), ui::helpers::MainViewState::Home);
    browse->setFocus(Qt::TabFocusReason);
    QTest::keyClick(browse, Qt::Key_Return);
    QTRY_COMPARE(viewState(), ui::helpers::MainViewState::RoomBrowser);

    ASSERT_TRUE(gear) << walk;
    gear->setFocus(Qt::TabFocusReason);
    QTest::keyClick(gear, Qt::Key_Space);
    auto* controller
        = qobject_cast<ui::MainWidgetController*>(app_->mainWindowController()->mainWidgetController());
    ASSERT_TRUE(controller);
    QTRY_COMPARE(controller->mainViewStateController()->currentState(), ui::helpers::MainViewState::Settings);
}

// The gear clicked opens the settings, whose rows show no ring, not even once clicked; Back clicked
// hands the focus back to the gear without one.
TEST_F(MainWindowKeys, ClicksOnTheGearTheSettingsRowsAndBackShowNoRing)
{
    auto* gear = find("MyUserFull_SettingsButton");
    ASSERT_TRUE(gear);
    click(gear);
    QTRY_COMPARE(viewState(), ui::helpers::MainViewState::Settings);
    EXPECT_EQ(ringsShown(), QStringList()) << "after the gear";
    auto* privacy = find("Settings_Privacy_Category");
    ASSERT_TRUE(privacy);
    QTRY_VERIFY(privacy->isVisible());
    click(privacy);
    EXPECT_EQ(ringsShown(), QStringList()) << "after a row";
    auto* back = find("Settings_CategoryBackButton");
    ASSERT_TRUE(back);
    click(back);
    QTRY_VERIFY(viewState() != ui::helpers::MainViewState::Settings);
    QTRY_VERIFY(gear->isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(ringsShown(), QStringList()) << "after Back";
}

using MainWindowKeysOnDisplay = MainWindowKeys;

// With the keys the gear opens the settings, whose first row wears the ring, and once they close
// after a key the gear wears it again. On a display only: the offscreen platform hands the
// activation to the hidden sign-in window as the settings open.
TEST_F(MainWindowKeysOnDisplay, AfterTheKeysTheGearWearsItsRingAgainWhenTheSettingsClose)
{
    if (!testsupport::onXDisplay())
        GTEST_SKIP() << "needs a display (run again by MainWindowKeysRerun)";
    ASSERT_TRUE(tabUntil(named("MyUserFull_SettingsButton")));
    QWidget* gear = QApplication::focusWidget();
    QTest::keyClick(gear, Qt::Key_Space);
    QTRY_COMPARE(viewState(), ui::helpers::MainViewState::Settings);
    QTRY_COMPARE(ringsShown(), QStringList({ QStringLiteral("Settings_General_Category") }));
    ASSERT_TRUE(tabUntil(named("Settings_CategoryBackButton")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(viewState() != ui::helpers::MainViewState::Settings);
    QTRY_COMPARE(QApplication::focusWidget(), gear);
    EXPECT_EQ(ringsShown(), QStringList({ QStringLiteral("MyUserFull_SettingsButton") }));
    QTest::keyClick(gear, Qt::Key_Return);
    QTRY_COMPARE(viewState(), ui::helpers::MainViewState::Settings);
    QTRY_COMPARE(ringsShown(), QStringList({ QStringLiteral("Settings_General_Category") }));
}

// The contact list reached with the keys rings its current row; a click on a row takes the ring
// away.
TEST_F(MainWindowKeys, AClickOnAContactRowTakesTheRingAway)
{
    ASSERT_TRUE(tabUntil([](QWidget* w) { return qobject_cast<ui::contact_list::ContactListWidget*>(w); }));
    auto* list = static_cast<ui::contact_list::ContactListWidget*>(QApplication::focusWidget());
    QTest::keyClick(list, Qt::Key_Down);
    auto* ring = list->contentWidget()->findChild<diduda::FocusFrame*>();
    ASSERT_TRUE(ring && ring->isVisible());
    QWidget* row = list->contentWidget()->childAt(ring->geometry().center());
    ASSERT_TRUE(row);
    click(row);
    EXPECT_FALSE(ring->isVisible());
    if (list->hasFocus()) {
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_TRUE(ring->isVisible()) << "a key shows it again";
    }
}

// The rings after clicks and after keys on a display, at scale 1 and 2.
TEST(MainWindowKeysRerun, UnderXvfbAtScalesOneAndTwo)
{
    for (const char* scale : { "1", "2" }) {
        SCOPED_TRACE(scale);
        testsupport::XvfbRerun rerun { QStringLiteral("1280x800x24"),
            QStringLiteral(
                "MainWindowKeys.ClicksOnTheGearTheSettingsRowsAndBackShowNoRing"
                ":MainWindowKeys.AClickOnAContactRowTakesTheRingAway"
                ":MainWindowKeysOnDisplay.AfterTheKeysTheGearWearsItsRingAgainWhenTheSettingsClose"),
            3, 180, QStringLiteral("the main window's rings on a display") };
        rerun.scaleFactor = QLatin1String(scale);
        testsupport::expectPassesUnderXvfb(rerun);
    }
}

using MainWindowKeysShots = MainWindowKeys;

// The ring as it stands on the window's menu, on the gear and over the contact list's current row.
TEST_F(MainWindowKeysShots, TheRingOnTheGearAndOnAContactRow)
{
    // At least one Tab: the window's first focus, given as it opens, shows no ring.
    const auto tabUntil = [this](const auto& found) {
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(
                QApplication::focusWidget() ? QApplication::focusWidget() : window(), Qt::Key_Tab);
            if (found(QApplication::focusWidget()))
                return true;
        }
        return false;
    };
    // On the header's colour the ring's outer line is the white one.
    ASSERT_TRUE(tabUntil(
        [](QWidget* w) { return w && w->objectName() == QLatin1String("WindowHeader_MenuButton"); }));
    QWidget* menuButton = QApplication::focusWidget();
    QImage shot = testsupport::loadShot(testsupport::saveShot(window(), QStringLiteral("ring-on-the-window-menu")));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(testsupport::shotPixel(shot, window(), menuButton, QPoint(0, menuButton->height() / 2)),
        QColor(Qt::white));
    EXPECT_EQ(testsupport::shotPixel(shot, window(), menuButton, QPoint(2, menuButton->height() / 2)),
        diduda::focusFrameColor());

    ASSERT_TRUE(tabUntil(
        [](QWidget* w) { return w && w->objectName() == QLatin1String("MyUserFull_SettingsButton"); }));
    QWidget* gear = QApplication::focusWidget();
    shot = testsupport::loadShot(testsupport::saveShot(window(), QStringLiteral("ring-on-the-gear")));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(testsupport::shotPixel(shot, window(), gear, QPoint(0, gear->height() / 2)),
        diduda::focusFrameColor());

    ASSERT_TRUE(tabUntil([](QWidget* w) { return qobject_cast<ui::contact_list::ContactListWidget*>(w); }));
    auto* list = static_cast<ui::contact_list::ContactListWidget*>(QApplication::focusWidget());
    QTest::keyClick(list, Qt::Key_Down);
    shot = testsupport::loadShot(testsupport::saveShot(window(), QStringLiteral("ring-on-a-contact-row")));
    ASSERT_FALSE(shot.isNull());
    auto* ring = list->contentWidget()->findChild<diduda::FocusFrame*>();
    ASSERT_TRUE(ring && ring->isVisible());
    EXPECT_EQ(testsupport::shotPixel(shot, window(), ring, QPoint(0, ring->height() / 2)),
        diduda::focusFrameColor());
}

} // namespace

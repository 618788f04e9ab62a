// The signed-in main window without a mouse: Tab reaches the own user's buttons with the gear, the
// contact list, the navigation buttons and the directory's tabs, each ringed while it has the
// focus, and Space on the gear opens the settings.

#include "diduda/BaseButton.h"
#include "diduda/FocusFrame.h"
#include "diduda/base/Presets.h"
#include "support/Shots.h"
#include "tests/ui/shell/ShellFixture.h"
#include "ui/MainWindowController.h"
#include "ui/contact_list/ContactListWidget.h"
#include "ui/main/MainViewStateController.h"
#include "ui/main/MainWidgetController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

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
        const QString name = qobject_cast<ui::contact_list::ContactListWidget*>(focused)
            ? QStringLiteral("contact list")
            : focused->objectName();
        if (visited.contains(name))
            break;
        visited << name;
        // Fields show their focus in their own look; buttons and lists wear the ring.
        if (qobject_cast<diduda::BaseButton*>(focused) || name == QLatin1String("contact list")) {
            EXPECT_TRUE(ringed(focused)) << name.toStdString();
        }
        if (name == QLatin1String("MyUserFull_SettingsButton"))
            gear = focused;
    }
    const std::string walk = visited.join(QLatin1Char(',')).toStdString();
    for (const char* expected : { "MyUserFull_SettingsButton", "contact list", "ContactList_HomeButton",
             "ContactList_RoomsButton", "RoomsBrowser_DiscoverTab", "RoomsBrowser_AllRoomsTab",
             "RoomsBrowser_FollowedTab" }) {
        EXPECT_TRUE(visited.contains(QLatin1String(expected))) << expected << " not in " << walk;
    }

    ASSERT_TRUE(gear) << walk;
    gear->setFocus(Qt::TabFocusReason);
    QTest::keyClick(gear, Qt::Key_Space);
    auto* controller
        = qobject_cast<ui::MainWidgetController*>(app_->mainWindowController()->mainWidgetController());
    ASSERT_TRUE(controller);
    QTRY_COMPARE(controller->mainViewStateController()->currentState(), ui::helpers::MainViewState::Settings);
}

using MainWindowKeysShots = MainWindowKeys;

// The ring as it stands on the gear and over the contact list's current row.
TEST_F(MainWindowKeysShots, TheRingOnTheGearAndOnAContactRow)
{
    // At least one Tab: the window's first focus, given as it opens, shows no ring.
    const auto tabUntil = [this](const auto& found) {
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window(), Qt::Key_Tab);
            if (found(QApplication::focusWidget()))
                return true;
        }
        return false;
    };
    ASSERT_TRUE(tabUntil([](QWidget* w) { return w && w->objectName() == QLatin1String("MyUserFull_SettingsButton"); }));
    QWidget* gear = QApplication::focusWidget();
    QImage shot = testsupport::loadShot(testsupport::saveShot(window(), QStringLiteral("ring-on-the-gear")));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(testsupport::shotPixel(shot, window(), gear, QPoint(0, gear->height() / 2)), diduda::focusFrameColor());

    ASSERT_TRUE(tabUntil([](QWidget* w) { return qobject_cast<ui::contact_list::ContactListWidget*>(w); }));
    auto* list = static_cast<ui::contact_list::ContactListWidget*>(QApplication::focusWidget());
    QTest::keyClick(list, Qt::Key_Down);
    shot = testsupport::loadShot(testsupport::saveShot(window(), QStringLiteral("ring-on-a-contact-row")));
    ASSERT_FALSE(shot.isNull());
    auto* ring = list->contentWidget()->findChild<diduda::FocusFrame*>();
    ASSERT_TRUE(ring && ring->isVisible());
    EXPECT_EQ(testsupport::shotPixel(shot, window(), ring, QPoint(0, ring->height() / 2)), diduda::focusFrameColor());
}

} // namespace


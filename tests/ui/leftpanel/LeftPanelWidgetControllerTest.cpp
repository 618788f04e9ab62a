// The left panel controller: the panel's pieces and sizes, relayed navigation clicks, the rewards
// button rule, the multi-window look, the developer panel switch, the coach anchors, and a
// teardown in which the panel went first.

#include "ui/leftpanel/LeftPanelWidgetController.h"
#include "core/session/SessionState.h"
#include "diduda/FlatButton.h"
#include "ui/devconsole/DeveloperConsolePanelWidget.h"
#include "ui/leftpanel/CreditsWidget.h"
#include "ui/leftpanel/LeftPanelWidget.h"
#include "ui/leftpanel/NavigationButtonsPanel.h"

#include <gtest/gtest.h>

#include <QLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The controller sees the outside world only through the session state and the functions made by
// services(), which read and write this fixture's fields. A test sets a field, triggers a signal
// or callback, and looks at the widgets. The controller is declared last, so it is destroyed
// before the fields those functions refer to.
class LeftPanelWidgetControllerTest : public ::testing::Test
{
protected:
    core::SessionState sessionState { nullptr };
    bool propsButtonEnabled = false;
    bool debugPanelVisible = false;
    // Every write to the flag in order, so a test can tell one flip from several that end at the
    // same value.
    QList<bool> debugPanelWrites;
    // Empty until the controller subscribes. Tests call it directly to play a change notification.
    std::function<void(bool)> debugPanelChanged;
    // The panel takes over this widget and the contact list and deletes them with itself. QPointer
    // turns null when that happens, which the teardown tests rely on.
    QPointer<QWidget> header = new QWidget;
    QPointer<QWidget> contactList = new QWidget;
    std::unique_ptr<ui::LeftPanelWidgetController> controller;

    ui::LeftPanelServices services()
    {
        ui::LeftPanelServices s;
        s.sessionState = &sessionState;
        s.mainPropsBtnEnabled = [this] { return propsButtonEnabled; };
        s.developerPanel.isVisible = [this] { return debugPanelVisible; };
        // The flag is stored before the callback runs. The controller reads the flag again instead
        // of trusting the value passed along, so notifying first would make it act on the old
        // state.
        s.developerPanel.setVisible = [this](bool visible) {
            debugPanelWrites << visible;
            debugPanelVisible = visible;
            if (debugPanelChanged)
                debugPanelChanged(visible);
        };
        // There is room for one listener: a later subscription replaces the earlier one. The
        // context object is ignored and the returned connection is empty, so nothing is
        // disconnected automatically and the callback stays callable after the panel is gone.
        s.developerPanel.subscribe = [this](QObject*, std::function<void(bool)> onChange) {
            debugPanelChanged = std::move(onChange);
            return QMetaObject::Connection();
        };
        return s;
    }

    void SetUp() override
    {
        header->setFixedHeight(80);
        // As the real list: it takes the free height.
        contactList->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        controller
            = std::make_unique<ui::LeftPanelWidgetController>(header, contactList, nullptr, services());
        // With this height, the 80 px header, three 1 px lines, the 48 px row and the 36 px strip
        // leave 433 px for the contact list. The hidden developer panel takes no room.
        controller->widget()->resize(controller->widget()->width(), 600);
        controller->widget()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->widget()));
    }

    // Returns null when no child has both this object name and this type.
    template <typename T> T* part(const char* name) const
    {
        return controller->widget()->findChild<T*>(QString::fromLatin1(name));
    }
    ui::NavigationButtonsPanel* navigation() const
    {
        return controller->widget()->findChild<ui::NavigationButtonsPanel*>();
    }
    ui::widgets::CreditsWidget* credits() const
    {
        return controller->widget()->findChild<ui::widgets::CreditsWidget*>();
    }
    ui::widgets::DeveloperConsolePanelWidget* developerPanel() const
    {
        return controller->widget()->findChild<ui::widgets::DeveloperConsolePanelWidget*>();
    }
    // Uses isHidden(), which tells the button's own state; isVisible() would also be false
    // whenever a parent is not shown. The button must exist even while hidden, as the result is
    // not checked for null.
    bool rewardsShown() const { return !part<QWidget>("ContactList_RewardsButton")->isHidden(); }
};

TEST_F(LeftPanelWidgetControllerTest, ThePanelStacksItsPiecesAtTheirSizes)
{
    ui::LeftPanelWidget* panel = controller->widget();
    EXPECT_EQ(panel->objectName(), QStringLiteral("LeftPanelWidget"));
    EXPECT_EQ(panel->width(), 245);
    // Header, line, list, line, navigation, line, credits, developer panel.
    EXPECT_EQ(panel->layout()->count(), 8);
    EXPECT_EQ(panel->layout()->itemAt(0)->widget(), header.data());
    EXPECT_EQ(panel->layout()->itemAt(2)->widget(), contactList.data());
    EXPECT_EQ(panel->layout()->itemAt(4)->widget(), navigation());
    EXPECT_EQ(panel->layout()->itemAt(6)->widget(), credits());
    EXPECT_EQ(panel->layout()->itemAt(7)->widget(), developerPanel());
    EXPECT_EQ(panel->layout()->itemAt(1)->widget()->height(), 1);
    EXPECT_EQ(navigation()->height(), 48);
    EXPECT_EQ(credits()->height(), 36);
    EXPECT_EQ(credits()->balanceText(), QStringLiteral("0 Credit(s)"));
    // The list takes the free height.
    EXPECT_EQ(contactList->geometry().bottom() + 1 + 1 + 48 + 1 + 36, panel->height());

    // Without a bottom piece: four pieces and three lines.
    ui::LeftPanelWidget bare(new QWidget, new QWidget, new QWidget, new QWidget, nullptr);
    EXPECT_EQ(bare.layout()->count(), 7);
}

TEST_F(LeftPanelWidgetControllerTest, NavigationClicksAreRelayedUnderTheirNames)
{
    propsButtonEnabled = true;
    // The rewards button stays hidden until a sign-in with the flag on, and the last row has to
    // click it.
    emit sessionState.loggedIn(false);
    struct Row
    {
        const char* button;
        void (ui::LeftPanelWidgetController::*signal)();
    };
    const Row rows[] = {
        { "ContactList_RoomsButton", &ui::LeftPanelWidgetController::discoverButtonClicked },
        { "ContactList_HomeButton", &ui::LeftPanelWidgetController::homeButtonClicked },
        { "ContactList_LeaderboardButton", &ui::LeftPanelWidgetController::leaderboardButtonClicked },
        { "ContactList_RewardsButton", &ui::LeftPanelWidgetController::rewardsButtonClicked },
    };
    QSignalSpy discover(controller.get(), &ui::LeftPanelWidgetController::discoverButtonClicked);
    QSignalSpy home(controller.get(), &ui::LeftPanelWidgetController::homeButtonClicked);
    QSignalSpy leaderboard(controller.get(), &ui::LeftPanelWidgetController::leaderboardButtonClicked);
    QSignalSpy rewards(controller.get(), &ui::LeftPanelWidgetController::rewardsButtonClicked);
    // In the same order as the rows above, because one index serves both.
    QSignalSpy* spies[] = { &discover, &home, &leaderboard, &rewards };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].button);
        auto* button = part<diduda::FlatButton>(rows[i].button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->height(), 48);
        QTest::mouseClick(button, Qt::LeftButton);
        // After the click with i = 1 the counts must be 1, 1, 0, 0. This catches a button wired to
        // another's signal as well as one that fires twice.
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(spies[j]->count(), j <= i ? 1 : 0);
    }
    QSignalSpy addZul(controller.get(), &ui::LeftPanelWidgetController::addZulButtonClicked);
    // Emitted by hand on the navigation panel, so only the relay through the controller is checked
    // here.
    emit navigation()->addZulButtonClicked();
    EXPECT_EQ(addZul.count(), 1);
}

TEST_F(LeftPanelWidgetControllerTest, TheRewardsButtonFollowsTheBootstrapFlagAtEachSignIn)
{
    EXPECT_FALSE(rewardsShown());
    struct Step
    {
        const char* what;
        bool flag;
        bool signIn;
        bool shown;
    };
    // The flag is read when a sign-in arrives, while a sign-out hides the button even with the
    // flag on. The last step follows a sign-in directly, so the button has to be hidden again
    // without a sign-out in between.
    const Step steps[] = {
        { "sign-in, flag off", false, true, false },
        { "sign-out", false, false, false },
        { "sign-in, flag on", true, true, true },
        { "sign-out, flag on", true, false, false },
        { "sign-in again", true, true, true },
        { "flag off at the next sign-in", false, true, false },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        propsButtonEnabled = s.flag;
        if (s.signIn)
            emit sessionState.loggedIn(false);
        else
            emit sessionState.loggedOut(QStringLiteral("bye"));
        EXPECT_EQ(rewardsShown(), s.shown);
    }
}

TEST_F(LeftPanelWidgetControllerTest, TheMultiWindowStateSwitchesNavigationAndCreditsLook)
{
    const QMargins docked(0, 0, 14, 1);
    EXPECT_EQ(credits()->iconMargins(), docked);
    // Runs through the states by number. Only the one equal to MultiWindow may bring the narrow
    // look; each of the others must give the docked margins.
    for (int i = 0; i <= 7; ++i) {
        const auto state = static_cast<ui::helpers::MainViewState>(i);
        SCOPED_TRACE(i);
        controller->setMultiWindowLayout(state);
        const bool multi = state == ui::helpers::MainViewState::MultiWindow;
        EXPECT_EQ(navigation()->isMultiWindowMode(), multi);
        EXPECT_EQ(credits()->isMultiWindowMode(), multi);
        EXPECT_EQ(credits()->iconMargins(), multi ? QMargins(0, 0, 0, 1) : docked);
        // The row gets 3 px on the right in multi-window mode and no margins otherwise, in
        // contrast to the coin, which loses its right margin.
        EXPECT_EQ(navigation()->layout()->contentsMargins(), multi ? QMargins(0, 0, 3, 0) : QMargins());
        // The rewards button keeps its visibility.
        EXPECT_FALSE(rewardsShown());
    }
}

TEST_F(LeftPanelWidgetControllerTest, TheDeveloperPanelFollowsTheRepositoryFlagAndTheHiddenGesture)
{
    EXPECT_TRUE(developerPanel()->isHidden());
    // The callback says true while the flag is still false, so the panel has to stay hidden.
    debugPanelChanged(true);
    EXPECT_TRUE(developerPanel()->isHidden()) << "the flag itself is read, not the signal's value";
    debugPanelVisible = true;
    debugPanelChanged(true);
    EXPECT_FALSE(developerPanel()->isHidden());

    // Ten quick left clicks on the credits bar's top-left corner flip the flag as it stands: the
    // panel shown from the start goes with the first ten.
    auto* spot = credits()->findChild<QWidget*>(QStringLiteral("DeveloperConsoleActivator_HotSpot"));
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->geometry(), QRect(0, 0, 20, 20));
    for (int i = 0; i < 9; ++i)
        QTest::mouseClick(spot, Qt::LeftButton);
    // A right click after nine left ones neither counts as the tenth nor starts the count again:
    // the next left click completes the gesture.
    QTest::mouseClick(spot, Qt::RightButton);
    EXPECT_TRUE(debugPanelWrites.isEmpty());
    QTest::mouseClick(spot, Qt::LeftButton);
    // The flag was true, so the flip writes false. The write runs the stored callback, and that is
    // what hides the panel checked next.
    EXPECT_EQ(debugPanelWrites, QList<bool> { false });
    EXPECT_TRUE(developerPanel()->isHidden());
    // The count starts afresh after each flip, so it takes ten more clicks to write again.
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(spot, Qt::LeftButton);
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(debugPanelWrites, (QList<bool> { false, true }));
    EXPECT_FALSE(developerPanel()->isHidden());
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(spot, Qt::LeftButton);
    EXPECT_EQ(debugPanelWrites, (QList<bool> { false, true, false }));
    EXPECT_TRUE(developerPanel()->isHidden());

    // Visible from the start when the flag is on.
    debugPanelVisible = true;
    // Its subscription replaces the first controller's callback, so the first one no longer hears
    // of changes. Nothing after this line depends on it.
    ui::LeftPanelWidgetController another(new QWidget, new QWidget, nullptr, services());
    EXPECT_FALSE(another.widget()->findChild<ui::widgets::DeveloperConsolePanelWidget*>()->isHidden());
}

TEST_F(LeftPanelWidgetControllerTest, AnchorsFollowTheContactListWidth)
{
    // The cast goes through Qt's meta-object system and gives null if the controller is not known
    // there under this type. The fatal check below stops the test before the pointer is used.
    ui::CoachPopupInfoFromLeftPanelWidget* info
        = qobject_cast<ui::CoachPopupInfoFromLeftPanelWidget*>(controller.get());
    ASSERT_EQ(info, controller.get());
    for (int width : { 245, 200 }) {
        SCOPED_TRACE(width);
        // Set before the anchors are requested, since an anchor is a snapshot: x is 232 for a
        // width of 245 and 187 for 200.
        contactList->setFixedWidth(width);
        struct Expected
        {
            ui::CoachPopupAnchor anchor;
            core::CoachPopupType type;
            int y;
        };
        const Expected rows[] = {
            { info->activeRoomsNodeAnchor(), core::CoachPopupType::ActiveRoomsNode, 22 },
            { info->roomTitleInActiveRoomsAnchor(), core::CoachPopupType::RoomTitleInActiveRooms, 60 },
            { info->recentsNodeAnchor(), core::CoachPopupType::RecentsNode, 102 },
        };
        for (const Expected& e : rows) {
            EXPECT_EQ(e.anchor.type, e.type);
            EXPECT_EQ(e.anchor.widget, contactList.data());
            EXPECT_EQ(e.anchor.x, width - 13);
            EXPECT_EQ(e.anchor.y, e.y);
        }
    }
    const ui::CoachPopupAnchor home = info->homeButtonAnchor();
    QWidget* homeButton = part<QWidget>("ContactList_HomeButton");
    EXPECT_EQ(home.type, core::CoachPopupType::HomeButton);
    EXPECT_EQ(home.widget, homeButton);
    // This anchor is measured on the button's own width and not on the contact list's, and its y
    // of 24 is half the row's 48 px.
    EXPECT_EQ(home.x, homeButton->width() - 13);
    EXPECT_EQ(home.y, 24);
}

TEST_F(LeftPanelWidgetControllerTest, APanelDeletedElsewhereIsNeitherTouchedNorDeletedAgain)
{
    QPointer<ui::LeftPanelWidget> panel = controller->widget();
    // Deleting the panel deletes the pieces inside it too, so afterwards every widget the
    // controller knew is gone.
    delete panel.data();
    EXPECT_TRUE(contactList.isNull());
    EXPECT_EQ(controller->widget(), nullptr);
    // Signals after the panel went reach no widget.
    emit sessionState.loggedIn(false);
    emit sessionState.loggedOut(QString());
    debugPanelChanged(true);
    // None of these calls may go through a pointer to a deleted widget; the anchors below are
    // still returned, with a null widget.
    controller->setMultiWindowLayout(ui::helpers::MainViewState::MultiWindow);
    EXPECT_EQ(controller->homeButtonAnchor().widget, nullptr);
    EXPECT_EQ(controller->recentsNodeAnchor().widget, nullptr);
    // Done inside the test, so a second deletion of the panel would show up here and not in the
    // fixture's cleanup.
    controller.reset();
}

TEST_F(LeftPanelWidgetControllerTest, TheControllerTakesItsPanelWithIt)
{
    // The panel has no parent, so the controller's destructor has to delete it. The header turning
    // null as well shows that the widgets passed in belong to the panel.
    QPointer<ui::LeftPanelWidget> panel = controller->widget();
    controller.reset();
    EXPECT_TRUE(panel.isNull());
    EXPECT_TRUE(header.isNull());
}

} // namespace

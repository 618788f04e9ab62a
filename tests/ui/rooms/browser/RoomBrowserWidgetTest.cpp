// The directory's browser: bus events and menu commands choosing its tab, the search box and its
// edit commands, and the one report of the page shown last.
#include "ui/rooms/browser/RoomBrowserWidget.h"

#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "core/rooms/RoomBrowser.h"
#include "core/session/MyUserInfo.h"
#include "diduda/EditEventListener.h"
#include "diduda/TabScrollerButton.h"
#include "domain/session/MyUserInfoData.h"
#include "support/NullSessionSettings.h"
#include "support/RecordingAnalytics.h"
#include "support/ShellServices.h"
#include "support/Shots.h"
#include "support/TestRoomsManager.h"
#include "tests/core/rooms/FakeRoomDirectoryGateway.h"
#include "tests/ui/rooms/browser/ScriptedCreationServices.h"
#include "ui/menu_events/Listener.h"
#include "ui/menu_events/MenuEvent.h"
#include "ui/rooms/browser/RoomsTableView.h"
#include "ui/widgets/SearchEditWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Sets up a signed-in session around each test: the constructor hands the shell the own user, room
// browser, room manager and recording analytics, then announces the user through the gateway. The
// tests make their own widget afterwards, so it finds the services already filled in. Members are
// destroyed in reverse order, so the shell goes before the objects lent to it.
class RoomBrowserWidgetTest : public ::testing::Test
{
protected:
    // The lambda runs while the shell is still being built and already uses shell.gateway, so the
    // gateway has to exist before the shell calls it.
    RoomBrowserWidgetTest()
        : shell([this](core::Core::Services& s) {
            me = std::make_unique<core::MyUserInfo>(shell.gateway, std::make_shared<testsupport::NullSessionSettings>());
            // The room browser gets a bare pointer to the own user, so `me` is made first here
            // and, being declared earlier, is destroyed later.
            browser = std::make_shared<core::rooms::RoomBrowser>(shell.gateway, nullptr, me.get());
            s.myUserInfo = me.get();
            s.roomBrowser = browser;
            // The empty deleter makes this a borrowed pointer: `rooms` goes on owning the manager,
            // and a normal deleter here would destroy it a second time.
            s.roomManager = std::shared_ptr<core::rooms::Manager>(rooms.manager.get(), [](auto*) {});
            s.analytics = analytics;
        })
    {
        brevont::domain::MyUserInfoData data;
        data.uid = 1001;
        data.nickname = QStringLiteral("Kim");
        // Sent once the shell is complete and `me` exists, since a signal emitted earlier would
        // have had no listener.
        emit shell.gateway->myInfoChanged(data);
    }

    // Made before the shell, whose set-up fills them in.
    testsupport::TestRoomsManager rooms;
    std::unique_ptr<core::MyUserInfo> me;
    std::shared_ptr<core::rooms::RoomBrowser> browser;
    // Declared before the analytics recorder, which is given its address and writes into it for as
    // long as it lives.
    QStringList analyticsLog;
    std::shared_ptr<testsupport::RecordingAnalytics> analytics
        = std::make_shared<testsupport::RecordingAnalytics>(&analyticsLog);
    testsupport::ShellServices shell;
    testsupport::ScriptedCreationServices script;
};

// Each row sets up a wrong tab and a filled search box, sends one thing, and checks both the tab
// reached and whether the text survived. The rows cover bus events, menu commands and a direct
// showTab call.
TEST_F(RoomBrowserWidgetTest, BusEventsAndMenuCommandsPickTheTabAndClearTheSearchBox)
{
    // The bus must run before the widget is made, so that the widget can listen to it. The inner
    // block then destroys the widget before the teardown.
    core::events::Bus::init();
    {
        ui::widgets::RoomBrowserWidget widget;
        const struct
        {
            const char* name;
            std::function<void()> send;
            // The expected tab by number: in the rows below 0 is the featured page, 1 all rooms
            // and 2 my rooms.
            int section;
            // Whether "lounge" is gone afterwards. The creation request and the plain tab switch
            // are the two rows that keep it.
            bool clears;
        } rows[] = {
            { "2318", [] { QEvent* e = new QEvent(core::events::types::ShowAllRooms); core::events::Bus::send(e); }, 1, true },
            { "2320", [] { core::events::Bus::send(new QEvent(core::events::types::ShowMyRooms)); }, 2, true },
            { "2317", [] { core::events::Bus::send(new QEvent(core::events::types::ShowDiscover)); }, 0, true },
            { "2319", [] { core::events::Bus::send(new core::events::ShowAllRoomsSubcategory(2250, 400)); }, 1, true },
            { "2009 with 0", [] { core::events::Bus::send(new core::events::CreateRoomRequested(0)); }, 2, false },
            { "command 22", [] { ui::menu_events::MenuEvent e(ui::menu_events::AllRooms); ui::menu_events::deliver(e, false); }, 1, true },
            { "command 23", [] { ui::menu_events::MenuEvent e(ui::menu_events::MyRooms); ui::menu_events::deliver(e, false); }, 2, true },
            { "command 20", [] { ui::menu_events::MenuEvent e(ui::menu_events::FeaturedRooms); ui::menu_events::deliver(e, false); }, 0, true },
            { "tab click", [&widget] { widget.showTab(1); }, 1, false },
        };
        for (const auto& row : rows) {
            // The starting tab differs from the expected one in every row, so a command that does
            // nothing fails: a row expecting 2 starts from 1, and rows expecting 0 or 1 start from
            // 2.
            widget.showTab(row.section == 2 ? 1 : 2);
            widget.searchBox()->setText(QStringLiteral("lounge"));
            // No event loop turns between this and the checks, so the tab and the text must have
            // changed by the time the sending returns.
            row.send();
            EXPECT_EQ(widget.currentSection(), row.section) << row.name;
            // Comparing the two booleans checks both directions: text left behind fails a clearing
            // row, and text lost fails a keeping row.
            EXPECT_EQ(widget.searchText().isEmpty(), row.clears) << row.name;
        }
    }
    core::events::Bus::teardown();
}

TEST_F(RoomBrowserWidgetTest, TheSearchBoxStartsSearchesAndOneListenerHandlesEachEditCommand)
{
    ui::widgets::RoomBrowserWidget widget;
    widget.show();
    // Keyboard focus is given only inside the active window, so without this the focus waits
    // further down would run out.
    QApplication::setActiveWindow(&widget);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
    ui::widgets::SearchEditWidget* box = widget.searchBox();
    EXPECT_EQ(box->placeholderText(), QStringLiteral("Search Room"));
    EXPECT_EQ(box->lineEdit()->maxLength(), 50);

    box->setText(QStringLiteral("lounge"));
    QTest::mouseClick(box->searchButton(), Qt::LeftButton);
    EXPECT_EQ(widget.currentSection(), ui::widgets::RoomBrowserWidget::AllRooms);

    // The box itself focused: the browser acts; delete keeps what the user had copied.
    QGuiApplication::clipboard()->setText(QStringLiteral("keep me"));
    // This focuses the surrounding box and not its inner line edit, which is the case where the
    // browser's own listener has to carry out the commands.
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }, 2000));
    diduda::EditEventListener::broadcast(diduda::EditCommand::SelectAll);
    // Delete removes what SelectAll has just marked. Had it worked as a cut, the clipboard would
    // now hold "lounge" in place of "keep me".
    diduda::EditEventListener::broadcast(diduda::EditCommand::Delete);
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("keep me"));
    diduda::EditEventListener::broadcast(diduda::EditCommand::Paste);
    EXPECT_EQ(box->text(), QStringLiteral("keep me"));
    // The line edit focused: it alone pastes, once.
    box->focusAtEnd(Qt::OtherFocusReason);
    // The cursor now stands behind the existing "keep me", so a single paste gives "keep mekeep
    // me". If the browser's listener answered as well, the text would appear three times.
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->lineEdit()->hasFocus(); }, 2000));
    diduda::EditEventListener::broadcast(diduda::EditCommand::Paste);
    EXPECT_EQ(box->text(), QStringLiteral("keep mekeep me"));
}

// Typing a search and Return, then Down, goes on from the box into the results below it.
TEST_F(RoomBrowserWidgetTest, DownFromTheSearchBoxGoesIntoTheResults)
{
    // The fake directory knows rooms 7001 to 7003, named "Lounge 1" to "Lounge 3", and records
    // list requests until the test answers them.
    auto directory = std::make_shared<FakeRoomDirectoryGateway>();
    for (int n = 1; n <= 3; ++n) {
        brevont::domain::RoomInfoModel record;
        record.id = brevont::domain::RoomId::fromTableId(7000 + n);
        record.name = QStringLiteral("Lounge %1").arg(n);
        directory->rooms.insert(7000 + n, record);
    }
    // Set before the widget is made, so that the requests the widget causes go to the fake
    // directory.
    browser->setDirectoryGateway(directory);
    ui::widgets::RoomBrowserWidget widget;
    widget.resize(900, 600);
    widget.show();
    QApplication::setActiveWindow(&widget);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
    ui::widgets::SearchEditWidget* box = widget.searchBox();
    box->focusAtEnd(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->lineEdit()->hasFocus(); }, 2000));
    QTest::keyClicks(box->lineEdit(), QStringLiteral("lounge"));
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(widget.currentSection(), ui::widgets::RoomBrowserWidget::AllRooms);
    // The request may leave a little after Return is pressed, so the test waits for one before it
    // answers.
    QTRY_VERIFY(!directory->listRequests.isEmpty());
    // Answers the newest request by its index, for instance index 1 when two were recorded.
    // Earlier ones stay unanswered.
    directory->answerList(directory->listRequests.size() - 1,
        { brevont::domain::RoomId::fromTableId(7001), brevont::domain::RoomId::fromTableId(7002),
            brevont::domain::RoomId::fromTableId(7003) });
    // The widget may hold several room tables, so this looks for one that is visible and has
    // exactly the three answered rows. It returns null until then, which lets the wait below
    // simply ask again.
    const auto shownTable = [&widget]() -> ui::rooms::RoomsTableView* {
        for (auto* table : widget.findChildren<ui::rooms::RoomsTableView*>()) {
            if (table->isVisible() && table->liveRowCount() == 3)
                return table;
        }
        return nullptr;
    };
    QTRY_VERIFY(shownTable());
    // The arrival of the results must not move the focus, or the Down key below would not test the
    // way out of the search box.
    ASSERT_TRUE(box->lineEdit()->hasFocus());
    QTest::keyClick(box->lineEdit(), Qt::Key_Down);
    // The cast gives null both for another kind of widget and for no focus at all, so either fails
    // here, and the message names the widget that has the focus.
    EXPECT_TRUE(qobject_cast<ui::rooms::RoomsTableView*>(QApplication::focusWidget()))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "(none)");
}

// Tab goes from the last tab straight into the search field, and Backtab straight back: the box
// around the field is no stop of its own.
TEST_F(RoomBrowserWidgetTest, TabReachesTheSearchFieldInOneStep)
{
    ui::widgets::RoomBrowserWidget widget;
    widget.resize(900, 600);
    widget.show();
    QApplication::setActiveWindow(&widget);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
    auto* lastTab = widget.findChild<QWidget*>(QStringLiteral("RoomsBrowser_FollowedTab"));
    ASSERT_TRUE(lastTab);
    lastTab->setFocus(Qt::TabFocusReason);
    QTest::keyClick(lastTab, Qt::Key_Tab);
    // One key press has to reach the inner line edit itself. A focusable box around it would take
    // the focus first and fail this comparison.
    EXPECT_EQ(QApplication::focusWidget(), widget.searchBox()->lineEdit());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), lastTab);
}

// Page reports arrive with a delay, and quick changes merge into one. The test therefore waits for
// each report, compares the whole list and empties the log before the next step.
TEST_F(RoomBrowserWidgetTest, OnlyThePageShownLastWithinASecondIsReported)
{
    // Keeps just the entries containing "TabOpened", so that other analytics do not disturb the
    // counts.
    const auto reports = [this] { return analyticsLog.filter(QStringLiteral("TabOpened")); };
    ui::widgets::RoomBrowserWidget widget;
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    // Showing the widget reports its first page. That report has to arrive and be cleared, or it
    // would be counted with the switches that follow.
    QTRY_COMPARE_WITH_TIMEOUT(reports().size(), 1, 5000);
    analyticsLog.clear();
    widget.showTab(ui::widgets::RoomBrowserWidget::AllRooms);
    // Follows the previous switch at once, so the all rooms page must leave no report and my rooms
    // alone is logged.
    widget.showTab(ui::widgets::RoomBrowserWidget::MyRooms);
    QTRY_COMPARE_WITH_TIMEOUT(reports().size(), 1, 5000);
    EXPECT_EQ(reports(), (QStringList { "myRoomsTabOpened" }));
    analyticsLog.clear();
    widget.showTab(ui::widgets::RoomBrowserWidget::Featured);
    QTRY_COMPARE_WITH_TIMEOUT(reports().size(), 1, 5000);
    EXPECT_EQ(reports(), (QStringList { "discoverTabOpened(Default)" }));
    // The creation page has no report of its own.
    analyticsLog.clear();
    // The scripted services are in place before the command opens the creation page, so the page
    // works with them from the start.
    widget.createPrivateRoomController()->setServices(script.services());
    ui::menu_events::MenuEvent command(ui::menu_events::CreatePrivateRoom);
    ui::menu_events::deliver(command, false);
    EXPECT_EQ(widget.currentSection(), ui::widgets::RoomBrowserWidget::CreatePrivateRoom);
    QTRY_COMPARE_WITH_TIMEOUT(reports().size(), 1, 5000);
    // The wait above ends as soon as one report is there. Staying 1200 ms longer, beyond the
    // one-second window, lets a surplus second report show up in the comparison.
    QTest::qWait(1200);
    EXPECT_EQ(reports(), (QStringList { "myRoomsTabOpened" }));
}

// The German names of the three tabs, longer than the English ones.
class DirectoryGermanTabs : public QTranslator
{
public:
    // No translation file is loaded, so the base class would call this translator empty. Returning
    // false makes Qt treat it as one that has translations.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // A null string means "not translated here", so Qt falls back to the source text. Other
        // contexts therefore stay English, even for the same words.
        if (qstrcmp(context, "General") != 0)
            return {};
        if (qstrcmp(sourceText, "Featured") == 0)
            return QStringLiteral("Empfohlen");
        if (qstrcmp(sourceText, "All Rooms") == 0)
            return QStringLiteral("Alle R\u00e4ume");
        if (qstrcmp(sourceText, "My Rooms") == 0)
            return QStringLiteral("Meine R\u00e4ume");
        return {};
    }
};

// A narrow directory (a window at scale 2 on a 1920 screen, beside the side panel): every tab reads
// whole, the search box giving up width, and in a wider window the box has its full width back.
TEST_F(RoomBrowserWidgetTest, InANarrowWindowTheTabsReadWholeBesideTheSearchBox)
{
    // Done before any widget exists, because the tab widths checked below depend on the font they
    // are measured with.
    testsupport::registerBundledFonts();
    DirectoryGermanTabs german;
    // Installed before the widget is made, so its tabs are German from the start. The inner block
    // destroys the widget before the translator is removed, and later tests get English again.
    QCoreApplication::installTranslator(&german);
    {
        ui::widgets::RoomBrowserWidget widget;
        widget.resize(640, 500);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
        auto* search = widget.findChild<ui::widgets::SearchEditWidget*>(QStringLiteral("RoomsBrowser_SearchEdit"));
        ASSERT_TRUE(search);
        QVector<diduda::TabScrollerButton*> tabs;
        for (const char* name : { "RoomsBrowser_DiscoverTab", "RoomsBrowser_AllRoomsTab", "RoomsBrowser_FollowedTab" }) {
            tabs << widget.findChild<diduda::TabScrollerButton*>(QLatin1String(name));
            ASSERT_TRUE(tabs.back()) << name;
        }
        // The row of tabs slides inside the scroller's frame: what the frame shows is what reads.
        QWidget* frame = tabs[0]->parentWidget()->parentWidget();
        // Maps each tab into the frame's coordinates and asks whether it lies wholly inside. A 100
        // pixel tab at x 50 in a 120 pixel frame would end at 150, so it would count as cut off.
        const auto whole = [&] {
            for (diduda::TabScrollerButton* tab : tabs) {
                const QRect at(tab->mapTo(frame, QPoint()), tab->size());
                if (!frame->rect().contains(at))
                    return false;
            }
            return true;
        };
        EXPECT_TRUE(QTest::qWaitFor(whole, 5000)) << "the search box is " << search->width() << " wide";
        // A tab squeezed narrower could lie inside the frame and still not show its whole name, so
        // its width must equal the measured text plus 10 pixels.
        for (diduda::TabScrollerButton* tab : tabs)
            EXPECT_EQ(tab->width(), QFontMetrics(tab->font()).horizontalAdvance(tab->text()) + 10) << qPrintable(tab->text());
        // The box may shrink from its full 234 pixels but not below 150, and it must still lie
        // wholly inside the window.
        EXPECT_GE(search->width(), 150);
        EXPECT_TRUE(widget.rect().contains(QRect(search->mapTo(&widget, QPoint()), search->size())));

        widget.resize(1100, 500);
        // The layout may settle after the resize, so the test waits for the width to return to 234
        // and then checks that the tabs are still whole.
        EXPECT_TRUE(QTest::qWaitFor([&] { return search->width() == 234; }, 5000)) << search->width();
        EXPECT_TRUE(whole());
    }
    QCoreApplication::removeTranslator(&german);
}

} // namespace

// Automation finds the window and its tabs by these names; the tips say what each tab holds.
TEST_F(RoomBrowserWidgetTest, TheTabsCarryTheirNamesAndTips)
{
    ui::widgets::RoomBrowserWidget widget;
    EXPECT_EQ(widget.objectName(), QStringLiteral("ROOM_BROWSER_WIDGET"));
    const struct {
        const char* objectName;
        const char* accessible;
        const char* tip;
    } tabs[] = {
        {"RoomsBrowser_DiscoverTab", "Featured", "View our most popular and interesting chat rooms"},
        {"RoomsBrowser_AllRoomsTab", "All Rooms", "Browse all chat rooms by category"},
        {"RoomsBrowser_FollowedTab", "My Rooms", "View chat rooms you Admin and Follow"},
    };
    // The widget is not shown here, so names, tips and widths must be right as soon as it is
    // constructed.
    for (const auto& tab : tabs) {
        auto* button = widget.findChild<diduda::TabScrollerButton*>(QLatin1String(tab.objectName));
        ASSERT_TRUE(button) << tab.objectName;
        EXPECT_EQ(button->accessibleName(), QLatin1String(tab.accessible));
        EXPECT_EQ(button->accessibleDescription(), QLatin1String(tab.accessible));
        EXPECT_EQ(button->toolTip(), QLatin1String(tab.tip));
        // The tab's width follows from its visible English name: a text 60 pixels wide gives a tab
        // of 70.
        EXPECT_EQ(button->width(), QFontMetrics(button->font()).horizontalAdvance(QLatin1String(tab.accessible)) + 10);
    }
}

// The main window with the keyboard alone, against the simulated service: alice searches a room,
// opens it and writes a line in it; she opens a conversation from the contact list and writes a
// line in it. Only keys reach the window, sent to whatever has the focus, and at every stop the
// focus shows: a ring over a list's current row, the caret in a field. The room directory holds
// the ad page of her account, as in the program.

#include "MainWindowClient.h"

#include "ClientRequests.pb.h"
#include "core/Core.h"
#include "core/chatlog/CommonChatlog.h"
#include "core/chatlog/messages/Text.h"
#include "core/im/Manager.h"
#include "core/im/SessionInterface.h"
#include "core/languages/Languages.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Manager.h"
#include "core/rooms/WaitingList.h"
#include "core/session/MyUserInfo.h"
#include "data/im/RecentConversationsRepositoryImpl.h"
#include "diduda/BaseButton.h"
#include "diduda/FocusFrame.h"
#include "diduda/ScrollArea.h"
#include "diduda/StandInTitleBar.h"
#include "sim/core/Recorder.h"
#include "sim/core/World.h"
#include "tests/support/WorldIds.h"
#include "tests/support/XvfbRerun.h"
#include "tests/ui/shell/ShellSettings.h"
#include "ui/Application.h"
#include "ui/MainWindowController.h"
#include "ui/ads/ViewWidget.h"
#include "ui/contact_list/ContactListWidget.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/helpers/MainViewState.h"
#include "ui/im/ImEditMessageWidget.h"
#include "ui/im/ImWidget.h"
#include "ui/main/MainInteractor.h"
#include "ui/main/MainViewStateController.h"
#include "ui/main/MainWidgetController.h"
#include "ui/rooms/browser/AllRoomsBrowserController.h"
#include "ui/rooms/browser/AllRoomsBrowserWidget.h"
#include "ui/rooms/browser/RoomBrowserWidget.h"
#include "ui/rooms/browser/RoomsTableView.h"
#include "ui/rooms/browser/RoomsTreeView.h"
#include "ui/rooms/browser/RoomsView.h"
#include "ui/rooms/edit_box/RoomEditMessageWidget.h"
#include "ui/rooms/tiles/RoomTiles.h"
#include "ui/settings/SettingsCategory.h"
#include "ui/settings/SettingsSidePanel.h"
#include "ui/settings/SettingsWidget.h"
#include "ui/widgets/SearchEditWidget.h"

#include <gtest/gtest.h>

#include "core/rooms/Session.h"
#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QUrlQuery>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>

namespace {

// A window's panels as it reads, each named.
struct ReadingPanels
{
    QStringList names;
    QVector<QWidget*> widgets;

    void add(const QString& name, QWidget* widget)
    {
        if (!widget)
            return;
        names << name;
        widgets << widget;
    }
    // The deepest panel holding `w`, or -1.
    int indexOf(QWidget* w) const
    {
        int found = -1;
        for (int i = 0; i < widgets.size(); ++i) {
            if (w && (widgets.at(i) == w || widgets.at(i)->isAncestorOf(w))
                && (found < 0 || widgets.at(found)->isAncestorOf(widgets.at(i))))
                found = i;
        }
        return found;
    }
};

class KeyboardRoadsEndToEnd : public e2etest::MainWindowClient
{
protected:
    void SetUp() override
    {
        // Where cards come up over the window matters: the offscreen platform activates them, X11 does not.
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again under Xvfb by KeyboardRoads.UnderXvfb)";
        MainWindowClient::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(makeRouterAndMe());
        rooms_ = std::make_shared<core::rooms::Manager>(state_.get(), gateway_,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr),
            e2etest::roomManagerServices(media_, me_.get()));
        makeWebAndDirectory();
        makeContacts();
        im_ = std::make_shared<core::im::Manager>(zuls_.get(), me_.get(), state_.get(), nullptr, nullptr,
            nullptr, nullptr, recents_, unread_, gateway_);
        openMainWindow(mainWindowServices(&settingsRepository_));
    }

    void TearDown() override
    {
        if (!testsupport::onXDisplay())
            return;
        quitAsTheProgramDoes();
        closeMainWindow();
        im_.reset();
        zuls_.reset();
        recents_.reset();
        rooms_.reset();
        MainWindowClient::TearDown();
    }

    QWidget* window() const { return app_->mainWindow(); }

    void signInAndActivate()
    {
        signInAsAlice();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window()->isVisible(); }, kWaitMs));
        window()->resize(1200, 900);
        ASSERT_TRUE(QTest::qWaitFor([this] { return me_->isLoaded(); }, kWaitMs));
        window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    }

    static void key(Qt::Key k)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        QTest::keyClick(focused, k);
    }

    // Tab, and nothing but Tab, until `reached` holds for the focus; fails with the stops visited.
    ::testing::AssertionResult tabUntil(const std::function<bool(QWidget*)>& reached)
    {
        QStringList visited;
        for (int i = 0; i < 80; ++i) {
            QTest::keyClick(
                QApplication::focusWidget() ? QApplication::focusWidget() : window(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            if (focused && reached(focused))
                return ::testing::AssertionSuccess();
            visited << (focused ? QString::fromLatin1(focused->metaObject()->className()) + QLatin1Char('/')
                        + focused->objectName()
                                : QStringLiteral("(none)"));
        }
        return ::testing::AssertionFailure() << visited.join(QLatin1Char(' ')).toStdString();
    }

    // The row of `list` its shown ring lies over, if any.
    static QWidget* ringedRow(ui::contact_list::ContactListWidget* list)
    {
        auto* ring = list->contentWidget()->findChild<diduda::FocusFrame*>();
        if (!ring || !ring->isVisible())
            return nullptr;
        for (int row : list->liveRows()) {
            QWidget* w = list->rowWidget(row);
            if (w && w->isVisible() && w->geometry() == ring->geometry())
                return w;
        }
        return nullptr;
    }

    // Whether the ring shows over a row of `view` (rooms or categories), a room or a heading.
    static bool ringsARow(QWidget* view)
    {
        for (auto* ring : view->findChildren<diduda::FocusFrame*>()) {
            if (!ring->isVisible() || !ring->parentWidget())
                continue;
            for (QWidget* row :
                ring->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (row != ring && row->isVisible() && row->geometry() == ring->geometry())
                    return true;
            }
        }
        return false;
    }

    static ui::rooms::RoomTiles* ringedTile(ui::rooms::RoomsTableView* table)
    {
        auto* ring = table->findChild<diduda::FocusFrame*>();
        if (!ring || !ring->isVisible())
            return nullptr;
        for (auto* tile : table->findChildren<ui::rooms::RoomTiles*>()) {
            if (tile->isVisible() && tile->geometry() == ring->geometry())
                return tile;
        }
        return nullptr;
    }

    // The engine's widget that takes the input of the page in the directory's ad view, once the
    // service has answered for the page.
    QWidget* adPageInput(ui::widgets::RoomBrowserWidget* browser)
    {
        bool answered = false;
        for (const sim::RecordedRequest& r : sim().recorder().requests())
            answered = answered || r.name == QLatin1String("GET /pages/ad");
        if (!answered)
            return nullptr;
        for (ui::ads::ViewWidget* view : { browser->topAdView(), browser->rightAdView() }) {
            if (QWidget* input = view && view->isVisible() ? pageInputIn(view) : nullptr)
                return input;
        }
        return nullptr;
    }

    // Until the room is joined with its members listed.
    void waitUntilJoined(const brevont::domain::RoomId& room)
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto session = rooms_->findSession(room);
                return session && session->isFullyJoined() && session->isMemberListCompleted();
            },
            kWaitMs));
    }

    // The joined room's message box in the main window, once it takes lines.
    void waitForTheRoomsBox(const brevont::domain::RoomId& room, ui::rooms::RoomEditMessageWidget** box)
    {
        ASSERT_NO_FATAL_FAILURE(waitUntilJoined(room));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (auto* b : main_->mainWidget()->findChildren<ui::rooms::RoomEditMessageWidget*>()) {
                    if (b->isVisible() && b->editField()->isEnabled())
                        *box = b;
                }
                return *box != nullptr;
            },
            kWaitMs));
    }

    // The room around a message box in `top`, its queue's Join (waited for) and its ad view, shown
    // or not; the ad's page waited for where it has one.
    struct RoomParts
    {
        QWidget* room = nullptr;
        QWidget* join = nullptr;
        ui::ads::ViewWidget* ad = nullptr;
    };
    static void findRoomParts(QWidget* top, QWidget* box, RoomParts* parts)
    {
        for (auto* w : top->findChildren<QWidget*>(QStringLiteral("RoomWidget"))) {
            if (w->isAncestorOf(box))
                parts->room = w;
        }
        ASSERT_TRUE(parts->room);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (auto* w : parts->room->findChildren<QWidget*>()) {
                    if (w->accessibleName() == QLatin1String("Join Queue to Talk") && w->isVisible())
                        parts->join = w;
                }
                return parts->join != nullptr;
            },
            kWaitMs));
        for (auto* view : parts->room->findChildren<ui::ads::ViewWidget*>()) {
            if (view->isVisible())
                parts->ad = view;
        }
        if (parts->ad)
            ASSERT_TRUE(QTest::qWaitFor([&] { return pageInputIn(parts->ad) != nullptr; }, kWaitMs));
    }

    // The engine's widget that takes the input of the page shown in `view`, if any.
    static QWidget* pageInputIn(QWidget* view)
    {
        // A window showing no ad has no page.
        if (!view)
            return nullptr;
        for (QWidget* child : view->findChildren<QWidget*>()) {
            if (child->isVisible()
                && QByteArray(child->metaObject()->className()).contains("RenderWidgetHostViewQtDelegate"))
                return child;
        }
        return nullptr;
    }

    int pageRequests()
    {
        int count = 0;
        for (const sim::RecordedRequest& r : sim().recorder().requests())
            count += r.name == QLatin1String("GET /pages/ad") ? 1 : 0;
        return count;
    }

    // Whether the page in the directory's top ad was asked for with `key` in its query.
    static bool pageHas(ui::widgets::RoomBrowserWidget* browser, const char* key)
    {
        ui::ads::ViewWidget* view = browser->topAdView();
        return view && QUrlQuery(view->url()).hasQueryItem(QLatin1String(key));
    }

    // The simulated ad page's link and button.
    static constexpr int kAdPageStops = 2;

    static bool ringed(QWidget* w)
    {
        for (auto* ring : w->findChildren<diduda::FocusFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (ring->isVisible())
                return true;
        }
        return false;
    }

    // From the stop before the ad, Tab goes into its page and, through the page's own stops, on to
    // Remove Ads, ringed; Shift+Tab goes back through the page to the stop before. The page takes
    // the keys in its own process: each move is awaited.
    void tabInAndOutOfTheAd(ui::widgets::RoomBrowserWidget* browser, QWidget* before, QWidget* removeAds)
    {
        ASSERT_EQ(QApplication::focusWidget(), before) << focusName().toStdString();
        key(Qt::Key_Tab);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QApplication::focusWidget() == adPageInput(browser); }, kWaitMs))
            << focusName().toStdString();
        // Inside, the page's link and then its button take the Tabs (the page keeps them in order).
        for (int i = 0; i < kAdPageStops; ++i)
            key(Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == removeAds; }, kWaitMs))
            << focusName().toStdString();
        EXPECT_TRUE(ringed(removeAds));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QApplication::focusWidget() == adPageInput(browser); }, kWaitMs))
            << focusName().toStdString();
        // The page hands Shift+Tab from its first link back to the stop before it, not to the box
        // around it.
        for (int i = 0; i < kAdPageStops; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == before; }, kWaitMs))
            << focusName().toStdString();
    }

    static QString focusName()
    {
        QWidget* focused = QApplication::focusWidget();
        return focused ? QString::fromLatin1(focused->metaObject()->className()) + QLatin1Char('/')
                + focused->objectName()
                       : QStringLiteral("(none)");
    }

    // A field with the focus shows its caret.
    static bool typingInto(QWidget* field) { return field && field->hasFocus() && field->isVisible(); }

    void walksInReadingOrder(
        const ReadingPanels& panels, QWidget* field, QWidget* adView, QVector<QWidget*>* round);
    static std::string describe(const ReadingPanels& panels, const QVector<QWidget*>& stops);
    // The window's header and the left column's pieces top to bottom, the first panels of every
    // page of the main window.
    void addWindowPanels(ReadingPanels* panels);
    // The left column's controls that are no list rows, each in `round`: the own user's status and
    // subscription by the gear, and in Active Rooms the joined rooms' close buttons, or Browse Chat
    // Rooms while none is joined. Returns the close buttons.
    QVector<QWidget*> expectTheLeftColumnsControlsIn(
        const ReadingPanels& panels, const QVector<QWidget*>& round);
    // A joined room's panels as it reads, wherever it shows.
    static void addRoomPanels(ReadingPanels* panels, QWidget* room, QWidget* box, QWidget* ad);

    // The first shown widget of type T in a window other than the main one.
    template <typename T> T* inAWindowOfItsOwn(const std::function<bool(T*)>& fits = {}) const
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top == window() || !top->isVisible())
                continue;
            for (T* w : top->findChildren<T*>()) {
                if (w->isVisible() && (!fits || fits(w)))
                    return w;
            }
        }
        return nullptr;
    }

    static ::testing::AssertionResult activated(QWidget* window)
    {
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << window->objectName().toStdString() << " never became active";
    }

    // The window's own header, where it holds controls the keys reach: the bar a window draws for
    // its title where no window manager draws its frame, the header of a page's window.
    static void addWindowHeader(ReadingPanels* panels, QWidget* window)
    {
        QList<QWidget*> headers;
        for (auto* bar : window->findChildren<diduda::StandInTitleBar*>())
            headers << bar;
        if (QWidget* menu = window->findChild<QWidget*>(QStringLiteral("WindowHeader_MenuButton")))
            headers << menu->parentWidget();
        for (QWidget* header : headers) {
            if (header->window() != window || !header->isVisible())
                continue;
            for (QWidget* w : header->findChildren<QWidget*>()) {
                if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible() && w->isEnabled()) {
                    panels->add(QStringLiteral("window header"), header);
                    break;
                }
            }
        }
    }

    // The consecutive stops inside `page` where the second reads before the first: higher up, or
    // before it in the same row (to its left, or to its right under a right-to-left language).
    // Stops inside a scrolled body are placed in the body, which the scrolling moves.
    static QStringList readingBreaks(QWidget* page, const QVector<QWidget*>& stops)
    {
        const auto placed = [page](QWidget* w) {
            QWidget* in = page;
            for (QWidget* up = w->parentWidget(); up && up != page; up = up->parentWidget()) {
                if (auto* area = dynamic_cast<diduda::ScrollArea*>(up)) {
                    in = area->widget();
                    break;
                }
            }
            return qMakePair(in, QRect(w->mapTo(in, QPoint()), w->size()));
        };
        const auto name = [](QWidget* w) {
            return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('/')
                + (w->objectName().isEmpty() ? w->accessibleName() : w->objectName());
        };
        const bool rightToLeft = page->layoutDirection() == Qt::RightToLeft;
        QStringList breaks;
        QWidget* previous = nullptr;
        for (QWidget* stop : stops) {
            if (!page->isAncestorOf(stop)) {
                previous = nullptr;
                continue;
            }
            if (previous) {
                const auto [aIn, a] = placed(previous);
                const auto [bIn, b] = placed(stop);
                if (aIn == bIn) {
                    const bool sameRow = b.top() < a.bottom() && a.top() < b.bottom();
                    const bool before = sameRow
                        ? (rightToLeft ? b.center().x() > a.center().x() : b.center().x() < a.center().x())
                        : b.top() < a.top();
                    if (before)
                        breaks << name(previous) + QStringLiteral(" -> ") + name(stop);
                }
            }
            previous = stop;
        }
        return breaks;
    }

    // Every settings page, in the main window (`ownWindow` false) or in their own: the window's
    // header, the categories top to bottom (Back first, where it shows), then the page's controls
    // as they read.
    void walkEverySettingsPage(bool ownWindow);

    shelltest::ShellSettings settingsRepository_;
};

// From `field`, once round the window by Tab and back by Shift+Tab: from the window's first
// stop the panels come in their order, never back; every control of theirs is reached and shows
// its ring; `round` is the walk from the window's first stop.
void KeyboardRoadsEndToEnd::walksInReadingOrder(
    const ReadingPanels& panels, QWidget* field, QWidget* adView, QVector<QWidget*>* roundOut)
{
    field->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == field; }, kWaitMs));
    // One full round from the message box back to it, one key at a time; the page in the ad
    // takes its own stops in its process before it hands the focus on.
    QStringList unringed;
    const auto walk = [&](bool forward) {
        QVector<QWidget*> stops;
        for (int i = 0; i < 200; ++i) {
            QWidget* before = QApplication::focusWidget();
            bool moved = false;
            for (int press = 0; press <= kAdPageStops + 1 && !moved; ++press) {
                if (forward)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                else
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                const bool inPage = before == pageInputIn(adView);
                moved = QTest::qWaitFor(
                    [&] { return QApplication::focusWidget() && QApplication::focusWidget() != before; },
                    inPage ? 3000 : kWaitMs);
                if (!inPage)
                    break;
            }
            if (!moved)
                break;
            QWidget* now = QApplication::focusWidget();
            stops << now;
            // Its ring shows while it has the focus: a list rings its current row, a field shows
            // its caret, the page draws its own.
            const bool text = qobject_cast<QLineEdit*>(now) || qobject_cast<QTextEdit*>(now);
            auto* list = qobject_cast<ui::contact_list::ContactListWidget*>(now);
            const bool rows = dynamic_cast<ui::rooms::RoomsTableView*>(now)
                || dynamic_cast<ui::rooms::RoomsTreeView*>(now);
            const auto ringShows = [&] {
                if (list)
                    return ringedRow(list) != nullptr;
                return rows ? ringsARow(now) : ringed(now);
            };
            if (!text && now != pageInputIn(adView) && !QTest::qWaitFor(ringShows, 2000))
                unringed << QString::fromLatin1(now->metaObject()->className()) + QLatin1Char('/')
                        + (now->accessibleName().isEmpty() ? now->objectName() : now->accessibleName());
            if (now == field)
                break;
        }
        return stops;
    };
    const auto describe
        = [&](const QVector<QWidget*>& stops) { return KeyboardRoadsEndToEnd::describe(panels, stops); };
    const QVector<QWidget*> forward = walk(true);
    const QStringList unringedForward = unringed;
    ASSERT_FALSE(forward.isEmpty());
    ASSERT_EQ(forward.last(), field) << describe(forward);
    // From the window's first stop, the header's first, once round: the first panel's stop that
    // follows one of another panel.
    int first = -1;
    for (int i = 0; i < forward.size() && first < 0; ++i) {
        const int previous = panels.indexOf(forward.at((i + forward.size() - 1) % forward.size()));
        first = panels.indexOf(forward.at(i)) == 0 && previous != 0 ? i : -1;
    }
    ASSERT_GE(first, 0) << describe(forward);
    *roundOut = forward.mid(first) + forward.mid(0, first);
    const QVector<QWidget*>& round = *roundOut;
    const std::string seen = describe(round);
    std::cout << "[ ORDER    ] " << seen << std::endl;
    const int tabsToBox = static_cast<int>(round.indexOf(field));
    std::cout << "[ ORDER    ] Tabs from the window's first stop to the message box: " << tabsToBox
              << std::endl;
    RecordProperty("tabs_to_message_box", tabsToBox);

    int last = 0;
    QStringList outside;
    for (QWidget* stop : round) {
        const int panel = panels.indexOf(stop);
        if (panel < 0) {
            outside << QString::fromLatin1(stop->metaObject()->className()) + QLatin1Char('/')
                    + stop->objectName();
            continue;
        }
        EXPECT_GE(panel, last) << panels.names.at(panel).toStdString() << " after "
                               << panels.names.at(last).toStdString() << ": " << seen;
        last = std::max(last, panel);
    }
    EXPECT_TRUE(outside.isEmpty()) << outside.join(QLatin1String(", ")).toStdString();
    EXPECT_TRUE(unringedForward.isEmpty())
        << "without a ring shown: " << unringedForward.join(QLatin1String(", ")).toStdString();
    // A box that hands the focus to its own field on is reached with it.
    const auto reached = [&round](QWidget* w) {
        return std::any_of(
            round.cbegin(), round.cend(), [w](QWidget* stop) { return w == stop || w->isAncestorOf(stop); });
    };
    for (int p = 0; p < panels.widgets.size(); ++p) {
        for (QWidget* w : panels.widgets.at(p)->findChildren<QWidget*>()) {
            if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isVisible()
                && w->isEnabled() && panels.indexOf(w) == p)
                EXPECT_TRUE(reached(w))
                    << panels.names.at(p).toStdString() << ": " << w->metaObject()->className() << "/"
                    << w->accessibleName().toStdString() << " not reached";
        }
    }

    // Shift+Tab goes the same round backwards.
    const QVector<QWidget*> backward = walk(false);
    QVector<QWidget*> expected = forward;
    expected.removeLast();
    std::reverse(expected.begin(), expected.end());
    expected << field;
    EXPECT_EQ(backward, expected) << "back: " << describe(backward) << "\nforth: " << describe(forward);
}

void KeyboardRoadsEndToEnd::addWindowPanels(ReadingPanels* panels)
{
    QWidget* menu = window()->findChild<QWidget*>(QStringLiteral("WindowHeader_MenuButton"));
    ASSERT_TRUE(menu);
    panels->add(QStringLiteral("window header"), menu->parentWidget());
    QWidget* leftPanel = main_->mainWidget()->findChild<QWidget*>(QStringLiteral("LeftPanelWidget"));
    ASSERT_TRUE(leftPanel && leftPanel->layout());
    for (int i = 0; i < leftPanel->layout()->count(); ++i) {
        QWidget* piece = leftPanel->layout()->itemAt(i)->widget();
        if (piece && !piece->inherits("diduda::Separator"))
            panels->add(QStringLiteral("left column %1").arg(i), piece);
    }
}

QVector<QWidget*> KeyboardRoadsEndToEnd::expectTheLeftColumnsControlsIn(
    const ReadingPanels& panels, const QVector<QWidget*>& round)
{
    QWidget* leftPanel = main_->mainWidget()->findChild<QWidget*>(QStringLiteral("LeftPanelWidget"));
    if (!leftPanel) {
        ADD_FAILURE() << "no left column";
        return {};
    }
    const auto shown = [leftPanel](const std::function<bool(QWidget*)>& fits) {
        QVector<QWidget*> found;
        for (QWidget* w : leftPanel->findChildren<QWidget*>()) {
            if (w->isVisible() && fits(w))
                found << w;
        }
        return found;
    };
    QVector<QWidget*> expected;
    for (const char* name : { "MyUserFull_Status_StatusButton", "MyUserFull_SubscriptionButton" }) {
        const QVector<QWidget*> header
            = shown([name](QWidget* w) { return w->objectName() == QLatin1String(name); });
        EXPECT_EQ(header.size(), 1) << name;
        expected += header;
    }
    const QVector<QWidget*> closes = shown([](QWidget* w) {
        return w->objectName().startsWith(QLatin1String("RoomItem_"))
            && w->objectName().endsWith(QLatin1String("_CloseButton"));
    });
    expected += closes;
    if (closes.isEmpty()) {
        const QVector<QWidget*> browse = shown([](QWidget* w) {
            return qobject_cast<diduda::BaseButton*>(w)
                && w->accessibleName() == QLatin1String("Browse Chat Rooms");
        });
        EXPECT_EQ(browse.size(), 1) << "Browse Chat Rooms shows while no room is joined";
        expected += browse;
    }
    for (QWidget* w : expected) {
        EXPECT_TRUE(round.contains(w))
            << w->objectName().toStdString() << "/" << w->accessibleName().toStdString()
            << " not reached: " << describe(panels, round);
    }
    // Down the column as it reads: the status, the subscription, then Active Rooms' own.
    for (int i = 1; i < expected.size(); ++i) {
        if (round.contains(expected.at(i - 1)) && round.contains(expected.at(i))) {
            EXPECT_LT(round.indexOf(expected.at(i - 1)), round.indexOf(expected.at(i)))
                << describe(panels, round);
        }
    }
    return closes;
}

void KeyboardRoadsEndToEnd::addRoomPanels(ReadingPanels* panels, QWidget* room, QWidget* box, QWidget* ad)
{
    const auto firstOf = [room](const char* className) -> QWidget* {
        for (auto* w : room->findChildren<QWidget*>()) {
            if (w->inherits(className) && w->isVisible())
                return w;
        }
        return nullptr;
    };
    panels->add(QStringLiteral("room top panel"), firstOf("ui::rooms::RoomTopPanelWidget"));
    panels->add(QStringLiteral("ad strip"), ad);
    panels->add(QStringLiteral("videos"), firstOf("ui::video::GridVideoBarWidget"));
    panels->add(QStringLiteral("chat"), firstOf("ui::rooms::ChatlogAreaWidget"));
    panels->add(QStringLiteral("message box"), box);
    panels->add(QStringLiteral("microphone"), firstOf("ui::rooms::MicButtonWidget"));
    panels->add(QStringLiteral("talking now"), firstOf("ui::rooms::TalkingNowWidget"));
    panels->add(QStringLiteral("members"), firstOf("ui::rooms::member_list::RoomMemberListWidget"));
}

std::string KeyboardRoadsEndToEnd::describe(const ReadingPanels& panels, const QVector<QWidget*>& stops)
{
    QStringList out;
    for (QWidget* w : stops) {
        const int panel = panels.indexOf(w);
        out << QStringLiteral("%1:%2/%3")
                   .arg(panel >= 0 ? panels.names.at(panel) : QStringLiteral("?"))
                   .arg(QString::fromLatin1(w->metaObject()->className()))
                   .arg(w->accessibleName().isEmpty() ? w->objectName() : w->accessibleName());
    }
    return out.join(QLatin1String(" | ")).toStdString();
}

TEST_F(KeyboardRoadsEndToEnd, AliceSearchesARoomOpensItAndWritesInItFromTheKeys)
{
    ASSERT_NO_FATAL_FAILURE(signInAndActivate());
    auto* browser = main_->mainWidget()->findChild<ui::widgets::RoomBrowserWidget*>();
    ASSERT_TRUE(browser && browser->isVisible());
    QLineEdit* search = browser->searchBox()->lineEdit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return adPageInput(browser) != nullptr; }, kWaitMs));
    QWidget* myRooms = browser->findChild<QWidget*>(QStringLiteral("RoomsBrowser_FollowedTab"));
    ASSERT_TRUE(myRooms);
    ASSERT_TRUE(tabUntil([myRooms](QWidget* w) { return w == myRooms; }));

    // The next stop is the field, with its caret, and what is typed lands in it; Tab goes on past
    // the 18+ switch beside it into the ad page, then to its Remove Ads.
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), search) << focusName().toStdString();
    ASSERT_TRUE(typingInto(search));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("lounge"));
    ASSERT_EQ(search->text(), QStringLiteral("lounge"));
    QWidget* adultSwitch = browser->findChild<QWidget*>(QStringLiteral("RoomBrowser_CheckBox18Plus"));
    QWidget* removeAds = browser->findChild<QWidget*>(QStringLiteral("Room_AdsRemoveButton"));
    ASSERT_TRUE(adultSwitch && removeAds);
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), adultSwitch) << focusName().toStdString();
    // The ad as it reads, twice: its page, then the Remove Ads beside it; and again once another
    // page has loaded into it.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        if (load == 1) {
            ui::ads::ViewWidget* view = browser->topAdView();
            ASSERT_TRUE(view && view->isVisible());
            const int before = pageRequests();
            QUrl again = view->url();
            again.setQuery(again.query() + QStringLiteral("&again=1"));
            view->setUrl(again);
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return pageRequests() > before && adPageInput(browser); }, kWaitMs));
            ASSERT_TRUE(QTest::qWaitFor([&] { return pageHas(browser, "again"); }, kWaitMs));
        }
        ASSERT_NO_FATAL_FAILURE(tabInAndOutOfTheAd(browser, adultSwitch, removeAds));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(search)) << focusName().toStdString();
    key(Qt::Key_Return);
    ui::rooms::AllRoomsBrowserWidget* allRooms = browser->allRoomsController()->widget();
    ASSERT_TRUE(allRooms);
    ui::rooms::RoomsTableView* table = allRooms->roomsView()->table();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return allRooms->isSearchVisible() && table->isVisible() && table->liveRowCount() > 0; },
        kWaitMs));

    // Down goes on from the box into the results, ringing the first room; Down walks to the Lounge.
    key(Qt::Key_Down);
    ASSERT_TRUE(table->hasFocus());
    const auto lounge = brevont::domain::RoomId::fromTableId(world::loungeTable);
    for (int i = 0; i < 10 && ringedTile(table) && ringedTile(table)->roomId() != lounge; ++i)
        key(Qt::Key_Down);
    ASSERT_TRUE(ringedTile(table));
    ASSERT_EQ(ringedTile(table)->roomId(), lounge);

    key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return sim().recorder().requestCount(Cli_GroupJoinByTableID) > 0; }, kWaitMs));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return main_->mainViewStateController()->isCurrentRoom(lounge); }, kWaitMs));

    // Once in, with its members listed (a line sent before stays in the box), the room hands the
    // keys to its edit box.
    ui::rooms::RoomEditMessageWidget* box = nullptr;
    ASSERT_NO_FATAL_FAILURE(waitForTheRoomsBox(lounge, &box));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window()->focusWidget() == box->editField(); }, kWaitMs));
    ASSERT_TRUE(typingInto(box->editField()));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("hello from the keys"));
    key(Qt::Key_Return);
    // The room's stored lines: alice's line is among them.
    const auto aliceSaid = [this] {
        QStringList lines;
        sim::WorldRoom room;
        if (sim().world().roomByGroup(world::loungeGroup, &room)) {
            for (const sim::WorldLine& line : room.history) {
                if (line.uid == world::alice)
                    lines << line.text;
            }
        }
        return lines;
    };
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return aliceSaid().contains(QStringLiteral("hello from the keys")); }, kWaitMs))
        << aliceSaid().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(static_cast<QTextEdit*>(box->editField())->toPlainText().isEmpty());

    // Tab goes on from the box, typing nothing, through the room as it reads (the box's buttons,
    // the microphone, the microphone queue's "Join Queue to Talk", ringed); Return there joins the
    // queue and leaves it again, the focus going from Join to Leave Queue and back; Tab goes on out
    // of the room, through the window's header into the left panel, and round to the room's ad.
    QWidget* leftPanel = main_->mainWidget()->findChild<QWidget*>(QStringLiteral("LeftPanelWidget"));
    ASSERT_TRUE(leftPanel);
    RoomParts parts;
    ASSERT_NO_FATAL_FAILURE(findRoomParts(main_->mainWidget(), box, &parts));
    QWidget* room = parts.room;
    QWidget* join = parts.join;
    QWidget* roomAd = parts.ad;
    ASSERT_TRUE(roomAd);
    QWidget* roomRemoveAds = roomAd->findChild<QWidget*>(QStringLiteral("Room_AdsRemoveButton"));
    ASSERT_TRUE(roomRemoveAds);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(box->editField()));
    // Each Tab moves the focus on, the page in the room's ad slot handing it back (the page takes
    // the key in its own process, so each stop is awaited).
    QStringList stops;
    QVector<QWidget*> visited;
    const auto tabOnUntil = [&](const std::function<bool()>& reached) {
        for (int i = 0; i < 40 && !reached(); ++i) {
            QWidget* before = QApplication::focusWidget();
            QTest::keyClick(before, Qt::Key_Tab);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != before; }, kWaitMs))
                << stops.join(QLatin1Char(' ')).toStdString();
            stops << focusName();
            visited << QApplication::focusWidget();
        }
    };
    ASSERT_NO_FATAL_FAILURE(tabOnUntil([&] { return QApplication::focusWidget() == join; }));
    const std::string walk = stops.join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(QApplication::focusWidget(), join) << walk;
    EXPECT_TRUE(ringed(join)) << "Join Queue to Talk shows its ring";
    // The ad strip reads before the chat: from the box, Tab goes on to the members, not back up.
    EXPECT_FALSE(visited.contains(roomRemoveAds)) << walk;

    const auto session = rooms_->findSession(lounge);
    ASSERT_TRUE(session);
    key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session->waitingList()->contains(world::alice); }, kWaitMs));
    QWidget* leave = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            leave = QApplication::focusWidget();
            return leave && leave->accessibleName() == QLatin1String("Leave Queue") && leave->isVisible();
        },
        kWaitMs))
        << focusName().toStdString();
    EXPECT_TRUE(ringed(leave));
    key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !session->waitingList()->contains(world::alice); }, kWaitMs));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == join && join->isVisible(); }, kWaitMs))
        << focusName().toStdString();
    EXPECT_TRUE(ringed(join));

    ASSERT_NO_FATAL_FAILURE(tabOnUntil([&] { return leftPanel->isAncestorOf(QApplication::focusWidget()); }));
    EXPECT_TRUE(leftPanel->isAncestorOf(QApplication::focusWidget()))
        << stops.join(QLatin1Char(' ')).toStdString();
    // On through the left column and the room's name and buttons to its ad: the page, then its
    // Remove Ads, ringed; then the box again.
    stops.clear();
    visited.clear();
    ASSERT_NO_FATAL_FAILURE(tabOnUntil([&] { return QApplication::focusWidget() == roomRemoveAds; }));
    const std::string round = stops.join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(QApplication::focusWidget(), roomRemoveAds) << round;
    EXPECT_TRUE(ringed(roomRemoveAds));
    EXPECT_TRUE(visited.contains(pageInputIn(roomAd))) << round;
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(box->editField()))
        << focusName().toStdString();
    EXPECT_TRUE(static_cast<QTextEdit*>(box->editField())->toPlainText().isEmpty());
}

TEST_F(KeyboardRoadsEndToEnd, AliceOpensAConversationFromTheContactListAndWritesInItFromTheKeys)
{
    ASSERT_NO_FATAL_FAILURE(signInAndActivate());
    auto* list = main_->mainWidget()->findChild<ui::contact_list::ContactListWidget*>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !list->findChildren<QWidget*>(QStringLiteral("ContactListWidget_Item_echobot")).isEmpty();
        },
        kWaitMs));
    ASSERT_TRUE(tabUntil([list](QWidget* w) { return w == list; }));
    ASSERT_TRUE(ringedRow(list));

    const auto isEchobot = [](QWidget* row) {
        return row
            && (row->objectName() == QLatin1String("ContactListWidget_Item_echobot")
                || row->findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_echobot")));
    };
    for (int i = 0; i < 30 && ringedRow(list) && !isEchobot(ringedRow(list)); ++i)
        key(Qt::Key_Down);
    ASSERT_TRUE(isEchobot(ringedRow(list)));

    key(Qt::Key_Return);
    ui::im::ImEditMessageWidget* editor = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (auto* im :
                main_->mainWidget()->findChildren<ui::im::ImWidget*>(QStringLiteral("IM_WIDGET"))) {
                if (im->isVisible())
                    editor = im->findChild<ui::im::ImEditMessageWidget*>();
            }
            return editor && editor->isVisible();
        },
        kWaitMs));
    // The opened conversation hands the keys to its message box.
    QWidget* field = editor->editField();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window()->focusWidget() == field; }, kWaitMs));
    ASSERT_TRUE(typingInto(field));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("hello"));
    key(Qt::Key_Return);

    const auto session = im_->imSession(world::echobot);
    ASSERT_TRUE(session);
    const auto texts = [&] {
        QStringList out;
        for (const auto& row : session->chatlog()->messages()) {
            if (const auto text = qSharedPointerDynamicCast<core::chatlog::messages::Text>(row))
                out << text->text;
        }
        return out;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains(QStringLiteral("You said: hello")); }, kWaitMs))
        << texts().join(" | ").toStdString();

    // Tab and Shift+Tab leave the box for the conversation's next and previous stops, typing nothing.
    ASSERT_EQ(QApplication::focusWidget(), field);
    key(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), field);
    ASSERT_TRUE(QApplication::focusWidget());
    // The next stop is the page in the conversation's ad slot, which takes the key in its own
    // process.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == field; }, kWaitMs))
        << focusName().toStdString();
    EXPECT_TRUE(static_cast<QTextEdit*>(field)->toPlainText().isEmpty());
}

TEST_F(KeyboardRoadsEndToEnd, TabWalksAJoinedRoomFromTheWindowsFirstStopInReadingOrderAndShiftTabBack)
{
    ASSERT_NO_FATAL_FAILURE(signInAndActivate());
    const auto lounge = brevont::domain::RoomId::fromTableId(world::loungeTable);
    rooms_->joinRoom(lounge, 1);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return main_->mainViewStateController()->isCurrentRoom(lounge); }, kWaitMs));
    ui::rooms::RoomEditMessageWidget* box = nullptr;
    ASSERT_NO_FATAL_FAILURE(waitForTheRoomsBox(lounge, &box));
    RoomParts parts;
    ASSERT_NO_FATAL_FAILURE(findRoomParts(main_->mainWidget(), box, &parts));
    QWidget* room = parts.room;
    QWidget* join = parts.join;
    ui::ads::ViewWidget* roomAd = parts.ad;
    ASSERT_TRUE(roomAd);

    ReadingPanels panels;
    ASSERT_NO_FATAL_FAILURE(addWindowPanels(&panels));
    addRoomPanels(&panels, room, box, roomAd);
    ASSERT_GE(panels.names.size(), 10) << panels.names.join(QLatin1String(", ")).toStdString();

    QVector<QWidget*> round;
    ASSERT_NO_FATAL_FAILURE(walksInReadingOrder(panels, box->editField(), roomAd, &round));
    // The room's controls are all reached: its ad's Remove Ads, the queue's Join.
    QWidget* removeAds = roomAd->findChild<QWidget*>(QStringLiteral("Room_AdsRemoveButton"));
    EXPECT_TRUE(round.contains(removeAds)) << describe(panels, round);
    EXPECT_TRUE(round.contains(join)) << describe(panels, round);

    // The room's close in Active Rooms is reached too; Return there closes the room and hands the
    // focus to the list.
    const QVector<QWidget*> closes = expectTheLeftColumnsControlsIn(panels, round);
    ASSERT_EQ(closes.size(), 1);
    QPointer<QWidget> close = closes.first();
    ASSERT_TRUE(tabUntil([&](QWidget* w) { return w == close; }));
    EXPECT_TRUE(ringed(close));
    key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rooms_->findSession(lounge); }, kWaitMs));
    auto* list = main_->mainWidget()->findChild<ui::contact_list::ContactListWidget*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == list; }, kWaitMs))
        << focusName().toStdString();
}

TEST_F(KeyboardRoadsEndToEnd, TabWalksAConversationFromTheWindowsFirstStopInReadingOrderAndShiftTabBack)
{
    ASSERT_NO_FATAL_FAILURE(signInAndActivate());
    ui::im::ImWidget* conversation = nullptr;
    ui::im::ImEditMessageWidget* editor = nullptr;
    auto* list = main_->mainWidget()->findChild<ui::contact_list::ContactListWidget*>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !list->findChildren<QWidget*>(QStringLiteral("ContactListWidget_Item_echobot")).isEmpty();
        },
        kWaitMs));
    ASSERT_TRUE(tabUntil([list](QWidget* w) { return w == list; }));
    const auto isEchobot = [](QWidget* row) {
        return row
            && (row->objectName() == QLatin1String("ContactListWidget_Item_echobot")
                || row->findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_echobot")));
    };
    for (int i = 0; i < 30 && ringedRow(list) && !isEchobot(ringedRow(list)); ++i)
        key(Qt::Key_Down);
    ASSERT_TRUE(isEchobot(ringedRow(list)));
    key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (auto* im :
                main_->mainWidget()->findChildren<ui::im::ImWidget*>(QStringLiteral("IM_WIDGET"))) {
                if (im->isVisible()) {
                    conversation = im;
                    editor = im->findChild<ui::im::ImEditMessageWidget*>();
                }
            }
            return editor && editor->isVisible() && editor->editField()->isEnabled();
        },
        kWaitMs));
    ui::ads::ViewWidget* ad = nullptr;
    for (auto* view : conversation->findChildren<ui::ads::ViewWidget*>()) {
        if (view->isVisible())
            ad = view;
    }
    if (ad)
        ASSERT_TRUE(QTest::qWaitFor([&] { return pageInputIn(ad) != nullptr; }, kWaitMs));

    ReadingPanels panels;
    ASSERT_NO_FATAL_FAILURE(addWindowPanels(&panels));
    QWidget* header = nullptr;
    for (auto* w : conversation->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isVisible() && w->inherits("ui::im::ImWidgetTopPanel"))
            header = w;
    }
    panels.add(QStringLiteral("conversation header"), header);
    panels.add(QStringLiteral("ad strip"), ad);
    panels.add(
        QStringLiteral("log"), conversation->findChild<QWidget*>(QStringLiteral("ImWidget_ContentStack")));
    panels.add(QStringLiteral("message box"), editor);
    QVector<QWidget*> round;
    ASSERT_NO_FATAL_FAILURE(walksInReadingOrder(panels, editor->editField(), ad, &round));
    expectTheLeftColumnsControlsIn(panels, round);
}

// The settings in the main window, every page.
TEST_F(KeyboardRoadsEndToEnd, TabWalksEverySettingsPageInTheWindowInReadingOrderAndShiftTabBack)
{
    ASSERT_NO_FATAL_FAILURE(signInAndActivate());
    ASSERT_NO_FATAL_FAILURE(walkEverySettingsPage(false));
}

// Multi-window mode gives a room, a conversation, the room browser and the settings windows of
// their own; each is walked as the main window is, from its header on. The close button of a
// window's frame is no Tab stop, drawn by the window manager or, where none runs, by the window.
class MultiWindowKeyboardRoadsEndToEnd : public KeyboardRoadsEndToEnd
{
protected:
    void TearDown() override
    {
        // The program's one translator outlives its application: later tests read English.
        if (app_)
            app_->setLanguage(core::English);
        KeyboardRoadsEndToEnd::TearDown();
    }

    void signInInMultiWindowMode()
    {
        ASSERT_NO_FATAL_FAILURE(signInAndActivate());
        settingsRepository_.setMultiWindowMode(true);
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                return main_->mainViewStateController()->currentState()
                    == ui::helpers::MainViewState::MultiWindow;
            },
            kWaitMs));
    }

    void walkTheRoomBrowser();
};

TEST_F(MultiWindowKeyboardRoadsEndToEnd, TabWalksARoomInItsOwnWindowInReadingOrderAndShiftTabBack)
{
    ASSERT_NO_FATAL_FAILURE(signInInMultiWindowMode());
    const auto lounge = brevont::domain::RoomId::fromTableId(world::loungeTable);
    rooms_->joinRoom(lounge, 1);
    ASSERT_NO_FATAL_FAILURE(waitUntilJoined(lounge));
    ui::rooms::RoomEditMessageWidget* box = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            box = inAWindowOfItsOwn<ui::rooms::RoomEditMessageWidget>(
                [](auto* b) { return b->editField()->isEnabled(); });
            return box != nullptr;
        },
        kWaitMs));
    QWidget* roomWindow = box->window();
    ASSERT_NE(roomWindow, window());
    ASSERT_TRUE(activated(roomWindow));
    RoomParts parts;
    ASSERT_NO_FATAL_FAILURE(findRoomParts(roomWindow, box, &parts));
    QWidget* room = parts.room;
    QWidget* join = parts.join;
    ui::ads::ViewWidget* roomAd = parts.ad;

    ReadingPanels panels;
    addWindowHeader(&panels, roomWindow);
    addRoomPanels(&panels, room, box, roomAd);
    ASSERT_GE(panels.names.size(), 6) << panels.names.join(QLatin1String(", ")).toStdString();
    QVector<QWidget*> round;
    ASSERT_NO_FATAL_FAILURE(walksInReadingOrder(panels, box->editField(), roomAd, &round));
    EXPECT_TRUE(round.contains(join)) << describe(panels, round);
    for (QWidget* stop : round)
        EXPECT_EQ(stop->window(), roomWindow) << describe(panels, round);
}

TEST_F(MultiWindowKeyboardRoadsEndToEnd, TabWalksAConversationInItsOwnWindowInReadingOrderAndShiftTabBack)
{
    ASSERT_NO_FATAL_FAILURE(signInInMultiWindowMode());
    auto* list = main_->mainWidget()->findChild<ui::contact_list::ContactListWidget*>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !list->findChildren<QWidget*>(QStringLiteral("ContactListWidget_Item_echobot")).isEmpty();
        },
        kWaitMs));
    main_->interactor()->openIm(world::echobot, std::nullopt);
    ui::im::ImEditMessageWidget* editor = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            editor = inAWindowOfItsOwn<ui::im::ImEditMessageWidget>(
                [](auto* e) { return e->editField()->isEnabled(); });
            return editor != nullptr;
        },
        kWaitMs));
    QWidget* imWindow = editor->window();
    ASSERT_EQ(imWindow->objectName(), QStringLiteral("ImWidget_DetachedWindow"));
    ASSERT_TRUE(activated(imWindow));
    ui::im::ImWidget* conversation = nullptr;
    for (auto* im : imWindow->findChildren<ui::im::ImWidget*>()) {
        if (im->isAncestorOf(editor))
            conversation = im;
    }
    ASSERT_TRUE(conversation);
    ui::ads::ViewWidget* ad = nullptr;
    for (auto* view : conversation->findChildren<ui::ads::ViewWidget*>()) {
        if (view->isVisible())
            ad = view;
    }
    if (ad)
        ASSERT_TRUE(QTest::qWaitFor([&] { return pageInputIn(ad) != nullptr; }, kWaitMs));

    ReadingPanels panels;
    addWindowHeader(&panels, imWindow);
    QWidget* header = nullptr;
    for (auto* w : conversation->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isVisible() && w->inherits("ui::im::ImWidgetTopPanel"))
            header = w;
    }
    panels.add(QStringLiteral("conversation header"), header);
    panels.add(QStringLiteral("ad strip"), ad);
    panels.add(
        QStringLiteral("log"), conversation->findChild<QWidget*>(QStringLiteral("ImWidget_ContentStack")));
    panels.add(QStringLiteral("message box"), editor);
    ASSERT_GE(panels.names.size(), 3) << panels.names.join(QLatin1String(", ")).toStdString();
    QVector<QWidget*> round;
    ASSERT_NO_FATAL_FAILURE(walksInReadingOrder(panels, editor->editField(), ad, &round));
    for (QWidget* stop : round)
        EXPECT_EQ(stop->window(), imWindow) << describe(panels, round);
}

// The room browser's window on each of its lists: the header's tabs and fields, the ad strip, the
// list, the ad column.
void MultiWindowKeyboardRoadsEndToEnd::walkTheRoomBrowser()
{
    main_->interactor()->openRoomBrowser(true);
    ui::widgets::RoomBrowserWidget* browser = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (browser = inAWindowOfItsOwn<ui::widgets::RoomBrowserWidget>()) != nullptr; }, kWaitMs));
    QWidget* browserWindow = browser->window();
    ASSERT_TRUE(activated(browserWindow));
    for (const auto tab :
        { ui::widgets::RoomBrowserWidget::AllRooms, ui::widgets::RoomBrowserWidget::MyRooms }) {
        SCOPED_TRACE(int(tab));
        browser->showTab(tab);
        auto* stack = browser->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(stack);
        ASSERT_TRUE(QTest::qWaitFor([&] { return stack->currentIndex() == int(tab); }, kWaitMs));
        if (tab == ui::widgets::RoomBrowserWidget::AllRooms) {
            ui::rooms::AllRoomsBrowserWidget* allRooms = browser->allRoomsController()->widget();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return allRooms->roomsView()->table()->isVisible()
                        && allRooms->roomsView()->table()->liveRowCount() > 0;
                },
                kWaitMs));
        }
        ui::ads::ViewWidget* ad = nullptr;
        for (ui::ads::ViewWidget* view : { browser->topAdView(), browser->rightAdView() }) {
            if (view && view->isVisible())
                ad = view;
        }
        if (ad)
            ASSERT_TRUE(QTest::qWaitFor([&] { return pageInputIn(ad) != nullptr; }, kWaitMs));
        ReadingPanels panels;
        addWindowHeader(&panels, browserWindow);
        panels.add(QStringLiteral("header"), browser->searchBox()->parentWidget());
        panels.add(QStringLiteral("top ad"),
            browser->topAdView() && browser->topAdView()->isVisible() ? browser->topAdView() : nullptr);
        panels.add(QStringLiteral("list"), stack->currentWidget());
        panels.add(QStringLiteral("right ad"),
            browser->rightAdView() && browser->rightAdView()->isVisible() ? browser->rightAdView() : nullptr);
        QVector<QWidget*> round;
        ASSERT_NO_FATAL_FAILURE(walksInReadingOrder(panels, browser->searchBox()->lineEdit(), ad, &round));
        for (QWidget* part : { browser->searchBox()->parentWidget(), stack->currentWidget() }) {
            const QStringList breaks = readingBreaks(part, round);
            EXPECT_TRUE(breaks.isEmpty()) << breaks.join(QLatin1String(", ")).toStdString();
        }
        // Every button over the list is reached, whatever it takes the focus from; the rows' own
        // buttons go with their row.
        for (auto* button : stack->currentWidget()->findChildren<diduda::BaseButton*>()) {
            bool inRow = false;
            for (QWidget* up = button->parentWidget(); up && !inRow; up = up->parentWidget())
                inRow = dynamic_cast<ui::rooms::RoomsTableView*>(up) != nullptr;
            if (button->isVisible() && button->isEnabled() && !inRow)
                EXPECT_TRUE(round.contains(button))
                    << button->accessibleName().toStdString() << " not reached";
        }
        for (QWidget* stop : round)
            EXPECT_EQ(stop->window(), browserWindow) << describe(panels, round);
        if (tab != ui::widgets::RoomBrowserWidget::AllRooms)
            continue;
        // The categories take the keys: Down goes from the open subcategory to the next one, ringed,
        // and Return opens it as a click does.
        auto* categories = stack->currentWidget()->findChild<ui::rooms::RoomsTreeView*>();
        auto* title = stack->currentWidget()->findChild<QWidget*>(QStringLiteral("AllRooms_Title"));
        ASSERT_TRUE(categories && title);
        ASSERT_TRUE(round.contains(categories)) << describe(panels, round);
        const QString before = title->property("text").toString();
        ASSERT_FALSE(before.isEmpty());
        // (The walk above reached it by Tab.)
        categories->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == categories; }, kWaitMs));
        ASSERT_TRUE(ringsARow(categories));
        key(Qt::Key_Down);
        ASSERT_TRUE(ringsARow(categories));
        key(Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return title->property("text").toString() != before; }, kWaitMs))
            << before.toStdString();
    }
}

void KeyboardRoadsEndToEnd::walkEverySettingsPage(bool ownWindow)
{
    for (int page = 0; page < ui::settings::kSettingsCategoryCount; ++page) {
        SCOPED_TRACE(page);
        main_->interactor()->openSettings(page, true, true);
        ui::settings::SettingsWidget* settings = nullptr;
        const auto shown = [&] {
            if (ownWindow)
                return inAWindowOfItsOwn<ui::settings::SettingsWidget>();
            for (auto* body : main_->mainWidget()->findChildren<ui::settings::SettingsWidget*>()) {
                if (body->isVisible())
                    return body;
            }
            return static_cast<ui::settings::SettingsWidget*>(nullptr);
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return (settings = shown()) != nullptr; }, kWaitMs));
        QWidget* settingsWindow = settings->window();
        ASSERT_EQ(settingsWindow == window(), !ownWindow);
        ASSERT_TRUE(activated(settingsWindow));
        auto* side = settings->findChild<ui::settings::SettingsSidePanel*>();
        ASSERT_TRUE(side);
        QWidget* current = nullptr;
        for (auto* button : side->findChildren<diduda::BaseButton*>()) {
            if (button->isCheckable() && button->isChecked())
                current = button;
        }
        ASSERT_TRUE(current);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return settings->currentPage() && settings->currentPage()->isVisible(); }, kWaitMs));
        ReadingPanels panels;
        if (ownWindow)
            addWindowHeader(&panels, settingsWindow);
        else
            ASSERT_NO_FATAL_FAILURE(addWindowPanels(&panels));
        panels.add(QStringLiteral("categories"), side);
        panels.add(QStringLiteral("page"), settings->currentPage());
        QVector<QWidget*> round;
        // The settings give their button the focus as they come up; the first Tab shows its ring.
        current->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == current; }, kWaitMs));
        if (!ringed(current))
            key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), current) << focusName().toStdString();
        ASSERT_TRUE(ringed(current));
        ASSERT_NO_FATAL_FAILURE(walksInReadingOrder(panels, current, nullptr, &round));
        for (QWidget* part : { static_cast<QWidget*>(side), settings->currentPage() }) {
            const QStringList breaks = readingBreaks(part, round);
            EXPECT_TRUE(breaks.isEmpty()) << breaks.join(QLatin1String(", ")).toStdString();
        }
        for (QWidget* stop : round)
            EXPECT_EQ(stop->window(), settingsWindow) << describe(panels, round);
    }
}

TEST_F(MultiWindowKeyboardRoadsEndToEnd, TabWalksTheRoomBrowsersWindowInReadingOrderAndShiftTabBack)
{
    ASSERT_NO_FATAL_FAILURE(signInInMultiWindowMode());
    walkTheRoomBrowser();
}

TEST_F(MultiWindowKeyboardRoadsEndToEnd, TabWalksEverySettingsPageInReadingOrderAndShiftTabBack)
{
    ASSERT_NO_FATAL_FAILURE(signInInMultiWindowMode());
    walkEverySettingsPage(true);
}

// In Arabic the windows read from the right: the rows' controls from right to left, the settings'
// categories, on the right, before the page.
TEST_F(MultiWindowKeyboardRoadsEndToEnd, TabWalksTheRoomBrowserAndEverySettingsPageFromTheRightInArabic)
{
    ASSERT_NO_FATAL_FAILURE(signInInMultiWindowMode());
    app_->setLanguage(core::Arabic);
    ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    ASSERT_NO_FATAL_FAILURE(walkTheRoomBrowser());
    ASSERT_NO_FATAL_FAILURE(walkEverySettingsPage(true));
}

TEST(MultiWindowKeyboardRoads, UnderXvfb)
{
    testsupport::expectPassesUnderXvfb(
        { QStringLiteral("1920x1080x24"), QStringLiteral("MultiWindowKeyboardRoadsEndToEnd.*"), 5, 180,
            QStringLiteral("the windows of their own with the keyboard alone") });
}

TEST(MultiWindowKeyboardRoads, UnderXvfbAtScaleTwo)
{
    testsupport::XvfbRerun rerun { QStringLiteral("3840x2160x24"),
        QStringLiteral("MultiWindowKeyboardRoadsEndToEnd.*"), 5, 180,
        QStringLiteral("the windows of their own with the keyboard alone at scale 2") };
    rerun.scaleFactor = QStringLiteral("2");
    testsupport::expectPassesUnderXvfb(rerun);
}

TEST(KeyboardRoads, UnderXvfb)
{
    testsupport::expectPassesUnderXvfb(
        { QStringLiteral("1920x1080x24"), QStringLiteral("KeyboardRoadsEndToEnd.*"), 5, 180,
            QStringLiteral("the roads of the keyboard alone") });
}

TEST(KeyboardRoads, UnderXvfbAtScaleTwo)
{
    testsupport::XvfbRerun rerun { QStringLiteral("3840x2160x24"), QStringLiteral("KeyboardRoadsEndToEnd.*"),
        5, 180, QStringLiteral("the roads of the keyboard alone at scale 2") };
    rerun.scaleFactor = QStringLiteral("2");
    testsupport::expectPassesUnderXvfb(rerun);
}

} // namespace

// What counts as read in a docked conversation against the simulated service: a line is read only
// while its conversation is on screen in the active window, as the service's unread count and the
// contact's row tell.

#include "ProgramClient.h"

#include "core/Core.h"
#include "core/chatlog/CommonChatlog.h"
#include "core/chatlog/messages/Message.h"
#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "core/im/Manager.h"
#include "core/rooms/Manager.h"
#include "data/im/RecentConversationsRepositoryImpl.h"
#include "domain/ServerGateway.h"
#include "domain/im/UnreadConversations.h"
#include "tests/support/WorldIds.h"
#include "ui/Application.h"
#include "ui/coach/CoachPopupWidget.h"
#include "ui/contact_list/ContactListWidget.h"
#include "ui/helpers/MainViewState.h"
#include "ui/im/ImWidget.h"
#include "ui/main/MainInteractor.h"
#include "ui/main/MainViewStateController.h"
#include "ui/main/MainWidgetController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

class ImReadMarksEndToEnd : public e2etest::ProgramClient
{
protected:
    // The contact list's visible row of `nickname`, or null.
    QWidget* rowOf(const QString& nickname) const
    {
        auto* list = main_->mainWidget()->findChild<ui::contact_list::ContactListWidget*>();
        if (!list)
            return nullptr;
        for (QWidget* row :
            list->findChildren<QWidget*>(QStringLiteral("ContactListWidget_Item_") + nickname)) {
            if (row->isVisible())
                return row;
        }
        return nullptr;
    }

    // Whether a visible row of `nickname` shows its unread badge.
    bool rowShowsUnread(const QString& nickname) const
    {
        auto* list = main_->mainWidget()->findChild<ui::contact_list::ContactListWidget*>();
        if (!list)
            return false;
        for (QWidget* row :
            list->findChildren<QWidget*>(QStringLiteral("ContactListWidget_Item_") + nickname)) {
            auto* badge = row->findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_UnreadBadge"));
            if (row->isVisible() && badge && badge->isVisible())
                return true;
        }
        return false;
    }

    // The docked conversation on screen is the one with `nickname`.
    bool showsConversationWith(const QString& nickname) const
    {
        for (auto* im : main_->mainWidget()->findChildren<ui::im::ImWidget*>(QStringLiteral("IM_WIDGET"))) {
            auto* name = im->findChild<QWidget*>(QStringLiteral("IM_UsernameLabel"));
            if (im->isVisible() && name && name->property("username").toString() == nickname)
                return true;
        }
        return false;
    }
};

// A message counts as read only once its conversation is on screen in the active window: while
// alice is in a room or in the settings, or another window is the active one, bob's lines raise his
// row's count (two of them, which a read marker sent at once would never let the count reach); the
// count goes once she looks again: back from the room by bob's row, back from the settings, or by
// activating the window.
TEST_F(ImReadMarksEndToEnd, MessagesCountUnreadUntilTheConversationIsOnScreenInTheActiveWindow)
{
    // Read markers need the conversations' history token.
    QSignalSpy token(gateway_.get(), &brevont::domain::ServerGateway::imChatHistoryTokenReceived);
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return token.count() > 0; }, kWaitMs));
    // The world's conversation with bob starts with an unread line.
    ASSERT_TRUE(QTest::qWaitFor([this] { return rowShowsUnread(QStringLiteral("bob")); }, kWaitMs));
    QWidget* window = app_->mainWindow();
    // Hint cards take the activation as they show here: the user closes them and clicks the window.
    const auto activateWindow = [window] {
        for (ui::widgets::CoachPopupWidget* card : ui::widgets::CoachPopupWidget::shownCards())
            card->close();
        window->activateWindow();
        return QTest::qWaitFor([window] { return window->isActiveWindow(); }, kWaitMs);
    };
    const auto clickBob = [this] {
        QWidget* bob = rowOf(QStringLiteral("bob"));
        if (bob)
            QTest::mouseClick(bob, Qt::LeftButton, {}, QPoint(60, bob->height() / 2));
        return bob != nullptr;
    };
    const auto lookingAtBob = [this] { return showsConversationWith(QStringLiteral("bob")); };
    const auto bobCount = [this] { return unread()->unreadMessageCount(world::bob); };
    // The service's own count, which its read marker sets.
    const auto readOnTheService = [this] {
        return QTest::qWaitFor(
            [this] { return recents()->conversation(world::bob).unreadCount == 0; }, kWaitMs);
    };
    ASSERT_TRUE(activateWindow());
    ASSERT_TRUE(clickBob());
    ASSERT_TRUE(QTest::qWaitFor(lookingAtBob, kWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(bobCount(), 0, kWaitMs);
    // Its history is on screen in the active window: the service hears it was read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return im()->imSession(world::bob)->isChatHistoryLoaded(); }, kWaitMs));
    ASSERT_TRUE(activateWindow());
    ASSERT_TRUE(readOnTheService());

    QWidget other;
    other.setWindowTitle(QStringLiteral("another program"));
    const auto lounge = brevont::domain::RoomId::fromTableId(world::loungeTable);
    const struct
    {
        const char* away;
        std::function<bool()> leave;
        std::function<bool()> comeBack;
        bool listShown; // the contact list stays in view meanwhile
    } cases[] = {
        { "in a room",
            [&] {
                core::events::Bus::send(new core::events::JoinRoom(lounge, 7));
                return QTest::qWaitFor(
                    [&] { return main_->mainViewStateController()->isCurrentRoom(lounge); }, kWaitMs);
            },
            [&] { return activateWindow() && clickBob() && QTest::qWaitFor(lookingAtBob, kWaitMs); }, true },
        { "in the settings",
            [&] {
                main_->interactor()->openSettings(0, false, true);
                return QTest::qWaitFor(
                    [&] {
                        return main_->mainViewStateController()->currentState()
                            == ui::helpers::MainViewState::Settings;
                    },
                    kWaitMs);
            },
            [&] {
                if (!activateWindow())
                    return false;
                main_->interactor()->closeSettings();
                return QTest::qWaitFor(lookingAtBob, kWaitMs);
            },
            false },
        { "another window active",
            [&] {
                other.show();
                other.activateWindow();
                return QTest::qWaitFor(
                    [&] { return other.isActiveWindow() && !window->isActiveWindow(); }, kWaitMs);
            },
            [&] { return activateWindow(); }, true },
    };
    for (const auto& away : cases) {
        SCOPED_TRACE(away.away);
        // Looked at before the user goes: a hint card may have come up over the conversation.
        ASSERT_TRUE(activateWindow());
        ASSERT_TRUE(away.leave());
        for (int line = 1; line <= 2; ++line) {
            ASSERT_FALSE(
                sim()
                    .control(QStringLiteral("im"), QStringLiteral("%1 unseen %2").arg(world::bob).arg(line))
                    .startsWith("error"));
            QTRY_COMPARE_WITH_TIMEOUT(bobCount(), line, kWaitMs);
        }
        if (away.listShown)
            EXPECT_TRUE(QTest::qWaitFor([this] { return rowShowsUnread(QStringLiteral("bob")); }, kWaitMs));
        ASSERT_TRUE(away.comeBack());
        QTRY_COMPARE_WITH_TIMEOUT(bobCount(), 0, kWaitMs);
        EXPECT_TRUE(readOnTheService());
        EXPECT_TRUE(QTest::qWaitFor([this] { return !rowShowsUnread(QStringLiteral("bob")); }, kWaitMs));
    }
}

// A gift is a line like any other: one that comes while its conversation is on screen in the active
// window is read at once, on the service too, and the contact's row shows no count for it.
TEST_F(ImReadMarksEndToEnd, AGiftThatComesWhileTheConversationIsOnScreenIsRead)
{
    QSignalSpy token(gateway_.get(), &brevont::domain::ServerGateway::imChatHistoryTokenReceived);
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return token.count() > 0; }, kWaitMs));
    QWidget* window = app_->mainWindow();
    for (ui::widgets::CoachPopupWidget* card : ui::widgets::CoachPopupWidget::shownCards())
        card->close();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->isActiveWindow(); }, kWaitMs));
    QWidget* bob = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (bob = rowOf(QStringLiteral("bob"))) != nullptr; }, kWaitMs));
    QTest::mouseClick(bob, Qt::LeftButton, {}, QPoint(60, bob->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([this] { return showsConversationWith(QStringLiteral("bob")); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return im()->imSession(world::bob)->isChatHistoryLoaded(); }, kWaitMs));
    const auto readOnTheService = [this] { return recents()->conversation(world::bob).unreadCount == 0; };
    ASSERT_TRUE(QTest::qWaitFor(readOnTheService, kWaitMs));
    const auto gifts = [this] {
        int n = 0;
        for (const auto& message : im()->imSession(world::bob)->chatlog()->messages())
            n += message->type == core::chatlog::messages::Message::Type::Gift ? 1 : 0;
        return n;
    };
    const int before = gifts();

    ASSERT_FALSE(sim().control(QStringLiteral("gift"), QStringLiteral("bob alice 12 name=Rose")).startsWith("error"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gifts() == before + 1; }, kWaitMs));
    const auto gift = im()->imSession(world::bob)->chatlog()->messages().last();
    ASSERT_EQ(gift->type, core::chatlog::messages::Message::Type::Gift);
    ASSERT_TRUE(gift->serverMessageId);
    // The service hears the gift was read, and its count for the row follows.
    const auto markedRead = [&] {
        for (const sim::RecordedRequest& request : sim().recorder().requests()) {
            if (request.name.startsWith(QLatin1String("POST /_brevont/client/v2/im/"))
                && request.name.endsWith(QLatin1String("/marker/send"))
                && QUrlQuery(QUrl(request.target).query()).queryItemValue(QStringLiteral("marker"))
                    == QString::number(*gift->serverMessageId)) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(markedRead, kWaitMs)) << "no read marker for the gift";
    EXPECT_TRUE(QTest::qWaitFor(readOnTheService, kWaitMs)) << recents()->conversation(world::bob).unreadCount;
    EXPECT_EQ(unread()->unreadMessageCount(world::bob), 0);
    EXPECT_FALSE(rowShowsUnread(QStringLiteral("bob")));
}

} // namespace

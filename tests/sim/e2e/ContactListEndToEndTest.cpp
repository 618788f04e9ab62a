// The contact list of the main window against the simulated service: alice's rooms, recent
// conversations and contacts after sign-in, a contact coming online with its sound, a contact in a
// room with its room button and, in compact mode, the room card filled from the room directory,
// the search with the directory's hits and their Add, and a click that opens the conversation.

#include "ProgramClient.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "data/im/UnreadConversationsImpl.h"
#include "data/media/ZulxmediaGateway.h"
#include "data/settings/SettingsRepositoryImpl.h"

#include "ClientRequests.pb.h"
#include "core/Core.h"
#include "core/UsersInfoCache.h"
#include "core/Zul.h"
#include "core/chatlog/CommonChatlog.h"
#include "core/chatlog/messages/Text.h"
#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "core/gifts/Listener.h"
#include "core/im/Manager.h"
#include "core/im/SessionInterface.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "core/web/WebServices.h"
#include "core/web/js/Notifiers.h"
#include "data/gateway/BvlibGateway.h"
#include "data/im/RecentConversationsRepositoryImpl.h"
#include "data/rooms/RoomDirectoryGateway.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "domain/gateway/InstantMessageRecords.h"
#include "domain/im/UnreadConversations.h"
#include "duzi/emojione/EmojiStorage.h"
#include "sim/core/World.h"
#include "tests/core/router/RouterFakes.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/LauncherEntryWatcher.h"
#include "tests/support/RecordingSoundPlayer.h"
#include "tests/support/Shots.h"
#include "tests/support/WorldIds.h"
#include "ui/Application.h"
#include "ui/MainWindowController.h"
#include "ui/ads/ViewWidget.h"
#include "ui/contact_list/ContactListWidget.h"
#include "ui/contact_list/RoomBroadcastStatusPopup.h"
#include "ui/contact_list/TitleWidget.h"
#include "ui/contact_list/ZulRightPartWidget.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/controls/SearchEditWidget.h"
#include "ui/helpers/DefaultProfilePictures.h"
#include "ui/helpers/MainViewState.h"
#include "ui/im/ImEditMessageWidget.h"
#include "ui/im/ImProfileWidget.h"
#include "ui/im/ImWidget.h"
#include "ui/im/ImWidgetManager.h"
#include "ui/im/ImWidgetTopPanel.h"
#include "ui/main/MainInteractor.h"
#include "ui/main/MainViewStateController.h"
#include "ui/main/MainWidgetController.h"
#include "ui/sounds/Sounds.h"
#include "ui/web/ProfileWidgetController.h"
#include "ui/web/WebView.h"
#include "ui/widgets/StatusMessageWidget.h"
#include <QScreen>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <httplib.h>

#include <memory>

namespace {

// alice's stored choices: recents of the last seven days, contacts' sounds on.
class ContactListEndToEnd : public e2etest::ProgramClient
{
protected:
    // Alice's sound and list choices of an earlier run: contacts' comings and goings sound, messages
    // do not, the list shows every recent conversation.
    void earlierRun(brevont::data::SettingsRepositoryImpl& settings) override
    {
        settings.setCurrentUserId(world::alice);
        settings.setRecentFilter(1);
        settings.setPlaySoundZulComesOnline(true);
        settings.setPlaySoundZulGoesOffline(true);
        setMessageSounds(settings, false);
    }

    static void setMessageSounds(brevont::domain::SettingsRepository& settings, bool on)
    {
        settings.setPlaySoundIm(on);
        settings.setPlaySoundReceiveIm(on);
        settings.setNotificationSendIm(on);
    }

    void signInWithRecents()
    {
        ASSERT_TRUE(sim().control(QStringLiteral("recents"), QStringLiteral("alice")).contains("4 dated"));
        signInAsAlice();
        ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
        app_->mainWindow()->resize(1200, 900);
        ASSERT_NE(list(), nullptr);
    }

    ui::contact_list::ContactListWidget* list() const
    {
        return main_->mainWidget()->findChild<ui::contact_list::ContactListWidget*>();
    }

    // One text per live row, top to bottom: "[Title]", a contact's nickname with what its right
    // end shows ("erin 5m", "bob +" for an unread badge), "room Lounge", "button Search Brevont".
    QStringList rows() const
    {
        QStringList out;
        auto* widget = list();
        for (int row : widget->liveRows()) {
            QWidget* w = widget->rowWidget(row);
            if (!w || !w->isVisible())
                continue;
            if (qobject_cast<ui::contact_list::TitleWidget*>(w)) {
                auto* text = w->findChild<diduda::PlainText*>();
                out << QStringLiteral("[%1]").arg(text ? text->text() : QString());
                continue;
            }
            QList<QWidget*> buttons
                = w->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^ContactListWidget_Button_")));
            if (w->objectName().startsWith(QStringLiteral("ContactListWidget_Button_")))
                buttons.prepend(w);
            if (auto* button = buttons.value(0)) {
                out << QStringLiteral("button ")
                        + button->objectName().mid(QStringLiteral("ContactListWidget_Button_").size());
                continue;
            }
            const QString name = w->objectName();
            if (name.startsWith(QStringLiteral("RoomItem_"))) {
                out << QStringLiteral("room ") + name.mid(9);
                continue;
            }
            QWidget* item = name.startsWith(QStringLiteral("ContactListWidget_Item_"))
                ? w
                : w->findChildren<QWidget*>(
                       QRegularExpression(QStringLiteral("^ContactListWidget_Item_[^_]+$")))
                      .value(0);
            if (!item)
                continue;
            QString text = item->objectName().mid(QStringLiteral("ContactListWidget_Item_").size());
            for (auto* part : item->findChildren<ui::contact_list::ZulRightPartWidget*>()) {
                for (auto* label : part->findChildren<diduda::PlainText*>()) {
                    if (label->isVisible() && !label->text().isEmpty())
                        text += QLatin1Char(' ') + label->text();
                }
                if (auto* badge
                    = part->findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_UnreadBadge"));
                    badge && badge->isVisible())
                    text += QStringLiteral(" +");
            }
            out << text;
        }
        return out;
    }

    QWidget* rowNamed(const QString& objectName) const
    {
        for (QWidget* w : list()->findChildren<QWidget*>(objectName)) {
            if (w->isVisible())
                return w;
        }
        return nullptr;
    }

    bool waitForRows(const std::function<bool(const QStringList&)>& check)
    {
        return QTest::qWaitFor([&] { return check(rows()); }, kWaitMs);
    }
};

TEST_F(ContactListEndToEnd, SignInRowsPresenceAndTheRoomButton)
{
    signInWithRecents();
    // Recent newest first with their times, 150 unread as a badge, echobot from the world's own
    // history an hour ago; Online and Offline below.
    const QStringList expected { "[Active Rooms]", "button Browse Chat Rooms", "[Recent]", "erin 5m", "bob +",
        "echobot 1h", "carol 3h", "frank 2d", "[Online]" };
    ASSERT_TRUE(waitForRows([&](const QStringList& r) { return r.mid(0, expected.size()) == expected; }))
        << rows().join(" | ").toStdString();
    EXPECT_TRUE(rows().contains(QStringLiteral("[Offline]")));
    EXPECT_EQ(unread()->unreadMessageCount(world::bob), 150);
    QStringList played;
    for (const auto& sound : sounds_.played)
        played << QString::number(sound.sound);
    EXPECT_TRUE(played.isEmpty()) << "statuses at sign-in play no sound: " << played.join(",").toStdString();

    // bob comes online: he moves under Online and sound 2 plays once.
    const int offlineAt = rows().indexOf(QStringLiteral("[Offline]"));
    ASSERT_GT(rows().indexOf(QRegularExpression(QStringLiteral("bob( .*)?")), offlineAt), offlineAt)
        << rows().join(" | ").toStdString();
    sim().control(QStringLiteral("status"), QStringLiteral("bob online"));
    ASSERT_TRUE(waitForRows([](const QStringList& r) {
        const int online = r.indexOf(QStringLiteral("[Online]"));
        const int offline = r.indexOf(QStringLiteral("[Offline]"));
        const int bob = r.indexOf(QRegularExpression(QStringLiteral("bob( .*)?")), online);
        return online >= 0 && bob > online && (offline < 0 || bob < offline);
    })) << rows().join(" | ").toStdString();
    ASSERT_EQ(sounds_.played.size(), 1);
    EXPECT_EQ(sounds_.played.first().sound, 2);

    // In a room: the status line gives way to the room button, whose click joins the room.
    sim().control(QStringLiteral("room"), QStringLiteral("bob 5001"));
    QWidget* bobRow = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            bobRow = rowNamed(QStringLiteral("ContactListWidget_Item_bob"));
            auto* status = bobRow
                ? bobRow->findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_Status_bob"))
                : nullptr;
            return status && !status->isVisible();
        },
        kWaitMs));
    auto* button = bobRow->findChild<diduda::FlatButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return sim().recorder().requestCount(Cli_GroupJoinByTableID) > 0; }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([this] { return rows().contains(QStringLiteral("room Lounge")); }, kWaitMs))
        << rows().join(" | ").toStdString();
}

TEST_F(ContactListEndToEnd, TheWorldsOwnHistoryShowsUnderRecentWithoutControlWords)
{
    // No "recents": the conversation with bob that the world starts with is recent enough to show.
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    ASSERT_NE(list(), nullptr);
    const QRegularExpression bob(QStringLiteral("^bob( .*)?$"));
    EXPECT_TRUE(waitForRows([&](const QStringList& r) {
        const int recent = r.indexOf(QStringLiteral("[Recent]"));
        const int online = r.indexOf(QStringLiteral("[Online]"));
        const int at = r.indexOf(bob);
        return recent >= 0 && at > recent && (online < 0 || at < online);
    })) << rows().join(" | ").toStdString();
}

// New private messages reach a running client's Recent row as an unread count, as a fresh sign-in
// would show it: from the service's control word and from bob's own client.
TEST_F(ContactListEndToEnd, NewMessagesCountOnTheRecentRowWhileRunning)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    ASSERT_NE(list(), nullptr);
    // The world's conversation with bob starts with one unread line; its count comes with the records.
    ASSERT_TRUE(waitForRows([](const QStringList& r) { return r.contains(QStringLiteral("bob +")); }))
        << rows().join(" | ").toStdString();
    const int before = unread()->unreadMessageCount(world::bob);
    ASSERT_FALSE(
        sim().control(QStringLiteral("im"), QStringLiteral("%1 one").arg(world::bob)).startsWith("error"));
    ASSERT_FALSE(
        sim().control(QStringLiteral("im"), QStringLiteral("%1 two").arg(world::bob)).startsWith("error"));
    QTRY_COMPARE_WITH_TIMEOUT(unread()->unreadMessageCount(world::bob), before + 2, kWaitMs);
    EXPECT_TRUE(waitForRows([](const QStringList& r) { return r.contains(QStringLiteral("bob +")); }))
        << rows().join(" | ").toStdString();

    sim::testing::RelayTestClient bob;
    ASSERT_TRUE(bob.connectTo(sim().relayPort()));
    ASSERT_TRUE(bob.startUp());
    ASSERT_TRUE(bob.signIn(QStringLiteral("bob"), QStringLiteral("builder7")));
    CliInstantMessage message;
    message.set_type(Cli_InstantMessage);
    message.set_target_uid(world::alice);
    message.set_text("three");
    message.set_client_message_id("1");
    bob.send(message);
    QTRY_COMPARE_WITH_TIMEOUT(unread()->unreadMessageCount(world::bob), before + 3, kWaitMs);
}

// The conversations with unread messages are the launcher's count on the session bus: bob's from
// the world at sign-in, then carol's new one from her own client.
TEST_F(ContactListEndToEnd, UnreadConversationsAreTheLauncherCount)
{
    testsupport::LauncherEntryWatcher launcher;
    if (!launcher.isListening())
        GTEST_SKIP() << "needs a session bus (./dev test runs one)";
    const auto lastCount
        = [&launcher] { return launcher.updates.isEmpty() ? -1 : int(launcher.updates.last().count()); };
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    ASSERT_TRUE(waitForRows([](const QStringList& r) { return r.contains(QStringLiteral("bob +")); }))
        << rows().join(" | ").toStdString();
    QTRY_COMPARE_WITH_TIMEOUT(lastCount(), 1, kWaitMs);
    EXPECT_EQ(launcher.updates.last().application, QStringLiteral("application://brevont-kv.desktop"));
    EXPECT_TRUE(launcher.updates.last().countVisible());

    sim::testing::RelayTestClient carol;
    ASSERT_TRUE(carol.connectTo(sim().relayPort()));
    ASSERT_TRUE(carol.startUp());
    ASSERT_TRUE(carol.signIn(QStringLiteral("carol"), QStringLiteral("carol-sings")));
    CliInstantMessage message;
    message.set_type(Cli_InstantMessage);
    message.set_target_uid(world::alice);
    message.set_text("are you coming?");
    message.set_client_message_id("1");
    carol.send(message);
    QTRY_COMPARE_WITH_TIMEOUT(lastCount(), 2, kWaitMs);
    EXPECT_TRUE(launcher.updates.last().countVisible());
    EXPECT_EQ(unread()->unreadMessageCount(world::carol), 1);
}

// carol buys alice a Rose in the service's store while no conversation with carol is open: alice
// gets the gift's card and carol's row its unread badge.
TEST_F(ContactListEndToEnd, AGiftInAClosedConversationGivesItsCardAndUnreadBadge)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    ASSERT_NE(list(), nullptr);
    ASSERT_EQ(unread()->unreadMessageCount(world::carol), 0);
    ASSERT_FALSE(rows().contains(QStringLiteral("carol +"))) << rows().join(" | ").toStdString();

    sim::testing::RelayTestClient carol;
    ASSERT_TRUE(carol.connectTo(sim().relayPort()));
    ASSERT_TRUE(carol.startUp());
    ASSERT_TRUE(carol.signIn(QStringLiteral("carol"), QStringLiteral("carol-sings")));
    // The store sells against the balance the service's own word set.
    ASSERT_FALSE(
        sim().control(QStringLiteral("myinfo"), QStringLiteral("carol credits=300")).startsWith("error"));
    QString carolKey;
    for (const sim::WorldUser& user : sim().world().users()) {
        if (user.nickname == QLatin1String("carol"))
            carolKey = user.loginKey;
    }
    ASSERT_FALSE(carolKey.isEmpty());
    httplib::Client store("127.0.0.1", sim().httpPort());
    const auto bought = store.Post("/pages/vgifts/send",
        httplib::Params { { "lk", carolKey.toStdString() }, { "vgift", "12" },
            { "guid", std::to_string(world::alice) }, { "gid", "" } });
    ASSERT_TRUE(bought);
    ASSERT_NE(bought->body.find("data-done=\"1\""), std::string::npos) << bought->body;

    const auto giftCard = [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* text = top->findChild<diduda::PlainText*>(QStringLiteral("CustomSliderWidget_Message"));
            if (top->objectName() == QStringLiteral("CustomSliderWidget") && top->isVisible() && text
                && text->text().contains(QStringLiteral("carol sent you a Rose!")))
                return top;
        }
        return static_cast<QWidget*>(nullptr);
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return giftCard() != nullptr; }, kWaitMs)) << "no card for the gift";
    QTRY_COMPARE_WITH_TIMEOUT(unread()->unreadMessageCount(world::carol), 1, kWaitMs);
    EXPECT_TRUE(waitForRows([](const QStringList& r) { return r.contains(QStringLiteral("carol +")); }))
        << rows().join(" | ").toStdString();
    if (QWidget* card = giftCard())
        testsupport::saveShot(card, QStringLiteral("gift_card"));
}

TEST_F(ContactListEndToEnd, CompactRoomCardComesFromTheRoomDirectoryAndJoins)
{
    signInWithRecents();
    sim().control(QStringLiteral("status"), QStringLiteral("carol online"));
    sim().control(QStringLiteral("room"), QStringLiteral("carol 5003"));
    settings()->setCompactMode(true);

    // The broadcast icon of carol's compact row opens her room's card: the spinner, then what the
    // room directory says of the adult, locked room.
    QPoint anchor;
    const auto card
        = [this, &anchor](const QString& nickname) -> ui::contact_list::RoomBroadcastStatusPopup* {
        QWidget* icon = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    QWidget* row = rowNamed(QStringLiteral("ContactListWidget_Item_") + nickname);
                    icon = row
                        ? row->findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_BroadcastIcon"))
                        : nullptr;
                    return icon && icon->isVisible();
                },
                kWaitMs))
            return nullptr;
        // The card hangs 13 px below the icon's middle.
        anchor = icon->mapToGlobal(QPoint(icon->width() / 2, icon->height() + 13));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(icon, &enter);
        return list()->window()->findChild<ui::contact_list::RoomBroadcastStatusPopup*>();
    };
    // While the directory fails the card keeps its spinner (a room it leaves out but the user
    // knows is shown, offline).
    sim().control(QStringLiteral("dir-fail"), QStringLiteral("ids 1000"));
    auto* popup = card(QStringLiteral("carol"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->content()->mapToGlobal(QPoint(0, 0)), anchor - QPoint(popup->content()->width() / 2, 0));
    QTest::qWait(500); // the card may not turn its page: only a wait shows that
    EXPECT_EQ(popup->content()->currentPage(), 0);
    popup->closePopup();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sim().control(QStringLiteral("dir-fail"), QStringLiteral("ids 0"));
    popup = card(QStringLiteral("carol"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->roomId(), brevont::domain::RoomId::fromTableId(5003));
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->content()->currentPage() == 1; }, kWaitMs));
    auto* name = popup->content()->findChild<QLabel*>(QStringLiteral("RoomBroadcastStatusPopup_Name"));
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->text().trimmed() == QStringLiteral("Alice's Place")) << name->text().toStdString();
    auto* lock = popup->content()->findChild<QWidget*>(QStringLiteral("RoomBroadcastStatusPopup_Lock"));
    EXPECT_TRUE(lock && !lock->isHidden());
    const auto adults = browser()->roomInfo(brevont::domain::RoomId::fromTableId(5003));
    ASSERT_TRUE(adults);
    EXPECT_EQ(adults->rating(), 2);

    // carol moves to the Lounge: a new card for it, and Join sends the Lounge's table.
    popup->closePopup();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sim().control(QStringLiteral("room"), QStringLiteral("carol 5001"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return zuls()->findZul(1003) && zuls()->findZul(1003)->roomId().tableId() == 5001; }, kWaitMs));
    popup = card(QStringLiteral("carol"));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->content()->currentPage() == 1; }, kWaitMs));
    name = popup->content()->findChild<QLabel*>(QStringLiteral("RoomBroadcastStatusPopup_Name"));
    EXPECT_EQ(name->text(), QStringLiteral("Lounge"));
    auto* lounge = popup->content()->findChild<QLabel*>(QStringLiteral("RoomBroadcastStatusPopup_Lock"));
    EXPECT_TRUE(!lounge || lounge->isHidden()) << "an open room has no lock";
    auto* join = popup->content()->findChild<QWidget*>(QStringLiteral("RoomBroadcastStatusPopup_JoinButton"));
    ASSERT_NE(join, nullptr);
    QTest::mouseClick(join, Qt::LeftButton, {}, join->rect().center());
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return sim().recorder().requestCount(Cli_GroupJoinByTableID) > 0; }, kWaitMs));
    bool joinedLounge = false;
    for (const auto& request : sim().recorder().requests()) {
        if (request.type == Cli_GroupJoinByTableID && request.summary.contains(QStringLiteral("5001")))
            joinedLounge = true;
    }
    EXPECT_TRUE(joinedLounge);
    EXPECT_EQ(browser()->roomInfo(brevont::domain::RoomId::fromTableId(5001))->memberCount(), 1);
}

TEST_F(ContactListEndToEnd, SearchAddsADirectoryHitAndAClickOpensTheConversation)
{
    signInWithRecents();
    ASSERT_TRUE(waitForRows([](const QStringList& r) { return r.contains(QStringLiteral("erin 5m")); }));

    // A click on a recent row opens the conversation and selects the row.
    QWidget* erin = rowNamed(QStringLiteral("ContactListWidget_Item_erin"));
    ASSERT_NE(erin, nullptr);
    QTest::mouseClick(erin, Qt::LeftButton, {}, QPoint(60, erin->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            erin = rowNamed(QStringLiteral("ContactListWidget_Item_erin"));
            return erin && erin->grab().toImage().pixelColor(2, 2) == QColor(QStringLiteral("#D0ECFA"));
        },
        kWaitMs));

    // The conversation's header names its partner above the chat log.
    const auto conversationShown = [this](const QString& partner) {
        for (QWidget* page : main_->mainWidget()->findChildren<QWidget*>(QStringLiteral("IM_WIDGET"))) {
            for (QWidget* label : page->findChildren<QWidget*>(QStringLiteral("IM_UsernameLabel"))) {
                if (page->isVisible() && label->property("username").toString() == partner)
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return conversationShown(QStringLiteral("erin")); }, kWaitMs));

    // Typing in the search box: alice's own matches and the two buttons.
    auto* search = main_->mainWidget()->findChild<ui::controls::SearchEditWidget*>();
    ASSERT_NE(search, nullptr);
    auto* open = main_->mainWidget()->findChild<QWidget*>(QStringLiteral("MyUserFull_SearchButton"));
    ASSERT_NE(open, nullptr);
    QTest::mouseClick(open, Qt::LeftButton);
    QTest::keyClicks(search->lineEdit(), QStringLiteral("e"));
    ASSERT_TRUE(waitForRows([](const QStringList& r) {
        return r.contains(QStringLiteral("button Search Brevont"))
            && r.contains(QStringLiteral("button Search Chat Room"));
    })) << rows().join(" | ").toStdString();
    EXPECT_EQ(rows().mid(0, 2), QStringList({ "[Your Zuls]", "echobot" }))
        << rows().join(" | ").toStdString();

    // "Search Chat Room" takes the text to the room directory and closes the search.
    auto states = main_->mainViewStateController();
    EXPECT_EQ(states->currentState(), ui::helpers::MainViewState::Im);
    QWidget* rooms = rowNamed(QStringLiteral("ContactListWidget_Button_Search Chat Room"));
    ASSERT_NE(rooms, nullptr) << rows().join(" | ").toStdString();
    auto* roomsButton = rooms->findChild<diduda::FlatButton*>();
    ASSERT_NE(roomsButton, nullptr);
    QTest::mouseClick(roomsButton, Qt::LeftButton, {}, roomsButton->rect().center());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return states->currentState() == ui::helpers::MainViewState::RoomBrowser; }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return rows().contains(QStringLiteral("[Recent]")); }, kWaitMs))
        << "back to the contact list: " << rows().join(" | ").toStdString();

    // Again, for the directory.
    QTest::mouseClick(open, Qt::LeftButton);
    QTest::keyClicks(search->lineEdit(), QStringLiteral("e"));
    ASSERT_TRUE(waitForRows([](const QStringList& r) {
        return r.contains(QStringLiteral("button Search Brevont"));
    })) << rows().join(" | ").toStdString();

    // The directory: erin, who is no contact of alice's, is a hit, and her Add watches her.
    QWidget* directory = rowNamed(QStringLiteral("ContactListWidget_Button_Search Brevont"));
    ASSERT_NE(directory, nullptr);
    auto* directoryButton = directory->findChild<diduda::FlatButton*>();
    QWidget* target = directoryButton ? static_cast<QWidget*>(directoryButton) : directory;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return sim().recorder().requestCount(Cli_SearchForUser) > 0; }, kWaitMs));
    QWidget* add = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            add = rowNamed(QStringLiteral("ContactListWidget_Item_AddButton_erin"));
            return add != nullptr;
        },
        kWaitMs))
        << rows().join(" | ").toStdString();
    QTest::mouseClick(add, Qt::LeftButton, {}, add->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([this] { return sim().recorder().requestCount(Cli_WatchUID) > 0; }, kWaitMs));
    QStringList watched;
    for (const auto& request : sim().recorder().requests()) {
        if (request.type == Cli_WatchUID)
            watched << request.summary;
    }
    EXPECT_EQ(watched, QStringList({ QStringLiteral("target %1").arg(world::erin) }));
}

TEST_F(ContactListEndToEnd, RoomRowMenuFollowsAndLeavesAndARecentRowsCloseDeletesTheConversation)
{
    signInWithRecents();
    // A recent row's close button, under the mouse, deletes the conversation on the service.
    ASSERT_TRUE(waitForRows([](const QStringList& r) { return r.contains(QStringLiteral("erin 5m")); }));
    QWidget* erin = rowNamed(QStringLiteral("ContactListWidget_Item_erin"));
    ASSERT_NE(erin, nullptr);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(erin, &enter);
    QWidget* close = nullptr;
    for (QWidget* w : erin->findChildren<QWidget*>()) {
        if (w->objectName().endsWith(QStringLiteral("CloseButton_erin")) && w->isVisible())
            close = w;
    }
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return sim().recorder().requestCount(Cli_ImDeleteConversation) > 0; }, kWaitMs));
    const QString erinConversation = QString::number((quint64(1001) << 32) | quint64(world::erin));
    QStringList deleted;
    for (const auto& request : sim().recorder().requests()) {
        if (request.type == Cli_ImDeleteConversation)
            deleted << request.summary;
    }
    EXPECT_EQ(deleted, QStringList({ QStringLiteral("im_id ") + erinConversation }));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !recents()->contains(world::erin); }, kWaitMs))
        << "the service's deletion drops the record";
    EXPECT_TRUE(recents()->contains(world::bob));
    EXPECT_TRUE(waitForRows([](const QStringList& r) { return !r.contains(QStringLiteral("erin 5m")); }));

    // Joined from a room event, the Lounge gets its row; its menu follows the room.
    core::events::Bus::send(new core::events::JoinRoom(brevont::domain::RoomId::fromTableId(5001), 7));
    QWidget* lounge = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            lounge = rowNamed(QStringLiteral("RoomItem_Lounge"));
            return lounge != nullptr;
        },
        kWaitMs))
        << rows().join(" | ").toStdString();
    // The row shows from the join's start; the program joins after its delay between joins.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            const auto session = rooms()->findSession(brevont::domain::RoomId::fromTableId(5001));
            return session && session->isFullyJoined();
        },
        kWaitMs));
    QStringList entries;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = QApplication::activePopupWidget();
        if (!menu)
            return;
        poll.stop();
        QAction* follow = nullptr;
        for (QAction* action : menu->actions()) {
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (action->text() == QStringLiteral("Follow Chat Room"))
                follow = action;
        }
        if (follow)
            follow->trigger();
        menu->close();
    });
    poll.start();
    QContextMenuEvent menuEvent(
        QContextMenuEvent::Mouse, QPoint(20, 20), lounge->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(lounge, &menuEvent);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return sim().recorder().requestCount(Cli_GroupFavoriteAdd) > 0; }, kWaitMs))
        << entries.join(" | ").toStdString();
    EXPECT_EQ(entries.value(0), QStringLiteral("Leave Chat Room"));
    // The service's new list of followed rooms holds the Lounge.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return browser()->isFavorite(brevont::domain::RoomId::fromTableId(5001)); }, kWaitMs));

    // The row's close button leaves the room.
    lounge = rowNamed(QStringLiteral("RoomItem_Lounge"));
    ASSERT_NE(lounge, nullptr);
    QApplication::sendEvent(lounge, &enter);
    QWidget* leave = lounge->findChild<QWidget*>(QStringLiteral("RoomItem_Lounge_CloseButton"));
    if (!leave && lounge->parentWidget())
        leave = lounge->parentWidget()->findChild<QWidget*>(QStringLiteral("RoomItem_Lounge_CloseButton"));
    ASSERT_NE(leave, nullptr);
    QTest::mouseClick(leave, Qt::LeftButton, {}, leave->rect().center());
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return sim().recorder().requestCount(Cli_GroupRemove) > 0; }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !rows().contains(QStringLiteral("room Lounge")); }, kWaitMs))
        << rows().join(" | ").toStdString();
}

// A click on a contact docks the real conversation: header, chat log and editor; what is typed
// goes out, is confirmed, and the answer comes back into the same chat log. A message from
// someone else raises that sender's slider sound while the docked conversation stays.
TEST_F(ContactListEndToEnd, AClickDocksAConversationThatSendsAndReceives)
{
    // A token arriving later starts every conversation again, local echoes and all.
    QSignalSpy token(gateway_.get(), &brevont::domain::ServerGateway::imChatHistoryTokenReceived);
    signInWithRecents();
    // Alice has messages sound from now on.
    setMessageSounds(*settings(), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return token.count() > 0; }, kWaitMs));
    ASSERT_TRUE(waitForRows([](const QStringList& r) { return r.contains(QStringLiteral("echobot")); }));
    QWidget* echobot = rowNamed(QStringLiteral("ContactListWidget_Item_echobot"));
    ASSERT_NE(echobot, nullptr);
    QTest::mouseClick(echobot, Qt::LeftButton, {}, QPoint(60, echobot->height() / 2));

    ui::im::ImWidget* docked = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (auto* widget :
                main_->mainWidget()->findChildren<ui::im::ImWidget*>(QStringLiteral("IM_WIDGET"))) {
                if (widget->isVisible())
                    docked = widget;
            }
            return docked != nullptr;
        },
        kWaitMs));
    auto* header = docked->findChild<ui::im::ImWidgetTopPanel*>();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->height(), 53);
    EXPECT_EQ(
        docked->findChild<QWidget*>(QStringLiteral("IM_UsernameLabel"))->property("username").toString(),
        QStringLiteral("echobot"));
    auto* editor = docked->findChild<ui::im::ImEditMessageWidget*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());

    const auto session = im()->imSession(world::echobot);
    ASSERT_TRUE(session);
    editor->setText(QStringLiteral("hello"));
    QTest::keyClick(editor->editField(), Qt::Key_Return);
    const auto texts = [&] {
        QStringList out;
        for (const auto& row : session->chatlog()->messages()) {
            if (const auto text = qSharedPointerDynamicCast<core::chatlog::messages::Text>(row))
                out << text->text + (text->serverMessageId ? QString() : QStringLiteral(" (pending)"));
        }
        return out;
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return texts().mid(texts().size() - 2) == QStringList { "hello", "You said: hello" };
        },
        kWaitMs))
        << texts().join(" | ").toStdString();
    EXPECT_TRUE(editor->text().isEmpty());
    bool sentSound = false;
    for (const auto& played : sounds_.played)
        sentSound = sentSound || played.sound == 7;
    EXPECT_TRUE(sentSound);
    // The name is laid out at its full width, not squeezed to nothing.
    QWidget* name = docked->findChild<QWidget*>(QStringLiteral("IM_UsernameLabel"));
    EXPECT_GE(name->width(), name->sizeHint().width());
    testsupport::saveShot(app_->mainWindow(), QStringLiteral("docked"));

    // bob writes while echobot's conversation is docked: bob's slider comes up with the message
    // sound (the window is not the active one here, so echobot's answer had one too), and
    // echobot's conversation stays.
    // The recording player holds a sound "playing" until told: echobot's is over by now.
    sounds_.played.clear();
    sounds_.playing.clear();
    ASSERT_FALSE(sim()
                     .control(QStringLiteral("im"), QStringLiteral("%1 are you there?").arg(world::bob))
                     .startsWith(QStringLiteral("error")));
    const auto sliderOf = [](const QString& sender) -> QWidget* {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* title = top->findChild<QLabel*>(QStringLiteral("CustomSliderWidget_Title"));
            if (top->objectName() == QStringLiteral("CustomSliderWidget") && top->isVisible() && title
                && title->text() == sender)
                return top;
        }
        return nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return sliderOf(QStringLiteral("bob")) != nullptr; }, kWaitMs));
    bool messageSound = false;
    for (const auto& played : sounds_.played)
        messageSound = messageSound || played.sound == 0;
    EXPECT_TRUE(messageSound);
    EXPECT_TRUE(docked->isVisible());
    EXPECT_EQ(
        docked->findChild<QWidget*>(QStringLiteral("IM_UsernameLabel"))->property("username").toString(),
        QStringLiteral("echobot"));
}

// "Detach an IM" gives the conversation a window of its own titled by the peer, with the taller
// header; "Attach IM" brings it back to the main window and the window goes.
TEST_F(ContactListEndToEnd, DetachGivesAWindowOfItsOwnAndAttachBringsItBack)
{
    signInWithRecents();
    ASSERT_TRUE(waitForRows([](const QStringList& r) { return r.contains(QStringLiteral("echobot")); }));
    auto interactor = main_->interactor();
    ASSERT_TRUE(interactor);
    interactor->openIm(world::echobot, 0);
    const auto manager
        = [this] { return main_->mainWidget()->findChild<QWidget*>(QStringLiteral("ImWidgetManager_Area")); };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return manager() && manager()->findChild<ui::im::ImWidget*>()->isVisible(); }, kWaitMs));

    interactor->openIm(world::echobot, 1);
    QWidget* window = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QStringLiteral("ImWidget_DetachedWindow") && top->isVisible())
                    window = top;
            }
            return window != nullptr;
        },
        kWaitMs));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("echobot"));
    EXPECT_GE(window->width(), 750);
    // Its least height, or on a screen too small for that below the main window's title, all
    // the room left there.
    // Once placed: it may still be fitted to the screen just after it shows.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame's own bottom edge, where the platform gives the window one, takes from that room.
    const auto leastHeight = [&] {
        const int frameBelow = window->frameGeometry().bottom() - window->geometry().bottom();
        return std::min(570, available.bottom() + 1 - window->geometry().top() - frameBelow);
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->height() >= leastHeight(); }, kWaitMs))
        << window->height() << " high, " << leastHeight() << " wanted";
    auto* header = window->findChild<ui::im::ImWidgetTopPanel*>();
    ASSERT_NE(header, nullptr);
    // The header spans the window once the window is laid out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return header->width() == window->width(); }, kWaitMs));
    EXPECT_EQ(header->height(), 58);
    EXPECT_TRUE(im()->imSession(world::echobot)->isOpened());
    // The ad slot takes its own row under the header, never the header's place.
    for (auto* ad : window->findChildren<ui::ads::ViewWidget*>()) {
        if (ad->isVisible()) {
            EXPECT_GT(ad->mapTo(window, QPoint()).y(), header->geometry().bottom());
        }
    }
    testsupport::saveShot(window, QStringLiteral("detached"));

    const QPointer<QWidget> gone(window);
    interactor->openIm(world::echobot, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, kWaitMs));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return manager()->findChild<ui::im::ImWidget*>()->isVisible(); }, kWaitMs));
    EXPECT_TRUE(im()->imSession(world::echobot)->isOpened());

    // Signing out closes every conversation: the detached window goes, the docked one is let go.
    interactor->openIm(world::echobot, 1);
    QPointer<QWidget> again;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QStringLiteral("ImWidget_DetachedWindow") && top->isVisible())
                    again = top;
            }
            return !again.isNull();
        },
        kWaitMs));
    QSignalSpy loggedOut(state_, &core::SessionState::loggedOut);
    controller_->logout();
    ASSERT_TRUE(QTest::qWaitFor([&] { return loggedOut.count() > 0; }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.isNull(); }, kWaitMs));
    EXPECT_FALSE(im()->isSessionOpen(world::echobot));
}

// The composer's road to the service: text typed with an emoji picked from the catalogue goes out
// as its characters, exactly, and the echo brings the same text back.
TEST_F(ContactListEndToEnd, TheComposerSendsTypedTextAndPickedEmojiAsTheirCharacters)
{
    signInWithRecents();
    ASSERT_TRUE(waitForRows([](const QStringList& r) { return r.contains(QStringLiteral("echobot")); }));
    auto interactor = main_->interactor();
    ASSERT_TRUE(interactor);
    interactor->openIm(world::echobot, 0);
    ui::im::ImEditMessageWidget* editor = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (auto* e : main_->mainWidget()->findChildren<ui::im::ImEditMessageWidget*>())
                if (e->isVisible())
                    editor = e;
            return editor != nullptr;
        },
        kWaitMs));
    // A small catalogue of the tests: the program's own is not compiled into this test program.
    duzi::emojione::EmojiStorage catalogue(QStringLiteral(":/test/e2e/composer_emoji/"));
    const QString grinning = QString::fromUtf8("\xF0\x9F\x98\x80");
    ASSERT_NE(catalogue.emojiByText(grinning), nullptr);
    editor->editField()->setEmojiStorage(&catalogue);
    editor->setFocus();
    QTest::keyClicks(editor->editField(), QStringLiteral("hi "));
    editor->insertEmoji(catalogue.emojiByText(grinning));
    // One picture in the box, no characters of it.
    EXPECT_EQ(
        editor->editField()->toPlainText(), QStringLiteral("hi ") + QChar(QChar::ObjectReplacementCharacter));
    QTest::keyClick(editor->editField(), Qt::Key_Return);
    const auto session = im()->imSession(world::echobot);
    ASSERT_TRUE(session);
    const auto texts = [&] {
        QStringList out;
        for (const auto& row : session->chatlog()->messages()) {
            if (const auto text = qSharedPointerDynamicCast<core::chatlog::messages::Text>(row))
                out << text->text;
        }
        return out;
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return texts().contains(QStringLiteral("You said: hi ") + grinning); }, kWaitMs))
        << texts().join(" | ").toStdString();
    EXPECT_TRUE(editor->text().isEmpty());
    editor->editField()->setEmojiStorage(nullptr);
}

// The header's name opens the peer's profile page: the service's mini-profile of bob as alice
// sees it; the page's "join room" joins the room, and its "back to the chat" shows the
// conversation again and closes the page.
TEST_F(ContactListEndToEnd, TheHeaderOpensThePeersProfilePageAndThePageLeadsBack)
{
    signInWithRecents();
    // bob's row, with or without the unread count the world starts with.
    const QRegularExpression bob(QStringLiteral("^bob( .*)?$"));
    ASSERT_TRUE(waitForRows([&](const QStringList& r) { return r.indexOf(bob) >= 0; }))
        << rows().join(" | ").toStdString();
    main_->interactor()->openIm(world::bob, 0);
    ui::im::ImWidget* docked = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (auto* widget :
                main_->mainWidget()->findChildren<ui::im::ImWidget*>(QStringLiteral("IM_WIDGET"))) {
                auto* name = widget->findChild<QWidget*>(QStringLiteral("IM_UsernameLabel"));
                if (widget->isVisible() && name
                    && name->property("username").toString() == QLatin1String("bob"))
                    docked = widget;
            }
            return docked != nullptr;
        },
        kWaitMs));
    auto* header = docked->findChild<ui::im::ImWidgetTopPanel*>();
    ASSERT_NE(header, nullptr);
    emit header->userDisplayNameClicked();
    EXPECT_EQ(docked->currentPage(), 1);
    auto* profile = docked->findChild<ui::im::ImProfileWidget*>();
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return profile->controller()->view() != nullptr; }, kWaitMs));
    const QUrl address = profile->controller()->view()->url();
    EXPECT_EQ(address.adjusted(QUrl::RemoveQuery),
        QUrl(sim().baseUrl() + QStringLiteral("/pages/user_miniprofile_url")));
    const QUrlQuery query(address);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("Uid")), QString::number(world::bob));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("myUid")), QString::number(world::alice));
    // The program's address placeholders are filled: the own login key and the language.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("lk")), me_->loginKey());
    EXPECT_FALSE(me_->loginKey().isEmpty());
    EXPECT_EQ(query.queryItemValue(QStringLiteral("lang")), QStringLiteral("en"));

    // "Join room" on the page joins through the main window, with the profile's join source.
    emit profile->controller()->notifier()->joinRoomRequested(world::loungeTable);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return sim().recorder().requestCount(Cli_GroupJoinByTableID) > 0; }, kWaitMs));
    bool joinedLounge = false;
    for (const sim::RecordedRequest& request : sim().recorder().requests()) {
        if (request.type == Cli_GroupJoinByTableID && request.summary.contains(QStringLiteral("5001")))
            joinedLounge = true;
    }
    EXPECT_TRUE(joinedLounge);

    emit profile->controller()->notifier()->showIMChatLogRequested(world::bob);
    EXPECT_EQ(docked->currentPage(), 0);
    EXPECT_EQ(profile->controller()->view(), nullptr);
}

// Someone who is no contact reads as the service has them, in the Recent row and in the header of
// the conversation: online while signed in, away when away, offline once gone.
TEST_F(ContactListEndToEnd, APeerWhoIsNoContactReadsAsTheServiceHasThem)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    app_->mainWindow()->resize(1200, 900);
    sim::testing::RelayTestClient sam;
    ASSERT_TRUE(sam.connectTo(sim().relayPort()));
    ASSERT_TRUE(sam.startUp());
    ASSERT_TRUE(sam.signIn(QStringLiteral("sam"), QStringLiteral("sam-staff")));
    CliInstantMessage im;
    im.set_type(Cli_InstantMessage);
    im.set_target_uid(world::alice);
    im.set_text("hello alice");
    im.set_client_message_id("1");
    sam.send(im);

    const auto rowStatus = [this]() -> QString {
        QWidget* row = rowNamed(QStringLiteral("ContactListWidget_Item_sam"));
        auto* status = row ? row->findChild<ui::widgets::StatusMessageWidget*>(
                           QStringLiteral("ContactListWidget_Item_Status_sam"))
                           : nullptr;
        return status ? status->message() : QString();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rowStatus().isEmpty(); }, kWaitMs))
        << rows().join(" | ").toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowStatus() == QLatin1String("Online"); }, kWaitMs))
        << rowStatus().toStdString();

    main_->interactor()->openIm(world::sam, 0);
    const auto headerStatus = [this]() -> QString {
        for (auto* widget :
            main_->mainWidget()->findChildren<ui::im::ImWidget*>(QStringLiteral("IM_WIDGET"))) {
            if (!widget->isVisible())
                continue;
            if (auto* status = widget->findChild<ui::widgets::StatusMessageWidget*>(
                    QStringLiteral("IM_StatusMessageLabel")))
                return status->message();
        }
        return QString();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return headerStatus() == QLatin1String("Online"); }, kWaitMs))
        << headerStatus().toStdString();

    sim().control(QStringLiteral("status"), QStringLiteral("sam away"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowStatus() == QLatin1String("Away"); }, kWaitMs))
        << rowStatus().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return headerStatus() == QLatin1String("Away"); }, kWaitMs))
        << headerStatus().toStdString();

    sim().control(QStringLiteral("status"), QStringLiteral("sam auto"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowStatus() == QLatin1String("Online"); }, kWaitMs))
        << rowStatus().toStdString();

    sam.disconnect();
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowStatus() == QLatin1String("Offline"); }, kWaitMs))
        << rowStatus().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return headerStatus() == QLatin1String("Offline"); }, kWaitMs))
        << headerStatus().toStdString();
    testsupport::saveShot(app_->mainWindow(), QStringLiteral("no-contact-offline"));
}

// A contact's new status message reaches the others while both are signed in: bob sets one on
// his own client and alice's row for him reads it, then reads his status name once he clears it.
TEST_F(ContactListEndToEnd, AContactsNewStatusMessageReachesTheOthers)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    sim::testing::RelayTestClient bob;
    ASSERT_TRUE(bob.connectTo(sim().relayPort()));
    ASSERT_TRUE(bob.startUp());
    ASSERT_TRUE(bob.signIn(QStringLiteral("bob"), QStringLiteral("builder7")));
    const auto rowStatus = [this]() -> QString {
        QWidget* row = rowNamed(QStringLiteral("ContactListWidget_Item_bob"));
        auto* status = row ? row->findChild<ui::widgets::StatusMessageWidget*>(
                           QStringLiteral("ContactListWidget_Item_Status_bob"))
                           : nullptr;
        return status ? status->message() : QString();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowStatus() == QLatin1String("Online"); }, kWaitMs))
        << rowStatus().toStdString();

    const auto setMessage = [&bob](const QString& text) {
        CliModeChange mode;
        mode.set_type(Cli_ModeChange);
        mode.set_mode(CliBuddyState_Online);
        mode.set_status_message(text.toStdString());
        bob.send(mode);
    };
    const QString longMessage = QStringLiteral("A23456789 ").repeated(26);
    for (const QString& message : { QStringLiteral("gone fishing"), longMessage }) {
        setMessage(message);
        EXPECT_TRUE(QTest::qWaitFor([&] { return rowStatus() == message; }, kWaitMs))
            << rowStatus().toStdString();
    }
    setMessage(QString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowStatus() == QLatin1String("Online"); }, kWaitMs))
        << rowStatus().toStdString();
}

} // namespace

// The chat log of a room window against the simulated service: alice opens the Lounge and sees its
// stored history as rows (gifts, welcome, warning, an unknown event, the divider at her read marker),
// a line mentioning her raises "@1", a failed history page shows the load-error strip whose RETRY
// loads it, a slow one keeps the loading row, a picture's thumbnail and full image are fetched, feed
// notices, refused edits and deletes, invitations and video notices come through the control words;
// others' lines keep a few empty lines, their lone emoticons show as emoji, and the new-messages
// pill goes while the chat follows new lines at the bottom.

#include "EndToEndFixture.h"

#include "core/Core.h"
#include "core/chatlog/CommonChatlog.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/messages/RoomFeed.h"
#include "core/events/Bus.h"
#include "core/events/YouTubeVideoEvents.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/RoomMicHotkey.h"
#include "core/rooms/Session.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/web/WebServices.h"
#include "core/youtube/YouTubeManager.h"
#include "data/gateway/BvlibGateway.h"
#include "data/image/ChatlogImageGatewayImpl.h"
#include "data/media/ZulxmediaGateway.h"
#include "data/rooms/RoomInvitesRepositoryImpl.h"
#include "domain/ServerGateway.h"
#include "domain/gateway/ChatlogImage.h"
#include "domain/gateway/ContentRating.h"
#include "domain/gateway/RoomJoinRecords.h"
#include "duzi/base/Clock.h"
#include "duzi/emojione/EmojiStorage.h"
#include "sim/core/World.h"
#include "testkit/EnginePump.h"
#include "tests/support/WorldIds.h"
#include "ui/chatlog/ChatlogMessageLabel.h"
#include "ui/chatlog/ChatlogModel.h"
#include "ui/chatlog/ChatlogRoles.h"
#include "ui/chatlog/ChatlogView.h"
#include "ui/chatlog/ImageMessageWidget.h"
#include "ui/chatlog/ImageViewController.h"
#include "ui/chatlog/LoadErrorWidget.h"
#include "ui/chatlog/OverlayButtons.h"
#include "ui/rooms/RoomWidget.h"
#include "ui/rooms/RoomWidgetController.h"
#include "ui/rooms/RoomWidgetManager.h"
#include "ui/widgets/PixmapWidget.h"
#include "vesk/audio/ZulxaudioWrapper.h"

#include "support/FakeYoutubePlayer.h"
#include "support/NullSettingsRepository.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <iostream>
#include <vector>

namespace {

using brevont::domain::RoomId;
using core::rooms::Session;
using ui::chatlog::ChatlogView;

class ChatlogViewEndToEnd : public e2etest::EndToEndRoomClient
{
protected:
    void SetUp() override
    {
        EndToEndRoomClient::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(images_.isValid());
        core::Core::init();
        core::Core::Services services;
        services.chatlogImageGateway
            = std::make_shared<brevont::data::image::ChatlogImageGatewayImpl>(nullptr, nullptr,
                images_.path(), [](const QUrl& url) { return url.host() == QLatin1String("127.0.0.1"); });
        // The rows draw emoji, and typed emoticons, from the catalogue.
        services.emojiFileManager = &emoji_;
        core::Core::instance()->publish(services);
        core::rooms::ManagerServices rooms = e2etest::roomManagerServices(media_, myInfo_.get());
        // The rooms' chat history comes from the simulated history service, as the program wires it.
        router_ = serviceRouter();
        ASSERT_FALSE(HasFailure());
        web_ = serviceWebServices(router_.get());
        e2etest::useServiceChatHistory(rooms, web_.get());
        // The own camera and service tier decide which camera-view notice a room shows.
        rooms.session.isPublishingVideoInRoom = [this](const auto&) { return cameraOn_; };
        rooms.session.ownServiceTier = [this] { return serviceTier_; };
        rooms_ = std::make_unique<core::rooms::Manager>(
            state_.get(), gateway_, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), rooms);
        ui::rooms::RoomWidgetManagerServices windows;
        windows.rooms = rooms_.get();
        windows.settings = &roomSettings_;
        windows_ = e2etest::shownRoomWindows(windows, hotkey_);
        signInAsAlice();
        ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kWaitMs));
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        windows_.reset();
        rooms_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        web_.reset();
        router_.reset();
        if (core::Core::instance())
            core::Core::destroy();
        EndToEndRoomClient::TearDown();
    }

    // The Lounge's window once its first history page is on screen.
    ChatlogView* openLoungeLog()
    {
        rooms_->joinRoom(RoomId::fromTableId(world::loungeTable), 1);
        lounge_ = rooms_->findSession(RoomId::fromTableId(world::loungeTable));
        if (!lounge_)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return lounge_->isFullyJoined(); }, kWaitMs));
        auto* window = windows_->controllerForRoom(RoomId::fromTableId(world::loungeTable));
        if (!window)
            return nullptr;
        auto* view = window->roomWidget()->findChild<ChatlogView*>();
        if (view) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount() > 40; }, kWaitMs))
                << view->model()->rowCount() << " rows, " << lounge_->chatlog()->messages().size()
                << " entries";
            // alice's read marker places the new-messages divider.
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return lounge_->chatlog()->lastReadMarker().has_value(); }, kWaitMs));
        }
        return view;
    }

    bool requested(const QString& httpName)
    {
        return QTest::qWaitFor(
            [&] {
                for (const sim::RecordedRequest& r : sim().recorder().requests()) {
                    if (r.name == httpName)
                        return true;
                }
                return false;
            },
            kWaitMs);
    }

    static void wheelUp(ChatlogView* view, int notches)
    {
        const QPoint at(50, 50);
        QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &event);
    }

    QTemporaryDir images_;
    duzi::emojione::EmojiStorage emoji_ { QStringLiteral(":/test/e2e/chatlog_emoji/") };
    std::unique_ptr<core::Router> router_;
    std::unique_ptr<core::web::WebServices> web_;
    std::unique_ptr<core::rooms::Manager> rooms_;
    testsupport::NullSettingsRepository roomSettings_;
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey_
        = std::make_shared<core::rooms::RoomMicHotkey>(nullptr, nullptr);
    std::unique_ptr<ui::rooms::RoomWidgetManager> windows_;
    QSharedPointer<Session> lounge_;
    bool cameraOn_ = false;
    int serviceTier_ = 0;
};

// The rows of one kind, each as the value of `role`.
QVariantList rowsOfKind(const QAbstractItemModel& model, ui::chatlog::ChatlogItemType kind, int role)
{
    QVariantList values;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        if (index.data(ui::chatlog::itemTypeRole).toInt() == kind)
            values.append(index.data(role));
    }
    return values;
}

// The system row whose text is `text`, or an invalid index.
QModelIndex systemRowWithText(const QAbstractItemModel& model, const QString& text)
{
    for (int row = model.rowCount() - 1; row >= 0; --row) {
        const QModelIndex index = model.index(row, 0);
        if (index.data(ui::chatlog::itemTypeRole).toInt() == ui::chatlog::System
            && index.data(ui::chatlog::systemTextRole).toString() == text)
            return index;
    }
    return {};
}

TEST_F(ChatlogViewEndToEnd, TheLoungeHistoryShowsAsRowsAndAMentionRaisesTheButton)
{
    ChatlogView* view = openLoungeLog();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isScrolledToBottom());
    const auto shown = view->visibleIndexes();
    ASSERT_FALSE(shown.isEmpty());
    bool sawCarol = false;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        if (index.data(ui::chatlog::itemTypeRole).toInt() == ui::chatlog::Text
            && index.data(ui::chatlog::messageTextRole).toString() == QStringLiteral("Morning carol!"))
            sawCarol = true;
    }
    EXPECT_TRUE(sawCarol);

    ASSERT_TRUE(sim()
                    .control(QStringLiteral("say"),
                        QStringLiteral("%1 %2 hello <pmention type=\"0\" uid=\"1001\" text=\"alice\"/>")
                            .arg(world::loungeGroup)
                            .arg(world::carol))
                    .startsWith(QLatin1String("said")));
    auto* mention = view->findChild<ui::chatlog::NavigateToNextMentionButton*>();
    ASSERT_TRUE(mention);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lounge_->chatlog()->unreadMentions().isEmpty(); }, kWaitMs));
}

TEST_F(ChatlogViewEndToEnd, AFailedHistoryPageShowsTheStripAndRetryLoadsIt)
{
    ChatlogView* view = openLoungeLog();
    ASSERT_TRUE(view);
    auto* strip = view->parentWidget()->findChild<ui::chatlog::LoadErrorWidget*>();
    ASSERT_TRUE(strip);
    const int before = view->model()->rowCount();
    EXPECT_EQ(sim().control(QStringLiteral("history-fail"), QStringLiteral("1")),
        QStringLiteral("the next 1 history request(s) fail"));
    for (int i = 0; i < 200 && strip->isHidden(); ++i) {
        wheelUp(view, 5);
        QTest::qWait(5);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !strip->isHidden(); }, kWaitMs));
    EXPECT_EQ(view->model()->rowCount(), before);

    emit strip->retryRequested();
    EXPECT_TRUE(strip->isHidden());
    // More than the busy row at the top: the page itself arrived.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount() > before + 2; }, kWaitMs));
    // Rows that arrive at the top may ask for the next page: let it answer before the room goes.
    int rows = view->model()->rowCount();
    for (int settled = 0; settled < 5; ++settled) {
        QTest::qWait(100);
        if (view->model()->rowCount() != rows) {
            rows = view->model()->rowCount();
            settled = 0;
        }
    }
}

TEST_F(ChatlogViewEndToEnd, APictureLoadsItsThumbnailAndOpensTheFullImage)
{
    ChatlogView* view = openLoungeLog();
    ASSERT_TRUE(view);
    // The Lounge's newest page holds the picture U1; scroll until its row has a live widget.
    ui::chatlog::ImageMessageWidget* image = nullptr;
    QModelIndex imageIndex;
    for (int i = 0; i < 200 && !image; ++i) {
        for (const QModelIndex& index : view->visibleIndexes()) {
            const auto record = qvariant_cast<std::shared_ptr<brevont::domain::ChatlogImage>>(
                index.data(ui::chatlog::chatlogImageRole));
            if (record && record->uuid == QLatin1String("U1")) {
                image = qobject_cast<ui::chatlog::ImageMessageWidget*>(view->rowWidget(index));
                imageIndex = index;
            }
        }
        if (!image)
            wheelUp(view, 1);
    }
    ASSERT_TRUE(image);
    EXPECT_TRUE(requested(QStringLiteral("GET /cdn/U1/-/preview/")));
    // The loaded preview's own size replaces the record's.
    const auto record = qvariant_cast<std::shared_ptr<brevont::domain::ChatlogImage>>(
        imageIndex.data(ui::chatlog::chatlogImageRole));
    EXPECT_TRUE(QTest::qWaitFor([&] { return record->size == QSize(320, 120); }, kWaitMs));

    emit image->openImageClicked();
    EXPECT_TRUE(requested(QStringLiteral("GET /cdn/U1/")));
    // The full picture lands in the cache; its answer is delivered before the window goes.
    auto* images = core::Core::instance()->chatlogImageGateway();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return images->cachedImagePath(QStringLiteral("U1")).has_value(); }, kWaitMs));
    QTest::qWait(50);
}

TEST_F(ChatlogViewEndToEnd, TheLoungesGiftWelcomeAndWarningRecordsShowAsTheirRowsBelowTheMarker)
{
    using namespace ui::chatlog;
    ChatlogView* view = openLoungeLog();
    ASSERT_TRUE(view);
    const QAbstractItemModel& model = *view->model();
    EXPECT_EQ(rowsOfKind(model, Gift, giftIdRole), QVariantList({ 12, 1701, 1702 }));
    EXPECT_EQ(rowsOfKind(model, Gift, giftDescriptionRole).value(0).toString(), QStringLiteral("Rose"));
    EXPECT_EQ(rowsOfKind(model, Welcome, welcomeTitleRole), QVariantList({ QStringLiteral("Lounge") }));
    EXPECT_EQ(rowsOfKind(model, Welcome, welcomeTextRole),
        QVariantList({ QStringLiteral("Grab a seat and say hello.") }));
    const QModelIndex warning
        = systemRowWithText(model, QStringLiteral("The Lounge closes for maintenance at 03:00."));
    ASSERT_TRUE(warning.isValid());
    EXPECT_EQ(warning.data(systemIconRole).value<SystemMessageIconType>(), SystemMessageIconType::Warning);
    EXPECT_TRUE(systemRowWithText(model,
        QStringLiteral(
            "Your version of Brevont doesn't support this content. Please update the app to view it."))
                    .isValid())
        << "an event the program does not know";

    // alice had read up to "#286": the divider follows it, and twelve lines are new.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !rowsOfKind(model, NewDivider, itemTypeRole).isEmpty(); }, kWaitMs));
    int divider = -1;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, 0).data(itemTypeRole).toInt() == NewDivider)
            divider = row;
    }
    int above = divider - 1;
    while (above > 0 && model.index(above, 0).data(itemTypeRole).toInt() != Text)
        --above;
    EXPECT_EQ(
        model.index(above, 0).data(messageTextRole).toString(), QStringLiteral("That song was great #286"));
    EXPECT_EQ(lounge_->chatlog()->unreadCount(), 12);
    EXPECT_LE(lounge_->chatlog()->unreadMentions().size(), 2);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return lounge_->chatlog()->unreadMentions().size() == 2
                || lounge_->chatlog()->unreadMentions().size() == 1;
        },
        kWaitMs))
        << "the marker names two mentions; the one in view may be read already";
}

// Every row loaded from history shows the time its message was said, whatever its kind: the
// Lounge's stored lines are days old, so a row stamped as loaded would show today.
TEST_F(ChatlogViewEndToEnd, EveryHistoryRowCarriesItsOwnMessagesTime)
{
    using namespace ui::chatlog;
    ChatlogView* view = openLoungeLog();
    ASSERT_TRUE(view);
    QHash<qint64, qint64> said;
    for (const sim::WorldRoom& room : sim().world().rooms()) {
        if (room.groupId == world::loungeGroup) {
            for (const sim::WorldLine& line : room.history)
                said.insert(line.id, line.timestampMs);
        }
    }
    ASSERT_FALSE(said.isEmpty());
    const QAbstractItemModel& model = *view->model();
    QSet<int> kinds;
    int checked = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        const auto entry = lounge_->chatlog()->findMessage(index.data(localIdRole).toInt());
        if (!entry || !entry->serverMessageId || !said.contains(*entry->serverMessageId))
            continue;
        const QDateTime shown = index.data(timeRole).toDateTime();
        EXPECT_EQ(shown.toMSecsSinceEpoch(), said.value(*entry->serverMessageId))
            << "row " << row << " of kind " << index.data(itemTypeRole).toInt() << " shows "
            << shown.toString(Qt::ISODate).toStdString();
        kinds.insert(index.data(itemTypeRole).toInt());
        ++checked;
    }
    EXPECT_GT(checked, 40);
    for (const ChatlogItemType kind : { Text, Gift, Welcome, System, Sticker, Image })
        EXPECT_TRUE(kinds.contains(kind)) << "no history row of kind " << kind << " was checked";
    // The day separator above them names the stored day, not today.
    const QVariantList days = rowsOfKind(model, Timestamp, timestampTimeRole);
    ASSERT_FALSE(days.isEmpty());
    EXPECT_NE(days.first().toDateTime().date(), duzi::base::currentDate());
}

TEST_F(ChatlogViewEndToEnd, CameraViewsAndANewPublisherShowTheirFeedTexts)
{
    using namespace ui::chatlog;
    ChatlogView* view = openLoungeLog();
    ASSERT_TRUE(view);
    const QAbstractItemModel& model = *view->model();
    cameraOn_ = true;
    struct FeedCase
    {
        const char* name;
        int tier;
        QString argument;
        QString text;
        QString button;
        SystemMessageButtonActionType action;
        QVariant buttonUser;
    };
    const std::vector<FeedCase> cases {
        { "free tier", 0, QStringLiteral("2001 viewed 1102"), QStringLiteral("Someone viewed your webcam"),
            QStringLiteral("Upgrade to see who!"), SystemMessageButtonActionType::Upgrade, QVariant() },
        { "anonymous", 2, QStringLiteral("2001 viewed 0"), QStringLiteral("Anonymous viewed your webcam"),
            QString(), SystemMessageButtonActionType::None, QVariant() },
        { "a member", 2, QStringLiteral("2001 viewed 1102"), QStringLiteral("loungebot viewed your webcam"),
            QString(), SystemMessageButtonActionType::None, QVariant() },
        { "now live", 2, QStringLiteral("2001 live 1102"), QStringLiteral("loungebot is now live!"),
            QStringLiteral("View Webcam"), SystemMessageButtonActionType::ViewWebcam,
            QVariant(world::loungebot) },
    };
    for (const FeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        serviceTier_ = c.tier;
        ASSERT_EQ(sim().control(QStringLiteral("feed"), c.argument), QStringLiteral("feed sent"));
        QModelIndex row;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                row = systemRowWithText(model, c.text);
                return row.isValid();
            },
            kWaitMs));
        EXPECT_EQ(row.data(systemButtonTextRole).toString(), c.button);
        EXPECT_EQ(row.data(systemButtonActionRole).value<SystemMessageButtonActionType>(), c.action);
        EXPECT_EQ(row.data(systemButtonUserIdRole), c.buttonUser);
        EXPECT_EQ(row.row(), model.rowCount() - 1) << "appended at the bottom";
    }
}

// A thousand guests join at once: every "joined" notice the log keeps reaches the view, in order,
// in a few insertions (one layout each) instead of one per guest, and no turn of the loop grows long.
TEST_F(ChatlogViewEndToEnd, AThousandJoinsReachTheViewInAFewBatches)
{
    constexpr int kGuests = 1000;
    constexpr int kCrowdUidBase = 5000000; // the service's made-up guests
    ChatlogView* view = openLoungeLog();
    ASSERT_TRUE(view);
    auto* model = qobject_cast<ui::chatlog::ChatlogModel*>(view->model());
    ASSERT_TRUE(model);
    QCoreApplication::processEvents();
    QSignalSpy insertions(model, &QAbstractItemModel::rowsInserted);
    // Messages, not the spacers between groups.
    int messagesInserted = 0;
    QObject::connect(
        model, &QAbstractItemModel::rowsInserted, model, [&](const QModelIndex&, int first, int last) {
            for (int row = first; row <= last; ++row)
                messagesInserted += model->index(row, 0).data(ui::chatlog::localIdRole).isValid() ? 1 : 0;
        });

    qint64 longestTurnMs = 0;
    QElapsedTimer sinceLastTurn;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        if (sinceLastTurn.isValid())
            longestTurnMs = std::max(longestTurnMs, sinceLastTurn.elapsed());
        sinceLastTurn.start();
    });
    turns.start();

    const auto lastGuestShown = [&] {
        const auto entries = lounge_->chatlog()->messages();
        if (entries.isEmpty())
            return false;
        const auto feed = entries.back().dynamicCast<core::chatlog::messages::RoomFeed>();
        return feed && feed->memberId == std::optional<int>(kCrowdUidBase + kGuests)
            && model->indexOfMessage(entries.back()->clientMessageId).isValid();
    };
    QElapsedTimer taken;
    taken.start();
    const QString crowd = sim().control(
        QStringLiteral("crowd"), QStringLiteral("%1 +%2").arg(world::loungeTable).arg(kGuests));
    ASSERT_TRUE(crowd.endsWith(QStringLiteral("has %1 made-up guests").arg(kGuests))) << crowd.toStdString();
    ASSERT_TRUE(QTest::qWaitFor(lastGuestShown, 60000));
    const qint64 takenMs = taken.elapsed();
    turns.stop();
    std::cout << "[ figures  ] " << kGuests << " joins shown in " << takenMs << " ms, " << insertions.count()
              << " insertions of " << messagesInserted
              << " messages into the view's model, longest turn of the event loop " << longestTurnMs
              << " ms\n";

    // Every entry the log keeps has its row, in the log's order, the guests' notices among them.
    int previousRow = -1;
    int guestNotices = 0;
    int expectedGuest = 0;
    for (const auto& entry : lounge_->chatlog()->messages()) {
        const QModelIndex index = model->indexOfMessage(entry->clientMessageId);
        ASSERT_TRUE(index.isValid());
        EXPECT_GT(index.row(), previousRow);
        previousRow = index.row();
        const auto feed = entry.dynamicCast<core::chatlog::messages::RoomFeed>();
        if (feed && feed->memberId && *feed->memberId > kCrowdUidBase) {
            if (expectedGuest == 0)
                expectedGuest = *feed->memberId;
            EXPECT_EQ(*feed->memberId, expectedGuest);
            ++expectedGuest;
            ++guestNotices;
        }
    }
    EXPECT_EQ(expectedGuest, kCrowdUidBase + kGuests + 1);
    EXPECT_GT(guestNotices, kGuests / 4); // the log keeps its newest few hundred entries
    // One per guest before. The batches follow the loop's turns while the joins come in: about 70
    // in a plain build, up to 900 under the sanitizers on a busy machine, where most turns bring one
    // join; what came in together went in together.
    EXPECT_LT(insertions.count(), messagesInserted);
    EXPECT_GE(messagesInserted, guestNotices);
    EXPECT_LT(longestTurnMs, 1000);
}

// alice's own line whose edit and then delete the service refuses: the row says which one failed.
TEST_F(ChatlogViewEndToEnd, ARefusedEditAndDeleteShowTheirFailureOnTheRow)
{
    using namespace ui::chatlog;
    ChatlogView* view = openLoungeLog();
    ASSERT_TRUE(view);
    const QAbstractItemModel& model = *view->model();
    lounge_->sendMessage(QStringLiteral("a line to change"));
    QModelIndex own;
    const auto ownRowConfirmed = [&] {
        for (int row = model.rowCount() - 1; row >= 0; --row) {
            const QModelIndex index = model.index(row, 0);
            if (index.data(messageTextRole).toString() == QStringLiteral("a line to change")) {
                own = index;
                const auto entry = lounge_->chatlog()->findMessage(index.data(localIdRole).toInt());
                return entry && entry->serverMessageId.has_value();
            }
        }
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(ownRowConfirmed, kWaitMs));
    const int localId = own.data(localIdRole).toInt();

    struct Refusal
    {
        QString word;
        std::function<void()> ask;
        QString text;
    };
    const std::vector<Refusal> refusals {
        { QStringLiteral("edit-fail"), [&] { lounge_->editMessage(localId, QStringLiteral("changed")); },
            QStringLiteral("Edit failed") },
        { QStringLiteral("delete-fail"), [&] { lounge_->deleteMessage(localId); },
            QStringLiteral("Delete failed") },
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.word.toStdString());
        ASSERT_FALSE(
            sim().control(r.word, QString::number(world::loungeGroup)).startsWith(QLatin1String("error:")));
        r.ask();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return ownRowConfirmed() && own.data(actionFailedRole).toBool()
                    && own.data(actionFailedTextRole).toString() == r.text;
            },
            kWaitMs));
    }
    EXPECT_EQ(own.data(messageTextRole).toString(), QStringLiteral("a line to change")) << "nothing changed";
}

// While history pages are slow, the busy row stays at the top until the older page arrives.
TEST_F(ChatlogViewEndToEnd, ASlowHistoryPageKeepsTheLoadingRowAtTheTop)
{
    using namespace ui::chatlog;
    ChatlogView* view = openLoungeLog();
    ASSERT_TRUE(view);
    const QAbstractItemModel& model = *view->model();
    ASSERT_EQ(sim().control(QStringLiteral("history-delay"), QStringLiteral("1500")),
        QStringLiteral("history pages wait 1500 ms"));
    const int before = model.rowCount();
    for (int i = 0; i < 200 && model.index(0, 0).data(itemTypeRole).toInt() != Loading; ++i) {
        wheelUp(view, 5);
        QTest::qWait(5);
    }
    ASSERT_EQ(model.index(0, 0).data(itemTypeRole).toInt(), Loading);
    // Watched at every turn until the page is there.
    bool leftEarly = false;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const bool arrived = model.rowCount() > before + 2;
            if (!arrived && model.index(0, 0).data(itemTypeRole).toInt() != Loading)
                leftEarly = true;
            return arrived;
        },
        kWaitMs));
    EXPECT_FALSE(leftEarly) << "the busy row went while the page was still on its way";
    EXPECT_NE(model.index(0, 0).data(itemTypeRole).toInt(), Loading);
    sim().control(QStringLiteral("history-delay"), QStringLiteral("0"));
    // Rows that arrive at the top may ask for the next page: let it answer before the room goes.
    QTest::qWait(300);
}

// bob's invitations, as the service words them, reach alice: the Lounge shown as adult through the
// invitations repository, and a private room with its owner and a join token.
TEST_F(ChatlogViewEndToEnd, InvitationsFromBobReachAlice)
{
    auto invites = std::make_shared<brevont::data::RoomInvitesRepositoryImpl>(gateway_);
    invites->setRoomBrowser(std::make_shared<core::rooms::RoomBrowser>(gateway_));
    QSignalSpy received(invites.get(), &brevont::domain::RoomInvitesRepository::roomInvitationReceived);
    ASSERT_EQ(sim().control(QStringLiteral("invite"), QStringLiteral("public 5001 adult")),
        QStringLiteral("invited 1 user(s)"));
    ASSERT_TRUE(received.wait(kWaitMs));
    auto invitation = received.at(0).at(0).value<brevont::domain::RoomInvitation>();
    EXPECT_EQ(invitation.inviterName, QStringLiteral("bob"));
    EXPECT_EQ(invitation.room.name, QStringLiteral("Lounge"));
    EXPECT_EQ(invitation.room.id.groupId(), world::loungeGroup);
    EXPECT_EQ(invitation.room.rating, int(brevont::domain::ContentRating::Adult));

    // The private one as the gateway reads it; naming it by its token is the room directory's part.
    QSignalSpy asked(gateway_.get(), &brevont::domain::ServerGateway::roomInvitationReceived);
    ASSERT_EQ(sim().control(QStringLiteral("invite"), QStringLiteral("private 1 carol")),
        QStringLiteral("invited 1 user(s)"));
    ASSERT_TRUE(asked.wait(kWaitMs));
    invitation = asked.at(0).at(0).value<brevont::domain::RoomInvitation>();
    EXPECT_EQ(invitation.inviterName, QStringLiteral("bob"));
    EXPECT_EQ(invitation.room.ownerNick, QStringLiteral("carol"));
    EXPECT_EQ(invitation.room.name, QStringLiteral("carol's room"));
    EXPECT_TRUE(invitation.room.id.isPrivate());
    ASSERT_TRUE(invitation.room.joinToken.has_value());
    EXPECT_FALSE(invitation.room.joinToken->isEmpty());
}

// loungebot plays a video for the room and stops it: the log tells both, by name and title.
TEST_F(ChatlogViewEndToEnd, AVideoStartedAndStoppedInTheRoomShowsTwoNotices)
{
    using namespace ui::chatlog;
    struct LogBus
    {
        LogBus() { core::events::Bus::init(); }
        ~LogBus() { core::events::Bus::teardown(); }
    } bus;
    QStringList video;
    testsupport::FakeYoutubePlayer player(&video);
    player.page = testsupport::FakeYoutubePlayer::Loaded;
    ChatlogView* view = openLoungeLog();
    ASSERT_TRUE(view);
    const QAbstractItemModel& model = *view->model();
    lounge_->youTubeManager()->setPlayerController(&player);

    ASSERT_EQ(sim().control(QStringLiteral("yt"), QStringLiteral("2001 start 1102 A song")),
        QStringLiteral("video started"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const QString& call : video) {
                if (call.contains(QLatin1String("simvideo001")))
                    return true;
            }
            return false;
        },
        kWaitMs))
        << video.join(QLatin1Char('\n')).toStdString();
    player.enterReady();
    core::events::Bus::send(new core::events::YouTubeVideoChangedState(
        nullptr, QStringLiteral("simvideo001"), QStringLiteral("play"), 0.0, lounge_->info()->id()));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return systemRowWithText(
                model, QStringLiteral("loungebot has started YouTube: Now Playing \"A song\""))
                .isValid();
        },
        kWaitMs));

    ASSERT_EQ(sim().control(QStringLiteral("yt"), QStringLiteral("2001 stop 1102 A song")),
        QStringLiteral("video stopped"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return systemRowWithText(model, QStringLiteral("loungebot stopped playing \"A song\"")).isValid();
        },
        kWaitMs));
}

} // namespace

// Lines of others as the room's listeners see them.
class OthersLinesEndToEnd : public ChatlogViewEndToEnd
{
protected:
    // The Lounge's log in an active window, at its newest line.
    ChatlogView* openActiveLoungeLog()
    {
        ChatlogView* view = openLoungeLog();
        if (!view)
            return nullptr;
        QWidget* top = view->window();
        top->activateWindow();
        if (!QTest::qWaitFor([&] { return top->isActiveWindow(); }, kWaitMs))
            return nullptr;
        return view;
    }

    bool botSays(const QString& text)
    {
        return sim()
            .control(QStringLiteral("say"),
                QStringLiteral("%1 %2 %3").arg(world::loungeGroup).arg(world::loungebot).arg(text))
            .startsWith(QLatin1String("said"));
    }

    // The newest text row whose text starts with `start`, once it has its widget on screen.
    static QModelIndex shownTextRow(ChatlogView* view, const QString& start)
    {
        QModelIndex found;
        const bool shown = QTest::qWaitFor(
            [&] {
                const QAbstractItemModel& model = *view->model();
                for (int row = model.rowCount() - 1; row >= 0; --row) {
                    const QModelIndex index = model.index(row, 0);
                    if (index.data(ui::chatlog::itemTypeRole).toInt() == ui::chatlog::Text
                        && index.data(ui::chatlog::messageTextRole).toString().startsWith(start)
                        && view->rowWidget(index)) {
                        found = index;
                        return true;
                    }
                }
                return false;
            },
            kWaitMs);
        return shown ? found : QModelIndex();
    }

    // What the row's text label shows, each picture as U+FFFC.
    static QString shownText(ChatlogView* view, const QModelIndex& index)
    {
        QWidget* row = view->rowWidget(index);
        auto* label = row ? row->findChild<ui::chatlog::ChatlogMessageLabel*>() : nullptr;
        return label ? label->document()->toPlainText() : QString();
    }
};

// loungebot's line of 1,500 line breaks: the listener's column keeps the lines above it in view, the
// row holding its two words with a couple of empty lines between them.
TEST_F(OthersLinesEndToEnd, ALineOfManyLineBreaksKeepsAFewEmptyLines)
{
    ChatlogView* view = openActiveLoungeLog();
    ASSERT_TRUE(view);
    ASSERT_TRUE(botSays(QStringLiteral("top") + QString(1500, QLatin1Char('\n')) + QStringLiteral("bottom")));
    const QModelIndex flood = shownTextRow(view, QStringLiteral("top"));
    ASSERT_TRUE(flood.isValid());
    const QString shown = shownText(view, flood);
    EXPECT_TRUE(shown.startsWith(QLatin1String("top")) && shown.contains(QLatin1String("bottom")))
        << shown.size();
    EXPECT_LE(shown.count(QLatin1Char('\n')), 3) << "line breaks shown";
    QWidget* row = view->rowWidget(flood);
    ASSERT_TRUE(row);
    EXPECT_LT(row->height(), view->height() / 2);
    int othersOnScreen = 0;
    for (const QModelIndex& index : view->visibleIndexes())
        othersOnScreen += index.row() < flood.row()
            && index.data(ui::chatlog::itemTypeRole).toInt() == ui::chatlog::Text;
    EXPECT_GE(othersOnScreen, 2) << "the lines said before stay in view";
}

// A typed emoticon is the emoji it stands for when it stands alone, as on the mention card; one that
// touches a word stays text.
TEST_F(OthersLinesEndToEnd, ALoneEmoticonShowsAsItsEmoji)
{
    ASSERT_NE(emoji_.emojiByAsciiAlias(QStringLiteral(":D")), nullptr) << "catalogue not loaded";
    ASSERT_EQ(core::Core::instance()->emojiFileManager(), &emoji_);
    ChatlogView* view = openActiveLoungeLog();
    ASSERT_TRUE(view);
    const QString picture(QChar::ObjectReplacementCharacter);
    const struct
    {
        QString said;
        QString shown;
    } rows[] = {
        { QStringLiteral("emoticon1 :D"), QStringLiteral("emoticon1 ") + picture },
        { QStringLiteral("emoticon2 :D and x:D"), QStringLiteral("emoticon2 %1 and x%1").arg(picture) },
        { QStringLiteral("emoticon3 see:D :D"), QStringLiteral("emoticon3 see:D :D") },
        { QStringLiteral("emoticon4 a:D"), QStringLiteral("emoticon4 a:D") },
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(botSays(row.said));
        const QModelIndex index = shownTextRow(view, row.said.section(QLatin1Char(' '), 0, 0));
        ASSERT_TRUE(index.isValid()) << row.said.toStdString();
        EXPECT_EQ(shownText(view, index).remove(QRegularExpression(QStringLiteral("[\\x{2066}-\\x{2069}]"))),
            row.shown)
            << row.said.toStdString();
    }
}

// Links beside emoticons as the listener's row shows them: an address whole, even with an emoticon
// inside; an emoticon after an address drawn after it; emoticons touching each other stay text.
// A direction override in the line goes, so nobody's words read backwards; right-to-left letters stay.
TEST_F(OthersLinesEndToEnd, LinksKeepTheirWholeAddressBesideEmoticonsAndOverridesGo)
{
    ASSERT_NE(emoji_.emojiByAsciiAlias(QStringLiteral(":D")), nullptr) << "catalogue not loaded";
    ChatlogView* view = openActiveLoungeLog();
    ASSERT_TRUE(view);
    const QString picture(QChar::ObjectReplacementCharacter);
    const QString hebrew = QString::fromUtf16(u"\u05e9\u05dc\u05d5\u05dd");
    const struct
    {
        QString said;
        QString shown;
        QStringList anchors; // "text>href"
    } rows[] = {
        { QStringLiteral("link1 https://x.example/:)/"), QStringLiteral("link1 https://x.example/:)/"),
            { QStringLiteral("https://x.example/:)/>https://x.example/:)/") } },
        { QStringLiteral("link2 www.example.com:D"), QStringLiteral("link2 www.example.com") + picture,
            { QStringLiteral("www.example.com>http://www.example.com") } },
        { QStringLiteral("link3 see x.example.com/a:D now :D"),
            QStringLiteral("link3 see x.example.com/a%1 now %1").arg(picture),
            { QStringLiteral("x.example.com/a>http://x.example.com/a") } },
        { QStringLiteral("link4 :D:D"), QStringLiteral("link4 :D:D"), {} },
        { QString::fromUtf16(u"link5 ctl:[\u202e]end %s.txt \u202d") + hebrew,
            QStringLiteral("link5 ctl:[]end %s.txt ") + hebrew, {} },
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(botSays(row.said));
        const QModelIndex index = shownTextRow(view, row.said.section(QLatin1Char(' '), 0, 0));
        ASSERT_TRUE(index.isValid()) << row.said.toStdString();
        EXPECT_EQ(shownText(view, index).remove(QRegularExpression(QStringLiteral("[\\x{2066}-\\x{2069}]"))),
            row.shown)
            << row.said.toStdString();
        QWidget* rowWidget = view->rowWidget(index);
        auto* label = rowWidget ? rowWidget->findChild<ui::chatlog::ChatlogMessageLabel*>() : nullptr;
        ASSERT_TRUE(label) << row.said.toStdString();
        QStringList anchors;
        for (QTextBlock block = label->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (format.isAnchor())
                    anchors << it.fragment().text() + QLatin1Char('>') + format.anchorHref();
            }
        }
        EXPECT_EQ(
            anchors.join(QLatin1Char('|')).toStdString(), row.anchors.join(QLatin1Char('|')).toStdString())
            << row.said.toStdString();
    }
}

// While a row's menu is open, or words of a row are selected, lines loungebot says meanwhile do not
// move the row away from under the pointer; once the menu closes or the words are let go the chat
// follows its newest line again.
TEST_F(OthersLinesEndToEnd, TheLogStandsStillUnderAnOpenMenuAndSelectedWords)
{
    ChatlogView* view = openActiveLoungeLog();
    ASSERT_TRUE(view);
    ASSERT_TRUE(botSays(QStringLiteral("hold1 point at me")));
    const QModelIndex held = shownTextRow(view, QStringLiteral("hold1"));
    ASSERT_TRUE(held.isValid());
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isScrolledToBottom(); }, kWaitMs));
    const auto rowTop = [&] {
        QWidget* row = view->rowWidget(held);
        return row ? row->mapTo(view, QPoint()).y() : -1;
    };
    const int before = rowTop();

    // The menu, opened with the right button on the row's words, runs until it is closed.
    QWidget* row = view->rowWidget(held);
    auto* label = row->findChild<ui::chatlog::ChatlogMessageLabel*>();
    ASSERT_TRUE(label);
    const QPoint at = label->mapTo(row, label->rect().center());
    bool sawMenu = false;
    int during = -1;
    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, kWaitMs))
            return;
        sawMenu = true;
        for (int i = 2; i <= 4; ++i)
            botSays(QStringLiteral("hold%1 while the menu is open").arg(i));
        shownTextRow(view, QStringLiteral("hold4"));
        during = rowTop();
        QApplication::activePopupWidget()->close();
    });
    QContextMenuEvent press(QContextMenuEvent::Mouse, at, row->mapToGlobal(at));
    QApplication::sendEvent(row, &press);
    ASSERT_TRUE(sawMenu) << "no menu for the row";
    EXPECT_EQ(during, before) << "the row moved under the open menu";
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->isScrolledToBottom(); }, kWaitMs));
    EXPECT_TRUE(view->visibleIndexes().contains(shownTextRow(view, QStringLiteral("hold4"))));

    // Words selected in the newest row hold it where it is while more lines come in.
    const QModelIndex newest = shownTextRow(view, QStringLiteral("hold4"));
    auto* words = view->rowWidget(newest)->findChild<ui::chatlog::ChatlogMessageLabel*>();
    ASSERT_TRUE(words);
    const int wordsTop = view->rowWidget(newest)->mapTo(view, QPoint()).y();
    QTest::mouseDClick(words->viewport(), Qt::LeftButton, {}, QPoint(8, words->viewport()->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !words->textCursor().selectedText().isEmpty(); }, kWaitMs));
    ASSERT_TRUE(botSays(QStringLiteral("hold5 with words selected")));
    // In the list, though not in view: the view stands still.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QAbstractItemModel& model = *view->model();
            const QModelIndex last = model.index(model.rowCount() - 1, 0);
            return last.data(ui::chatlog::messageTextRole).toString().startsWith(QLatin1String("hold5"));
        },
        kWaitMs));
    QTest::qWait(0);
    EXPECT_EQ(view->rowWidget(newest)->mapTo(view, QPoint()).y(), wordsTop) << "the selected words moved";
    EXPECT_FALSE(view->isScrolledToBottom());
    QTest::mouseClick(words->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->isScrolledToBottom(); }, kWaitMs));
    EXPECT_TRUE(shownTextRow(view, QStringLiteral("hold5")).isValid()) << "the newest line in view again";
}

// The "12 new messages" pill over the Lounge goes once alice, at the newest line, sees new lines come
// in.
TEST_F(OthersLinesEndToEnd, TheNewMessagesPillGoesWhileTheChatFollowsNewLines)
{
    ChatlogView* view = openActiveLoungeLog();
    ASSERT_TRUE(view);
    auto* pill = view->findChild<ui::chatlog::ChatlogScrollToNewMessagesButton*>();
    ASSERT_TRUE(pill);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pill->isVisible(); }, kWaitMs));
    EXPECT_EQ(pill->text(), QStringLiteral("12 new messages"));
    ASSERT_TRUE(view->isScrolledToBottom());
    ASSERT_TRUE(botSays(QStringLiteral("follow1 anyone here?")));
    ASSERT_TRUE(shownTextRow(view, QStringLiteral("follow1")).isValid());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pill->isHidden(); }, kWaitMs));
}

// loungebot mentions alice while another window is the active one (a card that took the
// activation): the line is in view but not looked at, and "@1" comes. alice scrolls with the wheel
// up past the line and back without clicking the window: the line has been in view under her
// wheel, so the pill goes.
TEST_F(OthersLinesEndToEnd, TheMentionPillGoesOnceTheMentioningLineWasScrolledThroughInView)
{
    ChatlogView* view = openActiveLoungeLog();
    ASSERT_TRUE(view);
    auto* pill = view->findChild<ui::chatlog::NavigateToNextMentionButton*>();
    ASSERT_TRUE(pill);
    // The history's own mentions (they come with the read marker) go with the pill's cross.
    if (!lounge_->chatlog()->unreadMentions().isEmpty()) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return pill->isVisible(); }, kWaitMs));
        auto* cross = pill->findChild<ui::widgets::PixmapWidget*>();
        ASSERT_TRUE(cross);
        QTest::mouseClick(cross, Qt::LeftButton, {}, cross->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return pill->isHidden(); }, kWaitMs));
    }
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->window()->isActiveWindow(); }, kWaitMs));
    ASSERT_TRUE(view->isScrolledToBottom());
    ASSERT_TRUE(sim()
                    .control(QStringLiteral("mention"),
                        QStringLiteral("%1 loungebot mention1 @alice look").arg(world::loungeTable))
                    .startsWith(QLatin1String("mention sent to 1")));
    const QModelIndex line = shownTextRow(view, QStringLiteral("mention1"));
    ASSERT_TRUE(line.isValid());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pill->isVisible(); }, kWaitMs)) << "in view, not looked at";
    EXPECT_EQ(pill->text(), QStringLiteral("@1"));

    for (int step = 0; step < 40 && view->rowWidget(line); ++step)
        wheelUp(view, 1);
    ASSERT_FALSE(view->rowWidget(line)) << "scrolled up past the line";
    for (int step = 0; step < 80 && !view->isScrolledToBottom(); ++step)
        wheelUp(view, -1);
    ASSERT_TRUE(view->isScrolledToBottom());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pill->isHidden(); }, kWaitMs));
    EXPECT_TRUE(lounge_->chatlog()->unreadMentions().isEmpty());
}

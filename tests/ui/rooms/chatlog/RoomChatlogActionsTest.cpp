// The room chat log's row actions on a real room session with history: each goes to the gift store,
// the browser or the session with the chat log's origin code, the upgrade offer and links without a
// host as well, and a failed message action shows its box and is tried again on request.

#include "tests/core/chatlog/ChatlogTestSupport.h"
#include "tests/ui/rooms/RoomSessionFixture.h"
#include "ui/chatlog/BaseChatlogWidgetController.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/gifts/GiftStorePages.h"
#include "ui/rooms/RoomHost.h"
#include "ui/rooms/RoomInteractor.h"
#include "ui/rooms/chatlog/ChatlogWidgetController.h"
#include "ui/url/UrlOpener.h"
#include "ui/zez/ConfirmationMessageBox.h"
#include "ui/zez/LayeredWidget.h"

#include "core/Core.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/messages/Message.h"
#include "core/rooms/Session.h"
#include "core/router/Router.h"
#include "core/video/RoomVideoRepositoryImpl.h"
#include "core/video/VideoViewerManager.h"

#include "support/FakeAchievementsManager.h"
#include "support/FakePageViews.h"
#include "support/FakeStickerManager.h"
#include "support/QtPrinters.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"
#include "support/UrlOpenRecorder.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QTest>
#include <QUrlQuery>

#include <functional>

namespace {

using brevont::domain::RoomId;
using core::rooms::Session;
using ui::chatlog::BaseChatlogWidgetController;
using ui::rooms::ChatlogWidgetController;

// The own uid goes to the session services and again into the member list below. The two must
// agree for the session to find its own member there.
constexpr int kRoomActionsOwnUid = 10;
// The group id given on joining. The room is created as table id 6, but a gift sent from the chat
// log names "room 66", so the session's id must carry the group by then.
constexpr int kRoomActionsGroup = 66;

// Each store address names its builder and the arguments it was given.
ui::gifts::GiftStorePages roomActionsStorePages(QStringList* built)
{
    // Each builder below keeps a copy of this lambda, and with it the bare pointer to the list.
    // The list must therefore outlive the installed pages; the fixture's destructor takes them out
    // first.
    const auto page = [built](const QString& line) {
        *built << line;
        // The address is the same for the three builders, so tests tell them apart by the recorded
        // line and not by the page.
        return QUrl(QStringLiteral("https://store.brevont.test/page"));
    };
    ui::gifts::GiftStorePages pages;
    // Records the first user of the list, 0 if it is empty. The trailing string argument is
    // dropped, so a change in it would go unnoticed here.
    pages.roomMembersGiftUrl
        = [page](const QList<int>& users, const RoomId& room, int gift, int source, const QString&) {
              return page(QStringLiteral("members-gift users %1 room %2 gift %3 ref %4")
                              .arg(users.value(0))
                              .arg(room.groupId())
                              .arg(gift)
                              .arg(source));
          };
    // The receiver is one number, and `toRoom` says whether it is a room or a user. The message is
    // filled in last, so a "%1" inside it is not taken for a placeholder; an empty one leaves "msg
    // " with its trailing space.
    pages.receivedGiftInfoUrl
        = [page](int sender, int gift, int source, bool toRoom, int receiver, const QString& message) {
              return page(QStringLiteral("received from %1 gift %2 ref %3 to %4 %5 msg %6")
                              .arg(sender)
                              .arg(gift)
                              .arg(source)
                              .arg(toRoom ? QStringLiteral("room") : QStringLiteral("user"))
                              .arg(receiver)
                              .arg(message));
          };
    pages.stickerPackUrl = [page](const QString& pack, int source) {
        return page(QStringLiteral("pack %1 ref %2").arg(pack).arg(source));
    };
    return pages;
}

// Records who is asked to be watched, in which mode and from where.
class RoomActionsVideos : public core::video::RoomVideoRepositoryImpl
{
public:
    // The base gets just the viewer manager and null for its other collaborators. That is enough
    // here because the call under test is overridden and does not reach the base.
    explicit RoomActionsVideos(core::video::VideoViewerManager* viewers)
        : RoomVideoRepositoryImpl(viewers, nullptr, nullptr, nullptr, nullptr)
    {
    }
    void startViewWebcam(const core::rooms::Id&, int userId, int mode, int source) override
    {
        views << QStringLiteral("view %1 mode %2 ref %3").arg(userId).arg(mode).arg(source);
    }
    QStringList views;
};

// Plays the server's part by hand to bring a session into a room, then puts the chat log
// controller and its interactor on top. Tests emit the signals of `base()` as a click on a row
// would, and read the outcome from the records: `built`, `checked`, `events`, `videos->views`,
// `browser.opened` and `gateway->calls`.
class RoomChatlogActionsTest : public ::testing::Test
{
protected:
    RoomChatlogActionsTest()
        : core_(actionsCoreServices())
    {
        ui::gifts::setGiftStorePages(roomActionsStorePages(&built));
        // The note "(elsewhere)" is added when the link comes with a parent other than the chat
        // log's widget, so a plain address in a row also proves the parent. The lambda reads
        // `controller`, which has to exist by the time a link is clicked.
        ui::url::setLinkChecker([this](const QUrl& url, QWidget* parent) {
            checked << url.toString()
                    + (parent == controller->widget() ? QString() : QStringLiteral(" (elsewhere)"));
        });
        core::rooms::SessionServices services = roomstest::sessionServices(media, kRoomActionsOwnUid);
        // Hands out the fixture's own fake whenever the session asks for a history gateway.
        services.makeChatHistoryGateway = [this] { return history; };
        session = QSharedPointer<Session>::create(
            QSharedPointer<core::rooms::Info>::create(RoomId::fromTableId(6)), gateway,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
        // The order is that of a real join: the request, the answer with the room data, then the
        // member list. The answer still goes by table id 6, while the member list is addressed by
        // group id 66.
        session->join();
        brevont::domain::RoomJoinData data
            = roomstest::loungeJoinData(RoomId::fromTableId(6), kRoomActionsGroup, 2);
        data.chatHistoryToken = QStringLiteral("h1");
        session->onJoined(data);
        brevont::domain::MemberData own;
        own.uid = kRoomActionsOwnUid;
        own.nickname = QStringLiteral("me");
        session->onMemberListReceived({ RoomId::fromGroupId(kRoomActionsGroup), { own }, true });
        controller = std::make_unique<ChatlogWidgetController>(session);
        // The controller receives the interactor as a bare pointer, so the fixture's shared
        // pointer is what keeps it alive during a test.
        interactor = std::make_shared<ui::rooms::RoomInteractor>(
            session, nullptr, store, nullptr, controller.get(), nullptr, nullptr);
        controller->setRoomInteractor(interactor.get());
        controller->widget()->resize(400, 500);
        controller->widget()->show();
        // Drops whatever joining and showing the widget recorded, so a test starts with no events.
        events.clear();
    }
    ~RoomChatlogActionsTest() override
    {
        // The checker and the store pages are set through free functions and stay after this
        // object. Both point into the fixture, so they are replaced while its members still exist;
        // otherwise a later test could call into a destroyed one.
        ui::url::setLinkChecker({});
        ui::gifts::setGiftStorePages({});
    }

    core::Core::Services actionsCoreServices()
    {
        router.setRuntimeOverride({ { QStringLiteral("bootstrap"),
            QJsonObject { { QStringLiteral("upgrade_subscription_url"),
                QStringLiteral("https://svc.test/upgrade") } } } });
        core::Core::Services s;
        s.router = &router;
        s.analytics = std::make_shared<testsupport::RecordingAnalytics>(&events);
        s.stickerManager = stickers;
        s.videoViewerManager = viewers;
        s.roomVideoRepository = videos;
        return s;
    }

    BaseChatlogWidgetController* base() const { return controller->base(); }

    // Finds the first confirmation box still waiting for an answer, or null. Finished boxes are
    // passed over, so one that was already accepted is not mistaken for a new one.
    static ui::zez::ConfirmationMessageBox* openBox()
    {
        for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets())
            if (auto* box = qobject_cast<ui::zez::ConfirmationMessageBox*>(w); box && !box->isFinished())
                return box;
        return nullptr;
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    // Writes into the server gateway's own list, so media and server calls end up in one sequence,
    // and an exact comparison of that list also rules out stray media calls.
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    std::shared_ptr<chatlogtest::FakeChatHistoryGateway> history
        = std::make_shared<chatlogtest::FakeChatHistoryGateway>();
    core::Router router { nullptr, nullptr, nullptr, nullptr };
    QStringList events;
    // Knows no pack: every sticker look-up comes back empty.
    std::shared_ptr<testsupport::FakeStickerManager> stickers
        = std::make_shared<testsupport::FakeStickerManager>();
    std::shared_ptr<core::video::VideoViewerManager> viewers
        = std::make_shared<core::video::VideoViewerManager>();
    std::shared_ptr<RoomActionsVideos> videos = std::make_shared<RoomActionsVideos>(viewers.get());
    // Its initialiser runs `actionsCoreServices()`, which uses `router`, `events`, `stickers`,
    // `viewers` and `videos`. Members are built in the order of declaration, so those five have to
    // stay above this line; being destroyed in reverse, they also outlive the core.
    testsupport::PublishedCore core_;
    testsupport::FakePageViews pageViews;
    testsupport::UrlOpenRecorder browser { { QStringLiteral("https") } };
    QStringList built;
    QStringList checked;
    std::shared_ptr<ui::gifts::GiftStoreController> store
        = std::make_shared<ui::gifts::GiftStoreController>();
    QSharedPointer<Session> session;
    std::unique_ptr<ChatlogWidgetController> controller;
    std::shared_ptr<ui::rooms::RoomInteractor> interactor;
};

// What each row action becomes: the store address built (with the chat log's origin code 3), the
// webcam asked for (origin code 1), the page opened in the browser, the link handed to the
// checker, the analytics event. With `withoutInteractors` both interactors are taken away first.
struct RoomChatlogActionRow
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold just
    // letters, digits or underscores.
    const char* name;
    bool withoutInteractors;
    // Takes the controller as an argument because the rows are made before a fixture exists.
    std::function<void(BaseChatlogWidgetController*)> act;
    QStringList built;
    QStringList views;
    QStringList browser;
    QStringList checked;
    QStringList events;
};

class RoomChatlogActions : public RoomChatlogActionsTest,
                           public ::testing::WithParamInterface<RoomChatlogActionRow>
{
};

// The five records are compared for every row, so an empty list in the table is a claim too:
// nothing reached that handler.
TEST_P(RoomChatlogActions, EachRowActionReachesItsHandler)
{
    const RoomChatlogActionRow& row = GetParam();
    if (row.withoutInteractors) {
        controller->setRoomInteractor(nullptr);
        controller->setMainInteractor(nullptr);
    }
    row.act(base());
    // The sticker pack opens on the next turn of the event loop.
    QTest::qWait(20);
    EXPECT_EQ(built, row.built);
    EXPECT_EQ(videos->views, row.views);
    QStringList opened;
    // Keeps the path and the "ref" parameter and leaves out the host: an address ending in
    // "/upgrade?ref=kvroomchatlog" becomes "/upgrade kvroomchatlog".
    for (const QUrl& url : std::as_const(browser.opened))
        opened << url.path() + QLatin1Char(' ') + QUrlQuery(url).queryItemValue(QStringLiteral("ref"));
    EXPECT_EQ(opened, row.browser);
    EXPECT_EQ(checked, row.checked);
    // `filter` matches by substring, so other events an action records do not disturb the
    // comparison.
    EXPECT_EQ(events.filter(QStringLiteral("upgradePageOpened")), row.events);
}

INSTANTIATE_TEST_SUITE_P(Rows, RoomChatlogActions,
    ::testing::Values(RoomChatlogActionRow { "SendGift", false,
                          [](BaseChatlogWidgetController* b) { emit b->sendGiftToUserClicked(7, 44); },
                          { "members-gift users 7 room 66 gift 44 ref 3" }, {}, {}, {}, {} },
        RoomChatlogActionRow { "ReplyGiftToAUser", false,
            [](BaseChatlogWidgetController* b) {
                // A user and no room: the store is given receiver 12 with `toRoom` false.
                emit b->replyGiftClicked(31, 5, 12, std::nullopt, QStringLiteral("thanks"));
            },
            { "received from 31 gift 5 ref 3 to user 12 msg thanks" }, {}, {}, {}, {} },
        RoomChatlogActionRow { "ReplyGiftToARoom", false,
            [](BaseChatlogWidgetController* b) {
                // A room and no user turns the same signal into "to room 77". The null message
                // shows as nothing after "msg ".
                emit b->replyGiftClicked(31, 5, std::nullopt, RoomId::fromTableId(77), QString());
            },
            { "received from 31 gift 5 ref 3 to room 77 msg " }, {}, {}, {}, {} },
        RoomChatlogActionRow { "GiftWithoutRoomInteractor", true,
            [](BaseChatlogWidgetController* b) { emit b->sendGiftToUserClicked(7, 44); }, {}, {}, {}, {},
            {} },
        RoomChatlogActionRow { "StickerWithoutId", false,
            [](BaseChatlogWidgetController* b) { emit b->stickerClicked(QString()); }, {}, {}, {}, {}, {} },
        RoomChatlogActionRow { "StickerOfAnUnknownPack", false,
            [](BaseChatlogWidgetController* b) { emit b->stickerClicked(QStringLiteral("wave.png")); }, {},
            {}, {}, {}, {} },
        RoomChatlogActionRow { "Webcam", false,
            [](BaseChatlogWidgetController* b) { emit b->viewWebcamButtonClicked(9); }, {},
            { "view 9 mode 0 ref 1" }, {}, {}, {} },
        RoomChatlogActionRow { "WebcamWithoutRoomInteractor", true,
            [](BaseChatlogWidgetController* b) { emit b->viewWebcamButtonClicked(9); }, {}, {}, {}, {}, {} },
        RoomChatlogActionRow { "UpgradeWithoutHost", true,
            [](BaseChatlogWidgetController* b) { emit b->upgradeButtonClicked(); }, {}, {},
            { "/upgrade kvroomchatlog" }, {}, { "upgradePageOpened(44)" } },
        RoomChatlogActionRow { "LinkWithoutHost", true,
            [](BaseChatlogWidgetController* b) {
                emit b->linkClicked(QUrl(QStringLiteral("https://example.test/a")));
            },
            {}, {}, {}, { "https://example.test/a" }, {} }),
    [](const ::testing::TestParamInfo<RoomChatlogActionRow>& info) { return std::string(info.param.name); });

// A message action the session reports as failed shows the "Oops" box with the session's text;
// the row's retry sends the same request again.
TEST_F(RoomChatlogActionsTest, AFailedActionShowsItsBoxAndRetrySendsItAgain)
{
    session->sendMessage(QStringLiteral("hi"));
    brevont::domain::ClientMessageId id = 0;
    // The log may hold entries of other types, so the id is taken from the last text entry. An id
    // still 0 afterwards means that the sent message is not in the log.
    for (const auto& entry : session->chatlog()->messages())
        if (entry->type == core::chatlog::messages::Message::Type::Text)
            id = entry->clientMessageId;
    ASSERT_NE(id, 0);
    // No box may be open yet, or the one found below could not be put down to the failure.
    ASSERT_EQ(openBox(), nullptr);
    session->onMessageUnconfirmed(id, QStringLiteral("Slow down."));
    ui::zez::ConfirmationMessageBox* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title(), QStringLiteral("Oops! Something went wrong"));
    EXPECT_EQ(box->text(), QStringLiteral("Slow down."));
    box->accept();

    // The first send left its own call in the list. Once that is cleared, the single
    // "groupMessage" below can only come from the retry.
    gateway->calls.clear();
    emit base()->messageRetryActionRequested(id);
    EXPECT_EQ(gateway->calls, QStringList { QStringLiteral("groupMessage") });
}

} // namespace

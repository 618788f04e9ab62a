// Pictures behind the application's own URL schemes: every kind of URL from its service, the
// refusals with their log lines, and requests whose context goes before the answer.

#include "core/network/SchemeHandlers.h"

#include "core/Core.h"
#include "core/download/DownloadManager.h"
#include "core/gifts/FlairManager.h"
#include "core/gifts/Listener.h"
#include "core/managers/ZulManager.h"
#include "core/network/Schemes.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "diduda/animation/Animation.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/session/MyUserInfoData.h"
#include "duzi/base/Reply.h"
#include "support/FakeAchievementsManager.h"
#include "support/LogCapture.h"
#include "support/ManifestSources.h"
#include "support/TestRoomsManager.h"
#include "tests/core/session/FakeServerGateway.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "support/AddressBookDownloads.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using core::network::schemes::handler::ResultReply;
namespace handler = core::network::schemes::handler;
namespace schemes = core::network::schemes;

// Sends URLs of the resources, achievements and gifts schemes to their handlers and checks the
// type and bytes of the answer, or the refusal and its log line. A handler gets just the URL and a
// context object, so the fixture first builds and fills the services, then publishes them for the
// handlers to find. await() turns a reply into a plain HandlerOutcome once the event loop has
// finished it. The context owns the buffer of an answer, and deleting it early ends the request
// without one.
constexpr int kHandlersTable = 5001;
// The uid in the own user's data; as a member of the joined room the own user has uid 10 instead.
constexpr int kHandlersOwnUid = 5;

// The side and the colour survive the encoding, so a test can tell from the decoded picture which
// file was served.
QByteArray handlerTestPng(int side, Qt::GlobalColor colour)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Each gift animation knows its gift; gift 813's is not valid.
class HandlerGiftAnimation : public diduda::animation::Animation
{
public:
    explicit HandlerGiftAnimation(int giftId)
        : giftId(giftId)
    {
    }
    bool isValid() const override { return giftId != 813; }
    int frameRate() const override { return 30; }
    int frameCount() const override { return 1; }
    QSize size() const override { return QSize(100, 100); }
    QPixmap firstFrame(const QSize& size) const override
    {
        QPixmap frame(size);
        frame.fill(Qt::magenta);
        return frame;
    }
    QPixmap frame(int, const QSize& size) const override { return firstFrame(size); }
    duzi::base::Reply<QVector<QPixmap>>* renderFrames(const QSize&) const override { return nullptr; }

    int giftId;
};

// Gifts 812 and 813 exist; every other id is answered without a value.
class HandlerGiftListener : public core::gifts::Listener
{
public:
    HandlerGiftListener()
        : core::gifts::Listener(std::make_shared<testsupport::RecordingServerGateway>())
    {
    }

    AnimationReply* requestAnimation(int giftId, int sizeClass) override
    {
        animationSizes << sizeClass;
        auto* reply = new AnimationReply;
        // Both ids get a value, but 813's animation calls itself invalid; together with an id that
        // gets no value this makes two separate ways for a gift picture to fail.
        if (giftId == 812 || giftId == 813)
            reply->setValue(std::make_shared<HandlerGiftAnimation>(giftId));
        reply->finishLater();
        return reply;
    }

    duzi::base::Reply<QByteArray>* requestAnimationData(int giftId) override
    {
        auto* reply = new duzi::base::Reply<QByteArray>;
        // QByteArrayLiteral keeps the zero bytes, where a plain C string would end at the first
        // one. The literal is split after \x18 because the following "f" is a hex digit and would
        // be read as part of the escape.
        if (giftId == 812)
            reply->setValue(QByteArrayLiteral("\x00\x00\x00\x18" "ftypmp42 gift 812"));
        reply->finishLater();
        return reply;
    }

    QVector<int> animationSizes;
};

using HandlerFlairDownloads = testsupport::AddressBookDownloads;

// A square of the asked size; who was asked for is kept.
class HandlerPictures : public brevont::domain::UserProfilePictureRepository
{
public:
    brevont::domain::ProfilePicture profilePicture(
        brevont::domain::UserId userId, const QString& nickname, const QSize& size) override
    {
        // One line per request, such as "7 ann 40x40", so a test can check which identity and size
        // a handler passed on.
        asked << QStringLiteral("%1 %2 %3x%4").arg(userId).arg(nickname).arg(size.width()).arg(size.height());
        QPixmap picture(size);
        picture.fill(Qt::blue);
        return { picture, false, false };
    }
    std::optional<QUrl> profilePictureUrl(brevont::domain::UserId) override { return std::nullopt; }
    QStringList asked;
};

// Copies of what the tests look at, so nothing is read from a reply or buffer after it has gone.
// Finished without a value is a refusal. The parent is kept only to compare addresses.
struct HandlerOutcome
{
    bool finished = false;
    bool hasValue = false;
    QByteArray mimeType;
    QByteArray bytes;
    QObject* bufferParent = nullptr;
};

// The deleter does nothing, so a service owned elsewhere can go where a shared_ptr is asked for.
// The object has to outlive every copy of the pointer.
template <typename T> std::shared_ptr<T> unowned(T* object)
{
    return std::shared_ptr<T>(object, [](T*) {});
}

class SchemeHandlersTest : public ::testing::Test
{
protected:
    SchemeHandlersTest()
    {
        router.setRuntimeOverride(QJsonObject { { "bootstrap",
            QJsonObject { { "flair_icon_url", "https://svc.test/manifests/flairs.json" },
                { "assets_domain", "https://svc.test/assets/" } } } });
        router.bootstrapObserver()->setBootstrapped();
        auto downloads = std::make_unique<HandlerFlairDownloads>();
        downloads->answers.insert("https://svc.test/manifests/flairs.json",
            R"({"icons":{"gold":{"kv_icon_20":"flairs/gold_20.png","kv_icon_32":"flairs/gold_32.png",)"
            R"("kv_icon_64":"flairs/gold_64.png"}}})");
        // The manifest's relative paths are joined to the assets base to give these keys. The
        // three files differ in side, so a decoded size of 20 shows that the smallest icon was
        // chosen.
        for (int side : { 20, 32, 64 })
            downloads->answers.insert(
                QStringLiteral("https://svc.test/assets/flairs/gold_%1.png").arg(side), handlerTestPng(side, Qt::yellow));
        // Kept as a raw pointer because the next line moves the downloads into the flair manager,
        // which owns them from then on.
        HandlerFlairDownloads* flairDownloads = downloads.get();
        flairs = std::make_shared<core::gifts::FlairManager>(&router, &session, std::move(downloads), flairCache.path());
        flairs->setManifestSource(testsupport::flairManifestFrom(flairDownloads));
        flairs->setRetryInterval(0);
        // Sign-in is signalled after the manifest source and the retry interval are set, so that
        // what the manager starts on it already uses them.
        emit session.loggedIn(false);

        setOwnUser(QStringLiteral("gold"));
        zuls = std::make_shared<core::managers::ZulManager>(gateway, nullptr);
        zuls->addUser(7, QStringLiteral("ann"), core::IZul::ZulRole);

        core::Core::Services services;
        services.achievementsManager = achievements;
        services.giftsListener = gifts;
        services.flairManager = flairs;
        services.myUserInfo = &myUserInfo;
        services.zulManager = zuls;
        services.roomManager = unowned(rooms.manager.get());
        services.userProfilePictureRepository = pictures;
        published = std::make_unique<testsupport::PublishedCore>(std::move(services));

        // An animation that is not valid becomes a null pixmap, which the handler has to treat as
        // a refusal. Sizes are kept so that a test can see what the handler asked for.
        handler::setGiftFrameRenderer([this](const diduda::animation::Animation& animation, const QSize& size) {
            renderedSizes << size;
            return animation.isValid() ? animation.firstFrame(size) : QPixmap();
        });
    }

    // The renderer outlives the fixture and captures its this pointer, so it has to be taken out
    // before the members go.
    ~SchemeHandlersTest() override { handler::setGiftFrameRenderer({}); }

    void setOwnUser(const QString& flairIconName)
    {
        brevont::domain::MyUserInfoData data;
        data.uid = kHandlersOwnUid;
        data.nickname = QStringLiteral("alice");
        data.flairIconName = flairIconName;
        // The data goes in by the gateway's signal, so a test can call this again later to change
        // the flair of the user already known.
        emit gateway->myInfoChanged(data);
    }

    // Joins the room with members 10 (the own user), 21 and 22.
    void joinRoom()
    {
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(rooms.startJoin(kHandlersTable));
        rooms.answer(kHandlersTable, false);
        ASSERT_TRUE(rooms.session(kHandlersTable));
        brevont::domain::MemberListData list;
        list.roomId = roomId();
        // Uid 23 is not in the list, so a request for it finds the room but not the member.
        for (int uid : { 10, 21, 22 }) {
            brevont::domain::RoomMemberData member;
            member.uid = uid;
            member.nickname = QStringLiteral("u%1").arg(uid);
            list.members.append(member);
        }
        list.listCompleted = true;
        rooms.session(kHandlersTable)->onMemberListReceived(list);
    }

    static brevont::domain::RoomId roomId()
    {
        auto id = brevont::domain::RoomId::fromTableId(kHandlersTable);
        // Table 5001 gets group 6001. The member list and the picture URLs both take the id from
        // here, so they name the same room.
        id.setGroupId(kHandlersTable + 1000);
        return id;
    }

    // Waits for the reply; it must not have finished inside the call that made it.
    HandlerOutcome await(ResultReply* reply)
    {
        HandlerOutcome outcome;
        QObject watcher;
        reply->subscribe(&watcher, [&outcome](ResultReply* r) {
            outcome.finished = true;
            outcome.hasValue = r->hasValue();
            if (!r->hasValue())
                return;
            outcome.mimeType = r->value().mimeType;
            // Any other device type leaves the bytes empty and the parent null, which the tests
            // then report.
            auto* buffer = qobject_cast<QBuffer*>(r->value().device);
            if (buffer) {
                outcome.bytes = buffer->data();
                outcome.bufferParent = buffer->parent();
                // The buffer is handed over closed, since opening it is left to the one who reads
                // it; data() works without that.
                EXPECT_FALSE(buffer->isOpen());
            }
        });
        EXPECT_FALSE(outcome.finished);
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.finished; }, 10000));
        return outcome;
    }

    HandlerOutcome resource(const QString& url) { return await(handler::handleResourceUrl(url, &context)); }

    core::Router router { nullptr, nullptr, nullptr, nullptr };
    core::SessionState session { nullptr };
    QTemporaryDir flairCache;
    std::shared_ptr<sessiontest::FakeServerGateway> gateway = std::make_shared<sessiontest::FakeServerGateway>();
    core::MyUserInfo myUserInfo { gateway, std::make_shared<sessiontest::FakeSessionSettings>() };
    std::shared_ptr<testsupport::ScriptedAchievementsManager> achievements
        = std::make_shared<testsupport::ScriptedAchievementsManager>();
    std::shared_ptr<HandlerGiftListener> gifts = std::make_shared<HandlerGiftListener>();
    std::shared_ptr<core::gifts::FlairManager> flairs;
    std::shared_ptr<core::managers::ZulManager> zuls;
    testsupport::TestRoomsManager rooms;
    std::shared_ptr<HandlerPictures> pictures = std::make_shared<HandlerPictures>();
    // Declared after the services and so destroyed before them, which matters most for rooms: its
    // manager is lent out through a pointer that does not own it.
    std::unique_ptr<testsupport::PublishedCore> published;
    QVector<QSize> renderedSizes;
    QObject context;
};

// Empty bytes give a null image, whose size is 0x0, so a refused request cannot pass a size or
// colour check.
QImage pngImage(const HandlerOutcome& outcome)
{
    return QImage::fromData(outcome.bytes, "PNG");
}

TEST_F(SchemeHandlersTest, ResourceUrlsAreAnsweredOrRefusedWithTheirLogLine)
{
    joinRoom();
    struct Case
    {
        const char* name;
        QString url;
        QByteArray mimeType; // empty: refused
        QSize pictureSize; // of a PNG answer
        QString logLine; // empty: nothing logged
    };
    const QString notRoomMember = QStringLiteral("resources://room_member_profile?groupId=0&tableId=0&roomMemberId=21&width=40&height=40");
    // A well-formed id of a room that was never joined: the URL passes the check and the lookup of
    // the session fails.
    const QString otherRoom = schemes::roomMemberProfileUrl(brevont::domain::RoomId::fromTableId(9009), 21, QSize(40, 40));
    // Size code 4 gives a side of 500. In the log lines the quotes and the double space come from
    // Qt's debug stream, which quotes strings and puts a space after each item; lines that stop
    // before the id rely on contains() matching a part.
    const Case cases[] = {
        { "gift picture: first frame at the size code's side", schemes::giftUrl(812, 4), "image/png", QSize(500, 500), {} },
        { "gift picture, animation not valid", schemes::giftUrl(813, 2), {}, {}, {} },
        { "gift picture, unknown gift", schemes::giftUrl(814, 1), {}, {}, {} },
        { "gift picture, no gift id", QStringLiteral("resources://gift?size=4"), {}, {},
            QStringLiteral("Url contains not valid gift url:  \"resources://gift?size=4\"") },
        { "gift animation, id not a number", QStringLiteral("resources://gift_animation?giftId=x"), {}, {},
            QStringLiteral("Url contains not valid gift url:  \"resources://gift_animation?giftId=x\"") },
        { "gift animation without a file", schemes::giftAnimationUrl(900), {}, {}, {} },
        { "own flair, any query", QStringLiteral("resources://my_flair_picture?anything=1"), "image/png", QSize(20, 20), {} },
        { "room member flair by name", schemes::roomMemberFlairUrl(QStringLiteral("gold")), "image/png", QSize(20, 20), {} },
        { "room member flair without a name", QStringLiteral("resources://room_member_flair"), {}, {}, {} },
        { "room member flair the manifest lacks", schemes::roomMemberFlairUrl(QStringLiteral("tin")), {}, {}, {} },
        { "contact flair, id not a number", QStringLiteral("resources://zul_flair_picture?userId=abc"), {}, {},
            QStringLiteral("Url contains not valid zul id:  \"resources://zul_flair_picture?userId=abc\"") },
        { "contact flair, not a contact", schemes::zulFlairPictureUrl(99), {}, {},
            QStringLiteral("Zul not found. uid:  99") },
        { "contact picture", schemes::zulProfilePictureUrl(7, QSize(40, 40)), "image/png", QSize(40, 40), {} },
        { "contact picture, not a contact", schemes::zulProfilePictureUrl(98, QSize(40, 40)), {}, {},
            QStringLiteral("Zul not found. uid:  98") },
        { "contact picture, id not a number", QStringLiteral("resources://zul_profile_picture?userId=z&width=40&height=40"),
            {}, {}, QStringLiteral("Url contains not valid zul id:  ") },
        { "own picture", schemes::myProfilePictureUrl(QSize(30, 30)), "image/png", QSize(30, 30), {} },
        { "own picture without a size", QStringLiteral("resources://my_profile_picture"), {}, {},
            QStringLiteral("Not valid url for my profile picture:  \"resources://my_profile_picture\"") },
        { "room member picture", schemes::roomMemberProfileUrl(roomId(), 21, QSize(48, 48)), "image/png", QSize(48, 48), {} },
        { "room member picture, no room in the URL", notRoomMember, {}, {},
            QStringLiteral("Url contains not valid room member url:  \"%1\"").arg(notRoomMember) },
        { "room member picture, room not joined", otherRoom, {}, {},
            QStringLiteral("Can't get roomSession by roomId: ") },
        { "room member picture, member left", schemes::roomMemberProfileUrl(roomId(), 23, QSize(48, 48)), {}, {},
            QStringLiteral("Can't get roomMember by userId:  23") },
        { "host not listed", QStringLiteral("resources://no_such_host"), {}, {}, {} },
        { "another scheme", QStringLiteral("gifts://gift?giftId=812&size=4"), {}, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so no line from the case before is counted.
        testsupport::LogCapture log;
        const HandlerOutcome outcome = resource(c.url);
        EXPECT_EQ(outcome.hasValue, !c.mimeType.isEmpty());
        EXPECT_EQ(outcome.mimeType, c.mimeType);
        if (outcome.hasValue) {
            EXPECT_EQ(outcome.bufferParent, &context);
        }
        if (c.pictureSize.isValid()) {
            EXPECT_EQ(pngImage(outcome).size(), c.pictureSize);
        }
        // The handlers write to the default category; other parts of the fixture have their own.
        QStringList handlerLines;
        for (const testsupport::LogCapture::Record& record : log.records()) {
            if (record.category == "default")
                handlerLines << record.message;
        }
        if (c.logLine.isEmpty()) {
            EXPECT_TRUE(handlerLines.isEmpty()) << handlerLines.join('\n').toStdString();
        } else {
            // A logged refusal writes exactly one line, as a warning; others, such as the flair
            // the manifest lacks, are silent.
            EXPECT_EQ(handlerLines.size(), 1) << handlerLines.join('\n').toStdString();
            EXPECT_TRUE(log.contains(QtWarningMsg, c.logLine)) << log.text().toStdString();
        }
    }
}

TEST_F(SchemeHandlersTest, PicturesComeFromTheirSources)
{
    joinRoom();
    // Size code 1 gives a side of 81. The listener is asked with the code itself, the renderer
    // with the size in pixels.
    const QImage gift = pngImage(resource(schemes::giftUrl(812, 1)));
    EXPECT_EQ(gift.size(), QSize(81, 81));
    EXPECT_EQ(gift.pixelColor(40, 40), QColor(Qt::magenta));
    EXPECT_EQ(gifts->animationSizes.last(), 1);
    EXPECT_EQ(renderedSizes.last(), QSize(81, 81));

    // The animation file goes out unchanged, typed as a picture.
    const HandlerOutcome animation = resource(QStringLiteral("resources://gift_animation?giftId=812"));
    EXPECT_EQ(animation.mimeType, QByteArray("image/png"));
    EXPECT_EQ(animation.bytes, QByteArrayLiteral("\x00\x00\x00\x18" "ftypmp42 gift 812"));

    const QImage flair = pngImage(resource(schemes::myFlairPictureUrl()));
    EXPECT_EQ(flair.pixelColor(10, 10), QColor(Qt::yellow));

    // Profile pictures are clipped to a circle: the corners are see-through.
    pictures->asked.clear();
    for (const QString& url : { schemes::myProfilePictureUrl(QSize(30, 30)), schemes::zulProfilePictureUrl(7, QSize(40, 40)),
             schemes::roomMemberProfileUrl(roomId(), 22, QSize(48, 48)) }) {
        const QImage picture = pngImage(resource(url));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::blue));
    }
    // Each name comes from a different service: the own user's data, the contact list, and the
    // member list of the room.
    EXPECT_EQ(pictures->asked, QStringList({ "5 alice 30x30", "7 ann 40x40", "22 u22 48x48" }));
}

TEST_F(SchemeHandlersTest, OwnUserWithoutAFlairGetsNoPicture)
{
    setOwnUser(QString());
    EXPECT_FALSE(resource(QStringLiteral("resources://my_flair_picture")).hasValue);
}

TEST_F(SchemeHandlersTest, AchievementAndGiftIconUrls)
{
    // The host is not looked at; the level is.
    const QString urls[] = { QStringLiteral("achievements://x?level=3"), schemes::achievementUrl(3) };
    for (const QString& url : urls) {
        SCOPED_TRACE(url.toStdString());
        ResultReply* reply = handler::handleAchievementUrl(url, &context);
        // The answer has to come while await() runs the loop, since await() first checks that the
        // reply is unfinished. The index is worked out when the timer fires, after the handler has
        // added its request.
        QTimer::singleShot(0, [this] { achievements->answer(achievements->requests.size() - 1, testsupport::crownSvg(30, 20)); });
        const HandlerOutcome outcome = await(reply);
        EXPECT_EQ(achievements->requests.last().level, 3);
        EXPECT_EQ(outcome.mimeType, QByteArray("image/svg+xml"));
        EXPECT_EQ(outcome.bytes, testsupport::crownSvg(30, 20));
    }
    // The scheme is checked before the achievements service is asked, so the count of requests
    // stays the same.
    const int asked = achievements->requests.size();
    EXPECT_FALSE(await(handler::handleAchievementUrl(QStringLiteral("gifts://achievement?level=3"), &context)).hasValue);
    EXPECT_EQ(achievements->requests.size(), asked);

    QFile icon(QStringLiteral(":/resources/images/common/gift_icon_as_achievement.svg"));
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
    const QByteArray svg = icon.readAll();
    // The two ids are far apart and give the same file: the id has to be there and not be zero,
    // but does not choose the picture.
    for (const QString& url : { schemes::giftIconUrl(1), schemes::giftIconUrl(99999) }) {
        const HandlerOutcome outcome = await(handler::handleGiftIconUrl(url, &context));
        EXPECT_EQ(outcome.mimeType, QByteArray("image/svg+xml"));
        EXPECT_EQ(outcome.bytes, svg);
    }
    for (const QString& url : { QStringLiteral("gifts://gift_icon?gift_id=0"), QStringLiteral("gifts://gift_icon"),
             QStringLiteral("resources://gift_icon?gift_id=5") })
        EXPECT_FALSE(await(handler::handleGiftIconUrl(url, &context)).hasValue) << url.toStdString();
}

TEST_F(SchemeHandlersTest, ARequestWhoseContextGoesEndsWithoutAnAnswer)
{
    // On the heap so that it can be deleted while the request is still open, which the shared
    // context of the fixture cannot be.
    auto* requestContext = new QObject;
    // The reply is deleted in the end, and the QPointer turns null when that happens.
    QPointer<ResultReply> reply = handler::handleAchievementUrl(schemes::achievementUrl(2), requestContext);
    HandlerOutcome outcome;
    QObject watcher;
    // await() is not used, because the context has to go between subscribing and waiting.
    reply->subscribe(&watcher, [&outcome](ResultReply* r) {
        outcome.finished = true;
        outcome.hasValue = r->hasValue();
    });
    delete requestContext;
    // The crown arrives after the request is gone: nobody is answered with it.
    achievements->answer(achievements->requests.size() - 1, testsupport::crownSvg(30, 20));
    // The reply still finishes, so a subscriber is told and not left waiting.
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.finished; }, 10000));
    EXPECT_FALSE(outcome.hasValue);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reply.isNull(); }, 10000));
}

TEST_F(SchemeHandlersTest, WithoutAFrameRendererGiftPicturesFail)
{
    // Gift 812 is answered in the other tests, so the missing renderer is what makes this request
    // fail.
    handler::setGiftFrameRenderer({});
    EXPECT_FALSE(resource(schemes::giftUrl(812, 4)).hasValue);
}

} // namespace

// The scheme objects of the second web-view back end: which URLs each takes, how requests are
// answered from the scheme handlers, and which compiled-in files the "qrc" object serves.

#include "core/network/SchemesWin.h"

#include "core/Core.h"
#include "core/network/Schemes.h"
#include "duzi/base/Reply.h"
#include "support/FakeAchievementsManager.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QIODevice>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

using core::network::schemes::IRequest;

// What the back end was told; the request object releases itself on reply as the real one does.
struct WinRequestLog
{
    // While this and the next flag are both false the request is still unanswered, a state that
    // one of the tests checks for explicitly.
    bool replied = false;
    bool failed = false;
    QByteArray mimeType;
    QByteArray bytes;
};

// Results go to a log outside the object because the request is already destroyed when the tests
// look at them. The log therefore has to outlive the request.
class RecordingWinRequest : public IRequest
{
public:
    explicit RecordingWinRequest(WinRequestLog* log)
        : log(log)
    {
    }
    // Takes over the device: the bytes must be copied out before it is deleted. The request itself
    // goes through deleteLater, so it stays valid until control is back in the event loop, and a
    // QPointer to it turns null only then.
    void reply(QByteArray mimeType, QIODevice* device) override
    {
        log->replied = true;
        log->mimeType = mimeType;
        // Handler answers come closed, compiled-in files open.
        if (device->isOpen() || device->open(QIODevice::ReadOnly))
            log->bytes = device->readAll();
        delete device;
        deleteLater();
    }
    // Does not release the request, unlike reply. Since run expects the request to vanish after a
    // failure too, that release has to come from the scheme object's side.
    void fail() override { log->failed = true; }

    WinRequestLog* log;
};

class SchemesWinTest : public ::testing::Test
{
protected:
    // The member initialisers have run before this body, so achievements already exists here. It
    // is copied into the services, which leaves the tests holding the same manager and able to
    // script its answers after the services are moved away.
    SchemesWinTest()
    {
        core::Core::Services services;
        services.achievementsManager = achievements;
        published = std::make_unique<testsupport::PublishedCore>(std::move(services));
    }

    // Hands one request to the scheme object and waits until the request object is gone.
    WinRequestLog run(core::network::schemes::ISchemeWin& scheme, const QString& url)
    {
        WinRequestLog log;
        QPointer<IRequest> request = new RecordingWinRequest(&log);
        scheme.handle(request, url);
        // Waiting runs the event loop, without which deleteLater would never take effect. The
        // 10000 milliseconds are an upper limit, not a fixed delay.
        EXPECT_TRUE(QTest::qWaitFor([&] { return request.isNull(); }, 10000)) << url.toStdString();
        return log;
    }

    std::shared_ptr<testsupport::ScriptedAchievementsManager> achievements
        = std::make_shared<testsupport::ScriptedAchievementsManager>();
    // Declared after achievements and so destroyed before it.
    std::unique_ptr<testsupport::PublishedCore> published;
};

TEST_F(SchemesWinTest, EachObjectTakesTheUrlsOfItsScheme)
{
    core::network::schemes::AchievementSchemeWin achievementScheme;
    core::network::schemes::GiftIdSchemeWin giftScheme;
    core::network::schemes::ResourceSchemeWin resourceScheme;
    core::network::schemes::FontsSchemeWin fontScheme;
    EXPECT_EQ(achievementScheme.scheme(), QString("achievements"));
    EXPECT_EQ(giftScheme.scheme(), QString("gifts"));
    EXPECT_EQ(resourceScheme.scheme(), QString("resources"));
    EXPECT_EQ(fontScheme.scheme(), QString("qrc"));

    // The scheme has to match as a whole and at the start of the text: "GIFTS-ish" merely begins
    // like "gifts", and a qrc address inside an https path does not count.
    const QString achievement = QStringLiteral("achievements://achievement?level=3");
    const QString gift = QStringLiteral("resources://gift?giftId=812&size=4");
    EXPECT_FALSE(resourceScheme.canHandle(achievement));
    EXPECT_TRUE(resourceScheme.canHandle(gift));
    EXPECT_TRUE(achievementScheme.canHandle(achievement));
    EXPECT_FALSE(achievementScheme.canHandle(gift));
    EXPECT_TRUE(giftScheme.canHandle(QStringLiteral("gifts://gift_icon?gift_id=1")));
    EXPECT_TRUE(fontScheme.canHandle(QStringLiteral("qrc:/fonts/woff/Roboto-Bold.woff")));
    EXPECT_FALSE(fontScheme.canHandle(QStringLiteral("https://svc.test/qrc:/fonts/woff/Roboto-Bold.woff")));
    EXPECT_FALSE(giftScheme.canHandle(QStringLiteral("GIFTS-ish://gift_icon")));
}

TEST_F(SchemesWinTest, RequestsAreAnsweredFromTheHandlers)
{
    core::network::schemes::AchievementSchemeWin achievementScheme;
    WinRequestLog log;
    // Built by hand rather than through run, which would block waiting for an answer that this
    // test has to give itself.
    QPointer<IRequest> request = new RecordingWinRequest(&log);
    achievementScheme.handle(request, QStringLiteral("achievements://achievement?level=3"));
    // The manager is asked before handle returns. Asserting the count first stops the test before
    // answer(0) could index an empty list.
    ASSERT_EQ(achievements->requests.size(), 1);
    achievements->answer(0, testsupport::crownSvg(30, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return request.isNull(); }, 10000));
    EXPECT_TRUE(log.replied);
    EXPECT_EQ(log.mimeType, QByteArray("image/svg+xml"));
    EXPECT_EQ(log.bytes, testsupport::crownSvg(30, 20));

    // A URL the handler does not serve fails, and the request is released all the same.
    core::network::schemes::ResourceSchemeWin resourceScheme;
    const WinRequestLog refused = run(resourceScheme, QStringLiteral("resources://no_such_host"));
    EXPECT_TRUE(refused.failed);
    EXPECT_FALSE(refused.replied);
}

// The inner scope destroys the scheme object while its request is still pending, and the crown
// arrives afterwards. The late answer must reach neither reply nor fail.
TEST_F(SchemesWinTest, RequestsOfAGoneSchemeObjectAreNotAnswered)
{
    WinRequestLog log;
    QPointer<IRequest> request = new RecordingWinRequest(&log);
    {
        core::network::schemes::AchievementSchemeWin achievementScheme;
        achievementScheme.handle(request, QStringLiteral("achievements://achievement?level=2"));
    }
    achievements->answer(0, testsupport::crownSvg(30, 20));
    // The crown's reply has run its subscribers once it is gone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return achievements->requests.at(0).reply.isNull(); }, 10000));
    EXPECT_FALSE(log.replied);
    EXPECT_FALSE(log.failed);
    // Nothing has released the request, so the test does. Had it gone already, the QPointer would
    // yield null and the delete would do nothing.
    delete request.data();
}

TEST_F(SchemesWinTest, OnlyTheWebFontsAreServed)
{
    core::network::schemes::FontsSchemeWin fontScheme;
    // The ":/" form is QFile's name for the same compiled-in file that the request addresses as
    // "qrc:/", which gives the expected bytes independently of the scheme object.
    QFile font(QStringLiteral(":/fonts/woff/Roboto-Bold.woff"));
    ASSERT_TRUE(font.open(QIODevice::ReadOnly));
    const QByteArray bold = font.readAll();

    const WinRequestLog served = run(fontScheme, QStringLiteral("qrc:/fonts/woff/Roboto-Bold.woff"));
    EXPECT_TRUE(served.replied);
    EXPECT_EQ(served.mimeType, QByteArray("font/woff"));
    EXPECT_EQ(served.bytes, bold);

    // In turn: a name missing from the font directory, a path outside it, a path that starts
    // inside and climbs out with "..", and the directory itself.
    const char* refused[] = {
        "qrc:/fonts/woff/Roboto-Missing.woff",
        "qrc:/resources/images/common/gift_icon_as_achievement.svg",
        "qrc:/fonts/woff/../../resources/images/common/gift_icon_as_achievement.svg",
        "qrc:/fonts/woff",
    };
    for (const char* url : refused) {
        const WinRequestLog log = run(fontScheme, QString::fromLatin1(url));
        EXPECT_TRUE(log.failed) << url;
        EXPECT_FALSE(log.replied) << url;
    }
}

} // namespace

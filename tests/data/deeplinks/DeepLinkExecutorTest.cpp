#include "core/qos/QosLogger.h"
#include "data/deeplinks/DeepLinkExecutorImpl.h"
#include "tests/data/deeplinks/RecordingDeepLinkHandler.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using brevont::domain::LinkOrigin;
using deeplinktest::RecordingDeepLinkHandler;

class RecordingQosLogger : public core::qos::QosLogger
{
public:
    bool log(const core::qos::LogMsgData& event) override
    {
        records.push_back(event);
        return true;
    }
    std::vector<core::qos::LogMsgData> records;
};

struct DeepLinkRow
{
    const char* link;
    // Empty: no handler call.
    const char* call;
    bool reported;
    // The link as reported, when not its own text.
    const char* reportedAs = nullptr;
};

class DeepLinkExecutorTest : public ::testing::Test
{
protected:
    DeepLinkExecutorTest()
        : executor_(std::make_unique<RecordingDeepLinkHandler>(&calls_),
            std::make_unique<brevont::data::DeepLinkErrorHandlerImpl>(&qos_), nullptr)
    {
        executor_.setSignInWaiting([this](const QString& word) { return waiting_.contains(word); });
    }

    QStringList calls_;
    // The sign-in words a sign-in of the program waits for.
    QStringList waiting_;
    RecordingQosLogger qos_;
    brevont::data::DeepLinkExecutorImpl executor_;
};

// The program's own links, while every sign-in waits: each word's operation and arguments.
TEST_F(DeepLinkExecutorTest, EachLinkCallsOneOperationOrIsReportedOnce)
{
    waiting_ = QStringList { "login", "ctk", "apple_redirect", "facebook_redirect" };
    const DeepLinkRow rows[] = {
        { "brevont://uid/1234", "openUser(1234)", false },
        { "brevont://uid/-5", "openUser(-5)", false },
        { "brevont://uid/abc", "", true },
        { "brevont://uid", "", true },
        { "brevont://uid/1 2", "", true },
        { "brevont://uid/99999999999", "", true },
        { "brevont://UID/7", "openUser(7)", false },
        { "brevont://group/5001", "openGroup(5001)", false },
        { "brevont://group/12abc", "openGroup(12)", false },
        { "brevont://group/-3", "openGroup(-3)", false },
        { "brevont://group/--3", "", true },
        { "brevont://group/a12", "", true },
        { "brevont://profile", "openProfile(none)", false },
        { "brevont://profile/0", "openProfile(0)", false },
        { "brevont://profile/-1", "openProfile(none)", false },
        { "brevont://open_user_mini_profile/42", "openUserMiniProfile(42)", false },
        { "brevont://open_user_mini_profile/x", "", false },
        { "brevont://showcatsub/3/7/", "showCategory(3,7)", false },
        { "brevont://showcatsub/3//7", "", true },
        { "brevont://showcatsub/3", "", true },
        { "brevont://showcatsub/3/x", "", true },
        { "brevont://selfvgid", "openGiftStoreForSelf()", false },
        { "brevont://selfvgid/12", "openGiftStoreForSelfWithGift(12)", false },
        { "brevont://selfvgid/1/2", "", true },
        { "brevont://selfgid/9", "openGiftStoreForSelfWithGift(9)", false },
        { "brevont://selfgid", "", true },
        { "brevont://vgstore/", "openGiftStoreForSelf()", false },
        { "brevont://vgstore/uid/1002", "openGiftStoreForUser(1002)", false },
        { "brevont://vgstore/group/5001", "openGiftStoreForRoom(5001)", false },
        { "brevont://vgstore/UID/1002", "", true },
        { "brevont://vgstore/uid/x", "", true },
        { "brevont://vgstore/uid", "", true },
        { "brevont://gotomessage?join_token=T&room_id=5&message_id=9", "goToMessage(T,9)", false },
        { "brevont://gotomessage?room_id=5", "goToRoomMessage(5,0)", false },
        { "brevont://gotomessage?room_id=x&message_id=8", "goToRoomMessage(0,8)", false },
        { "brevont://gotomessage", "", false },
        { "brevont://register?browserType=EMBEDDED&actionSource=banner", "showRegistration(1,banner)", false },
        { "brevont://register?browserType=other&actionSource=a", "showRegistration(0,a)", false },
        { "brevont://register", "showRegistration(0,)", false },
        { "brevont://invitation", "openInvitation()", false },
        { "brevont://invitation?invitecode=AB12", "openInvitation(AB12)", false },
        { "brevont://login/TOK", "loginWithToken(TOK)", false },
        { "brevont://login", "loginWithToken()", false },
        { "brevont://join_private/tok%20en/", "joinPrivateRoom(tok en)", false },
        { "brevont://ctk?uid=1&token=t", "customTokenLogin(brevont://ctk?uid=1&token=t)", false },
        { "brevont://apple_redirect?code=c", "appleRedirect(brevont://apple_redirect?code=c)", false },
        { "brevont://facebook_redirect#t=1", "facebookRedirect(brevont://facebook_redirect#t=1)", false },
        { "brevont://allrooms", "showAllRooms()", false },
        { "brevont://create_private_room", "createPrivateRoom()", false },
        { "brevont://discover", "showDiscover()", false },
        { "brevont://exit", "exitApplication()", false },
        { "brevont://following", "showMyRooms()", false },
        { "brevont://myrooms", "showMyRooms()", false },
        { "brevont://recents", "showMyRooms()", false },
        { "brevont://home", "showHome()", false },
        { "brevont://purchasecredits", "showHome()", false },
        { "brevont://leaderboard", "showLeaderboard()", false },
        { "brevont://editprofile", "editProfile()", false },
        { "brevont://openroom", "openMyRoom()", false },
        { "brevont://zullist", "showZulList()", false },
        { "brevont://propsdashboard", "showPropsDashboard()", false },
        { "brevont://settings", "showSettings()", false },
        { "brevont://settingsprivacy", "showPrivacySettings()", false },
        { "brevont://stickers", "showStickers()", false },
        { "brevont://sub", "openSubscription()", false },
        { "brevont://bogus", "", true },
        { "brevont://homes", "", true },
        { "brevont:home", "", true },
        { "", "", true },
        // Only the program's own scheme runs.
        { "http://exit", "", true },
        { "https://login/T", "", true, "https://login/***" },
        { "BREVONT://home", "showHome()", false },
    };
    for (const DeepLinkRow& row : rows) {
        calls_.clear();
        qos_.records.clear();
        executor_.execute(QUrl(QString::fromUtf8(row.link)), LinkOrigin::Program);
        const QStringList expected = *row.call ? QStringList { QString::fromUtf8(row.call) } : QStringList();
        EXPECT_EQ(calls_, expected) << row.link;
        ASSERT_EQ(qos_.records.size(), row.reported ? 1u : 0u) << row.link;
        if (row.reported) {
            const core::qos::LogMsgData& r = qos_.records.front();
            EXPECT_EQ(r.component, 4) << row.link;
            EXPECT_EQ(r.category, 11) << row.link;
            EXPECT_EQ(r.event, 11) << row.link;
            EXPECT_EQ(r.level, 16) << row.link;
            EXPECT_EQ(r.summary, QStringLiteral("unknown_deeplink"));
            const QString reported
                = row.reportedAs ? QString::fromUtf8(row.reportedAs) : QUrl(QString::fromUtf8(row.link)).toString();
            EXPECT_EQ(r.details[0], reported) << row.link;
        }
    }
}

TEST_F(DeepLinkExecutorTest, ReportedLinksCarryNoCredentials)
{
    struct
    {
        const char* link;
        const char* reported;
    } const rows[] = {
        { "https://login/x?token=SECRET1&keep=1#access_token=SECRET2&s=2",
            "https://login/***?keep=1&token=***#s=2&access_token=***" },
        // The path words after a sign-in word are the token.
        { "https://login/SECRET3", "https://login/***" },
        { "https://LOGIN/SECRET3/SECRET4/", "https://login/***/***/" },
        { "brevont:login/SECRET5", "brevont:login/***" },
        { "https://pages.test/a/ctk/SECRET6?uid=1", "https://pages.test/a/ctk/***?uid=1" },
        { "brevont://bogus/google_redirect/SECRET7", "brevont://bogus/google_redirect/***" },
        // Nothing to mask: reported whole.
        { "https://pages.test/loginhelp/7", "https://pages.test/loginhelp/7" },
    };
    for (const auto& row : rows) {
        qos_.records.clear();
        executor_.execute(QUrl(QString::fromUtf8(row.link)), LinkOrigin::Program);
        ASSERT_EQ(qos_.records.size(), 1u) << row.link;
        EXPECT_EQ(qos_.records.front().details[0].toStdString(), std::string(row.reported)) << row.link;
    }

    // A refused sign-in link is logged with its token masked too.
    testsupport::LogCapture log;
    executor_.execute(QUrl(QStringLiteral("brevont://login/SECRET8?token=SECRET9")), LinkOrigin::OthersText);
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("brevont://login/***"))) << qPrintable(log.text());
    EXPECT_FALSE(log.text().contains(QLatin1String("SECRET"))) << qPrintable(log.text());
}

TEST_F(DeepLinkExecutorTest, RunningALinkTwiceCallsTwice)
{
    executor_.execute(QUrl(QStringLiteral("brevont://uid/1")), LinkOrigin::OthersText);
    executor_.execute(QUrl(QStringLiteral("brevont://uid/1")), LinkOrigin::OthersText);
    EXPECT_EQ(calls_, QStringList({ "openUser(1)", "openUser(1)" }));
}

struct OriginRow
{
    const char* link;
    LinkOrigin origin;
    // The sign-in words waited for.
    QStringList waiting;
    // Empty: refused, no handler call.
    const char* call;
};

// Where a link comes from decides whether its word runs, in one table: other people's text joins
// rooms and opens conversations and pages, but never quits, registers or signs in; sign-in words
// run only while a sign-in of the program waits for that word, whoever hands them in.
TEST_F(DeepLinkExecutorTest, TheLinksOriginDecidesWhichWordsRun)
{
    const QStringList all { "login", "ctk", "apple_redirect", "facebook_redirect" };
    const OriginRow rows[] = {
        { "brevont://exit", LinkOrigin::Program, {}, "exitApplication()" },
        { "brevont://exit", LinkOrigin::OtherProgram, {}, "exitApplication()" },
        { "brevont://exit", LinkOrigin::OthersText, {}, "" },
        { "brevont://EXIT", LinkOrigin::OthersText, {}, "" },
        { "BREVONT://exit/", LinkOrigin::OthersText, {}, "" },
        { "brevont://register?actionSource=a", LinkOrigin::OtherProgram, {}, "showRegistration(0,a)" },
        { "brevont://register?actionSource=a", LinkOrigin::OthersText, {}, "" },
        { "brevont://login/T", LinkOrigin::Program, {}, "" },
        { "brevont://login/T", LinkOrigin::Program, { "login" }, "loginWithToken(T)" },
        { "brevont://login/T", LinkOrigin::OtherProgram, {}, "" },
        { "brevont://login/T", LinkOrigin::OtherProgram, { "ctk" }, "" },
        { "brevont://login/T", LinkOrigin::OtherProgram, { "login" }, "loginWithToken(T)" },
        { "brevont://login/T", LinkOrigin::OthersText, all, "" },
        { "brevont://ctk?uid=1&token=t", LinkOrigin::OtherProgram, { "ctk" },
            "customTokenLogin(brevont://ctk?uid=1&token=t)" },
        { "brevont://ctk?uid=1&token=t", LinkOrigin::OthersText, all, "" },
        { "brevont://apple_redirect?code=c", LinkOrigin::OthersText, all, "" },
        { "brevont://facebook_redirect#t=1", LinkOrigin::OthersText, all, "" },
        // What chat links are for.
        { "brevont://group/5001", LinkOrigin::OthersText, {}, "openGroup(5001)" },
        { "brevont://join_private/tok", LinkOrigin::OthersText, {}, "joinPrivateRoom(tok)" },
        { "brevont://gotomessage?room_id=5&message_id=9", LinkOrigin::OthersText, {}, "goToRoomMessage(5,9)" },
        { "brevont://gotomessage?join_token=T&message_id=9", LinkOrigin::OthersText, {}, "goToMessage(T,9)" },
        { "brevont://uid/1002", LinkOrigin::OthersText, {}, "openUser(1002)" },
        { "brevont://invitation?invitecode=A", LinkOrigin::OthersText, {}, "openInvitation(A)" },
        { "brevont://showcatsub/3/7", LinkOrigin::OthersText, {}, "showCategory(3,7)" },
        { "brevont://vgstore/uid/3", LinkOrigin::OthersText, {}, "openGiftStoreForUser(3)" },
        { "brevont://home", LinkOrigin::OthersText, {}, "showHome()" },
        { "brevont://settings", LinkOrigin::OthersText, {}, "showSettings()" },
    };
    for (const OriginRow& row : rows) {
        calls_.clear();
        qos_.records.clear();
        waiting_ = row.waiting;
        testsupport::LogCapture log;
        executor_.execute(QUrl(QString::fromUtf8(row.link)), row.origin);
        const QString trace = QStringLiteral("%1 from origin %2 waiting %3")
                                  .arg(QString::fromUtf8(row.link))
                                  .arg(int(row.origin))
                                  .arg(row.waiting.join(QLatin1Char(',')));
        const QStringList expected = *row.call ? QStringList { QString::fromUtf8(row.call) } : QStringList();
        EXPECT_EQ(calls_, expected) << qPrintable(trace);
        EXPECT_TRUE(qos_.records.empty()) << "a refused word is no unknown link: " << qPrintable(trace);
        EXPECT_EQ(log.contains(QtWarningMsg, QStringLiteral("refused")), expected.isEmpty()) << qPrintable(trace);
    }
}

// The notice that tells the user a link did not open: for a word refused from where it comes from,
// and for a word the program does not know, which is still reported; never for a link that runs.
TEST_F(DeepLinkExecutorTest, LinksThatDoNotRunAreNoticedOnce)
{
    QStringList noticed;
    executor_.setRefusalNotice([&noticed](const QUrl& link, LinkOrigin origin) {
        noticed << QStringLiteral("%1 %2").arg(link.toString()).arg(int(origin));
    });
    const struct
    {
        const char* link;
        LinkOrigin origin;
        bool noticed;
        bool reported;
    } rows[] = {
        { "brevont://exit", LinkOrigin::OthersText, true, false },
        { "brevont://nosuchword/12", LinkOrigin::OthersText, true, true },
        { "brevont://logout", LinkOrigin::Program, true, true },
        { "brevont:home", LinkOrigin::OthersText, true, true },
        { "brevont://uid/1", LinkOrigin::OthersText, false, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.link);
        noticed.clear();
        qos_.records.clear();
        executor_.execute(QUrl(QString::fromUtf8(row.link)), row.origin);
        const QStringList expected = row.noticed
            ? QStringList { QStringLiteral("%1 %2")
                                .arg(QUrl(QString::fromUtf8(row.link)).toString())
                                .arg(int(row.origin)) }
            : QStringList();
        EXPECT_EQ(noticed, expected);
        EXPECT_EQ(qos_.records.size(), row.reported ? 1u : 0u);
    }
}

} // namespace

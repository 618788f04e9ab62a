#include "core/qos/QosLogger.h"
#include "data/deeplinks/DeepLinkExecutorImpl.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using brevont::domain::RegistrationBrowserType;
using brevont::domain::RoomId;

// Writes every call as "operation(arguments)".
class RecordingDeepLinkHandler : public brevont::domain::DeepLinkHandler
{
public:
    explicit RecordingDeepLinkHandler(QStringList* calls)
        : calls_(calls)
    {
    }

    void openInvitation(const QString& code) override { add("openInvitation", code); }
    void joinPrivateRoom(const QString& token) override { add("joinPrivateRoom", token); }
    void openGroup(RoomId room) override { add("openGroup", room.tableId()); }
    void goToMessage(const QString& token, qint64 id) override { add("goToMessage", token, id); }
    void goToRoomMessage(RoomId room, qint64 id) override { add("goToRoomMessage", room.tableId(), id); }
    void loginWithToken(const QString& token) override { add("loginWithToken", token); }
    void openUser(int uid) override { add("openUser", uid); }
    void openMyRoom() override { add("openMyRoom"); }
    void appleRedirect(const QUrl& url) override { add("appleRedirect", url.toString()); }
    void facebookRedirect(const QUrl& url) override { add("facebookRedirect", url.toString()); }
    void showAllRooms() override { add("showAllRooms"); }
    void createPrivateRoom() override { add("createPrivateRoom"); }
    void showDiscover() override { add("showDiscover"); }
    void openUserMiniProfile(quint32 uid) override { add("openUserMiniProfile", uid); }
    void openProfile(std::optional<quint32> uid) override
    {
        uid ? add("openProfile", *uid) : add("openProfile", QStringLiteral("none"));
    }
    void editProfile() override { add("editProfile"); }
    void showHome() override { add("showHome"); }
    void showLeaderboard() override { add("showLeaderboard"); }
    void showZulList() override { add("showZulList"); }
    void showMyRooms() override { add("showMyRooms"); }
    void showPrivacySettings() override { add("showPrivacySettings"); }
    void showPropsDashboard() override { add("showPropsDashboard"); }
    void showRegistration(const RegistrationBrowserType& type, const QString& source) override
    {
        add("showRegistration", int(type), source);
    }
    void showCategory(int category, int subcategory) override { add("showCategory", category, subcategory); }
    void showSettings() override { add("showSettings"); }
    void showStickers() override { add("showStickers"); }
    void openGiftStoreForSelfWithGift(int gift) override { add("openGiftStoreForSelfWithGift", gift); }
    void openGiftStoreForSelf() override { add("openGiftStoreForSelf"); }
    void openGiftStoreForUserWithGift(int uid, int gift) override { add("openGiftStoreForUserWithGift", uid, gift); }
    void openGiftStoreForUser(int uid) override { add("openGiftStoreForUser", uid); }
    void openGiftStoreForRoom(RoomId room) override { add("openGiftStoreForRoom", room.tableId()); }
    void openSubscription() override { add("openSubscription"); }
    void exitApplication() override { add("exitApplication"); }
    void customTokenLogin(const QUrl& url) override { add("customTokenLogin", url.toString()); }

private:
    template <typename... Args> void add(const char* operation, const Args&... args)
    {
        QStringList texts;
        (texts << ... << QVariant(args).toString());
        *calls_ << QStringLiteral("%1(%2)").arg(QLatin1String(operation), texts.join(QLatin1Char(',')));
    }
    void add(const char* operation) { *calls_ << QStringLiteral("%1()").arg(QLatin1String(operation)); }

    QStringList* calls_;
};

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
};

class DeepLinkExecutorTest : public ::testing::Test
{
protected:
    DeepLinkExecutorTest()
        : executor_(std::make_unique<RecordingDeepLinkHandler>(&calls_),
            std::make_unique<brevont::data::DeepLinkErrorHandlerImpl>(&qos_), nullptr)
    {
    }

    QStringList calls_;
    RecordingQosLogger qos_;
    brevont::data::DeepLinkExecutorImpl executor_;
};

TEST_F(DeepLinkExecutorTest, EachLinkCallsOneOperationOrIsReportedOnce)
{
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
        { "https://login/T", "", true },
        { "BREVONT://home", "showHome()", false },
    };
    for (const DeepLinkRow& row : rows) {
        calls_.clear();
        qos_.records.clear();
        executor_.execute(QUrl(QString::fromUtf8(row.link)));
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
            EXPECT_EQ(r.details[0], QUrl(QString::fromUtf8(row.link)).toString()) << row.link;
        }
    }
}

TEST_F(DeepLinkExecutorTest, ReportedLinksCarryNoCredentials)
{
    executor_.execute(QUrl(QStringLiteral("https://login/x?token=SECRET1&keep=1#access_token=SECRET2&s=2")));
    ASSERT_EQ(qos_.records.size(), 1u);
    const QString text = qos_.records.front().details[0];
    EXPECT_FALSE(text.contains(QLatin1String("SECRET"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QLatin1String("keep=1"))) << qPrintable(text);
    EXPECT_TRUE(text.startsWith(QLatin1String("https://login/x?"))) << qPrintable(text);
}

TEST_F(DeepLinkExecutorTest, RunningALinkTwiceCallsTwice)
{
    executor_.execute(QUrl(QStringLiteral("brevont://uid/1")));
    executor_.execute(QUrl(QStringLiteral("brevont://uid/1")));
    EXPECT_EQ(calls_, QStringList({ "openUser(1)", "openUser(1)" }));
}

} // namespace

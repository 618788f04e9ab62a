// The URL processor: the client's query items added when missing, whole placeholder values
// replaced only when their value is known, the login key never logged; and its controller
// following the own user and the UI language.

#include "domain/UrlProcessor.h"
#include "core/languages/Languages.h"
#include "core/session/MyUserInfo.h"
#include "data/config/UrlProcessorController.h"
#include "data/config/UrlProcessorImpl.h"
#include "domain/session/MyUserInfoData.h"
#include "support/LogCapture.h"
#include "support/NullSessionSettings.h"
#include "support/NullSettingsRepository.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QUrlQuery>

#include <memory>

namespace {

using brevont::data::UrlProcessorImpl;

QList<QPair<QString, QString>> processedItems(const UrlProcessorImpl& processor, const QString& url)
{
    return QUrlQuery(processor.process(QUrl(url))).queryItems(QUrl::FullyDecoded);
}

using UrlItems = QList<QPair<QString, QString>>;

TEST(UrlProcessorTest, ClientItemsAndPlaceholders)
{
    UrlProcessorImpl empty;
    EXPECT_EQ(processedItems(empty, QStringLiteral("https://pages.test/a")),
        (UrlItems { { "bn", "[CLIENT_BUILD]" }, { "ct", "[CLIENT_TYPE]" }, { "lang", "[LANG]" },
            { "local_p", "[LOCAL_HTTP_PORT]" } }))
        << "nothing known yet: items added, nothing replaced";

    UrlProcessorImpl processor;
    processor.setUid("7").setNickname("a&b").setLk("secret-key").setLocalHttpPort("4321");
    processor.setClientType("43").setClientBuild("1.2.3.4").setLang("de").setVer("130").setInstallId("inst");
    const struct
    {
        const char* url;
        UrlItems items;
    } rows[] = {
        { "https://pages.test/a",
            { { "bn", "1.2.3.4" }, { "ct", "43" }, { "lang", "de" }, { "local_p", "4321" },
                { "install_id", "inst" } } },
        { "https://pages.test/a?v=[BN]&u=[UID]&n=[NICKNAME]&lk=[LK]&r=[REFC]&x=pre[UID]&ver=[VER]",
            { { "v", "1.2.3.4" }, { "u", "7" }, { "n", "a&b" }, { "lk", "secret-key" }, { "r", "[REFC]" },
                { "x", "pre[UID]" }, { "ver", "130" }, { "ct", "43" }, { "lang", "de" },
                { "local_p", "4321" }, { "install_id", "inst" } } },
        { "https://pages.test/"
          "a?ct=web&bn=[CLIENT_BUILD]&lang=[LANG]&local_p=[LOCAL_HTTP_PORT]&i=[INSTALL_ID]",
            { { "ct", "web" }, { "bn", "1.2.3.4" }, { "lang", "de" }, { "local_p", "4321" }, { "i", "inst" },
                { "ct", "43" } } },
    };
    for (const auto& row : rows)
        EXPECT_EQ(processedItems(processor, QLatin1String(row.url)), row.items) << row.url;
    const QUrl processed = processor.process(QUrl(QStringLiteral("https://pages.test/p?lk=[LK]#f")));
    EXPECT_EQ(processed.host(), QStringLiteral("pages.test"));
    EXPECT_EQ(processed.path(), QStringLiteral("/p"));
    EXPECT_EQ(processed.fragment(), QStringLiteral("f"));
}

TEST(UrlProcessorTest, TheLoginKeyIsNeverLogged)
{
    UrlProcessorImpl processor;
    processor.setLk(QStringLiteral("secret-key"));
    testsupport::LogCapture log;
    const QUrl url = processor.process(QUrl(QStringLiteral("https://pages.test/p?lk=[LK]")));
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("lk")), QStringLiteral("secret-key"));
    EXPECT_TRUE(log.contains(QStringLiteral("Requested parameterization for:")));
    EXPECT_TRUE(log.contains(QStringLiteral("Parameterized URL:")));
    EXPECT_FALSE(log.text().contains(QStringLiteral("secret-key"))) << log.text().toStdString();
    const QString again = QStringLiteral("https://pages.test/p?lk=secret-key");
    processor.process(QUrl(again));
    EXPECT_FALSE(log.text().contains(QStringLiteral("secret-key"))) << "nor one already in the address";
}

class UrlProcessorSettings : public testsupport::NullSettingsRepository
{
public:
    QString advc() const override { return QStringLiteral("ad-campaign"); }
    QString refc() const override { return QString(); }
    QString installId() const override { return QStringLiteral("install-9"); }
};

TEST(UrlProcessorControllerTest, FollowsTheOwnUserAndTheLanguage)
{
    const int languageBefore = core::currentLanguage();
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo me(gateway, std::make_shared<testsupport::NullSessionSettings>());
    auto processor = std::make_shared<UrlProcessorImpl>();
    brevont::data::UrlProcessorController controller(
        processor, std::make_shared<UrlProcessorSettings>(), gateway, nullptr, &me);
    const QString url = QStringLiteral("https://pages.test/a?u=[UID]&lk=[LK]&a=[ADVC]&v=[VER]&ct=[CT]");
    QUrlQuery before(processor->process(QUrl(url)));
    EXPECT_EQ(before.queryItemValue("u"), QStringLiteral("[UID]")) << "no user yet";
    EXPECT_EQ(before.queryItemValue("a"), QStringLiteral("ad-campaign"));
    EXPECT_EQ(before.queryItemValue("v"), QStringLiteral("130"));
    EXPECT_EQ(before.queryItemValue("ct"), QStringLiteral("43"));
    EXPECT_EQ(before.queryItemValue("install_id"), QStringLiteral("install-9"));
    EXPECT_FALSE(before.hasQueryItem("refc")) << "no referral code";
    EXPECT_TRUE(brevont::domain::awaitsOwnUser(processor->process(QUrl(url)))) << "not to be requested yet";

    brevont::domain::MyUserInfoData data;
    data.uid = 42;
    data.nickname = QStringLiteral("alice");
    data.loginKey = QStringLiteral("key-42");
    emit gateway->myInfoChanged(data);
    QUrlQuery after(processor->process(QUrl(url)));
    EXPECT_EQ(after.queryItemValue("u"), QStringLiteral("42"));
    EXPECT_EQ(after.queryItemValue("lk"), QStringLiteral("key-42"));
    EXPECT_FALSE(brevont::domain::awaitsOwnUser(processor->process(QUrl(url))))
        << "everything of the user known";
    me.reset();
    EXPECT_EQ(QUrlQuery(processor->process(QUrl(url))).queryItemValue("lk"), QStringLiteral("[LK]"))
        << "signed out: no earlier user's key";

    core::setCurrentLanguage(core::currentLanguage() == core::German ? core::English : core::German);
    const QString expected = core::languageCode(core::currentLanguage());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    EXPECT_EQ(QUrlQuery(processor->process(QUrl(url))).queryItemValue("lang"), expected);
    core::setCurrentLanguage(languageBefore);
}

} // namespace

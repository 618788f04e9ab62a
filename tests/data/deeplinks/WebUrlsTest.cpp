/*
 * Checks how web addresses are completed with data about the user, the client and the local
 * server. The fixture installs a user, settings, a local server and configured base URLs in the
 * shell services, which the free functions in brevont::data then read. expandUrlPlaceholders fills
 * query values such as [UID] and appends default items that are not there yet, while the store
 * builders start from a configured address and add their own items. Tests change the settings or
 * the server state before the call, as the values are read when a URL is built.
 */
#include "core/session/MyUserInfo.h"
#include "core/session/SettingsRepositorySessionSettings.h"
#include "core/web/LocalServer.h"
#include "data/deeplinks/WebUrls.h"
#include "domain/session/MyUserInfoData.h"
#include "tests/support/ShellServices.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QUrlQuery>

namespace {

class WebUrlsLocalServer : public core::web::LocalServer
{
public:
    quint16 port() const override { return 8123; }
    bool isRunning() const override { return running; }
    // Public so that a test can stop the server and see the port item disappear; the port itself
    // stays the same.
    bool running = true;
};

class WebUrlsSettings : public testsupport::ShellSettings
{
public:
    QString refc() const override { return refcValue; }
    QString advc() const override { return {}; }
    QString installId() const override { return QStringLiteral("inst-1"); }
    // Empty by default, which is the state in which [REFC] stays unfilled; tests assign it before
    // they build a URL.
    QString refcValue;
};

class WebUrlsTest : public ::testing::Test
{
protected:
    // The lambda uses myUser_, server_ and settings_, so these must be declared before shell_:
    // members are built in declaration order, whatever the initializer list says.
    WebUrlsTest()
        : shell_([this](core::Core::Services& s) {
            s.myUserInfo = &myUser_;
            s.httpServer = server_;
            s.applicationSettingsRepository = settings_.get();
        })
    {
        // The host of service_base_url is the one that may receive the login key and local port.
        // The store address already has a query item, so the builders must add to a query instead
        // of starting one, and %1 in the web app address takes the local port.
        shell_.router.setRuntimeOverride(QJsonObject {
            { QStringLiteral("client"),
                QJsonObject { { QStringLiteral("service_base_url"), QStringLiteral("https://svc.example.test") } } },
            { QStringLiteral("bootstrap"),
                QJsonObject { { QStringLiteral("vgifts"), QStringLiteral("https://store.example.test/g?x=1") },
                    { QStringLiteral("brevont_flutter_web_url"), QStringLiteral("http://localhost:%1/app/") } } },
        });
        brevont::domain::MyUserInfoData data;
        data.uid = 1001;
        // Each special character would change the query if it were written raw: "&" ends an item,
        // "=" can split one, "+" may be read as a space, and "%41" looks like an encoded "A".
        data.nickname = QStringLiteral("A+B & C=D %41");
        data.loginKey = QStringLiteral("LOGINKEY");
        // The user data reaches myUser_ through the gateway's signal, so this has to come after
        // both have been built.
        emit gateway_->myInfoChanged(data);
    }

    // Gives the first match, fully decoded, and an empty string for a missing key; use count to
    // tell missing from empty.
    static QString item(const QUrl& url, const char* key)
    {
        return QUrlQuery(url).queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    }
    // Counts repeated keys too, so it reveals a default that was appended next to an existing
    // item.
    static int count(const QUrl& url, const char* key)
    {
        return QUrlQuery(url).allQueryItemValues(QLatin1String(key)).size();
    }

    std::shared_ptr<WebUrlsSettings> settings_ = std::make_shared<WebUrlsSettings>();
    std::shared_ptr<testsupport::RecordingServerGateway> gateway_
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::shared_ptr<core::SessionSettings> sessionSettings_
        = std::make_shared<core::SettingsRepositorySessionSettings>(settings_);
    core::MyUserInfo myUser_ { gateway_, sessionSettings_ };
    std::shared_ptr<WebUrlsLocalServer> server_ = std::make_shared<WebUrlsLocalServer>();
    // Declared last and therefore destroyed first, while the user object it was given by raw
    // pointer still exists.
    testsupport::ShellServices shell_;
};

TEST_F(WebUrlsTest, WholeValuePlaceholdersAreFilledAndDefaultsAppendedOnce)
{
    const QUrl url = brevont::data::expandUrlPlaceholders(
        QUrl(QStringLiteral("https://svc.example.test/p?a=[UID]&b=x[UID]&c=[LK]&d=[PAGEC]&e=[STICKER_VER]&bn=7"
                            "&f=[CT]&g=[REFC]#top")));
    EXPECT_EQ(item(url, "a"), QStringLiteral("1001"));
    // Only a value that consists entirely of a placeholder is replaced; text around it leaves it
    // as it is.
    EXPECT_EQ(item(url, "b"), QStringLiteral("x[UID]"));
    EXPECT_EQ(item(url, "c"), QStringLiteral("LOGINKEY"));
    // A placeholder with no value to fill it stays in the URL as written, rather than becoming an
    // empty item.
    EXPECT_EQ(item(url, "d"), QStringLiteral("[PAGEC]"));
    EXPECT_EQ(item(url, "e"), QStringLiteral("[STICKER_VER]"));
    EXPECT_EQ(item(url, "f"), QStringLiteral("43"));
    // refc is empty: the placeholder stays and no "refc" is added.
    EXPECT_EQ(item(url, "g"), QStringLiteral("[REFC]"));
    EXPECT_EQ(count(url, "refc"), 0);
    // The address brought its own bn, so the default neither replaces it nor adds a second one.
    EXPECT_EQ(QUrlQuery(url).allQueryItemValues(QStringLiteral("bn")), QStringList({ "7" }));
    // The value of [CT] is already in the URL under "f", so the default ct item is left out.
    EXPECT_EQ(count(url, "ct"), 0);
    EXPECT_EQ(count(url, "lang"), 1);
    EXPECT_EQ(item(url, "install_id"), QStringLiteral("inst-1"));
    EXPECT_EQ(item(url, "local_p"), QStringLiteral("8123"));
    // The items are added to the query, ahead of the fragment, which must survive the rebuild.
    EXPECT_EQ(url.fragment(), QStringLiteral("top"));
    EXPECT_EQ(url.path(), QStringLiteral("/p"));
}

// A filled placeholder under any key stands for its default item; the others follow in their order.
TEST_F(WebUrlsTest, FilledPlaceholdersReplaceTheirDefaultItemsAndTheRestFollowInOrder)
{
    settings_->refcValue = QStringLiteral("R1");
    const QUrl url = brevont::data::expandUrlPlaceholders(QUrl(QStringLiteral(
        "https://svc.example.test/p?v=[VERCODE]&t=[CLIENT_TYPE]&w=[TAGS_VER]&c=[CROWN_VER]&s=[STICKER_VER]")));
    QStringList keys;
    for (const auto& pair : QUrlQuery(url).queryItems())
        keys << pair.first;
    // [VERCODE] and [CLIENT_TYPE] were filled, so their defaults bn and ct are missing here. The
    // three unfilled placeholders suppress nothing, and the remaining four defaults follow the
    // address's own items.
    EXPECT_EQ(keys, QStringList({ "v", "t", "w", "c", "s", "lang", "refc", "install_id", "local_p" }));
    EXPECT_EQ(item(url, "v"), QCoreApplication::applicationVersion());
    EXPECT_EQ(item(url, "t"), QStringLiteral("43"));
    EXPECT_EQ(item(url, "w"), QStringLiteral("[TAGS_VER]"));
    EXPECT_EQ(item(url, "c"), QStringLiteral("[CROWN_VER]"));
    EXPECT_EQ(item(url, "s"), QStringLiteral("[STICKER_VER]"));
    EXPECT_EQ(item(url, "refc"), QStringLiteral("R1"));

    // Nothing filled: every default comes, in its order.
    keys.clear();
    for (const auto& pair : QUrlQuery(brevont::data::expandUrlPlaceholders(QUrl(QStringLiteral("https://svc.example.test/")))).queryItems())
        keys << pair.first;
    EXPECT_EQ(keys, QStringList({ "bn", "ct", "lang", "refc", "install_id", "local_p" }));
}

TEST_F(WebUrlsTest, LoginKeyAndPortGoOnlyToTheServiceHosts)
{
    // The second host begins with the full service host name, so comparing only the beginning
    // would wrongly match it.
    for (const char* text : { "https://evil.example.test/p?c=[LK]", "https://svc.example.test.evil.test/p?c=[LK]" }) {
        const QUrl url = brevont::data::expandUrlPlaceholders(QUrl(QString::fromLatin1(text)));
        EXPECT_EQ(item(url, "c"), QStringLiteral("[LK]")) << text;
        // Searches the whole URL, so the key must not turn up under any other item either.
        EXPECT_FALSE(url.toString().contains(QLatin1String("LOGINKEY"))) << text;
        EXPECT_EQ(count(url, "local_p"), 0) << text;
    }
    // Even the service host gets no port while the local server is not running.
    server_->running = false;
    EXPECT_EQ(count(brevont::data::expandUrlPlaceholders(QUrl(QStringLiteral("https://svc.example.test/"))), "local_p"), 0);
}

TEST_F(WebUrlsTest, UserTextKeepsPlusAndPercentThroughTheQuery)
{
    settings_->refcValue = QStringLiteral("r+1");
    const QUrl url = brevont::data::expandUrlPlaceholders(
        QUrl(QStringLiteral("https://svc.example.test/p?n=[NICKNAME]&kept=a%2Bb&r=[REFC]")));
    EXPECT_EQ(item(url, "n"), QStringLiteral("A+B & C=D %41"));
    // An encoded plus that was already in the address must keep its meaning: written back raw, a
    // form decoder would read it as a space.
    EXPECT_EQ(item(url, "kept"), QStringLiteral("a+b"));
    EXPECT_EQ(item(url, "r"), QStringLiteral("r+1"));
    // [REFC] was filled under "r", which takes the place of the default refc item.
    EXPECT_EQ(count(url, "refc"), 0);
    // The decoded checks above cannot show how the characters are written, so this looks at the
    // encoded query itself.
    const QString encoded = url.query(QUrl::FullyEncoded);
    // A form decoder reads "+" as a space and "%41" as "A": both must be written out.
    EXPECT_TRUE(encoded.contains(QLatin1String("n=A%2BB%20%26%20C%3DD%20%2541"))) << qPrintable(encoded);

    const QUrl store = brevont::data::roomGiftStoreUrl(
        brevont::domain::RoomId::fromTableId(5), 0, QStringLiteral("A+B & C=D %41"));
    EXPECT_EQ(item(store, "gname"), QStringLiteral("A+B & C=D %41"));
    // The item from the configured store address is still there after the builder has added its
    // own.
    EXPECT_EQ(item(store, "x"), QStringLiteral("1"));
}

TEST_F(WebUrlsTest, StoreBuildersAppendTheirItemsInOrder)
{
    const QUrl users = brevont::data::usersGiftStoreUrl({ 1, 2, 3 }, -1, 10);
    EXPECT_EQ(item(users, "guid"), QStringLiteral("1,2,3"));
    // A gift id of -1 means that no gift is chosen, so the item is left out instead of being sent
    // as -1.
    EXPECT_EQ(count(users, "vgift"), 0);
    EXPECT_EQ(count(users, "ref"), 0);
    QStringList keys;
    for (const auto& pair : QUrlQuery(brevont::data::usersGiftStoreUrl({ 4 }, 9, 0)).queryItems())
        keys << pair.first;
    EXPECT_EQ(keys.first(), QStringLiteral("x"));
    // The configured x comes first, then the builder's items. Only these first four keys are
    // checked; what follows them is left open.
    EXPECT_EQ(keys.mid(1, 3), QStringList({ "ggtid", "guid", "vgift" }));
    EXPECT_EQ(brevont::data::joinUserIds({}), QString());
    // The port comes from the running local server, here 8123, as it does for the web app address
    // below.
    EXPECT_EQ(brevont::data::localGiftsDataUrl(), QStringLiteral("http://localhost:8123/gifts_data.json"));
    EXPECT_EQ(brevont::data::flutterWebAppUrl(), QUrl(QStringLiteral("http://localhost:8123/app/")));
}

} // namespace

// Feeds arbitrary text as a deep link ("-url=" on the command line, a file-open event, a link in
// a page) through what the program does with it: the command-line option, the link checks of
// the "brevont" scheme, the log's description, the request handler's sign-in gate and the
// executor's reading of every command word's arguments (into a counting handler), and the
// reading of a sign-in token.
//
// Input layout: the first byte picks how the text is read (UTF-8 as typed, or percent-encoded
// as it comes in a URL), the rest is the text.

#include "app/handoff/ExternalRequestHandler.h"
#include "app/handoff/LogRedaction.h"
#include "core/CommandLineOptions.h"
#include "data/deeplinks/DeepLinkExecutorImpl.h"
#include "data/deeplinks/DeepLinkUtilsImpl.h"
#include "data/deeplinks/SignInToken.h"

#include <QUrl>

namespace {

int deepLinkActions = 0;

// Counts calls; what the arguments are does not matter here, only that reading them is safe.
class CountingDeepLinkHandler : public brevont::domain::DeepLinkHandler
{
public:
    void openInvitation(const QString& code) override { count(code.size()); }
    void joinPrivateRoom(const QString& token) override { count(token.size()); }
    void openGroup(brevont::domain::RoomId room) override { count(room.tableId()); }
    void goToMessage(const QString& token, qint64 id) override { count(token.size() + int(id & 1)); }
    void goToRoomMessage(brevont::domain::RoomId room, qint64 id) override { count(room.tableId() + int(id & 1)); }
    void loginWithToken(const QString& token) override { count(token.size()); }
    void openUser(int uid) override { count(uid); }
    void openMyRoom() override { count(); }
    void appleRedirect(const QUrl& url) override { count(url.isValid()); }
    void facebookRedirect(const QUrl& url) override { count(url.isValid()); }
    void showAllRooms() override { count(); }
    void createPrivateRoom() override { count(); }
    void showDiscover() override { count(); }
    void openUserMiniProfile(quint32 uid) override { count(int(uid & 1)); }
    void openProfile(std::optional<quint32> uid) override { count(uid ? int(*uid & 1) : 0); }
    void editProfile() override { count(); }
    void showHome() override { count(); }
    void showLeaderboard() override { count(); }
    void showZulList() override { count(); }
    void showMyRooms() override { count(); }
    void showPrivacySettings() override { count(); }
    void showPropsDashboard() override { count(); }
    void showRegistration(const brevont::domain::RegistrationBrowserType& type, const QString& source) override
    {
        count(int(type) + source.size());
    }
    void showCategory(int category, int subcategory) override { count(category ^ subcategory); }
    void showSettings() override { count(); }
    void showStickers() override { count(); }
    void openGiftStoreForSelfWithGift(int gift) override { count(gift); }
    void openGiftStoreForSelf() override { count(); }
    void openGiftStoreForUserWithGift(int uid, int gift) override { count(uid ^ gift); }
    void openGiftStoreForUser(int uid) override { count(uid); }
    void openGiftStoreForRoom(brevont::domain::RoomId room) override { count(room.tableId()); }
    void openSubscription() override { count(); }
    void exitApplication() override { count(); }
    void customTokenLogin(const QUrl& url) override { count(url.isValid()); }

private:
    void count(int value = 0) { deepLinkActions += 1 + (value & 1); }
};

class CountingDeepLinkErrors : public brevont::domain::DeepLinkErrorHandler
{
public:
    void handleUnknown(const QUrl& link) override { deepLinkActions += link.toString().size() & 1; }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const QString text = QString::fromUtf8(bytes);
    const QUrl direct = (data[0] & 1) ? QUrl::fromEncoded(bytes) : QUrl(text);

    static brevont::data::DeepLinkUtilsImpl links(
        [](int id) { return QString::number(id); }, [] { return QStringLiteral("invite"); });
    static const handoff::ExternalRequestHandler handler([] {
        handoff::ExternalRequestActions actions;
        static brevont::data::DeepLinkExecutorImpl executor(std::make_unique<CountingDeepLinkHandler>(),
            std::make_unique<CountingDeepLinkErrors>(), nullptr);
        executor.setSignInWaiting([](const QString& word) { return word == QLatin1String("ctk"); });
        actions.executeDeepLink
            = [](const QUrl& url, brevont::domain::LinkOrigin origin) { executor.execute(url, origin); };
        return actions;
    }());

    const CommandLineOptions options({ QStringLiteral("brevont"), QStringLiteral("-url=") + text });
    for (const QUrl& url : { direct, options.url().value_or(QUrl()) }) {
        (void)links.isDeepLink(url);
        (void)links.isRegistrationLink(url);
        (void)handoff::describeUrl(url);
        (void)handoff::deepLinkWord(url);
        handler.executeDeepLink(url);
    }
    // A sign-in link's token is read for its provider only; any text must be safe to read.
    const auto token = brevont::data::parseSignInToken(text);
    deepLinkActions += int(brevont::data::signInProvider(token).size() & 1);
    return 0;
}

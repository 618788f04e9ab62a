// Feeds arbitrary bytes, as the HTTP body of one of the web services' answers, through the web
// services client: the mention search, the sign-up checks, the users' general information, the
// daily check-in, the history family's JSON and the report texts.
//
// Input layout: byte 0 picks the call; the rest is the answer body (status 200).

#include "core/router/Router.h"
#include "core/web/WebServices.h"
#include "fuzz/FakeNetwork.h"

#include <QEventLoop>

namespace {

// Everything the calls need, shared by all inputs. web is given a bare pointer to router, so
// router is declared before it and would be destroyed after it.
struct Services
{
    std::shared_ptr<FuzzAnswerNetwork> network;
    std::unique_ptr<core::Router> router;
    std::unique_ptr<core::web::WebServices> web;
};

// Built on first use, when the application object already exists, and never freed, so nothing here
// is torn down at exit after that object is gone.
Services& services()
{
    static Services* const instance = [] {
        auto* s = new Services;
        s->network = std::make_shared<FuzzAnswerNetwork>();
        s->router = std::make_unique<core::Router>(nullptr, nullptr, nullptr, nullptr);
        const QString base = QStringLiteral("https://service.invalid");
        // Fixed addresses for the calls made below. The .invalid domain never resolves, so even a
        // request that went past the fake network would reach no host.
        s->router->setRuntimeOverride(QJsonObject {
            { "client", QJsonObject { { "service_base_url", base } } },
            { "bootstrap",
                QJsonObject { { "livesearch_url", base + "/search" }, { "websvc_url", base + "/websvc" },
                    { "room_history_url", base + "/history" },
                    { "report_room_url", "[SERVICE_URL]/report/group?ek=[LK]" },
                    { "report_user_url", "[SERVICE_URL]/report/profile?ek=[LK]" },
                    { "daily_check_in_api_url", "[SERVICE_URL]/rewards/dailyCheckIn?lk=[LK]" } } },
        });
        s->web = std::make_unique<core::web::WebServices>(nullptr, s->router.get(), nullptr);
        s->web->setNetworkAccessManager(s->network);
        return s;
    }();
    return *instance;
}

// Runs the event loop until the reply completed (the fake network answers on the next turn).
template <typename T> void awaitAnswer(duzi::base::Reply<T>* reply)
{
    QObject context;
    bool done = false;
    reply->subscribe(&context, [&done](duzi::base::Reply<T>*) { done = true; });
    for (int turn = 0; !done && turn < 1000; ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!done)
        std::abort(); // an answered request must complete
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Static, because the event loop is needed for every input that follows.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    Services& s = services();
    // Set before the call below, since the fake network answers with this body. An input of one
    // byte gives an empty body.
    s.network->body = QByteArray(reinterpret_cast<const char*>(data + 1), int(size - 1));
    core::web::WebServices& web = *s.web;
    // Cases 0 to 13 are named and remainder 14 falls to the default: byte 16 gives 16 % 15 = 1,
    // the nickname check, and byte 29 gives 14, getVersions. A new case needs a larger divisor,
    // which also changes the call that existing inputs reach. Arguments stay fixed, so only the
    // answer varies.
    switch (data[0] % 15) {
    case 0:
        awaitAnswer(web.getMentionCandidates(core::rooms::Id::fromTableId(12), QStringLiteral("an"), 0));
        break;
    case 1:
        awaitAnswer(web.isNickAvailable(QStringLiteral("newcomer")));
        break;
    case 2:
        awaitAnswer(web.isGdprAvailable());
        break;
    case 3:
        awaitAnswer(web.getMultiUserInfoByUids({ 5, 6, 7 }));
        break;
    case 4:
        awaitAnswer(web.dailyCheckIn());
        break;
    case 5:
        awaitAnswer(web.getRoomHistory(QStringLiteral("token"), true));
        break;
    case 6:
        awaitAnswer(web.getImMarker(QStringLiteral("token"), QStringLiteral("5_6")));
        break;
    case 7:
        awaitAnswer(web.reportUser(5));
        break;
    case 8:
        awaitAnswer(web.getVGList());
        break;
    case 9:
        awaitAnswer(web.getUploadImageSignature());
        break;
    case 10: {
        brevont::domain::UploadImage image;
        // The hex escape ends at P, which is no hex digit, so the data is four bytes long.
        image.data = QByteArrayLiteral("\x89PNG");
        image.mimeType = QStringLiteral("image/png");
        image.fileName = QStringLiteral("a.png");
        image.signature = QStringLiteral("sig");
        image.expire = 60;
        awaitAnswer(web.uploadImage(image));
        break;
    }
    case 11:
        awaitAnswer(web.removeRoomProfilePicture(QStringLiteral("join")));
        break;
    case 12:
        awaitAnswer(web.validatePrivateRoomName(QStringLiteral("Den")));
        break;
    case 13:
        awaitAnswer(web.checkUrlReputation(QUrl(QStringLiteral("https://example.test/a")), QStringLiteral("token")));
        break;
    default:
        awaitAnswer(web.getVersions());
        break;
    }
    return 0;
}

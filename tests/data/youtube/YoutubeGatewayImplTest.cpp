// The YouTube gateway over a network manager whose replies the test answers: request shapes, list
// assembly in thumbnail arrival order, the thumbnail cache, and TLS failures settling once.

#include "data/youtube/YoutubeGatewayImpl.h"

#include "core/router/Router.h"

#include "support/QtPrinters.h"
#include "tests/core/image/TestPictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslError>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

using brevont::data::YoutubeGatewayImpl;
using brevont::domain::YoutubeGateway;

namespace {

// A network reply that finishes only when the test says so, which lets a test choose the order in
// which answers arrive.
class YoutubeFakeReply : public QNetworkReply
{
public:
    YoutubeFakeReply(const QNetworkRequest& request, QObject* parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        // QIODevice refuses to read from a device that is not open.
        open(QIODevice::ReadOnly);
    }
    // Status, error and body are set before finished() is emitted, because directly connected
    // slots run inside the emit and read them there. Any status but 200 gives the same error code,
    // so 404 and 500 differ only in the status attribute.
    void respond(int status, const QByteArray& data)
    {
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        if (status != 200)
            setError(QNetworkReply::ContentNotFoundError, QStringLiteral("not found"));
        body = data;
        setFinished(true);
        emit finished();
    }
    // Emits the TLS error without finishing the reply, so a test can still call respond()
    // afterwards and play a late finish.
    void failTls() { emit sslErrors({ QSslError(QSslError::SelfSignedCertificate) }); }
    // Only records the call. It emits nothing, so the test decides whether a finish follows.
    void abort() override { aborted = true; }
    // Adds the part of the body not yet handed out to what QIODevice has already buffered. With 10
    // bytes and an offset of 4, that is 6 plus the buffer.
    qint64 bytesAvailable() const override { return body.size() - offset + QIODevice::bytesAvailable(); }
    bool isSequential() const override { return true; }

    bool aborted = false;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Limited to what is left, so reading at the end copies nothing and returns 0.
        const qint64 n = std::min<qint64>(maxSize, body.size() - offset);
        memcpy(data, body.constData() + offset, size_t(n));
        offset += n;
        return n;
    }

private:
    QByteArray body;
    qint64 offset = 0;
};

// Stands in for the network: createRequest() is where the manager's requests arrive, so nothing
// leaves the process and each request is kept for inspection.
class YoutubeFakeNetwork : public QNetworkAccessManager
{
public:
    // Guarded pointers, because replies may be deleted while still listed here; find() skips those
    // that are gone.
    QVector<QPointer<YoutubeFakeReply>> replies;
    QVector<QNetworkRequest> requests;

    // Returns the earliest living match, so a test that asks for the same path again clears the
    // list first or takes the last entry. Only the path is compared, not the query.
    YoutubeFakeReply* find(const QString& pathPart) const
    {
        for (const auto& r : replies) {
            if (r && r->url().path().contains(pathPart))
                return r;
        }
        return nullptr;
    }

protected:
    QNetworkReply* createRequest(Operation, const QNetworkRequest& request, QIODevice*) override
    {
        // The manager is the parent, so a reply can outlive the gateway that asked for it.
        auto* reply = new YoutubeFakeReply(request, this);
        replies.append(reply);
        requests.append(request);
        return reply;
    }
};

// The bytes are PNG, so a reader has to go by the content and not by the .jpg in the address. The
// 32 by 18 size is what the expected "pic 32x18" refers to.
QByteArray youtubeJpeg(QColor colour)
{
    QImage image(32, 18, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray youtubeItems(const QJsonArray& items)
{
    return QJsonDocument(QJsonObject { { QStringLiteral("items"), items } }).toJson();
}

// A search result nests its id under id.videoId, while the "youtube#video" entry in the list test
// has a plain string as id. Both forms must lead to a video id.
QJsonObject searchItem(const QString& id, const QString& title)
{
    return { { "kind", "youtube#searchResult" }, { "id", QJsonObject { { "videoId", id } } },
        { "snippet", QJsonObject { { "title", title } } } };
}

class YoutubeGatewayImplTest : public ::testing::Test
{
protected:
    YoutubeGatewayImplTest()
    {
        // The list addresses already carry a query, so the request test can show that lang=en is
        // kept and the other parameters are added after it.
        router->setRuntimeOverride(QJsonObject {
            { "bootstrap",
                QJsonObject {
                    { "youtube_search_videos_api_url", "https://svc.test/client/youtube/v3/search?lang=en" },
                    { "youtube_most_popular_api_url",
                        "https://svc.test/client/youtube/v3/videos?lang=en" } } },
            { "client", QJsonObject { { "youtube_thumbnail_host", "https://thumbs.test" } } } });
        gateway.setNetworkAccessManager(network);
    }

    // Waits until the answer completed; records the vector (ids and whether pictures arrived).
    template <typename Reply> QString settle(Reply* reply)
    {
        // Remains "pending" if the subscriber is never called, which sets that case apart from "no
        // value".
        QString result = QStringLiteral("pending");
        bool done = false;
        // Only a completion after this line is seen, so settle() must be called before the event
        // loop can deliver the reply's outcome.
        QObject::connect(reply, &duzi::base::BaseReply::ready, [&] { done = true; });
        reply->subscribe(&context, [&](Reply* r) { result = describe(r); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
        return result;
    }
    static QString describe(YoutubeGateway::VideosReply* r)
    {
        if (!r->hasValue())
            return QStringLiteral("no value");
        QStringList out;
        // The arg() call with three arguments fills all places in one pass, so a title containing
        // "%3" would stay as it is.
        for (const auto& v : r->value())
            out << QStringLiteral("%1:%2:%3").arg(v.videoId, v.title, v.thumbnail.isNull() ? "null" : "pic");
        return out.join(' ');
    }
    static QString describe(duzi::base::Reply<QPixmap>* r)
    {
        return r->hasValue() ? QStringLiteral("pic %1x%2").arg(r->value().width()).arg(r->value().height())
                             : QStringLiteral("no value");
    }

    QObject context;
    std::shared_ptr<core::Router> router = std::make_shared<core::Router>(nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<YoutubeFakeNetwork> network = std::make_shared<YoutubeFakeNetwork>();
    // Declared after the router it is built from, and destroyed before the other members.
    YoutubeGatewayImpl gateway { router };
};

TEST_F(YoutubeGatewayImplTest, RequestShapes)
{
    struct Case
    {
        const char* what;
        std::function<void()> call;
        QString expected;
    };
    // Text typed by the user must stay one parameter: "a+b&c=d#e" becomes a%2Bb%26c%3Dd%23e, as a
    // bare & or # would end the value early. The slash in "ab/c" becomes %2F, which keeps the id
    // one path segment.
    const std::vector<Case> cases = {
        { "chart", [&] { gateway.mostPopularVideos(); },
            "https://svc.test/client/youtube/v3/"
            "videos?lang=en&part=snippet&maxResults=20&chart=mostPopular" },
        { "empty search is the chart", [&] { gateway.searchVideos(QString()); },
            "https://svc.test/client/youtube/v3/"
            "videos?lang=en&part=snippet&maxResults=20&chart=mostPopular" },
        { "two words", [&] { gateway.searchVideos("cat videos"); },
            "https://svc.test/client/youtube/v3/"
            "search?lang=en&part=snippet&maxResults=20&q=cat%20videos&type=video" },
        { "delimiters stay in the text", [&] { gateway.searchVideos("a+b&c=d#e"); },
            "https://svc.test/client/youtube/v3/"
            "search?lang=en&part=snippet&maxResults=20&q=a%2Bb%26c%3Dd%23e&type="
            "video" },
        { "thumbnail", [&] { gateway.thumbnail("ab/c"); }, "https://thumbs.test/vi/ab%2Fc/mqdefault.jpg" },
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count of 1 below covers this call alone.
        network->requests.clear();
        c.call();
        ASSERT_EQ(network->requests.size(), 1) << c.what;
        // The default formatting would show %20 as a space and hide the encoding being tested.
        EXPECT_EQ(network->requests.front().url().toString(QUrl::FullyEncoded), c.expected) << c.what;
        EXPECT_EQ(network->requests.front().transferTimeout(), 30000) << c.what;
    }
}

TEST_F(YoutubeGatewayImplTest, ListFollowsThumbnailArrivalAndKinds)
{
    auto* reply = gateway.searchVideos("x");
    YoutubeFakeReply* list = network->find("/search");
    ASSERT_TRUE(list);
    QJsonObject unknown { { "kind", "youtube#channel" }, { "id", "chan" },
        { "snippet", QJsonObject { { "title", "C" } } } };
    QJsonObject video { { "kind", "youtube#video" }, { "id", "v2" },
        { "snippet", QJsonObject { { "title", "Two" } } } };
    // Three entries with three fates: v1 and v2 each ask for a thumbnail, and the last entry asks
    // for none.
    list->respond(200, youtubeItems({ searchItem("v1", "One"), video, unknown }));
    // The unknown kind asks for nothing: its thumbnail fails at once without a request.
    YoutubeFakeReply* t1 = network->find("/vi/v1/");
    YoutubeFakeReply* t2 = network->find("/vi/v2/");
    ASSERT_TRUE(t1 && t2);
    // The second video is answered first, so list order and arrival order differ.
    t2->respond(200, youtubeJpeg(Qt::red));
    QCoreApplication::processEvents();
    t1->respond(404, QByteArray());
    // The order is that of settling: the unknown kind at once, then v2, then v1. A failed
    // thumbnail keeps its video in the list with a null picture, and the unknown kind keeps its
    // title but has an empty id.
    EXPECT_EQ(settle(reply), ":C:null v2:Two:pic v1:One:null");

    // A fetched thumbnail is answered from the cache, later and without a request.
    network->requests.clear();
    auto* cached = gateway.thumbnail("v2");
    EXPECT_EQ(settle(cached), "pic 32x18");
    EXPECT_TRUE(network->requests.isEmpty());
}

// Bounded by what the decoder will allocate: a GIF frame is decoded onto its logical screen.
TEST_F(YoutubeGatewayImplTest, AThumbnailOnAHugeGifScreenIsRefused)
{
    // The wide row has only 4097 pixels and is still refused, so the area alone does not decide.
    // The last row would need 81 million pixels.
    const struct
    {
        const char* id;
        QByteArray body;
        const char* answer;
    } rows[] = {
        { "small", imagetest::gifOnScreen(32, 18), "pic 32x18" },
        { "wide", imagetest::gifOnScreen(4097, 1), "no value" },
        { "screen", imagetest::gifOnScreen(9000, 9000), "no value" },
    };
    for (const auto& row : rows) {
        auto* thumb = gateway.thumbnail(QString::fromLatin1(row.id));
        YoutubeFakeReply* fetched = network->find(QStringLiteral("/vi/%1/").arg(QString::fromLatin1(row.id)));
        ASSERT_TRUE(fetched) << row.id;
        fetched->respond(200, row.body);
        EXPECT_EQ(settle(thumb), row.answer) << row.id;
    }
}

TEST_F(YoutubeGatewayImplTest, EmptyOrBrokenListsCompleteWithoutValue)
{
    // The bodies are an object without items, text that does not parse and an empty items array.
    for (const QByteArray& body : { QByteArray("{}"), QByteArray("not json"), youtubeItems({}) }) {
        // find() returns the first match, so an older "/videos" reply still alive would be
        // answered instead of the new one.
        network->replies.clear();
        bool completedInside = false;
        auto* reply = gateway.mostPopularVideos();
        // Subscribed before the answer, to catch a completion made from inside respond().
        reply->subscribe(&context, [&](auto*) { completedInside = true; });
        network->find("/videos")->respond(200, body);
        EXPECT_FALSE(completedInside) << "completes on a later turn";
        EXPECT_EQ(settle(reply), "no value") << body.constData();
    }
    network->replies.clear();
    auto* failed = gateway.mostPopularVideos();
    network->find("/videos")->respond(500, QByteArray());
    EXPECT_EQ(settle(failed), "no value");
}

TEST_F(YoutubeGatewayImplTest, TlsFailureSettlesOnceAndAbortsTheReply)
{
    auto* reply = gateway.searchVideos("x");
    // A guarded pointer turns null if the reply is deleted, instead of dangling.
    QPointer<YoutubeFakeReply> list = network->find("/search");
    int completions = 0;
    QObject::connect(reply, &duzi::base::BaseReply::ready, [&] { ++completions; });
    list->failTls();
    EXPECT_TRUE(list->aborted);
    // The reply still finishing must not reach the answer, which completes and goes away.
    list->respond(200, youtubeItems({ searchItem("v1", "One") }));
    EXPECT_EQ(settle(reply), "no value");
    // A second completion could be queued, so a few turns of the event loop give it the chance to
    // show before the count is checked.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(completions, 1);
    // The late list body named v1; a thumbnail request for it would mean that the body had been
    // processed.
    EXPECT_EQ(network->find("/vi/"), nullptr);

    auto* thumb = gateway.thumbnail("v9");
    QPointer<YoutubeFakeReply> t = network->find("/vi/v9/");
    t->failTls();
    t->respond(200, youtubeJpeg(Qt::blue));
    EXPECT_EQ(settle(thumb), "no value");
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // Emptied so that a single request below proves v9 was fetched anew and not answered from the
    // cache.
    network->requests.clear();
    auto* again = gateway.thumbnail("v9");
    EXPECT_EQ(network->requests.size(), 1) << "a failed thumbnail was not cached";
    ASSERT_TRUE(network->replies.back());
    network->replies.back()->respond(404, QByteArray());
    EXPECT_EQ(settle(again), "no value");
}

} // namespace

TEST_F(YoutubeGatewayImplTest, AnswersStillAwaitedFailWhenTheGatewayGoes)
{
    // A gateway of the test's own, since the fixture's member cannot be destroyed halfway through.
    auto owned = std::make_unique<YoutubeGatewayImpl>(router);
    owned->setNetworkAccessManager(network);
    auto* listWaiting = owned->mostPopularVideos();
    auto* listWithThumbnails = owned->searchVideos("x");
    auto* thumb = owned->thumbnail("lonely");
    // Answering the search moves it on to waiting for the picture of v1. The three answers thus
    // wait at different stages: for a list, for a list's thumbnail and for a single thumbnail.
    network->find("/search")->respond(200, youtubeItems({ searchItem("v1", "One") }));
    QPointer<YoutubeFakeReply> chart = network->find("/videos");
    QPointer<YoutubeFakeReply> pictureOfV1 = network->find("/vi/v1/");
    ASSERT_TRUE(chart && pictureOfV1);

    QString chartOutcome, searchOutcome, thumbOutcome;
    bool chartDone = false, searchDone = false, thumbDone = false;
    QObject::connect(listWaiting, &duzi::base::BaseReply::ready, [&] { chartDone = true; });
    QObject::connect(listWithThumbnails, &duzi::base::BaseReply::ready, [&] { searchDone = true; });
    QObject::connect(thumb, &duzi::base::BaseReply::ready, [&] { thumbDone = true; });
    listWaiting->subscribe(&context, [&](auto* r) { chartOutcome = describe(r); });
    listWithThumbnails->subscribe(&context, [&](auto* r) { searchOutcome = describe(r); });
    thumb->subscribe(&context, [&](auto* r) { thumbOutcome = describe(r); });

    // The network replies belong to the manager, so they survive this and can still be answered
    // below.
    owned.reset();
    EXPECT_FALSE(chartDone) << "receivers hear of it on a later turn";
    EXPECT_TRUE(QTest::qWaitFor([&] { return chartDone && searchDone && thumbDone; }, 5000));
    EXPECT_EQ(chartOutcome, "no value");
    EXPECT_EQ(searchOutcome, "no value");
    EXPECT_EQ(thumbOutcome, "no value");

    // The network's late answers find nobody listening.
    chart->respond(200, youtubeItems({ searchItem("v2", "Two") }));
    // The picture would have completed the search list, had its gateway still been there.
    pictureOfV1->respond(200, youtubeJpeg(Qt::red));
    network->find("/vi/lonely/")->respond(200, youtubeJpeg(Qt::blue));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // The chart's late list named v2, so a listener still attached would have asked for that
    // thumbnail.
    EXPECT_EQ(network->find("/vi/v2/"), nullptr);
}

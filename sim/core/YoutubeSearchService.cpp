/*
 * Answers YouTube-style search, popular-chart and thumbnail requests with content computed from
 * the request or fixed in the code. A control command can make a search term fail or wait: it
 * writes to terms_, which the search route reads under the same mutex. Delayed searches sleep on a
 * condition variable, so endWaits can release them early.
 */
#include "sim/core/YoutubeSearchService.h"

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <httplib.h>

namespace sim {

namespace {

QJsonObject youtubeSnippet(const QString& title)
{
    return QJsonObject { { QStringLiteral("title"), title } };
}

QByteArray youtubeDocument(const QJsonArray& items)
{
    return QJsonDocument(
        QJsonObject { { QStringLiteral("kind"), QStringLiteral("youtube#searchListResponse") },
            { QStringLiteral("items"), items } })
        .toJson(QJsonDocument::Compact);
}

// Closes both lists with an entry that is not a video: its kind is a channel and its id names no
// videoId, so a client has to cope with mixed items.
QJsonObject youtubeUnknownItem()
{
    return QJsonObject { { QStringLiteral("kind"), QStringLiteral("youtube#channel") },
        { QStringLiteral("id"), QStringLiteral("UCchannel") },
        { QStringLiteral("snippet"), youtubeSnippet("A channel") } };
}

} // namespace

// The query "empty" yields a document without an "items" key, not one with an empty array. Any
// other text is echoed in the titles: "cats" gives "cats vid1" and "cats vid2". Both values go
// into one arg call, so a "%2" typed in the query is not replaced.
QByteArray YoutubeSearchService::searchAnswer(const QByteArray& query)
{
    if (query == "empty")
        return QByteArray("{\"kind\":\"youtube#searchListResponse\"}");
    const QString text = QString::fromUtf8(query);
    QJsonArray items;
    for (const char* id : { "vid1", "vid2" }) {
        items.append(QJsonObject { { QStringLiteral("kind"), QStringLiteral("youtube#searchResult") },
            { QStringLiteral("id"),
                QJsonObject { { QStringLiteral("kind"), QStringLiteral("youtube#video") },
                    { QStringLiteral("videoId"), QLatin1String(id) } } },
            { QStringLiteral("snippet"),
                youtubeSnippet(QStringLiteral("%1 %2").arg(text, QLatin1String(id))) } });
    }
    items.append(youtubeUnknownItem());
    return youtubeDocument(items);
}

// Shared by the chart and the control route, so a chart video started without a title carries the
// title it was listed under.
QString YoutubeSearchService::videoTitle(const QString& videoId)
{
    if (videoId == QLatin1String("top1") || videoId == QLatin1String("top2"))
        return QStringLiteral("Popular %1").arg(videoId);
    return QStringLiteral("Video %1").arg(videoId);
}

QByteArray YoutubeSearchService::chartAnswer()
{
    QJsonArray items;
    for (const char* id : { "top1", "top2" }) {
        // The id is a plain string here, while search results nest it in an object under
        // "videoId".
        items.append(QJsonObject { { QStringLiteral("kind"), QStringLiteral("youtube#video") },
            { QStringLiteral("id"), QLatin1String(id) },
            { QStringLiteral("snippet"), youtubeSnippet(videoTitle(QLatin1String(id))) } });
    }
    items.append(youtubeUnknownItem());
    return youtubeDocument(items);
}

QByteArray YoutubeSearchService::thumbnail(const QByteArray& videoId)
{
    const QByteArray hash = QCryptographicHash::hash(videoId, QCryptographicHash::Md5);
    QImage image(320, 180, QImage::Format_RGB32);
    // The hue comes from the first hash byte, so an id keeps its colour between requests. The
    // quint8 cast prevents a negative hue where char is signed; byte 128 gives 128 * 359 / 255 =
    // 180, and 255 gives the maximum, 359.
    image.fill(QColor::fromHsv(quint8(hash.at(0)) * 359 / 255, 160, 210));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 80);
    return bytes;
}

QString YoutubeSearchService::control(const QString& argument)
{
    // The last word is the setting and everything before it the term, so "lo fi 1500" delays "lo
    // fi" by 1500 ms. A lone word leaves the term empty and is refused.
    const QString term = argument.section(QLatin1Char(' '), 0, -2).trimmed();
    const QString way = argument.section(QLatin1Char(' '), -1);
    bool numeric = false;
    const int ms = way.toInt(&numeric);
    if (term.isEmpty() || !(way == QLatin1String("fail") || way == QLatin1String("normal") || (numeric && ms > 0 && ms <= 600000)))
        return QStringLiteral("error: youtube-search TERM fail|normal|MS");
    std::lock_guard<std::mutex> lock(mutex_);
    // A stored -1 means fail and a positive number is a delay in milliseconds; "normal" drops the
    // entry, which the route then reads as 0.
    if (way == QLatin1String("normal"))
        terms_.remove(term);
    else
        terms_.insert(term, numeric ? ms : -1);
    return QStringLiteral("searches for \"%1\": %2").arg(term, way);
}

// Sets the flag under the mutex so that a search about to sleep cannot miss the wake-up. While the
// flag is set, new delays end at once too.
void YoutubeSearchService::endWaits()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
}

void YoutubeSearchService::installRoutes(httplib::Server& server)
{
    server.Get("/client/youtube/v3/search", [this](const httplib::Request& request, httplib::Response& response) {
        if (request.get_param_value("part") != "snippet" || request.get_param_value("type") != "video") {
            response.status = 400;
            return;
        }
        {
            // The wait releases this lock while it sleeps, so control commands and other searches
            // are not held up. The setting is copied first: changing the term does not affect a
            // search already waiting.
            std::unique_lock<std::mutex> lock(mutex_);
            const int knob = terms_.value(QString::fromStdString(request.get_param_value("q")), 0);
            if (knob < 0) {
                response.status = 500;
                return;
            }
            if (knob > 0)
                stopped_.wait_for(lock, std::chrono::milliseconds(knob), [this] { return stopping_; });
        }
        const QByteArray answer = searchAnswer(QByteArray::fromStdString(request.get_param_value("q")));
        response.set_content(answer.constData(), size_t(answer.size()), "application/json");
    });
    server.Get("/client/youtube/v3/videos", [](const httplib::Request& request, httplib::Response& response) {
        if (request.get_param_value("chart") != "mostPopular") {
            response.status = 400;
            return;
        }
        const QByteArray answer = chartAnswer();
        response.set_content(answer.constData(), size_t(answer.size()), "application/json");
    });
    server.Get(R"(/vi/([A-Za-z0-9_-]+)/mqdefault\.jpg)",
        [this](const httplib::Request& request, httplib::Response& response) {
            // Counted before the id is looked at, so requests answered with 404 for "gone" are
            // included.
            ++thumbnailRequests;
            const QByteArray id = QByteArray::fromStdString(request.matches[1].str());
            if (id == "gone") {
                response.status = 404;
                return;
            }
            const QByteArray jpeg = thumbnail(id);
            response.set_content(jpeg.constData(), size_t(jpeg.size()), "image/jpeg");
        });
}

} // namespace sim

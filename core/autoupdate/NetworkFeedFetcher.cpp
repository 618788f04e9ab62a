/*
 * Downloads the feed into memory and reports it through a single callback. Each fetch has its own
 * reply and its own shared state, which the reply's signal handlers use together: headers can end
 * the read early, arriving data is added up to the limit, and the finished handler decides the
 * result.
 */
#include "core/autoupdate/NetworkFeedFetcher.h"
#include "core/autoupdate/NetworkFeedFetcher_p.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace core::autoupdate {

NetworkFeedFetcher::NetworkFeedFetcher(qint64 maxBytes, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<NetworkFeedFetcherPrivate>())
{
    d->maxBytes = maxBytes;
    // A child of this object, so it is deleted along with it.
    d->network = new QNetworkAccessManager(this);
}

NetworkFeedFetcher::~NetworkFeedFetcher() = default;

void NetworkFeedFetcher::fetch(const QUrl& url, FeedDone done)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(kTimeoutMs);
    QNetworkReply* reply = d->network->get(request);

    struct State
    {
        QByteArray body;
        bool tooLarge = false;
    };
    // Shared by the handlers, because it has to live on after fetch returns.
    auto state = std::make_shared<State>();
    const qint64 maxBytes = d->maxBytes;

    // Stop reading as soon as the feed cannot fit, whatever the server announced.
    const auto take = [reply, state, maxBytes] {
        if (state->tooLarge)
            return;
        // Asks for one byte more than the limit allows: with a limit of 100 and 60 bytes held it
        // reads at most 41, and a 101st byte proves the feed too long.
        state->body += reply->read(maxBytes + 1 - state->body.size());
        if (state->body.size() > maxBytes) {
            // Set before abort, which emits finished at once; that handler must already see the
            // feed as refused.
            state->tooLarge = true;
            state->body.clear();
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, state, maxBytes] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBytes && !state->tooLarge) {
            state->tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::readyRead, reply, take);
    connect(reply, &QNetworkReply::finished, reply, [reply, state, take, done = std::move(done)] {
        reply->deleteLater();
        // Picks up data still buffered in the reply. This may set tooLarge, so the result is
        // worked out only afterwards.
        if (!state->tooLarge && reply->error() == QNetworkReply::NoError)
            take();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Any status but 200 counts as failure, even when its body arrived whole.
        const bool ok = !state->tooLarge && reply->error() == QNetworkReply::NoError && status == 200;
        done(ok, ok ? state->body : QByteArray());
    });
}

FeedFetcher NetworkFeedFetcher::fetcher()
{
    QPointer<NetworkFeedFetcher> self(this);
    return [self](const QUrl& url, FeedDone done) {
        if (self)
            self->fetch(url, std::move(done));
        else
            done(false, QByteArray());
    };
}

} // namespace core::autoupdate

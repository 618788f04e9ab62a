#pragma once

#include "core/router/Router.h"
#include "core/web/manifests/Base.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVector>

#include <functional>
#include <memory>
#include <utility>

namespace brevont::domain::manifests {
class VersionsRepository;
} // namespace brevont::domain::manifests

// What the managers of icons a manifest names share. `Private` is the manager's private part:
// a QObject with the members router, downloads, manifest, manifestUrl, ready, started, pending
// (each with an address and a reply), inFlight, waiting (each entry with a reply) and retryMs,
// and the steps loadManifest() and checkUrl().
namespace core::web::manifests {

// Requests waiting for a manifest. They all wait for the same thing, so one timer serves them:
// a tick before the manifest is loaded costs nothing per request, and the first tick after it
// runs every request again, once, in arrival order.
template <typename Entry> class WaitingForManifest
{
public:
    // `ready` tells whether the manifest is loaded; `retry` runs one entry's request again.
    template <typename Ready, typename Retry> void onTick(QObject* context, Ready ready, Retry retry)
    {
        QObject::connect(&timer_, &QTimer::timeout, context, [this, ready, retry] {
            if (!ready())
                return;
            timer_.stop();
            // Taken out first: a request its step makes wait again goes into a fresh list.
            const QVector<Entry> due = std::exchange(entries_, QVector<Entry>());
            for (const Entry& entry : due)
                retry(entry);
        });
    }

    void add(Entry entry, int intervalMs)
    {
        entries_.append(std::move(entry));
        if (!timer_.isActive())
            timer_.start(intervalMs);
    }

    const QVector<Entry>& entries() const { return entries_; }

private:
    QVector<Entry> entries_;
    QTimer timer_;
};

// The private part's members for loading the manifest and waiting for it. `Waiting` is what a
// waiting request needs to run again, with its reply as `reply`.
template <typename IconReply, typename Waiting> struct ManifestIconLoading
{
    // Answers of a replaced manifest are dropped.
    int loadGeneration = 0;
    WaitingForManifest<Waiting> waiting;
    int retryMs = 500;
    QString manifestFolder;
    std::shared_ptr<brevont::domain::manifests::VersionsRepository> versions;
    std::function<Base::ItemsReply*(const QUrl&)> manifestSource;
};

// A new query alone does not make another manifest.
inline bool sameManifestAddress(const QUrl& a, const QUrl& b)
{
    return a.adjusted(QUrl::RemoveQuery)
               .toString()
               .compare(b.adjusted(QUrl::RemoveQuery).toString(), Qt::CaseInsensitive)
        == 0;
}

// Nobody will answer the waiting replies any more: they end without a value rather than never.
template <typename Private> void finishWaitingReplies(Private& d)
{
    for (const auto& p : qAsConst(d.pending)) {
        if (p.reply)
            p.reply->finishLater();
    }
    for (const auto& entry : d.waiting.entries()) {
        if (entry.reply)
            entry.reply->finishLater();
    }
}

// The first start only: loads the manifest at the router's `url` and checks the address again
// on every router change.
template <typename Private> void startOnce(Private& d, QUrl (Router::*url)() const)
{
    if (d.started || !d.router)
        return;
    d.started = true;
    d.manifestUrl = (d.router->*url)();
    d.ready = false;
    d.loadManifest();
    QObject::connect(d.router, &Router::changed, &d, [&d] { d.checkUrl(); });
}

// False when the router still names the same manifest; otherwise the old loader goes and the
// manifest is not ready until the new one is loaded.
template <typename Private> bool replaceManifestUrl(Private& d, QUrl (Router::*url)() const)
{
    const QUrl next = (d.router->*url)();
    if (sameManifestAddress(next, d.manifestUrl))
        return false;
    d.manifestUrl = next;
    d.manifest.reset();
    d.ready = false;
    return true;
}

// True when the manifest is not loaded yet: the request waits, and runs again on the first tick
// of the retry interval after the manifest is loaded.
template <typename Private, typename Waiting> bool waitForManifest(Private& d, Waiting request)
{
    if (d.ready)
        return false;
    d.waiting.add(std::move(request), d.retryMs);
    return true;
}

// Queues the request; one download per address, later requests wait for the running one.
template <typename Private, typename Pending, typename Done>
void fetchOnce(Private& d, Pending request, int firstAttempt, Done done)
{
    const QString address = request.address;
    d.pending.append(std::move(request));
    if (d.inFlight.contains(address))
        return;
    d.inFlight.insert(address);
    d.downloads->download(QUrl(address), firstAttempt)->subscribe(&d, std::move(done));
}

// Answers every waiting request for `address`, not only the first one's: several may share one
// file. `each` sees the request before its reply completes; the others keep their order.
template <typename Pending, typename Value, typename Each>
void answerPending(QVector<Pending>& pending, const QString& address, bool ok, const Value& value, Each each)
{
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->address != address) {
            ++it;
            continue;
        }
        each(*it);
        if (it->reply) {
            if (ok)
                it->reply->setValue(value);
            it->reply->finishLater();
        }
        it = pending.erase(it);
    }
}

} // namespace core::web::manifests

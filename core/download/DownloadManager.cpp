/*
 * Downloads HTTP and HTTPS bodies into memory and answers each through a reply. An accepted
 * download becomes an entry in a pending list that owns its job and buffer; the completion
 * callback carries the entry's list iterator to finish(), which delivers the bytes and erases the
 * entry. The access manager is chosen anew for every download: the process-wide one while it
 * lives, otherwise one owned here.
 */
#include "core/download/DownloadManager.h"
#include "core/download/DownloadManager_p.h"

#include "duzi/base/Reply.h"
#include "duzi/network/INetworkJob.h"
#include "duzi/network/NetworkManager.h"

#include <QBuffer>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSharedPointer>
#include <QUrl>

#include <list>
#include <mutex>

namespace core {

namespace {

constexpr int timeoutMs = 30000;
constexpr int lastRetriedAttempt = 3;
constexpr unsigned int retryDelayMs = 1000;

std::mutex g_sharedMutex;
std::weak_ptr<QNetworkAccessManager> g_shared;

std::shared_ptr<QNetworkAccessManager> sharedAccessManager()
{
    // The mutex covers only the step from weak to strong pointer; afterwards the returned pointer
    // itself keeps the access manager alive for the caller.
    std::lock_guard<std::mutex> lock(g_sharedMutex);
    return g_shared.lock();
}

} // namespace

DownloadManagerPrivate::~DownloadManagerPrivate()
{
    for (auto& p : pending) {
        if (p.job)
            p.job->abort();
        if (p.result)
            p.result->finishLater();
    }
    pending.clear();
    // The network object was built on the raw pointer of `accessManager`, so it goes first.
    network.reset();
}

duzi::network::NetworkManager& DownloadManagerPrivate::networkFor()
{
    std::shared_ptr<QNetworkAccessManager> wanted = sharedAccessManager();
    const bool fromShared = wanted != nullptr;
    // An access manager made here is reused, but a formerly shared one is not: once the shared one
    // has expired, `usingShared` is still true from the last call and a new one is made.
    if (!wanted)
        wanted = (accessManager && !usingShared) ? accessManager : std::make_shared<QNetworkAccessManager>();
    usingShared = fromShared;
    if (wanted != accessManager || !network) {
        accessManager = wanted;
        network = std::make_unique<duzi::network::NetworkManager>(accessManager.get());
    }
    return *network;
}

void DownloadManagerPrivate::finish(std::list<Pending>::iterator it, duzi::base::Reply<QIODevice*>* jobReply)
{
    if (it->buffer->passedLimit()) {
        // The query and user info are cut from the URL so that they do not reach the log.
        qWarning().noquote() << QStringLiteral("DownloadManager: %1 refused, larger than its limit of %2 bytes")
                                    .arg(it->url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo))
                                    .arg(it->buffer->limit());
    }
    if (it->result) {
        // Both tests are needed: a body cut off by the limit must not be delivered even if the job
        // reports a value.
        if (jobReply->hasValue() && !it->buffer->passedLimit())
            it->result->setValue(it->buffer->data());
        it->result->finishLater();
    }
    // This frees the buffer, so the bytes have to be handed over before it.
    pending.erase(it);
}

DownloadManager::DownloadManager(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<DownloadManagerPrivate>())
{
}

DownloadManager::~DownloadManager() = default;

void DownloadManager::setMaxBytes(qint64 bytes)
{
    d->maxBytes = bytes;
}

void DownloadManager::setSharedNetworkAccessManager(std::shared_ptr<QNetworkAccessManager> manager)
{
    std::lock_guard<std::mutex> lock(g_sharedMutex);
    g_shared = std::move(manager);
}

duzi::base::Reply<QByteArray>* DownloadManager::download(const QUrl& url, int firstAttempt)
{
    auto* result = new duzi::base::Reply<QByteArray>;
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        qWarning() << "DownloadManager: refusing to download" << url.scheme() << "URL";
        result->finishLater();
        return result;
    }

    DownloadManagerPrivate::Pending entry;
    entry.buffer = std::make_unique<BoundedBuffer>(d->maxBytes);
    entry.buffer->open(QIODevice::WriteOnly);
    entry.result = result;
    entry.url = url;

    duzi::network::RequestOptions options;
    options.timeoutMs = timeoutMs;
    options.outputDevice = entry.buffer.get();
    options.retryPolicy
        = [firstAttempt](const duzi::network::ErrorInfo&, unsigned short attempt, unsigned int) {
              // Counting starts at firstAttempt: with 1, tries 1 and 2 are repeated and the third
              // is final; with 3, the first try gives 3 + 1 - 1 = 3, which is not below 3, so the
              // delay is 0 and nothing is repeated.
              const long number = static_cast<long>(firstAttempt) + attempt - 1;
              return number < lastRetriedAttempt ? retryDelayMs : 0u;
          };

    // The options already point at the buffer. Moving the entry moves only its owning pointer, so
    // that address stays valid, and list iterators survive later insertions and removals of other
    // entries.
    d->pending.push_back(std::move(entry));
    auto it = std::prev(d->pending.end());
    it->job = d->networkFor().get(url, options);
    duzi::base::Reply<QIODevice*>* jobReply = it->job ? it->job->reply() : nullptr;
    if (!jobReply) {
        d->pending.erase(it);
        result->finishLater();
        return result;
    }
    DownloadManagerPrivate* impl = d.get();
    jobReply->subscribe(impl, [impl, it](duzi::base::Reply<QIODevice*>* reply) { impl->finish(it, reply); });
    return result;
}

} // namespace core

#include "core/web/manifests/Base.h"

#include "core/Core.h"
#include "core/download/DownloadManager.h"
#include "duzi/utils/SaveFiles.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTimer>

namespace core::web::manifests {

namespace {

constexpr qint32 cacheFormat = 4;
constexpr int retryLowMs = 1000;
constexpr int retryHighMs = 30000;
// One try per download: the retries are this class's own.
constexpr int singleDownloadAttempt = 3;
// No catalogue comes near this; a longer answer is a fault, not something to hold in memory.
constexpr qint64 maxManifestBytes = 8 << 20;

} // namespace

class BasePrivate : public QObject
{
public:
    BasePrivate(Base* owner, const QString& cachePath, const QUrl& url, brevont::domain::manifests::Type type)
        : owner(owner)
        , cachePath(cachePath)
        , url(url)
        , type(type)
    {
        downloadManager.setMaxBytes(maxManifestBytes);
    }

    void versionsCheck();
    bool loadCache(bool checkVersion);
    void startDownload();
    void downloaded(duzi::base::Reply<QByteArray>* reply);
    void deliver(const QList<Base::Item*>& items);
    void writeCache(const QList<Base::Item*>& items);
    QByteArray digestOf(const QList<Base::Item*>& items) const;

    Base* owner;
    QString cachePath;
    QUrl url;
    brevont::domain::manifests::Type type;
    bool waitForVersions = false;
    QByteArray expectedVersion;
    DownloadManager downloadManager;
    bool loading = false;
    QList<QPointer<Base::ItemsReply>> pending;
    std::shared_ptr<brevont::domain::manifests::VersionsRepository> versions;
    QMetaObject::Connection versionsConnection;
    std::function<int(int, int)> randomInt
        = [](int low, int high) { return QRandomGenerator::global()->bounded(low, high + 1); };
};

void Base::Item::addToHash(QCryptographicHash& hash) const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    write(out);
    hash.addData(bytes);
}

Base::Base(const QString& cachePath, const QUrl& url, brevont::domain::manifests::Type type)
    : QObject(nullptr)
    , d(std::make_unique<BasePrivate>(this, cachePath, url, type))
{
}

Base::~Base() = default;

void Base::setWaitForVersions(bool wait)
{
    d->waitForVersions = wait;
}

void Base::setVersionsRepository(std::shared_ptr<brevont::domain::manifests::VersionsRepository> versions)
{
    d->versions = std::move(versions);
}

void Base::setRandomInt(std::function<int(int, int)> randomInt)
{
    d->randomInt = std::move(randomInt);
}

Base::ItemsReply* Base::requestItems()
{
    auto* reply = new ItemsReply();
    // Until it completes: a reply still waiting when the manifest goes goes with it.
    reply->setParent(d.get());
    d->pending.append(reply);
    if (d->loading)
        return reply;
    d->loading = true;
    if (!d->waitForVersions) {
        d->startDownload();
        return reply;
    }
    if (!d->versions && core::Core::instance())
        d->versions = core::Core::instance()->manifestsRepository();
    d->versionsCheck();
    if (d->versions && !d->versionsConnection) {
        d->versionsConnection = connect(d->versions.get(), &brevont::domain::manifests::VersionsRepository::changed,
            d.get(), [this] { d->versionsCheck(); });
    }
    return reply;
}

void BasePrivate::versionsCheck()
{
    if (!versions || !versions->isReady())
        return;
    if (const auto version = versions->content(type))
        expectedVersion = *version;
    if (!loadCache(true))
        startDownload();
}

QByteArray BasePrivate::digestOf(const QList<Base::Item*>& items) const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const Base::Item* item : items)
        item->addToHash(hash);
    return hash.result();
}

bool BasePrivate::loadCache(bool checkVersion)
{
    QFile file(cachePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    qint32 format = 0;
    in >> format;
    if (format != cacheFormat)
        return false;
    QByteArray version;
    qint32 count = 0;
    QByteArray digest;
    in >> version >> count >> digest;
    if (in.status() != QDataStream::Ok || (checkVersion && version != expectedVersion))
        return false;
    // Every item takes at least a byte: a larger count is a damaged file, not a reason to make
    // billions of items.
    if (count < 0 || count > file.size() - file.pos())
        return false;
    QList<Base::Item*> items;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        Base::Item* item = owner->createItem();
        item->read(in);
        items.append(item);
    }
    const bool intact = in.status() == QDataStream::Ok && digestOf(items) == digest;
    file.close();
    if (!intact) {
        qDeleteAll(items);
        return false;
    }
    deliver(items);
    return true;
}

void BasePrivate::startDownload()
{
    auto* reply = downloadManager.download(url, singleDownloadAttempt);
    connect(reply, &duzi::base::BaseReply::ready, this, [this, reply] { downloaded(reply); });
}

void BasePrivate::downloaded(duzi::base::Reply<QByteArray>* reply)
{
    if (reply->hasValue()) {
        const QList<Base::Item*> items = owner->parseItems(reply->value());
        if (!items.isEmpty()) {
            writeCache(items);
            deliver(items);
            return;
        }
    }
    if (loadCache(false))
        return;
    QTimer::singleShot(randomInt(retryLowMs, retryHighMs), this, [this] { startDownload(); });
}

void BasePrivate::deliver(const QList<Base::Item*>& items)
{
    for (const QPointer<Base::ItemsReply>& reply : pending) {
        if (!reply)
            continue;
        QList<Base::Item*> copies;
        QList<QPointer<Base::Item>> held;
        for (const Base::Item* item : items) {
            Base::Item* copy = owner->createItem();
            item->copyTo(copy);
            // The reply holds the copies until its receivers have had them: a reply that never
            // completes (or that nobody listens to) takes them along when it goes.
            copy->setParent(reply);
            copies.append(copy);
            held.append(copy);
        }
        if (!copies.isEmpty())
            reply->setValue(copies);
        // After the handlers: what a receiver had (and did not hand to a parent of its own) is
        // the receiver's. Copies that reached nobody stay with the reply and go with it.
        connect(reply, &duzi::base::BaseReply::ready, reply, [reply = reply.data(), held] {
            if (!reply->handlerRan() && reply->readyReceiverCount() <= 1)
                return;
            for (const QPointer<Base::Item>& item : held) {
                if (item && item->parent() == reply)
                    item->setParent(nullptr);
            }
        });
        reply->finishLater();
    }
    // Nothing refers to the originals any more; deleting them now leaves nothing behind when no
    // event loop turns after this.
    qDeleteAll(items);
    pending.clear();
    loading = false;
}

void BasePrivate::writeCache(const QList<Base::Item*>& items)
{
    // Written aside and swapped in: a crash mid-write leaves the old file, not a torn one.
    QSaveFile file(cachePath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    out << cacheFormat << expectedVersion << qint32(items.size()) << digestOf(items);
    for (const Base::Item* item : items)
        item->write(out);
    if (out.status() == QDataStream::Ok)
        duzi::utils::commitWhole(file);
}

} // namespace core::web::manifests

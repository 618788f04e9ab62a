/*
 * Holds the state behind FlairManager: the path table, the picture cache, parked requests and
 * downloads under way. The manifest helpers receive the whole object by reference and work on its
 * members together with the methods declared here.
 */
#pragma once

#include "core/cache/FlairImageCache.h"
#include "core/download/DownloadManager.h"
#include "core/gifts/FlairManager.h"
#include "core/gifts/FlairManifest.h"
#include "core/web/manifests/ManifestIcons.h"

#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVector>

#include <map>
#include <memory>

namespace core::gifts {

// A request parked until the manifest is loaded; it carries all that answer() needs to run again.
struct FlairRequest
{
    // Guarded, because the caller may delete the reply during the wait.
    QPointer<duzi::base::Reply<QPixmap>> reply;
    QString flairName;
    int size = 0;
};

class FlairManagerPrivate
    : public QObject,
      public core::web::manifests::ManifestIconLoading<duzi::base::Reply<QPixmap>, FlairRequest>
{
    Q_OBJECT

public:
    using IconReply = duzi::base::Reply<QPixmap>;

    // A request whose file is being downloaded. Several may carry the same address, and
    // downloaded() settles them together.
    struct Pending
    {
        QString flairName;
        int size = 0;
        QString address;
        QPointer<IconReply> reply;
    };

    FlairManagerPrivate(FlairManager* q, Router* router, SessionState* sessionState,
        std::unique_ptr<DownloadManager> downloads, const QString& cacheFolder);
    ~FlairManagerPrivate() override;

    static QString sizeKey(int size);
    void start();
    void checkUrl();
    void loadManifest();
    void takeRecords(core::web::manifests::Base::ItemsReply* reply);
    void answer(const QPointer<IconReply>& reply, const QString& flairName, int size);
    void downloaded(const QString& address, duzi::base::Reply<QByteArray>* download);

    FlairManager* q;
    Router* router;
    core::cache::FlairImageCache iconCache;
    std::unique_ptr<DownloadManager> downloads;
    std::unique_ptr<FlairManifest> manifest;
    // Flair name → size key → path under the assets domain.
    std::map<QString, QMap<QString, QString>> icons;
    // The address the current records belong to; checkUrl() compares the router's address through
    // it.
    QUrl manifestUrl;
    // Set once records were taken; an empty manifest counts as loaded too.
    bool ready = false;
    QVector<Pending> pending;
    QSet<QString> inFlight;
    bool started = false;
};

} // namespace core::gifts

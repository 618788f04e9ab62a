/*
 * Holds the state behind the crown icon manager: the manifest's settings, the level-to-path map,
 * the disk cache and the requests under way. A CrownRequest waits for the manifest, while a
 * Pending waits for a download.
 */
#pragma once

#include "core/achvs/Manager.h"
#include "core/achvs/Manifest.h"
#include "core/cache/AchievementImageCache.h"
#include "core/download/DownloadManager.h"
#include "core/web/manifests/ManifestIcons.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVector>

#include <map>
#include <memory>

namespace core::achvs {

struct CrownRequest
{
    // Becomes null when the caller deletes the reply, so an abandoned request is skipped.
    QPointer<duzi::base::Reply<QByteArray>> reply;
    int level = 0;
};

class ManagerPrivate
    : public QObject,
      public core::web::manifests::ManifestIconLoading<duzi::base::Reply<QByteArray>, CrownRequest>
{
    Q_OBJECT

public:
    using IconReply = duzi::base::Reply<QByteArray>;

    // Matched by address when a download ends; the level is kept because several levels can share
    // one file.
    struct Pending
    {
        int level = 0;
        QString address;
        QPointer<IconReply> reply;
    };

    ManagerPrivate(Manager* q, Router* router, SessionState* sessionState, std::unique_ptr<DownloadManager> downloads,
        const QString& cacheFolder);
    ~ManagerPrivate() override;

    void start();
    void checkUrl();
    void loadManifest();
    void takeRecords(core::web::manifests::Base::ItemsReply* reply);
    void answer(const QPointer<IconReply>& reply, int level);
    void downloaded(const QString& address, int level, const QString& path, duzi::base::Reply<QByteArray>* download);

    Manager* q;
    core::cache::AchievementImageCache iconCache;
    std::unique_ptr<DownloadManager> downloads;
    Router* router;
    std::unique_ptr<Manifest> manifest;
    // Level → icon path, never empty.
    std::map<int, QString> icons;
    // Tells an unknown level from a manifest that has not arrived yet.
    bool ready = false;
    QUrl manifestUrl;
    QVector<Pending> pending;
    // Addresses being downloaded now; downloaded removes them.
    QSet<QString> inFlight;
    bool started = false;
};

} // namespace core::achvs

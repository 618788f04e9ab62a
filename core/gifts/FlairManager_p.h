#pragma once

#include "core/download/DownloadManager.h"

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVector>

#include <memory>

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core {
class Router;
class SessionState;
} // namespace core

namespace core::gifts {

class FlairManager;

class FlairManagerPrivate : public QObject
{
    Q_OBJECT

public:
    enum class ManifestState { NotLoaded, Loading, Loaded };

    struct Waiting
    {
        QString key;
        QPointer<duzi::base::Reply<QPixmap>> reply;
    };

    FlairManagerPrivate(FlairManager* q, Router* router, SessionState* sessionState,
        std::unique_ptr<DownloadManager> downloads);

    static QString keyOf(const QString& name, int size);
    void loadManifest();
    void onManifest(duzi::base::Reply<QByteArray>* reply);
    void answer(const QString& key, duzi::base::Reply<QPixmap>* reply);
    void fetch(const QString& key);
    void finishWaiting(const QString& key, const QPixmap& pixmap);

    FlairManager* q;
    Router* router;
    SessionState* sessionState;
    std::unique_ptr<DownloadManager> downloads;
    ManifestState manifestState = ManifestState::NotLoaded;
    // "name/size" → the picture's path under the assets domain.
    QHash<QString, QString> paths;
    QHash<QString, QPixmap> pictures;
    QHash<QString, bool> loading;
    QVector<Waiting> waiting;
};

} // namespace core::gifts

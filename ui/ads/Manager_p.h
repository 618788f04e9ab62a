#pragma once

#include "core/download/DownloadManager.h"
#include "ui/ads/Manager.h"

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <optional>

class QJsonValue;

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace ui::ads {

struct AdEntry
{
    QUrl url;
    int rotationMs = 60000;
};

struct ViewEntry
{
    QPointer<ViewWidget> view;
    QObject* key = nullptr;
    QList<QMetaObject::Connection> connections;
    // Empty until the first rotation reload: the first pass that sees the view reloads it.
    std::optional<qint64> lastShownMs;
};

class ManagerPrivate : public QObject
{
    Q_OBJECT

public:
    ManagerPrivate(Manager* q, core::SessionState* sessionState, core::Router* router,
        std::unique_ptr<core::DownloadManager> downloads);

    void resetToHouseAds();
    void reload();
    void onConfigReply(duzi::base::Reply<QByteArray>* reply, quint64 generation);
    void parseSlot(const QJsonValue& value, AdSize kind, QMap<AdSize, AdEntry>& map, const QString& nickname);
    AdEntry entryFor(const ViewWidget* view) const;
    void showEntry(ViewWidget* view, const AdEntry& entry);
    void updateView(ViewWidget* view);
    ViewEntry* entryOf(const QObject* view);
    void onRemoveAdsClicked();
    void onAdvertClicked(const QUrl& url);
    void openUpgradePage(const QString& ref, int source);

    Manager* q = nullptr;
    std::unique_ptr<core::DownloadManager> downloads;
    QMap<AdSize, AdEntry> ads;
    QMap<AdSize, AdEntry> adultAds;
    QList<ViewEntry> views;
    QTimer rotationTimer;
    // One retry at a time, however many reloads failed; stopped at sign-out.
    QTimer retryTimer;
    bool showHouseAdInInactiveWindows = false;
    // Replies of older reloads are dropped: a late answer never replaces a newer configuration.
    quint64 generation = 0;
    // The last reload found the own information not there yet: its arrival runs the reload then,
    // so a sign-in fetches the configuration once whichever comes first.
    bool waitingForOwnInfo = false;
    core::SessionState* sessionState = nullptr;
    core::Router* router = nullptr;
    std::function<qint64()> nowMs;
};

} // namespace ui::ads

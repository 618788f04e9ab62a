#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace core {
class MyUserInfo;
class SessionState;
} // namespace core

namespace core::emote {

class Sticker;
class StickerManager;
class StickerPack;
class StickerPackInfo;
class StickersStoragePrivate;

enum class PackChangeKind { Kept = 1, Removed = 2, Added = 3 };

struct PackChange
{
    QString packName;
    PackChangeKind kind;

    bool operator==(const PackChange& other) const { return packName == other.packName && kind == other.kind; }
};

// Newly owned names first (in `owned` order) as added, then the held names in their order, kept
// or removed.
QList<PackChange> diffPackNames(const QStringList& held, const QStringList& owned);

// The sticker packs the signed-in user owns, built by the sticker manager and kept in step with the
// owned-pack list; additions are announced in one batch per reload. Also whether the user owns
// packs the sticker page has not shown yet.
class StickersStorage : public QObject
{
    Q_OBJECT

public:
    StickersStorage(StickerManager* stickerManager, MyUserInfo* myUserInfo, SessionState* sessionState,
        brevont::domain::SettingsRepository* settings);
    ~StickersStorage() override;

    bool hasPack(const QString& packName) const;
    bool hasUnreadPacks() const;
    void markPacksRead();
    // The held pack of the index-th owned name, or null.
    StickerPack* packAt(int index) const;
    int packCount() const;
    bool isLoading() const;

signals:
    // The storage keeps owning the packs.
    void stickerPacksAdded(const QList<core::emote::StickerPack*>& packs);
    void stickerPacksRemoved(const QList<QString>& packNames);
    void stickerPacksReadStateChanged();
    void stickerPackDownloadStarted(core::emote::StickerPackInfo* info);
    void stickerPackDownloadFinished(const QString& packName);
    void stickerDownloaded(core::emote::Sticker* sticker);

private:
    friend class StickersStoragePrivate;
    std::unique_ptr<StickersStoragePrivate> d;
};

} // namespace core::emote

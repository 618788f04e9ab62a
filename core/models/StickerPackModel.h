#pragma once

#include "duzi/models/TwoLevelTreeModel.h"

#include <memory>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace core::emote {
class StickerManager;
class StickersStorage;
} // namespace core::emote

namespace core::models {

class StickerPackModelPrivate;

// The sticker page of the picker: the shop entry, a "recent" group of the stickers the user sent,
// and one title per owned pack (or pack being downloaded) with its stickers. Follows the stickers
// storage.
class StickerPackModel : public duzi::models::TwoLevelTreeModel
{
    Q_OBJECT

public:
    StickerPackModel(core::emote::StickersStorage* storage, core::emote::StickerManager* manager,
        brevont::domain::SettingsRepository* settings, QObject* parent = nullptr);
    ~StickerPackModel() override;

    // Counts one use of the sticker name and rebuilds the recent group.
    void addRecentSticker(const QString& stickerName);
    // Back to the shop entry alone.
    void clear();

    QVariant data(const QModelIndex& index, int role) const override;

private:
    friend class StickerPackModelPrivate;
    std::unique_ptr<StickerPackModelPrivate> d;
};

} // namespace core::models

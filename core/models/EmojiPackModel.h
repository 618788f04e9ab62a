#pragma once

#include "duzi/models/TwoLevelTreeModel.h"

#include <QList>
#include <QPixmap>
#include <QSize>

#include <functional>
#include <memory>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace duzi::emojione {
class Emoji;
class EmojiStorage;
} // namespace duzi::emojione

namespace core::models {

class EmojiPackModelPrivate;

// The emoji page of the picker: the shop entry, a "recent" group of the user's picks and one group
// per catalogue category, each emoji with its picture rendered once.
class EmojiPackModel : public duzi::models::TwoLevelTreeModel
{
    Q_OBJECT

public:
    // Draws an emoji at a pixel size; the program gives the catalogue's own renderer.
    using EmojiRenderer = std::function<QPixmap(const duzi::emojione::Emoji& emoji, const QSize& size)>;

    EmojiPackModel(duzi::emojione::EmojiStorage* catalogue, brevont::domain::SettingsRepository* settings,
        EmojiRenderer renderer, QObject* parent = nullptr);
    ~EmojiPackModel() override;

    // Rebuilds every group, the recent one included, with pictures of `emojiSize`.
    void reset(const QSize& emojiSize);
    void clear();
    // Counts one pick of the emoji's characters and rebuilds the recent group.
    void addRecentEmoji(const QString& text);
    // The user's recent emoji the catalogue knows, in display order.
    QList<duzi::emojione::Emoji*> recentEmojiList() const;

    QVariant data(const QModelIndex& index, int role) const override;

private:
    friend class EmojiPackModelPrivate;
    std::unique_ptr<EmojiPackModelPrivate> d;
};

} // namespace core::models

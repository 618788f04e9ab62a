#pragma once

#include "domain/settings/RecentEmote.h"

#include <QMetaType>
#include <QStringList>
#include <QVector>

#include <memory>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace core::emote {
class ImageData;
} // namespace core::emote

// The vocabulary the emoji and sticker models share with the picker: item kinds, emoji
// categories, data roles, and the per-user lists of recently picked emoji and stickers.
namespace core::models {

enum EmojiStickerItemType {
    EmojiCategoryTitle = 0,
    StickerPackTitle = 1,
    StickerItem = 2,
    EmojiItem = 3,
    ShopItem = 4,
};

enum EmojiCategoryType {
    Recent = 0,
    Smile = 1,
    Nature = 2,
    Symbols = 3,
    Travel = 4,
    Objects = 5,
};

enum EmojiStickerDataRole {
    ItemTypeRole = Qt::UserRole,
    CategoryTypeRole,
    NameRole,
    TitleRole,
    IconRole,
    RecentRole,
    TagsRole,
    ImageRole,
    ItemNameRole,
    ToolTipRole,
    ObjectIdRole,
    KeywordsRole,
    EmojiTextRole,
    LoadingRole,
};

int registerEmojiStickerItemType();
int registerEmojiCategoryType();
int registerImageDataPointer();

// The category type of a catalogue category name ("recent", "smile", ...); -1 for another name.
int emojiCategoryTypeFromName(const QString& name);

// One more pick of `code` at `nowSeconds`: a new entry of weight 1, or the first entry of that code
// counted up. The list is never trimmed.
void countRecentUse(QVector<brevont::domain::RecentEmote>& list, const QString& code, qint64 nowSeconds);
// Codes by weight, then by latest use; entries equal in both keep their stored order.
QStringList orderRecentCodes(QVector<brevont::domain::RecentEmote> list);

enum class RecentList { Emoji, Sticker };

// Read, count and write back one of the user's lists (nothing before a user is known: the
// repository then ignores writes).
void recordRecentUse(brevont::domain::SettingsRepository& settings, RecentList list, const QString& code);
void recordRecentUse(
    brevont::domain::SettingsRepository& settings, RecentList list, const QString& code, qint64 nowSeconds);
QStringList orderedRecentCodes(const brevont::domain::SettingsRepository& settings, RecentList list);

} // namespace core::models

Q_DECLARE_METATYPE(core::models::EmojiStickerItemType)
Q_DECLARE_METATYPE(core::models::EmojiCategoryType)
Q_DECLARE_METATYPE(std::shared_ptr<core::emote::ImageData>)

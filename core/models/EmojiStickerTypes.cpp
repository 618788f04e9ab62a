/*
 * Registers the picker's types with Qt's meta-type system and keeps the usage counts behind the
 * recent groups. Recording a pick reads a whole list from the settings, counts in the copy and
 * writes it back; reading the order sorts another copy, so the stored order never depends on the
 * display order.
 */
#include "core/models/EmojiStickerTypes.h"

#include "core/emote/Sticker.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/base/Clock.h"

#include <QDateTime>

#include <algorithm>

namespace core::models {

int registerEmojiStickerItemType()
{
    // The static makes later calls return the same id without registering again.
    static const int id = qRegisterMetaType<EmojiStickerItemType>("core::models::EmojiStickerItemType");
    return id;
}

int registerEmojiCategoryType()
{
    static const int id = qRegisterMetaType<EmojiCategoryType>("core::models::EmojiCategoryType");
    return id;
}

int registerImageDataPointer()
{
    static const int id = qRegisterMetaType<std::shared_ptr<core::emote::ImageData>>(
        "std::shared_ptr<core::emote::ImageData>");
    return id;
}

int emojiCategoryTypeFromName(const QString& name)
{
    // The position is the enum value, so the order must follow EmojiCategoryType: "travel" is at
    // 4, which is Travel. The match is case-sensitive.
    static const char* const names[] = { "recent", "smile", "nature", "symbols", "travel", "objects" };
    for (int i = 0; i < int(std::size(names)); ++i) {
        if (name == QLatin1String(names[i]))
            return i;
    }
    return -1;
}

void countRecentUse(QVector<brevont::domain::RecentEmote>& list, const QString& code, qint64 nowSeconds)
{
    const auto found = std::find_if(list.begin(), list.end(),
        [&code](const brevont::domain::RecentEmote& entry) { return entry.code == code; });
    if (found == list.end()) {
        list.append(brevont::domain::RecentEmote { code, 1, nowSeconds });
        return;
    }
    // An entry of weight 2 picked at time 500 becomes weight 3 with timestamp 500, and keeps its
    // place in the list.
    ++found->weight;
    found->timestamp = nowSeconds;
}

QStringList orderRecentCodes(QVector<brevont::domain::RecentEmote> list)
{
    // Stable: entries alike in weight and time must not trade places between two openings.
    std::stable_sort(list.begin(), list.end(),
        [](const brevont::domain::RecentEmote& a, const brevont::domain::RecentEmote& b) {
            // Weight decides before time: a with weight 3 at 100, b with 5 at 50 and c with 3 at
            // 200 come out as b, c, a.
            if (a.weight != b.weight)
                return a.weight > b.weight;
            return a.timestamp > b.timestamp;
        });
    QStringList codes;
    codes.reserve(list.size());
    for (const brevont::domain::RecentEmote& entry : qAsConst(list))
        codes.append(entry.code);
    return codes;
}

void recordRecentUse(brevont::domain::SettingsRepository& settings, RecentList list, const QString& code)
{
    recordRecentUse(settings, list, code, duzi::base::currentSecsSinceEpoch());
}

void recordRecentUse(
    brevont::domain::SettingsRepository& settings, RecentList list, const QString& code, qint64 nowSeconds)
{
    // The same `list` value must choose both the getter here and the setter below, or one list
    // would overwrite the other.
    QVector<brevont::domain::RecentEmote> entries
        = list == RecentList::Emoji ? settings.recentEmojis() : settings.recentStickers();
    countRecentUse(entries, code, nowSeconds);
    if (list == RecentList::Emoji)
        settings.setRecentEmojis(entries);
    else
        settings.setRecentStickers(entries);
}

QStringList orderedRecentCodes(const brevont::domain::SettingsRepository& settings, RecentList list)
{
    return orderRecentCodes(list == RecentList::Emoji ? settings.recentEmojis() : settings.recentStickers());
}

} // namespace core::models

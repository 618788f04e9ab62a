/*
 * Holds the fixed price lists for gifts and credits and derives two lists for callers: the gifts
 * as JSON, and the sticker packs read from the site's sticker catalogue. The price lists are built
 * on the first call and live until the program ends, so the returned references stay valid.
 */
#include "sim/core/GiftStore.h"

#include "sim/core/SiteAssetService.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace sim {

const QVector<StoreGift>& storeGifts()
{
    static const QVector<StoreGift> gifts { { 12, QStringLiteral("Rose"), 100 }, { 13, QStringLiteral("Cake"), 500 } };
    return gifts;
}

const QVector<CreditPack>& creditPacks()
{
    static const QVector<CreditPack> packs { { 500, QStringLiteral("$4.99") }, { 1000, QStringLiteral("$9.99") },
        { 2500, QStringLiteral("$24.99") } };
    return packs;
}

QJsonArray storeGiftList()
{
    QJsonArray list;
    for (const StoreGift& gift : storeGifts()) {
        QJsonObject entry { { QStringLiteral("id"), gift.id }, { QStringLiteral("name"), gift.name },
            { QStringLiteral("credits"), gift.credits } };
        // Gift 12 is the one entry with an animation; for the others the key is absent.
        if (gift.id == 12)
            entry.insert(QStringLiteral("kv_animation"), QStringLiteral("gifts/12.json"));
        list.append(entry);
    }
    return list;
}

QVector<StorePack> storePacks()
{
    const QJsonObject catalogue = QJsonDocument::fromJson(SiteAssetService::stickerCatalogue()).object();
    const QJsonObject packs = catalogue.value(QStringLiteral("packs")).toObject();
    const QJsonObject lottie = catalogue.value(QStringLiteral("lottie_packs")).toObject();
    QVector<StorePack> out;
    // Adds a pack if either source holds stickers for it and it is not listed yet. The name comes
    // from the overlay, else from `pack`. A pack in both sources is added by the first loop, so
    // the second contributes those found in the overlay alone.
    auto add = [&](const QString& id, const QJsonObject& pack) {
        // The animated overlay names a pack over the plain one.
        const QJsonObject over = lottie.value(id).toObject();
        const bool stickers = !pack.value(QStringLiteral("stickers")).toObject().isEmpty()
            || !over.value(QStringLiteral("stickers")).toObject().isEmpty();
        const bool known = std::any_of(out.cbegin(), out.cend(), [&](const StorePack& p) { return p.id == id; });
        if (!stickers || known)
            return;
        out.push_back({ id, over.value(QStringLiteral("name")).toString(pack.value(QStringLiteral("name")).toString()) });
    };
    for (auto it = packs.begin(); it != packs.end(); ++it)
        add(it.key(), it.value().toObject());
    for (auto it = lottie.begin(); it != lottie.end(); ++it)
        add(it.key(), it.value().toObject());
    return out;
}

} // namespace sim

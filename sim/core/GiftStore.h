#pragma once

#include <QJsonArray>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

namespace sim {

// One gift the store sells, at its price in credits.
struct StoreGift
{
    int id = 0;
    QString name;
    int credits = 0;
};

// One sticker pack the store gives away.
struct StorePack
{
    QString id;
    QString name;
};

// One pack of credits the buy-credits page sells.
struct CreditPack
{
    int credits = 0;
    QString price;
};

// The gift catalogue: what VGiftWS lists and the store page sells.
const QVector<StoreGift>& storeGifts();
// The catalogue as VGiftWS.getVGList answers it.
QJsonArray storeGiftList();
// What the buy-credits page offers, smallest first.
const QVector<CreditPack>& creditPacks();
// The packs of the sticker catalogue that hold stickers, in the catalogue's order.
QVector<StorePack> storePacks();

// What the store pages ask of the chat service, for the user of a login key. Each runs on the
// HTTP thread; an empty hook leaves the store without that action.
struct StoreActions
{
    // The user's credits; none for an unknown key.
    std::function<std::optional<int>(const QString& loginKey)> credits;
    // Buys the gift for the users, or for the room of `groupId` when no user is named; the
    // service's answer and whether the gift went out.
    std::function<QString(
        const QString& loginKey, int giftId, const QVector<int>& userIds, int groupId, bool* sent)>
        buyGift;
    // Adds a pack of credits to the user's balance; the service's answer and whether it was added.
    std::function<QString(const QString& loginKey, int credits, bool* bought)> buyCredits;
    // Gives the user credits (negative: takes them back) as a reward; the balance after it, none
    // for an unknown key.
    std::function<std::optional<int>(const QString& loginKey, int credits)> reward;
    // Gives the pack; the service's answer and whether the user owns it now.
    std::function<QString(const QString& loginKey, const QString& packId, bool* owned)> getPack;
    // The packs the user owns already: the store offers them as owned, not to get.
    std::function<QStringList(const QString& loginKey)> ownedPacks;
};

} // namespace sim

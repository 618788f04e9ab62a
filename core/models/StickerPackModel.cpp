/*
 * Shows sticker packs as a two-level tree: the shop entry first, then the recent group if it has
 * stickers, then the packs. Storage signals drive it: a starting download adds a titled group of
 * empty placeholders, arriving stickers fill in the pictures, and the finish clears the loading
 * mark. Packs announced without a download shown before are appended whole. The recent group is
 * thrown away and rebuilt from the settings after picks, pack additions, download starts and a
 * change of user. Titles are found by pack name in one map, which must stay in step with the tree.
 */
#include "core/models/StickerPackModel.h"

#include "core/emote/Sticker.h"
#include "core/emote/StickerManager.h"
#include "core/emote/StickerManifest.h"
#include "core/emote/StickersStorage.h"
#include "core/models/EmojiStickerTypes.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/models/TreeItem.h"

#include <QDebug>
#include <QHash>
#include <QMap>

namespace core::models {

namespace {

class StickerModelDataItem : public duzi::models::TreeItem
{
public:
    explicit StickerModelDataItem(EmojiStickerItemType kind)
        : kind(kind)
    {
    }
    // Tells data() which derived class to cast to, so it must match the class that sets it.
    const EmojiStickerItemType kind;
};

class StickerDataItem : public StickerModelDataItem
{
public:
    StickerDataItem()
        : StickerModelDataItem(StickerItem)
    {
    }
    QString name;
    QString id;
    // Shared with the sticker it was taken from, so it outlives that sticker. Null for a
    // placeholder until its picture arrives.
    std::shared_ptr<core::emote::ImageData> image;
};

class StickerTitleDataItem : public StickerModelDataItem
{
public:
    StickerTitleDataItem()
        : StickerModelDataItem(StickerPackTitle)
    {
    }
    QString name;
    QString displayName;
    std::shared_ptr<core::emote::ImageData> icon;
    bool loading = false;
    QStringList tags;
    // Lets stickerArrived() find the row to update. The items belong to this title's group, and if
    // two stickers share a name, the later one is found.
    QHash<QString, StickerDataItem*> stickersByName;
};

class StickerShopDataItem : public StickerModelDataItem
{
public:
    StickerShopDataItem()
        : StickerModelDataItem(ShopItem)
    {
    }
};

// Serves as the recent group's key in `titles`, the prefix of its sticker ids and the test for
// RecentRole.
const QString recentStickerGroup = QStringLiteral("recent");

} // namespace

// A QObject so that it can be the context of the storage and settings connections, which end when
// it is destroyed.
class StickerPackModelPrivate : public QObject
{
public:
    StickerPackModelPrivate(StickerPackModel* model, core::emote::StickersStorage* storage,
        core::emote::StickerManager* manager, brevont::domain::SettingsRepository* settings)
        : model(model)
        , storage(storage)
        , manager(manager)
        , settings(settings)
    {
    }

    StickerTitleDataItem* makeTitle(const QString& name, const QString& displayName,
        std::shared_ptr<core::emote::ImageData> icon, const QStringList& tags);
    void addTitle(StickerTitleDataItem* title);
    void insertTitle(StickerTitleDataItem* title);
    void addStickers(const QString& group, const QList<core::emote::Sticker*>& stickers);
    void removeTitle(const QString& name);
    void packsAdded(const QList<core::emote::StickerPack*>& packs);
    void packsRemoved(const QList<QString>& names);
    void downloadStarted(core::emote::StickerPackInfo* info);
    void downloadFinished(const QString& packName);
    void stickerArrived(core::emote::Sticker* sticker);
    void rebuildRecent();

    StickerPackModel* model;
    // Title items by pack name, the recent group included. An entry is removed together with its
    // item, since a leftover one would dangle.
    QMap<QString, StickerTitleDataItem*> titles;
    core::emote::StickersStorage* storage;
    core::emote::StickerManager* manager;
    brevont::domain::SettingsRepository* settings;
};

// Creates a title and enters it in `titles`, but not in the tree: the caller must pass the result
// to addTitle() or insertTitle(), and do so before addStickers() hangs rows under it.
StickerTitleDataItem* StickerPackModelPrivate::makeTitle(const QString& name, const QString& displayName,
    std::shared_ptr<core::emote::ImageData> icon, const QStringList& tags)
{
    auto* title = new StickerTitleDataItem;
    title->name = name;
    title->displayName = displayName;
    // Worked out before `icon` is moved from on the next line. A pack without an icon counts as
    // loading; the recent group never has an icon, so it is exempt.
    title->loading = !icon && name != recentStickerGroup;
    title->icon = std::move(icon);
    title->tags = tags;
    titles.insert(name, title);
    return title;
}

void StickerPackModelPrivate::addTitle(StickerTitleDataItem* title)
{
    model->appendItems({ title });
}

void StickerPackModelPrivate::insertTitle(StickerTitleDataItem* title)
{
    const int rows = model->rowCount();
    // Row 1 is right behind the shop entry; an empty tree takes the title at row 0.
    model->insertItems({ title }, rows < 1 ? rows : 1);
}

// Copies names and shares the image pointers, keeping no pointer to the stickers themselves.
// Callers rely on this when they delete their stickers right afterwards.
void StickerPackModelPrivate::addStickers(const QString& group, const QList<core::emote::Sticker*>& stickers)
{
    StickerTitleDataItem* title = titles.value(group);
    if (!title)
        return;
    // Rows are collected first and attached in one call, and an empty group causes no insertion at
    // all.
    QVector<duzi::models::TreeItem*> items;
    int counter = 0;
    for (const core::emote::Sticker* sticker : stickers) {
        auto* item = new StickerDataItem;
        item->name = sticker->name();
        item->id = group + QLatin1Char('_') + QString::number(counter++);
        item->image = sticker->imageData();
        title->stickersByName.insert(item->name, item);
        items.append(item);
    }
    if (!items.isEmpty())
        model->appendItems(items, title);
}

// An unknown name is ignored, so rebuildRecent() can call this whether or not a recent group
// exists.
void StickerPackModelPrivate::removeTitle(const QString& name)
{
    StickerTitleDataItem* title = titles.value(name);
    if (!title)
        return;
    titles.remove(name);
    model->removeItem(title);
}

void StickerPackModelPrivate::packsAdded(const QList<core::emote::StickerPack*>& packs)
{
    for (const core::emote::StickerPack* pack : packs) {
        if (!pack) {
            qDebug() << "StickerPickerWidget: Error, sticker pack is null";
            continue;
        }
        if (!pack->isValid())
            continue;
        // A pack whose download was shown already has its title and rows, so only the loading mark
        // is cleared. Adding it again would show the pack twice.
        if (StickerTitleDataItem* title = titles.value(pack->packName())) {
            title->loading = false;
            const QModelIndex index = model->indexOf(title);
            emit model->dataChanged(index, index, { LoadingRole });
            continue;
        }
        const QList<core::emote::Sticker*> stickers = pack->stickers();
        // The first sticker's picture serves as the pack's icon. The title is appended, so new
        // packs of this kind stand last.
        addTitle(makeTitle(pack->packName(), pack->displayName(),
            stickers.isEmpty() ? nullptr : stickers.first()->imageData(), pack->tags()));
        addStickers(pack->packName(), stickers);
    }
}

void StickerPackModelPrivate::packsRemoved(const QList<QString>& names)
{
    for (const QString& name : names)
        removeTitle(name);
}

void StickerPackModelPrivate::downloadStarted(core::emote::StickerPackInfo* info)
{
    if (!info)
        return;
    const QStringList names = info->stickerNames();
    // Without names there would be no rows to fill, so no group is shown.
    if (names.isEmpty())
        return;
    insertTitle(makeTitle(info->packName(), info->displayName(), nullptr, info->tags()));
    QList<core::emote::Sticker*> placeholders;
    // Stickers with a null image give the view one row per expected sticker at once;
    // stickerArrived() later finds these rows by name.
    for (const QString& name : names)
        placeholders.append(new core::emote::Sticker(info->packName(), name, nullptr));
    addStickers(info->packName(), placeholders);
    // The rows hold what they need by now, so the temporary stickers can go.
    qDeleteAll(placeholders);
    // The new pack was put at row 1, ahead of the recent group. Rebuilding restores the order:
    // shop, recent, A becomes shop, new, recent, A and then shop, recent, new, A.
    rebuildRecent();
}

// Clears the loading mark alone; pictures come through stickerArrived(). A name without a title is
// ignored.
void StickerPackModelPrivate::downloadFinished(const QString& packName)
{
    StickerTitleDataItem* title = titles.value(packName);
    if (!title)
        return;
    title->loading = false;
    const QModelIndex index = model->indexOf(title);
    emit model->dataChanged(index, index, { LoadingRole });
}

void StickerPackModelPrivate::stickerArrived(core::emote::Sticker* sticker)
{
    if (!sticker)
        return;
    StickerTitleDataItem* title = titles.value(sticker->packName());
    if (!title)
        return;
    // The first sticker to arrive also becomes the icon of a pack shown without one. Later
    // arrivals leave that icon as it is.
    if (!title->icon) {
        title->icon = sticker->imageData();
        const QModelIndex index = model->indexOf(title);
        emit model->dataChanged(index, index, { IconRole });
    }
    StickerDataItem* item = title->stickersByName.value(sticker->name());
    if (!item)
        return;
    item->image = sticker->imageData();
    const QModelIndex index = model->indexOf(item);
    // Announces the one row and role that changed, so the view need not reload the group.
    emit model->dataChanged(index, index, { ImageRole });
}

// Turns the ordered codes into stickers, drops the old group and inserts a new one at row 1. The
// stickers from the manager are owned here: rejected ones are deleted at once, the kept ones at
// the end.
void StickerPackModelPrivate::rebuildRecent()
{
    QList<core::emote::Sticker*> kept;
    if (settings && manager) {
        for (const QString& code : orderedRecentCodes(*settings, RecentList::Sticker)) {
            core::emote::Sticker* sticker = manager->stickerByName(code);
            // A code is shown only while its pack is in storage. It stays in the settings
            // otherwise, so the sticker can come back with its pack.
            if (sticker && sticker->isValid() && storage && storage->hasPack(sticker->packName()))
                kept.append(sticker);
            else
                delete sticker;
        }
    }
    // Done even when nothing was kept, so a group whose stickers are all gone disappears.
    removeTitle(recentStickerGroup);
    if (!kept.isEmpty()) {
        insertTitle(makeTitle(recentStickerGroup, QString(), nullptr, {}));
        addStickers(recentStickerGroup, kept);
    }
    qDeleteAll(kept);
}

StickerPackModel::StickerPackModel(core::emote::StickersStorage* storage, core::emote::StickerManager* manager,
    brevont::domain::SettingsRepository* settings, QObject* parent)
    : TwoLevelTreeModel(parent)
    , d(std::make_unique<StickerPackModelPrivate>(this, storage, manager, settings))
{
    registerEmojiStickerItemType();
    registerImageDataPointer();
    using core::emote::StickersStorage;
    // The model learns of packs through these signals alone; packs already in storage are not read
    // here. Null storage is allowed and leaves the model without packs.
    if (storage) {
        connect(storage, &StickersStorage::stickerPacksAdded, d.get(),
            [this](const QList<core::emote::StickerPack*>& packs) { d->packsAdded(packs); });
        connect(storage, &StickersStorage::stickerPacksRemoved, d.get(),
            [this](const QList<QString>& names) { d->packsRemoved(names); });
        // A second slot on the same signal, run after packsAdded() because Qt calls slots in the
        // order they were connected. An added pack may make some recent codes showable again.
        connect(storage, &StickersStorage::stickerPacksAdded, d.get(), [this] { d->rebuildRecent(); });
        connect(storage, &StickersStorage::stickerPackDownloadStarted, d.get(),
            [this](core::emote::StickerPackInfo* info) { d->downloadStarted(info); });
        connect(storage, &StickersStorage::stickerPackDownloadFinished, d.get(),
            [this](const QString& packName) { d->downloadFinished(packName); });
        connect(storage, &StickersStorage::stickerDownloaded, d.get(),
            [this](core::emote::Sticker* sticker) { d->stickerArrived(sticker); });
    }
    if (settings) {
        connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, d.get(),
            [this] { d->rebuildRecent(); });
    }
    // Present from the start, so insertTitle() finds the shop at row 0 and places its title behind
    // it.
    appendItems({ new StickerShopDataItem });
}

StickerPackModel::~StickerPackModel() = default;

void StickerPackModel::addRecentSticker(const QString& stickerName)
{
    if (d->settings)
        recordRecentUse(*d->settings, RecentList::Sticker, stickerName);
    // Runs after the pick is recorded, so the group already reflects the new count.
    d->rebuildRecent();
}

void StickerPackModel::clear()
{
    beginResetModel();
    TwoLevelTreeModel::clear();
    endResetModel();
    // The titles went with the tree, so the map must not keep them.
    d->titles.clear();
    // The shop entry is put back at once, while packs and the recent group return with later
    // signals or picks.
    appendItems({ new StickerShopDataItem });
}

QVariant StickerPackModel::data(const QModelIndex& index, int role) const
{
    const duzi::models::TreeItem* treeItem = index.isValid() ? itemFromIndex(index) : nullptr;
    if (!treeItem || treeItem == root())
        return QVariant();
    // Valid for each item below the root, which was turned away above.
    const auto* item = static_cast<const StickerModelDataItem*>(treeItem);
    if (role == ItemTypeRole)
        return QVariant::fromValue(item->kind);
    if (item->kind == StickerPackTitle) {
        const auto* title = static_cast<const StickerTitleDataItem*>(item);
        switch (role) {
        case NameRole:
        case ItemNameRole:
        case ToolTipRole:
            return title->name;
        case TitleRole:
        case ObjectIdRole:
            return title->displayName;
        case IconRole:
        case ImageRole:
            // The shared pointer travels inside the QVariant, which needs its meta-type
            // declaration. The pointer may be null while no picture has arrived.
            return QVariant::fromValue(title->icon);
        case RecentRole:
            return title->name == recentStickerGroup;
        case TagsRole:
            return title->tags;
        case LoadingRole:
            return title->loading;
        default:
            return QVariant();
        }
    }
    if (item->kind == StickerItem) {
        const auto* sticker = static_cast<const StickerDataItem*>(item);
        switch (role) {
        case NameRole:
        case ItemNameRole:
        case ToolTipRole:
            return sticker->name;
        case RecentRole:
            return sticker->name == recentStickerGroup;
        case TitleRole:
        case ObjectIdRole:
            return sticker->id;
        case IconRole:
        case ImageRole:
            return QVariant::fromValue(sticker->image);
        default:
            return QVariant();
        }
    }
    // The shop entry has nothing to offer beyond its ItemTypeRole.
    return QVariant();
}

} // namespace core::models

/*
 * Builds the emoji page as a two-level tree: the shop entry at row 0, the recent group at row 1
 * when it has emoji, then the catalogue's non-empty tabs in their order. A reset records the
 * picture size, creates the groups and renders their emoji; until then the recent group is not
 * built. A pick or a change of user afterwards replaces just the recent group. The private object
 * keeps titles by group name, and these pointers must be dropped whenever the tree is cleared.
 * Views read everything through data(), which picks the item class by its kind.
 */
#include "core/models/EmojiPackModel.h"

#include "core/models/EmojiStickerTypes.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/models/TreeItem.h"

#include <QMap>

namespace core::models {

namespace {

class EmojiModelDataItem : public duzi::models::TreeItem
{
public:
    explicit EmojiModelDataItem(EmojiStickerItemType kind)
        : kind(kind)
    {
    }
    // Tells data() which derived class an item is, so it must match the class that sets it.
    const EmojiStickerItemType kind;
};

class EmojiTitleDataItem : public EmojiModelDataItem
{
public:
    EmojiTitleDataItem(const QString& title, EmojiCategoryType categoryType)
        : EmojiModelDataItem(EmojiCategoryTitle)
        , title(title)
        , categoryType(categoryType)
    {
    }
    QString title;
    // What a group answers for TitleRole and ObjectIdRole; its name goes out under the name and
    // tooltip roles.
    QString empty;
    EmojiCategoryType categoryType;
};

class EmojiDataItem : public EmojiModelDataItem
{
public:
    EmojiDataItem()
        : EmojiModelDataItem(EmojiItem)
    {
    }
    QString name;
    // Group name and position, such as "smile_3". The same emoji in the recent group has another
    // id, such as "recent_0".
    QString id;
    QString text;
    QPixmap pixmap;
    QStringList keywords;
};

class EmojiShopDataItem : public EmojiModelDataItem
{
public:
    EmojiShopDataItem()
        : EmojiModelDataItem(ShopItem)
    {
    }
};

const QString recentGroupName = QStringLiteral("recent");

} // namespace

// A QObject so that it can be the context of the settings connection, which then ends when this
// object is destroyed.
class EmojiPackModelPrivate : public QObject
{
public:
    EmojiPackModelPrivate(EmojiPackModel* model, duzi::emojione::EmojiStorage* catalogue,
        brevont::domain::SettingsRepository* settings, EmojiPackModel::EmojiRenderer renderer)
        : model(model)
        , catalogue(catalogue)
        , settings(settings)
        , renderer(std::move(renderer))
    {
    }

    void addEmojis(const QString& group, const QList<duzi::emojione::Emoji*>& emojis);
    void rebuildRecent();

    EmojiPackModel* model;
    // Title items in the tree by group name. Entries must go when their items leave the tree, or
    // look-ups would return dangling pointers.
    QMap<QString, EmojiTitleDataItem*> titles;
    duzi::emojione::EmojiStorage* catalogue;
    brevont::domain::SettingsRepository* settings;
    EmojiPackModel::EmojiRenderer renderer;
    EmojiTitleDataItem* recentTitle = nullptr;
    // Also marks whether the page is built: a default QSize is invalid, and rebuildRecent() does
    // nothing while it is.
    QSize emojiSize;
};

// Fills a group whose title is already in `titles`; an unknown group is ignored. Ids count from 0
// within this call, so it is meant to be called once per title.
void EmojiPackModelPrivate::addEmojis(const QString& group, const QList<duzi::emojione::Emoji*>& emojis)
{
    EmojiTitleDataItem* title = titles.value(group);
    if (!title)
        return;
    QVector<duzi::models::TreeItem*> items;
    int counter = 0;
    for (const duzi::emojione::Emoji* emoji : emojis) {
        auto* item = new EmojiDataItem;
        item->name = emoji->name();
        item->id = group + QLatin1Char('_') + QString::number(counter++);
        item->text = emoji->text();
        // Without a renderer or a valid size the emoji still gets its row, with a null pixmap.
        if (renderer && emojiSize.isValid())
            item->pixmap = renderer(*emoji, emojiSize);
        item->keywords = emoji->keywords();
        items.append(item);
    }
    if (!items.isEmpty())
        model->appendItems(items, title);
}

void EmojiPackModelPrivate::rebuildRecent()
{
    // Before the first build there is no page: a recent group alone would pass for a built one.
    if (!emojiSize.isValid())
        return;
    QList<duzi::emojione::Emoji*> found = model->recentEmojiList();
    if (recentTitle) {
        titles.remove(recentGroupName);
        // The map entry and `recentTitle` are both cleared before the item goes, so nothing
        // reached from the removal can find the old title through them.
        EmojiTitleDataItem* old = std::exchange(recentTitle, nullptr);
        model->removeItem(old);
    }
    if (found.isEmpty())
        return;
    auto* title = new EmojiTitleDataItem(recentGroupName, Recent);
    titles.insert(recentGroupName, title);
    const int rows = model->rowCount();
    // Right behind the shop entry: with the shop and five categories there are 6 rows and the
    // title goes to row 1. In an empty tree it goes to row 0.
    model->insertItems({ title }, rows < 1 ? rows : 1);
    recentTitle = title;
    addEmojis(recentGroupName, found);
}

EmojiPackModel::EmojiPackModel(duzi::emojione::EmojiStorage* catalogue,
    brevont::domain::SettingsRepository* settings, EmojiRenderer renderer, QObject* parent)
    : TwoLevelTreeModel(parent)
    , d(std::make_unique<EmojiPackModelPrivate>(this, catalogue, settings, std::move(renderer)))
{
    registerEmojiStickerItemType();
    registerEmojiCategoryType();
    // Recent emoji belong to a user, so the group is rebuilt when the settings learn who that is.
    // Null settings are allowed and give no recent group.
    if (settings) {
        connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, d.get(),
            [this] { d->rebuildRecent(); });
    }
}

EmojiPackModel::~EmojiPackModel() = default;

void EmojiPackModel::reset(const QSize& emojiSize)
{
    beginResetModel();
    TwoLevelTreeModel::clear();
    endResetModel();
    // The old titles went with the tree, so both ways to reach them are cleared before new groups
    // are made.
    d->titles.clear();
    d->recentTitle = nullptr;
    // Must be set before the groups are filled, because addEmojis() renders at this size.
    d->emojiSize = emojiSize;
    if (d->catalogue) {
        for (int i = 0; i < d->catalogue->tabCount(); ++i) {
            const QList<duzi::emojione::Emoji*> emojis = d->catalogue->emojisOfTab(i);
            if (emojis.isEmpty())
                continue;
            const QString name = d->catalogue->tabName(i);
            const int type = emojiCategoryTypeFromName(name);
            // "nature" gives 2, Nature. A tab name outside the known ones gives -1 and is shown
            // with the Recent category type.
            auto* title = new EmojiTitleDataItem(name, EmojiCategoryType(type < 0 ? Recent : type));
            d->titles.insert(name, title);
            appendItems({ title });
            d->addEmojis(name, emojis);
        }
    }
    // Inserted at the top after the categories but before rebuildRecent(), which counts on the
    // shop entry being at row 0 when it places its group at row 1.
    insertItems({ new EmojiShopDataItem }, 0);
    // The user's recent group is one of the groups: a first build after sign-in shows it at once.
    d->rebuildRecent();
}

// Unlike reset(), this leaves no shop entry either. Picks made afterwards are still recorded, but
// they show no group until the next reset().
void EmojiPackModel::clear()
{
    beginResetModel();
    TwoLevelTreeModel::clear();
    endResetModel();
    d->titles.clear();
    d->recentTitle = nullptr;
    // Empty until the next build.
    d->emojiSize = QSize();
}

void EmojiPackModel::addRecentEmoji(const QString& text)
{
    if (d->settings)
        recordRecentUse(*d->settings, RecentList::Emoji, text);
    d->rebuildRecent();
}

QList<duzi::emojione::Emoji*> EmojiPackModel::recentEmojiList() const
{
    QList<duzi::emojione::Emoji*> emojis;
    if (!d->settings || !d->catalogue)
        return emojis;
    // Codes the catalogue does not know are skipped here but stay in the settings. The pointers
    // returned are the catalogue's own emoji.
    for (const QString& code : orderedRecentCodes(*d->settings, RecentList::Emoji)) {
        if (duzi::emojione::Emoji* emoji = d->catalogue->emojiByText(code))
            emojis.append(emoji);
    }
    return emojis;
}

QVariant EmojiPackModel::data(const QModelIndex& index, int role) const
{
    const duzi::models::TreeItem* treeItem = index.isValid() ? itemFromIndex(index) : nullptr;
    if (!treeItem || treeItem == root())
        return QVariant();
    // The cast relies on each item below the root being an EmojiModelDataItem; the root is not one
    // and was turned away above.
    const auto* item = static_cast<const EmojiModelDataItem*>(treeItem);
    if (role == ItemTypeRole)
        return QVariant::fromValue(item->kind);
    if (item->kind == EmojiCategoryTitle) {
        const auto* title = static_cast<const EmojiTitleDataItem*>(item);
        switch (role) {
        case CategoryTypeRole:
            return QVariant::fromValue(title->categoryType);
        case NameRole:
        case ItemNameRole:
        case ToolTipRole:
            return title->title;
        case TitleRole:
        case ObjectIdRole:
            return title->empty;
        default:
            return QVariant();
        }
    }
    if (item->kind == EmojiItem) {
        const auto* emoji = static_cast<const EmojiDataItem*>(item);
        switch (role) {
        case NameRole:
        case ItemNameRole:
        case ToolTipRole:
            return emoji->name;
        case TitleRole:
        case ObjectIdRole:
            return emoji->id;
        case EmojiTextRole:
            return emoji->text;
        case ImageRole:
            return emoji->pixmap;
        case KeywordsRole:
            return emoji->keywords;
        default:
            return QVariant();
        }
    }
    // The shop entry ends here: it answers ItemTypeRole and nothing else.
    return QVariant();
}

} // namespace core::models

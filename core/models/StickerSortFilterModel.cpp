/*
 * Filters a two-level tree of group titles and their items by a search text kept in the private
 * object. A new text invalidates the proxy, so Qt asks filterAcceptsRow about the source rows
 * again, titles and items alike. Items below a rejected title stay out of view, so a pack's own
 * match decides for its stickers.
 */
#include "core/models/StickerSortFilterModel.h"

#include "core/models/EmojiStickerTypes.h"

namespace core::models {

class StickerSortFilterModelPrivate : public QObject
{
public:
    QString filterText;
};

namespace {

bool searchTextFoundIn(const QString& haystack, const QString& needle)
{
    // An empty needle is found at position 0, so an empty search text lets every pack and emoji
    // through.
    return haystack.indexOf(needle, 0, Qt::CaseInsensitive) != -1;
}

bool searchTextFoundInAny(const QStringList& haystacks, const QString& needle)
{
    for (const QString& haystack : haystacks) {
        if (searchTextFoundIn(haystack, needle))
            return true;
    }
    return false;
}

} // namespace

StickerSortFilterModel::StickerSortFilterModel(QAbstractItemModel* source, QObject* parent)
    : QSortFilterProxyModel(parent)
    , d(std::make_unique<StickerSortFilterModelPrivate>())
{
    setSourceModel(source);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
}

StickerSortFilterModel::~StickerSortFilterModel() = default;

void StickerSortFilterModel::setFilterText(const QString& text)
{
    if (text == d->filterText)
        return;
    d->filterText = text;
    invalidate();
}

QString StickerSortFilterModel::filterText() const
{
    return d->filterText;
}

bool StickerSortFilterModel::hasNoResults() const
{
    // Category titles stay visible even when none of their emoji match, so the filtered children
    // of each group are counted, not the titles.
    const int groups = rowCount();
    for (int row = 0; row < groups; ++row) {
        if (rowCount(index(row, 0)) > 0)
            return false;
    }
    return true;
}

bool StickerSortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    const QModelIndex item = source->index(sourceRow, 0, sourceParent);
    bool converted = false;
    int kind = item.data(ItemTypeRole).toInt(&converted);
    // A row without a numeric type is treated as a category title and stays, unless it is named
    // "recent" during a search.
    if (!converted)
        kind = EmojiCategoryTitle;
    const QString& text = d->filterText;
    switch (kind) {
    case EmojiCategoryTitle:
        return text.isEmpty() || item.data(NameRole).toString() != QLatin1String("recent");
    case StickerPackTitle:
        return searchTextFoundIn(item.data(NameRole).toString(), text)
            || searchTextFoundIn(item.data(TitleRole).toString(), text)
            || searchTextFoundInAny(item.data(TagsRole).toStringList(), text);
    case EmojiItem:
        return searchTextFoundIn(item.data(ItemNameRole).toString(), text)
            || searchTextFoundInAny(item.data(KeywordsRole).toStringList(), text);
    default:
        // Other kinds pass here and depend on their title row alone.
        return true;
    }
}

bool StickerSortFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return left.row() < right.row();
}

} // namespace core::models

#include "ui/rooms/edit_box/MentionSuggestionListModel.h"

#include "core/chatlog/MentionMarkup.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Session.h"
#include "ui/rooms/edit_box/MentionSuggestionListModel_p.h"

#include <QTimer>

#include <algorithm>

namespace ui {

namespace {

// "all" (admins only), "admins", "here", first, for a word they begin with as typed. Without the
// user's own member entry there is no admin level to go by: none.
QVector<brevont::domain::MentionCandidate> mentionGroupEntries(const core::rooms::Session& session, const QString& typed)
{
    using brevont::domain::MentionType;
    QVector<brevont::domain::MentionCandidate> groups;
    const QSharedPointer<core::rooms::IMember> own = session.ownMember();
    if (!own || typed.isEmpty())
        return groups;
    const int level = int(own->adminLevel());
    const struct
    {
        MentionType type;
        int minimumLevel;
    } kinds[] = { { MentionType::All, 1 }, { MentionType::Admins, 0 }, { MentionType::Here, 0 } };
    for (const auto& kind : kinds) {
        const QString keyword = core::chatlog::mentionTypeName(kind.type);
        if (level < kind.minimumLevel || !keyword.startsWith(typed))
            continue;
        brevont::domain::MentionCandidate entry;
        entry.nickname = keyword;
        entry.mentionType = kind.type;
        groups.append(entry);
    }
    return groups;
}

} // namespace

MentionSuggestionListModel::MentionSuggestionListModel(
    QSharedPointer<core::rooms::Session> session, QObject* parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<MentionSuggestionListModelPrivate>())
{
    brevont::domain::registerMentionMetaTypes();
    d->session = std::move(session);
}

MentionSuggestionListModel::~MentionSuggestionListModel() = default;

void MentionSuggestionListModel::setFilter(const QString& text)
{
    clearFilter();
    d->filter = text.toLower();
    d->filtering = true;
    const int generation = d->generation;
    QTimer::singleShot(0, this, [this, generation, typed = text] {
        if (generation != d->generation || !d->session)
            return;
        QVector<brevont::domain::MentionCandidate> found = mentionGroupEntries(*d->session, typed);
        for (const brevont::domain::MentionCandidate& c : d->session->mentionCandidates()) {
            if (c.mentionType == brevont::domain::MentionType::User && c.nickname.toLower().startsWith(d->filter))
                found.append(c);
        }
        d->pending = found;
        fetchMore(QModelIndex());
    });
}

QString MentionSuggestionListModel::filter() const
{
    return d->filter;
}

void MentionSuggestionListModel::clearFilter()
{
    ++d->generation;
    d->filter.clear();
    d->filtering = false;
    d->currentRow = -1;
    d->pending.clear();
    if (d->rows.isEmpty())
        return;
    beginResetModel();
    d->rows.clear();
    endResetModel();
}

int MentionSuggestionListModel::currentRow() const
{
    return d->currentRow;
}

void MentionSuggestionListModel::setCurrentRow(int row)
{
    // A row outside the list changes nothing.
    if (row == d->currentRow || !hasIndex(row, 0))
        return;
    const int old = d->currentRow;
    d->currentRow = row;
    const QVector<int> roles { CurrentRole };
    if (old >= 0 && old < d->rows.size())
        emit dataChanged(index(old), index(old), roles);
    if (row >= 0 && row < d->rows.size())
        emit dataChanged(index(row), index(row), roles);
}

int MentionSuggestionListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(d->rows.size());
}

QVariant MentionSuggestionListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= d->rows.size())
        return QVariant();
    const brevont::domain::MentionCandidate& c = d->rows.at(index.row());
    const bool special = c.mentionType != brevont::domain::MentionType::User;
    switch (role) {
    case Qt::DisplayRole:
        return QStringLiteral("@") + c.nickname;
    case TypeRole:
        return QVariant::fromValue(c.mentionType);
    case CurrentRole:
        return index.row() == d->currentRow;
    case UserIdRole:
        return special || !c.userId ? QVariant() : QVariant(*c.userId);
    case NicknameRole:
        return special ? QVariant() : QVariant(c.nickname);
    case NameColorRole:
        return special || !c.nameColor ? QVariant() : QVariant(*c.nameColor);
    case AdminLevelRole:
        return special ? QVariant() : QVariant::fromValue(c.adminLevel);
    case AchievementRole:
        return special || !c.achievement ? QVariant() : QVariant::fromValue(*c.achievement);
    case FlairRole:
        return special || !c.flairIcon ? QVariant() : QVariant(*c.flairIcon);
    default:
        return QVariant();
    }
}

bool MentionSuggestionListModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !d->pending.isEmpty();
}

void MentionSuggestionListModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || d->pending.isEmpty())
        return;
    const int n = std::min(int(d->pending.size()), pageSize);
    const int first = int(d->rows.size());
    beginInsertRows(QModelIndex(), first, first + n - 1);
    d->rows += d->pending.mid(0, n);
    d->pending.remove(0, n);
    endInsertRows();
}

} // namespace ui

/*
 * Supplies the rows of the mention list: matching group words, worked out locally, followed by the
 * candidates the session returns page by page. setFilter empties the model, inserts the group
 * words and asks for page 0; later pages come through canFetchMore and fetchMore, and their rows
 * are appended. clearFilter raises the generation, which cuts off answers still on their way. The
 * current row is kept here too and reaches the row widgets as a role.
 */
#include "ui/rooms/edit_box/MentionSuggestionListModel.h"

#include "core/chatlog/MentionMarkup.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Session.h"
#include "ui/rooms/edit_box/MentionSuggestionListModel_p.h"

#include "duzi/base/Reply.h"
#include "domain/chatlog/MentionCandidates.h"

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
        // With "a" typed, a user of level 0 gets only "admins", while level 1 gets "all" and then
        // "admins".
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

void MentionSuggestionListModelPrivate::dropReplyContext()
{
    if (replyContext)
        replyContext->deleteLater();
    replyContext = nullptr;
}

void MentionSuggestionListModelPrivate::requestPage(int pageNumber)
{
    if (!session || !replyContext)
        return;
    // Set before the request goes out, so fetchMore cannot ask for the same page twice and append
    // its rows again.
    fetching = true;
    const int asked = generation;
    auto* reply = session->requestMentionCandidates(filter, pageNumber);
    if (!reply) {
        fetching = false;
        return;
    }
    reply->subscribe(replyContext, [this, asked](duzi::base::Reply<brevont::domain::MentionCandidates>* answer) {
        // A stale answer leaves before touching fetching, which by now belongs to the newer
        // filter's request.
        if (asked != generation)
            return;
        fetching = false;
        // A failed answer leaves page and hasMore alone, so a later fetchMore asks for the same
        // page again. After a failed page 0 hasMore is still false, and nothing more is fetched
        // until the next filter.
        if (!answer->hasValue())
            return;
        const brevont::domain::MentionCandidates found = answer->value();
        hasMore = found.hasMore;
        page = found.page;
        // An empty page must stop here, as its insert range would end before it starts.
        if (found.candidates.isEmpty())
            return;
        // With 2 group words present and 20 candidates found, the new rows are 2 to 21.
        const int first = int(rows.size());
        q->beginInsertRows(QModelIndex(), first, first + int(found.candidates.size()) - 1);
        rows += found.candidates;
        q->endInsertRows();
    });
}

MentionSuggestionListModel::MentionSuggestionListModel(
    QSharedPointer<core::rooms::Session> session, QObject* parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<MentionSuggestionListModelPrivate>())
{
    brevont::domain::registerMentionMetaTypes();
    d->q = this;
    d->session = std::move(session);
}

MentionSuggestionListModel::~MentionSuggestionListModel() = default;

void MentionSuggestionListModel::setFilter(const QString& text)
{
    clearFilter();
    d->filter = text.toLower();
    if (d->session) {
        // Inserted before the page is requested, so that candidates, which go in at the end, come
        // after the group words.
        const QVector<brevont::domain::MentionCandidate> groups = mentionGroupEntries(*d->session, text);
        if (!groups.isEmpty()) {
            beginInsertRows(QModelIndex(), 0, int(groups.size()) - 1);
            d->rows = groups;
            endInsertRows();
        }
    }
    // Must exist before requestPage, which does nothing without it.
    d->replyContext = new QObject(d.get());
    if (!d->fetching)
        d->requestPage(0);
}

QString MentionSuggestionListModel::filter() const
{
    return d->filter;
}

void MentionSuggestionListModel::clearFilter()
{
    ++d->generation;
    d->dropReplyContext();
    d->filter.clear();
    d->fetching = false;
    // The first row inserted next is thus the highlighted one.
    d->currentRow = 0;
    d->page = 0;
    d->hasMore = false;
    // An empty model has no valid range to remove: it would run from 0 to -1.
    if (d->rows.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(d->rows.size()) - 1);
    d->rows.clear();
    endRemoveRows();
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
    // Changed before the signals, so that a view reading data() in response sees the old row as no
    // longer current. Moving from 0 to 3 announces row 0, then row 3.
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
    // Group words answer only the display, type and current roles; the person roles give an empty
    // variant, as do optional fields a person lacks.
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
    return !parent.isValid() && d->hasMore;
}

void MentionSuggestionListModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || d->fetching)
        return;
    // Counts on from the page number in the last answer: after page 0 it asks for page 1.
    d->requestPage(d->page + 1);
}

} // namespace ui

/*
 * Turns room members, the microphone queue, the current talkers and a search pattern into a
 * two-level tree: fixed top-level rows, four of them section titles with member rows below.
 * addMembers sorts new rows in by batch; later changes go through replace(), which takes the
 * section from sectionFor and the place from rowLess. Hidden rows stay in the tree: computeVisible
 * decides, and the result is stored in the item and announced as VisibleRole. The maps from user
 * id to row, member object, section and search result must change together when a member comes,
 * moves or goes.
 */
#include "ui/rooms/member_list/RoomMemberListModel.h"
#include "ui/rooms/member_list/RoomMemberListModel_p.h"

#include "core/Core.h"
#include "core/rooms/ICurrentTalkers.h"
#include "core/rooms/IMember.h"
#include "core/rooms/MemberChanges.h"
#include "core/session/MyUserInfo.h"
#include "ui/rooms/member_list/MicQueueProxy.h"

#include <QTimer>

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

namespace ui::rooms::member_list {

using core::rooms::IMember;
using core::rooms::MemberChange;
using duzi::models::TreeItem;
using Role = RoomMemberListModel::ModelRole;

namespace {

// The static local runs the registration once per process, however many models are built.
void registerMemberListTypes()
{
    static const bool done = [] {
        qRegisterMetaType<ModelItemType>("ui::rooms::member_list::ModelItemType");
        qRegisterMetaType<ModelTitleType>("ui::rooms::member_list::ModelTitleType");
        qRegisterMetaType<ModelButtonType>("ui::rooms::member_list::ModelButtonType");
        qRegisterMetaType<MicQueueMode>("ui::rooms::member_list::MicQueueMode");
        qRegisterMetaType<MicQueueTitleStateData>("ui::rooms::member_list::MicQueueTitleStateData");
        qRegisterMetaType<brevont::domain::AdminLevel>("brevont::domain::AdminLevel");
        qRegisterMetaType<brevont::domain::SubscriptionLevel>("brevont::domain::SubscriptionLevel");
        qRegisterMetaType<brevont::domain::Achievement>("brevont::domain::Achievement");
        qRegisterMetaType<brevont::domain::Gift>("brevont::domain::Gift");
        qRegisterMetaType<brevont::domain::BigSpenderTier>("brevont::domain::BigSpenderTier");
        return true;
    }();
    Q_UNUSED(done)
}

// A variant of another type, or an empty one, gives a default-constructed T instead of a converted
// value.
template <typename T> T roleValueOf(const QVariant& value)
{
    return value.userType() == qMetaTypeId<T>() ? value.value<T>() : T {};
}

// Sent when a new member object takes over an existing row. The user id is left out because it
// stays the same, and visibility is announced on its own by evaluate().
const QVector<int> kAllMemberRoles { Role::DisplayNameRole, Role::NameColorRole, Role::AchievementRole,
    Role::GiftRole, Role::FlairIconRole, Role::AdminLevelRole, Role::PublishingRole, Role::ViewedNowRole,
    Role::RestrictedRole, Role::InMicQueueRole, Role::SubscriptionLevelRole, Role::IgnoredRole,
    Role::MicQueuePositionRole, Role::IsMeRole, Role::BigSpenderTierRole, Role::PresenterRole,
    Role::CanRestrictRole, Role::CanUnrestrictRole };

// The roles each member change touches.
const QVector<int> kRestrictedRoles { Role::RestrictedRole, Role::CanRestrictRole, Role::CanUnrestrictRole };
const QVector<int> kPublishingRoles { Role::PublishingRole };
const QVector<int> kViewedNowRoles { Role::ViewedNowRole };
const QVector<int> kAchievementRoles { Role::AchievementRole };
const QVector<int> kGiftRoles { Role::GiftRole };
const QVector<int> kFlairIconRoles { Role::FlairIconRole };
const QVector<int> kIgnoredRoles { Role::IgnoredRole };
const QVector<int> kBigSpenderTierRoles { Role::BigSpenderTierRole };

// Joiners up to this many are placed by binary search instead of being sorted in.
constexpr int kPlacedOneByOne = 16;

// What the member order compares, read once per row for a batch sort.
struct MemberSortKey
{
    bool publishing = false;
    bool restricted = false;
    int rank = 0;
    qint32 achievement = 0;
    QString name;
    // The name folded to lower case when it is plain ASCII, where that byte order is the
    // case-insensitive order of QString::compare; empty otherwise.
    std::string asciiFolded;
    // Needed beside asciiFolded because an empty name is also ASCII and folds to an empty string.
    bool ascii = false;
    int queuePosition = 0;
};

// Folds "Bob7" to "bob7". The first character above 0x7f clears the result and leaves the ascii
// flag false, which sends nameLess to the QString comparison.
void foldAscii(MemberSortKey& key)
{
    key.asciiFolded.resize(std::size_t(key.name.size()));
    const QChar* chars = key.name.constData();
    for (int i = 0; i < key.name.size(); ++i) {
        const ushort c = chars[i].unicode();
        if (c > 0x7f) {
            key.asciiFolded.clear();
            return;
        }
        key.asciiFolded[std::size_t(i)] = char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    key.ascii = true;
}

// The byte comparison is the quick path and needs both names to be ASCII; one other name is enough
// to compare the pair through QString.
bool nameLess(const MemberSortKey& a, const MemberSortKey& b)
{
    if (a.ascii && b.ascii)
        return a.asciiFolded.compare(b.asciiFolded) < 0;
    return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
}

} // namespace

ModelItemType itemTypeOf(const QVariant& value)
{
    return roleValueOf<ModelItemType>(value);
}

ModelTitleType titleTypeOf(const QVariant& value)
{
    return roleValueOf<ModelTitleType>(value);
}

ModelButtonType buttonTypeOf(const QVariant& value)
{
    return roleValueOf<ModelButtonType>(value);
}

MicQueueTitleStateData micQueueTitleStateOf(const QVariant& value)
{
    return roleValueOf<MicQueueTitleStateData>(value);
}

// The rank table turns the subscription levels around, so level 5 gets rank 0 and sorts first, and
// level 0 gets rank 5. A level outside the table reads as rank 0 and sorts together with level 5.
RoomMemberListModelPrivate::RoomMemberListModelPrivate(
    RoomMemberListModel* q, QSharedPointer<MicQueueProxy> queue, core::rooms::ICurrentTalkers* t)
    : q(q)
    , micQueue(std::move(queue))
    , talkers(t)
    , subscriptionRank { { 5, 0 }, { 4, 1 }, { 3, 2 }, { 2, 3 }, { 1, 4 }, { 0, 5 } }
{
}

// Builds the fixed rows; the order in appendItems is their order in the list. The titles must
// exist before a member is added or a signal is handled, since those paths use them without a null
// check.
void RoomMemberListModelPrivate::reset()
{
    q->beginResetModel();
    searchFieldPlaceholder = new DataItem(ModelItemType::SearchFieldPlaceholder);
    noResultsFound = new DataItem(ModelItemType::NoResultsFound);
    speakersTitle = new TitleDataItem(ModelTitleType::Speakers);
    restrictAllSpeakersButton = new ButtonDataItem(ModelButtonType::RestrictAllSpeakers);
    micQueueTitle = new TitleDataItem(ModelTitleType::MicQueue);
    onCamTitle = new TitleDataItem(ModelTitleType::OnCam);
    chattingTitle = new TitleDataItem(ModelTitleType::Chatting);
    q->appendItems({ searchFieldPlaceholder, noResultsFound, speakersTitle, restrictAllSpeakersButton,
        micQueueTitle, onCamTitle, chattingTitle });
    // The baseline for onQueueChanged, which compares the next queue with these ids.
    queuedUserIds.clear();
    if (micQueue)
        for (const auto& entry : micQueue->entries())
            queuedUserIds << entry->uid();
    q->endResetModel();
    evaluateAll();
}

// A source given through setOwnUserIdSource wins over Core. Without a source, a Core or user info
// the answer is 0.
int RoomMemberListModelPrivate::ownUserId() const
{
    if (ownUserIdSource)
        return ownUserIdSource();
    const core::Core* core = core::Core::instance();
    return core && core->myUserInfo() ? core->myUserInfo()->uid() : 0;
}

// Gives the 1-based position in the proxy, or -1 without a queue or for a user who is not shown in
// it.
int RoomMemberListModelPrivate::queuePosition(int userId) const
{
    const auto position = micQueue ? micQueue->position(userId) : std::nullopt;
    return position ? *position : -1;
}

// The order of the tests decides: in presentation mode an unrestricted member is a speaker even
// when the queue holds them, and a queued member who is publishing stays in the queue section
// instead of going to the on-cam one.
TitleDataItem* RoomMemberListModelPrivate::sectionFor(const IMember& member) const
{
    if (presentationMode && !member.isRestricted())
        return speakersTitle;
    if (micQueue && micQueue->contains(member.uid()))
        return micQueueTitle;
    if (member.isPublishing())
        return onCamTitle;
    return chattingTitle;
}

// Finds the pattern anywhere in the name, ignoring case: "an" matches both "Anna" and "Joan".
bool RoomMemberListModelPrivate::matchesSearch(const IMember& member) const
{
    return member.displayName().indexOf(searchPattern, 0, Qt::CaseInsensitive) >= 0;
}

// Unrestricted members come first, then lower rank, then higher achievement, then the name without
// regard to case. Two members equal in all four compare as equal, and the stable sorts keep their
// existing order.
bool RoomMemberListModelPrivate::memberLess(const IMember& a, const IMember& b) const
{
    const bool restrictedA = a.isRestricted();
    const bool restrictedB = b.isRestricted();
    if (restrictedA != restrictedB)
        return !restrictedA;
    const int rankA = subscriptionRank.value(int(a.subscriptionLevel()), 0);
    const int rankB = subscriptionRank.value(int(b.subscriptionLevel()), 0);
    if (rankA != rankB)
        return rankA < rankB;
    const qint32 achievementA = a.achievement().value();
    const qint32 achievementB = b.achievement().value();
    if (achievementA != achievementB)
        return achievementA > achievementB;
    return a.displayName().compare(b.displayName(), Qt::CaseInsensitive) < 0;
}

// The single-pair form of the section order. sortBatch applies the same rules to prepared keys, so
// a change to one must be made in both, or batches and single rows would be placed differently.
bool RoomMemberListModelPrivate::rowLess(
    const TreeItem* a, const TreeItem* b, const TitleDataItem* title) const
{
    const auto* rowA = static_cast<const DataItem*>(a);
    const auto* rowB = static_cast<const DataItem*>(b);
    // A pair with a row that is no member, or with a member row without its object, counts as
    // equal, so sorting leaves it as it stands.
    if (rowA->type != ModelItemType::Member || rowB->type != ModelItemType::Member)
        return false;
    const IMember* memberA = static_cast<const MemberDataItem*>(a)->member;
    const IMember* memberB = static_cast<const MemberDataItem*>(b)->member;
    if (!memberA || !memberB)
        return false;
    switch (title->titleType) {
    case ModelTitleType::Speakers:
        if (memberA->isPublishing() != memberB->isPublishing())
            return memberA->isPublishing();
        return memberLess(*memberA, *memberB);
    case ModelTitleType::MicQueue:
        // The queue position itself, not its role value: the role reads -1 during a search,
        // and rows placed then would otherwise keep their arrival order.
        return queuePosition(memberA->uid()) < queuePosition(memberB->uid());
    case ModelTitleType::OnCam:
    case ModelTitleType::Chatting:
        return memberLess(*memberA, *memberB);
    }
    return false;
}

// Orders new rows before they enter the tree. Each member is read once into a key, which spares
// the virtual calls and name folding on each comparison. The rows must have their member pointer
// set, as it is used without a check.
void RoomMemberListModelPrivate::sortBatch(QVector<TreeItem*>& batch, const TitleDataItem* title) const
{
    QVector<MemberSortKey> keys;
    keys.reserve(batch.size());
    for (const TreeItem* item : qAsConst(batch)) {
        const IMember* m = static_cast<const MemberDataItem*>(item)->member;
        MemberSortKey key;
        key.publishing = m->isPublishing();
        key.restricted = m->isRestricted();
        key.rank = subscriptionRank.value(int(m->subscriptionLevel()), 0);
        key.achievement = m->achievement().value();
        key.name = m->displayName();
        foldAscii(key);
        // The lookup walks the proxy's entries, so it is made only where the section is ordered by
        // it.
        if (title->titleType == ModelTitleType::MicQueue)
            key.queuePosition = queuePosition(m->uid());
        keys << std::move(key);
    }
    QVector<int> order(batch.size());
    std::iota(order.begin(), order.end(), 0);
    const bool speakers = title->titleType == ModelTitleType::Speakers;
    const bool queue = title->titleType == ModelTitleType::MicQueue;
    // Sorts indexes instead of the keys, so no strings are moved about. The tests must follow
    // rowLess step by step, because sortSection and upperBound later judge these rows by it.
    std::stable_sort(order.begin(), order.end(), [&keys, speakers, queue](int i, int j) {
        const MemberSortKey& a = keys.at(i);
        const MemberSortKey& b = keys.at(j);
        if (queue)
            return a.queuePosition < b.queuePosition;
        if (speakers && a.publishing != b.publishing)
            return a.publishing;
        if (a.restricted != b.restricted)
            return !a.restricted;
        if (a.rank != b.rank)
            return a.rank < b.rank;
        if (a.achievement != b.achievement)
            return a.achievement > b.achievement;
        return nameLess(a, b);
    });
    QVector<TreeItem*> sorted;
    sorted.reserve(batch.size());
    for (int i : qAsConst(order))
        sorted << batch.at(i);
    batch = sorted;
}

// Works out the final order on a copy and reaches it through single moves, so views keep track of
// their rows. A section already in order causes no move and no signal.
void RoomMemberListModelPrivate::sortSection(TitleDataItem* title)
{
    auto less = [this, title](const TreeItem* a, const TreeItem* b) { return rowLess(a, b, title); };
    const QVector<TreeItem*>& rows = title->children;
    if (std::is_sorted(rows.begin(), rows.end(), less))
        return;
    QVector<TreeItem*> target = rows;
    std::stable_sort(target.begin(), target.end(), less);
    // The places before i are already right, so the wanted row always comes from further down. For
    // rows C, A, B the target is A, B, C: moving A to 0 gives A, C, B, and moving B to 1 finishes,
    // with C never moved itself.
    for (int i = 0; i < target.size(); ++i) {
        if (title->children.at(i) == target.at(i))
            continue;
        q->moveItem(target.at(i), i);
    }
}

void RoomMemberListModelPrivate::placeRow(MemberDataItem* item)
{
    auto* title = static_cast<TitleDataItem*>(item->parent);
    if (!title)
        return;
    // One queue change can shift several positions at once, and the binary search below needs the
    // other rows to be in order.
    if (title->titleType == ModelTitleType::MicQueue) {
        sortSection(title);
        return;
    }
    // The other rows are in order: the stable sort's place for this one is found by binary search,
    // and reached with at most one move.
    const QVector<TreeItem*>& rows = title->children;
    const int current = item->row();
    const int others = rows.size() - 1;
    // Reads the section as if the item were not in it: with the item at row 1, other(0) is row 0
    // and other(1) is row 2.
    auto other = [&rows, current](int k) { return rows.at(k < current ? k : k + 1); };
    int lo = 0;
    int hi = others;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (rowLess(other(mid), item, title))
            lo = mid + 1;
        else
            hi = mid;
    }
    // The number of other rows that sort before the item. The second search starts here and finds
    // the end of the rows equal to it.
    const int lower = lo;
    hi = others;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (rowLess(item, other(mid), title))
            hi = mid;
        else
            lo = mid + 1;
    }
    const int upper = lo;
    // Places from lower to upper are equally good, so the row stays if it is already among them
    // and otherwise goes to the nearer end. With lower 1 and upper 3, current 2 stays at 2,
    // current 5 goes to 3 and current 0 goes to 1.
    const int target = lower + std::max(0, std::min(upper, current) - lower);
    // A move down passes target + 1 because the row's old place still counts: from row 1 to a
    // final row 2 the destination is 3. A move up needs no such shift.
    if (target < current)
        q->moveItem(item, target);
    else if (target > current)
        q->moveItem(item, target + 1);
}

int RoomMemberListModelPrivate::upperBound(const TitleDataItem* title, const TreeItem* item) const
{
    // The row after every row that does not sort after `item`: where a stable sort puts a row
    // that arrives last.
    const QVector<TreeItem*>& rows = title->children;
    const auto at = std::upper_bound(rows.begin(), rows.end(), item,
        [this, title](const TreeItem* a, const TreeItem* b) { return rowLess(a, b, title); });
    return int(at - rows.begin());
}

// Brings one row to the section and place its member's present state asks for. It does nothing for
// a user without a row or member object, so callers may pass ids that are not listed.
void RoomMemberListModelPrivate::replace(int userId)
{
    MemberDataItem* item = memberItems.value(userId);
    const auto member = members.value(userId);
    if (!item || !member)
        return;
    TitleDataItem* section = sectionFor(*member);
    auto* old = static_cast<TitleDataItem*>(item->parent);
    if (section != old) {
        // The section maps change before the row moves, so a view that reads data() during the
        // move already gets a title state for the new section.
        sectionMembers[old].remove(userId);
        sectionMembers[section].insert(userId, item);
        // Straight to its place: one move. The queue section may be mid-change, so it is sorted whole.
        const bool queue = section == micQueueTitle;
        q->moveItemToParent(item, section, queue ? -1 : upperBound(section, item));
        updateTitle(old);
        updateTitle(section);
        if (queue)
            sortSection(section);
        return;
    }
    placeRow(item);
}

// Call after a section gained or lost a row, or after a row's visibility changed the speaker
// count. The speakers section also decides whether the restrict-all button shows and whether the
// join button is enabled; the queue section feeds the title state.
void RoomMemberListModelPrivate::updateTitle(TitleDataItem* title)
{
    emitRoles(title, { Role::TitleMemberCountRole });
    evaluate(title);
    if (title == speakersTitle) {
        evaluate(restrictAllSpeakersButton);
        scheduleTitleRefresh();
    } else if (title == micQueueTitle) {
        scheduleTitleRefresh();
    }
}

// Decides visibility from the present state and changes nothing. A search overrides the rest: only
// matching members, the search placeholder and, without a match, the no-results row remain.
bool RoomMemberListModelPrivate::computeVisible(const DataItem* item) const
{
    switch (item->type) {
    case ModelItemType::Member: {
        const auto* row = static_cast<const MemberDataItem*>(item);
        if (searchActive)
            return searchResults.contains(row->userId);
        // Members who are talking are hidden in presentation mode, in whichever section they are.
        if (presentationMode)
            return !(talkers && talkers->contains(row->userId));
        return true;
    }
    case ModelItemType::Button:
        // Counts the speaker rows in the tree, hidden ones too, so the button stays while the only
        // speaker is talking.
        return !searchActive && isAdmin && !isInvisible && speakersTitle->childCount() > 0;
    case ModelItemType::Title: {
        const auto* title = static_cast<const TitleDataItem*>(item);
        if (searchActive)
            return false;
        switch (title->titleType) {
        case ModelTitleType::Speakers:
            return presentationMode;
        case ModelTitleType::MicQueue:
            return true;
        case ModelTitleType::OnCam:
        case ModelTitleType::Chatting:
            return title->childCount() > 0;
        }
        return false;
    }
    case ModelItemType::SearchFieldPlaceholder:
        return searchActive;
    case ModelItemType::NoResultsFound:
        return searchActive && searchResults.isEmpty();
    }
    return false;
}

// Stores the flag before the signal goes out, so a view reading VisibleRole in its slot gets the
// new value. An unchanged row sends nothing.
void RoomMemberListModelPrivate::evaluate(DataItem* item)
{
    const bool visible = computeVisible(item);
    if (visible == item->visible)
        return;
    item->visible = visible;
    emitRoles(item, { Role::VisibleRole });
}

void RoomMemberListModelPrivate::evaluateAll()
{
    // Member rows section by section, one notification per run of changed rows.
    for (TitleDataItem* title : { speakersTitle, micQueueTitle, onCamTitle, chattingTitle }) {
        const QModelIndex parent = q->indexOf(title);
        int runStart = -1;
        const int n = title->childCount();
        // The loop goes one step past the last row to close an open run. With five rows of which 2
        // to 4 changed, the run opens at r = 2 and the step r = 5, where changed stays false,
        // reports rows 2 to 4 in one signal.
        for (int r = 0; r <= n; ++r) {
            bool changed = false;
            if (r < n) {
                auto* item = static_cast<DataItem*>(title->children.at(r));
                const bool visible = computeVisible(item);
                changed = visible != item->visible;
                item->visible = visible;
            }
            if (changed && runStart < 0)
                runStart = r;
            if (!changed && runStart >= 0) {
                emit q->dataChanged(
                    q->index(runStart, 0, parent), q->index(r - 1, 0, parent), { Role::VisibleRole });
                runStart = -1;
            }
        }
    }
    for (DataItem* item : { searchFieldPlaceholder, noResultsFound, static_cast<DataItem*>(speakersTitle),
             static_cast<DataItem*>(restrictAllSpeakersButton), static_cast<DataItem*>(micQueueTitle),
             static_cast<DataItem*>(onCamTitle), static_cast<DataItem*>(chattingTitle) })
        evaluate(item);
}

// Gathers the requests of one event-loop pass into a single notification. Adding a member, for
// instance, may touch both the speakers and the queue title, yet views rebuild the title once.
void RoomMemberListModelPrivate::scheduleTitleRefresh()
{
    if (titleStatePending)
        return;
    titleStatePending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the signal, so a request made by one of its slots schedules a new pass
        // instead of being lost.
        titleStatePending = false;
        emitRoles(micQueueTitle, { Role::MicQueueTitleStateRole });
    });
}

// An item that has no valid index is skipped without a signal.
void RoomMemberListModelPrivate::emitRoles(TreeItem* item, const QVector<int>& roles)
{
    const QModelIndex index = q->indexOf(item);
    if (index.isValid())
        emit q->dataChanged(index, index, roles);
}

void RoomMemberListModelPrivate::emitRolesForAllMembers(const QVector<int>& roles)
{
    // One notification per section: its member rows are contiguous.
    for (TitleDataItem* title : { speakersTitle, micQueueTitle, onCamTitle, chattingTitle }) {
        const int n = title->childCount();
        if (n == 0)
            continue;
        const QModelIndex parent = q->indexOf(title);
        emit q->dataChanged(q->index(0, 0, parent), q->index(n - 1, 0, parent), roles);
    }
}

// Maps a member change to the roles it touches and, where asked, has the row placed again. Changes
// for users without a row are ignored.
void RoomMemberListModelPrivate::onMemberChanged(int userId, MemberChange what)
{
    const QVector<int>* roles = nullptr;
    bool replaces = true;
    switch (what) {
    case MemberChange::Restricted:
        roles = &kRestrictedRoles;
        break;
    case MemberChange::Publishing:
        roles = &kPublishingRoles;
        break;
    case MemberChange::ViewedNow:
        roles = &kViewedNowRoles;
        break;
    case MemberChange::Achievement:
        roles = &kAchievementRoles;
        break;
    case MemberChange::GiftId:
        roles = &kGiftRoles;
        break;
    // Flair, ignored state and spender tier count in neither sectionFor nor memberLess, so for
    // these three the row stays where it is.
    case MemberChange::FlairIcon:
        roles = &kFlairIconRoles;
        replaces = false;
        break;
    case MemberChange::Ignored:
        roles = &kIgnoredRoles;
        replaces = false;
        break;
    case MemberChange::BigSpenderTier:
        roles = &kBigSpenderTierRoles;
        replaces = false;
        break;
    case MemberChange::AskingForMic:
    case MemberChange::MuteState:
        // The queue reaches the list through its proxy; mute state is not shown here.
        return;
    }
    MemberDataItem* item = roles ? memberItems.value(userId) : nullptr;
    if (!item)
        return;
    // Roles go out before the row moves, so the signal names the row at its old place.
    emitRoles(item, *roles);
    if (replaces)
        replace(userId);
}

// Runs only through the proxy's signal, which is connected when there is a proxy, so micQueue is
// used without a null check. Users who left, stayed or came are visited, because one departure
// shifts the positions behind it.
void RoomMemberListModelPrivate::onQueueChanged()
{
    QVector<int> affected = queuedUserIds;
    QVector<int> current;
    for (const auto& entry : micQueue->entries())
        current << entry->uid();
    for (int id : qAsConst(current))
        if (!affected.contains(id))
            affected << id;
    // Kept for the next change: without these ids a user who then leaves the queue would not be
    // visited and the row would stay in the queue section.
    queuedUserIds = current;
    // From queue 7, 9 to 9, 4 the ids visited are 7, 9 and 4: 7 leaves the section, 9 goes from
    // position 2 to 1, and 4 enters at 2.
    for (int id : qAsConst(affected)) {
        MemberDataItem* item = memberItems.value(id);
        if (!item)
            continue;
        emitRoles(item, { Role::InMicQueueRole, Role::MicQueuePositionRole });
        replace(id);
    }
    sortSection(micQueueTitle);
}

// Serves both the start and the end of talking, since computeVisible asks the talkers for the
// present state. Outside presentation mode talking has no effect on the rows.
void RoomMemberListModelPrivate::onTalker(int userId)
{
    MemberDataItem* item = memberItems.value(userId);
    if (!presentationMode || !item)
        return;
    // Must come before updateTitle, because the speaker count includes only rows whose visible
    // flag is set.
    evaluate(item);
    updateTitle(static_cast<TitleDataItem*>(item->parent));
}

// Reads the stored flags instead of computing them anew, so they must be up to date when the count
// is announced.
int RoomMemberListModelPrivate::visibleChildCount(const TreeItem* title) const
{
    int n = 0;
    for (const TreeItem* child : title->children)
        n += static_cast<const DataItem*>(child)->visible ? 1 : 0;
    return n;
}

// Puts together what the queue title shows, from the model's flags and the proxy. Join and leave
// exclude each other, and an invisible user gets neither.
MicQueueTitleStateData RoomMemberListModelPrivate::titleState() const
{
    const int me = ownUserId();
    const bool queued = micQueue && micQueue->contains(me);
    const MicQueueMode mode = presentationMode ? MicQueueMode::Requests : MicQueueMode::Queue;
    MicQueueTitleStateData state;
    state.titleMode = mode;
    state.searchButtonVisible = !presentationMode;
    state.joinButtonMode = mode;
    state.joinButtonVisible = !queued && !isInvisible;
    // Someone already among the speakers in presentation mode has nothing to ask for: the button
    // may still show, but disabled.
    state.joinButtonEnabled = !(presentationMode && sectionMembers.value(speakersTitle).contains(me));
    state.leaveButtonMode = mode;
    state.leaveButtonVisible = queued && !isInvisible;
    // Follows the proxy's entries, while hasQueuedMembers below follows the rows; the two differ
    // when a queued user has no row in the list.
    state.clearButtonVisible = isAdmin && !isInvisible && micQueue && !micQueue->entries().empty();
    state.unrestrictAllButtonVisible = state.clearButtonVisible && presentationMode;
    state.hasQueuedMembers = micQueueTitle->childCount() > 0;
    return state;
}

// The first switch answers roles that need only the user id, so they work for a row without a
// member object. The second reads the object, and without one the answer is an empty variant.
QVariant RoomMemberListModelPrivate::memberData(const MemberDataItem& item, int role) const
{
    const int userId = item.userId;
    switch (role) {
    case Role::UserIdRole:
        return userId;
    case Role::InMicQueueRole:
        return micQueue && micQueue->contains(userId);
    case Role::MicQueuePositionRole:
        // Views get -1 during a search, the same value as for a member who is not queued; the
        // section itself is still ordered by the true position.
        return searchActive ? -1 : queuePosition(userId);
    case Role::IsMeRole:
        return userId == ownUserId();
    case Role::PresenterRole:
        return presenterId && *presenterId == userId;
    default:
        break;
    }
    const IMember* m = item.member;
    if (!m)
        return {};
    switch (role) {
    case Role::DisplayNameRole:
        return m->displayName();
    case Role::NameColorRole:
        return m->nameColor();
    case Role::AchievementRole:
        return QVariant::fromValue(m->achievement());
    case Role::GiftRole:
        return QVariant::fromValue(m->gift());
    case Role::FlairIconRole:
        return m->flairIconName();
    case Role::AdminLevelRole:
        return QVariant::fromValue(m->adminLevel());
    case Role::PublishingRole:
        return m->isPublishing();
    case Role::ViewedNowRole:
        return m->isViewedNow();
    case Role::RestrictedRole:
        return m->isRestricted();
    case Role::SubscriptionLevelRole:
        return QVariant::fromValue(m->subscriptionLevel());
    case Role::IgnoredRole:
        return m->isIgnored();
    case Role::BigSpenderTierRole:
        return QVariant::fromValue(m->bigSpenderTier());
    case Role::CanRestrictRole:
        return presentationMode && isAdmin && !m->isRestricted();
    case Role::CanUnrestrictRole:
        return presentationMode && isAdmin && m->isRestricted();
    default:
        return {};
    }
}

RoomMemberListModel::RoomMemberListModel(QSharedPointer<MicQueueProxy> micQueue,
    core::rooms::ICurrentTalkers* talkers, core::rooms::MemberChanges* memberChanges, QObject* parent)
    : TwoLevelTreeModel(parent)
    , d(std::make_unique<RoomMemberListModelPrivate>(this, std::move(micQueue), talkers))
{
    registerMemberListTypes();
    // The fixed rows have to exist before the connections below, whose handlers use the titles at
    // once.
    d->reset();
    if (d->micQueue)
        connect(d->micQueue.data(), &MicQueueProxy::changed, d.get(), [this] { d->onQueueChanged(); });
    if (talkers) {
        connect(
            talkers, &core::rooms::ICurrentTalkers::talkerAdded, d.get(), [this](int u) { d->onTalker(u); });
        connect(talkers, &core::rooms::ICurrentTalkers::talkerRemoved, d.get(),
            [this](int u) { d->onTalker(u); });
    }
    // One connection for all members: per-member connections would cost more than the rows.
    if (memberChanges)
        connect(memberChanges, &core::rooms::MemberChanges::memberChanged, d.get(),
            [this](int u, MemberChange what) { d->onMemberChanged(u, what); });
}

RoomMemberListModel::~RoomMemberListModel() = default;

void RoomMemberListModel::setOwnUserIdSource(std::function<int()> source)
{
    d->ownUserIdSource = std::move(source);
}

// Works in two passes: the first records each member in the maps and gathers new rows by section,
// the second inserts each batch and updates its title. Null entries are skipped, and a member
// already listed with the same object is left alone.
void RoomMemberListModel::addMembers(const QVector<QSharedPointer<IMember>>& members)
{
    QMap<TitleDataItem*, QVector<TreeItem*>> batches;
    for (const auto& member : members) {
        if (!member)
            continue;
        const int userId = member->uid();
        if (MemberDataItem* existing = d->memberItems.value(userId)) {
            // A member listed again (a join notice for a listed member, a re-join after a
            // reconnect) keeps its one row; a new member object takes over that row.
            if (d->members.value(userId) == member)
                continue;
            // This may release the old object, so the raw pointer in the row has to follow at
            // once.
            d->members.insert(userId, member);
            existing->member = member.data();
            if (!existing->parent) {
                // Still waiting in this call's batch: it joins the new object's section.
                for (auto it = batches.begin(); it != batches.end(); ++it)
                    it.value().removeOne(existing);
                // The section chosen for the earlier object is not known here, so the user is
                // taken out of each one before being entered again.
                for (auto& rows : d->sectionMembers)
                    rows.remove(userId);
                TitleDataItem* section = d->sectionFor(*member);
                batches[section] << existing;
                d->sectionMembers[section].insert(userId, existing);
                d->searchResults.remove(userId);
                if (d->searchActive && d->matchesSearch(*member))
                    d->searchResults.insert(userId, existing);
                existing->visible = d->computeVisible(existing);
                continue;
            }
            if (d->searchActive) {
                if (d->matchesSearch(*member))
                    d->searchResults.insert(userId, existing);
                else
                    d->searchResults.remove(userId);
            }
            // The new object may differ in any of these values. The place and the visibility are
            // checked right after, once the search results above are current.
            d->emitRoles(existing, kAllMemberRoles);
            d->replace(userId);
            d->evaluate(existing);
            continue;
        }
        // The map holds the shared pointer that keeps the object behind the row's raw pointer
        // alive, so an entry must stay as long as its row uses it.
        d->members.insert(userId, member);
        auto* item = new MemberDataItem(userId);
        item->member = member.data();
        TitleDataItem* section = d->sectionFor(*member);
        batches[section] << item;
        d->sectionMembers[section].insert(userId, item);
        if (d->searchActive && d->matchesSearch(*member))
            d->searchResults.insert(userId, item);
        d->memberItems.insert(userId, item);
        // Comes after the search results, which computeVisible reads. The row then enters the tree
        // with the right flag and needs no extra notification.
        item->visible = d->computeVisible(item);
    }
    for (TitleDataItem* title : { d->speakersTitle, d->micQueueTitle, d->onCamTitle, d->chattingTitle }) {
        QVector<TreeItem*> batch = batches.value(title);
        if (batch.isEmpty())
            continue;
        // Each insertion leaves the section sorted, as the next upperBound needs. Up to 16 joiners
        // take this path; 17, an empty section or the queue section go through the batch sort.
        if (title != d->micQueueTitle && title->childCount() > 0 && batch.size() <= kPlacedOneByOne) {
            // A few joiners go straight to their places in the sorted section.
            for (TreeItem* item : qAsConst(batch))
                insertItems({ item }, d->upperBound(title, item), title);
        } else {
            // Sorted first, so the section sort afterwards only merges it in; into an empty section
            // the sorted batch lands in its final order and needs no second pass.
            const bool wasEmpty = title->childCount() == 0;
            d->sortBatch(batch, title);
            appendItems(batch, title);
            if (!wasEmpty)
                d->sortSection(title);
        }
        d->updateTitle(title);
    }
    // A joiner who matches the pattern ends the no-results state.
    if (d->searchActive)
        d->evaluate(d->noResultsFound);
}

// Clears the id from the lookup maps first, so they are tidied even when the user has no row; an
// unknown id ends there.
void RoomMemberListModel::removeMember(int userId)
{
    MemberDataItem* item = d->memberItems.take(userId);
    d->members.remove(userId);
    d->searchResults.remove(userId);
    if (!item)
        return;
    // Read before removeItem, since the title is still needed afterwards for its count and
    // visibility.
    auto* title = static_cast<TitleDataItem*>(item->parent);
    d->sectionMembers[title].remove(userId);
    removeItem(item);
    d->updateTitle(title);
    if (d->searchActive)
        d->evaluate(d->noResultsFound);
}

// The queue title is refreshed even if the flag stays the same; the member rows and the
// restrict-all button are notified only on a real change.
void RoomMemberListModel::setAdmin(bool admin)
{
    const bool changed = d->isAdmin != admin;
    d->isAdmin = admin;
    d->scheduleTitleRefresh();
    if (!changed)
        return;
    // The restrict buttons and the button row depend on the flag.
    d->emitRolesForAllMembers({ CanRestrictRole, CanUnrestrictRole });
    d->evaluate(d->restrictAllSpeakersButton);
}

// Being invisible takes away the join, leave and clear buttons of the queue title and the
// restrict-all button. Member rows do not depend on it.
void RoomMemberListModel::setInvisible(bool invisible)
{
    d->isInvisible = invisible;
    d->scheduleTitleRefresh();
    d->evaluate(d->restrictAllSpeakersButton);
}

// Moves rows between the speakers and the other sections. This flag is the model's own: the proxy
// has a separate one, and a change there arrives through its changed() signal.
void RoomMemberListModel::setPresentationMode(bool on)
{
    if (d->presentationMode == on)
        return;
    d->presentationMode = on;
    if (on) {
        // Switching on can make any unrestricted member a speaker, whatever section the row is in,
        // so each one is checked.
        for (int userId : d->memberItems.keys())
            d->replace(userId);
    } else {
        // Only speaker rows need to move when the mode ends, as sectionFor treats the others the
        // same either way. The keys are a copy, which matters because replace() removes entries
        // from this very section while the loop runs.
        for (int userId : d->sectionMembers.value(d->speakersTitle).keys())
            d->replace(userId);
        d->evaluate(d->speakersTitle);
    }
    // Rows hidden while their member talked come back when the mode ends.
    d->evaluateAll();
    d->scheduleTitleRefresh();
    d->emitRolesForAllMembers({ CanRestrictRole, CanUnrestrictRole });
}

// Going from presenter 5 to 8 notifies both rows, one to drop the mark and one to gain it. The id
// is stored first, so both read the new state, and it may belong to a user who has no row yet.
void RoomMemberListModel::setPresenterId(std::optional<int> userId)
{
    const std::optional<int> previous = d->presenterId;
    d->presenterId = userId;
    if (previous)
        if (MemberDataItem* item = d->memberItems.value(*previous))
            d->emitRoles(item, { PresenterRole });
    if (userId)
        if (MemberDataItem* item = d->memberItems.value(*userId))
            d->emitRoles(item, { PresenterRole });
}

// An empty pattern ends the search. The results are rebuilt from the whole list on each call, not
// narrowed from the previous ones.
void RoomMemberListModel::setSearchPattern(const QString& pattern)
{
    const bool wasActive = d->searchActive;
    d->searchActive = !pattern.isEmpty();
    d->searchPattern = pattern;
    d->searchResults.clear();
    if (d->searchActive)
        for (auto it = d->memberItems.cbegin(); it != d->memberItems.cend(); ++it)
            if (it.value()->member && d->matchesSearch(*it.value()->member))
                d->searchResults.insert(it.key(), it.value());
    // Has to follow the filling of the results, since visibility during a search is read from
    // them.
    d->evaluateAll();
    const int queued = d->micQueueTitle->childCount();
    // The position role switches between -1 and the true position as a search starts or ends, so
    // the queue rows are told to read it again.
    if (queued > 0) {
        const QModelIndex parent = indexOf(d->micQueueTitle);
        emit dataChanged(index(0, 0, parent), index(queued - 1, 0, parent), { MicQueuePositionRole });
    }
    // Checks the queue order once more when the search ends; rows already in order are not moved.
    if (wasActive && !d->searchActive)
        d->sortSection(d->micQueueTitle);
    d->scheduleTitleRefresh();
    d->emitRoles(d->noResultsFound, { SearchPatternRole });
}

bool RoomMemberListModel::isAdmin() const
{
    return d->isAdmin;
}

QString RoomMemberListModel::searchPattern() const
{
    return d->searchPattern;
}

// Counts the listed members whether or not a search or talking hides their rows.
int RoomMemberListModel::memberCount() const
{
    return d->memberItems.size();
}

Qt::ItemFlags RoomMemberListModel::flags(const QModelIndex& index) const
{
    // Rows are never selectable or editable; the root is no row.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

// Answers the roles common to the rows first, then those of the row's type. A role that does not
// fit the type gives an empty variant, which the typed readers such as itemTypeOf turn into a
// default value.
QVariant RoomMemberListModel::data(const QModelIndex& index, int role) const
{
    const auto* item = static_cast<const DataItem*>(itemFromIndex(index));
    if (!item)
        return {};
    switch (role) {
    case ItemTypeRole:
        return QVariant::fromValue(item->type);
    case VisibleRole:
        return item->visible;
    case SearchPatternRole:
        return d->searchPattern;
    default:
        break;
    }
    switch (item->type) {
    case ModelItemType::Title: {
        const auto* title = static_cast<const TitleDataItem*>(item);
        if (role == TitleTypeRole)
            return QVariant::fromValue(title->titleType);
        // Speakers who are talking have hidden rows and are left out of their title's count; the
        // other titles count their rows whether shown or not.
        if (role == TitleMemberCountRole)
            return title->titleType == ModelTitleType::Speakers ? d->visibleChildCount(title)
                                                                : title->childCount();
        if (role == MicQueueTitleStateRole && title->titleType == ModelTitleType::MicQueue)
            return QVariant::fromValue(d->titleState());
        return {};
    }
    case ModelItemType::Button:
        if (role == ButtonTypeRole)
            return QVariant::fromValue(static_cast<const ButtonDataItem*>(item)->buttonType);
        return {};
    case ModelItemType::Member:
        return d->memberData(*static_cast<const MemberDataItem*>(item), role);
    default:
        return {};
    }
}

} // namespace ui::rooms::member_list

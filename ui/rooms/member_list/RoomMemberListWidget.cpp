/*
 * Shows the rows of a list model with widgets only for those in view, and reuses the widgets as
 * the list scrolls. Model signals keep a record per row (kind, shown flag, height) and the row
 * offsets up to date; layoutRows() then gives widgets to the rows in view, takes them back from
 * the others and places them. Changes are gathered into one layout per turn of the event loop,
 * while scrolling and resizing lay out at once. Rows holding a widget must lie inside the live
 * range, since a layout scans only that range and the rows in view. User actions leave as signals
 * carrying a user id.
 */
#include "ui/rooms/member_list/RoomMemberListWidget.h"
#include "ui/rooms/member_list/RoomMemberListWidget_p.h"

#include "core/router/Router.h"
#include "diduda/Scroll.h"
#include "domain/BigSpenderTier.h"
#include "domain/gateway/GiftRecords.h"
#include "domain/gateway/MemberData.h"
#include "duzi/display/DisplayScale.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/member_list/MemberContentWidget.h"
#include "ui/rooms/member_list/MemberListItemWidgets.h"
#include "ui/rooms/member_list/SearchWidget.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace ui::rooms::member_list {

using Role = RoomMemberListModel::ModelRole;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

// Translates at the call, not once at start-up, so applying a row again after a language change
// gives the new text.
QString listText(const char* text)
{
    return QCoreApplication::translate("General", text);
}

// An empty role list means that everything changed, as in QAbstractItemModel::dataChanged; a
// widget newly given to a row is filled the same way.
bool inUpdate(const QVector<int>& roles, int role)
{
    return roles.isEmpty() || roles.contains(role);
}

// Takes both wordings untranslated and translates the chosen one; a value outside the enum gives
// an empty text.
QString queueModeText(MicQueueMode mode, const char* queue, const char* requests)
{
    switch (mode) {
    case MicQueueMode::Queue:
        return listText(queue);
    case MicQueueMode::Requests:
        return listText(requests);
    }
    return QString();
}

// Reads a role only if the value holds exactly T; otherwise gives a default T, so QVariant tries
// no conversion and a missing value resets the widget's field.
template <typename T> T roleAs(const QModelIndex& index, int role)
{
    const QVariant value = index.data(role);
    return value.userType() == qMetaTypeId<T>() ? value.value<T>() : T {};
}

} // namespace

RoomMemberListWidgetPrivate::RoomMemberListWidgetPrivate(RoomMemberListWidget* q)
    : q(q)
{
}

// Builds the cached record of a row from the model, without a widget. The kind has to be set
// before the height, because heightOf() switches on it. The kind is decided once, here: later data
// changes update the shown flag and the height but not the kind.
RoomMemberListWidgetPrivate::Row RoomMemberListWidgetPrivate::makeRow(int modelRow) const
{
    const QModelIndex index = model->index(modelRow, 0);
    Row row;
    row.record.type = itemTypeOf(index.data(Role::ItemTypeRole));
    switch (row.record.type) {
    case ModelItemType::Title:
        // The microphone-queue title has its own widget class, so it needs its own kind and with
        // it its own pool of idle widgets.
        row.kind = titleTypeOf(index.data(Role::TitleTypeRole)) == ModelTitleType::MicQueue ? QueueTitleKind
                                                                                            : TitleKind;
        break;
    case ModelItemType::Button:
        row.kind = ButtonKind;
        break;
    case ModelItemType::Member:
        row.kind = MemberKind;
        row.record.userId = index.data(Role::UserIdRole).toInt();
        break;
    case ModelItemType::SearchFieldPlaceholder:
        row.kind = PlaceholderKind;
        break;
    case ModelItemType::NoResultsFound:
        row.kind = NoResultsKind;
        break;
    default:
        // Reached only by a number outside the enum: itemTypeOf() turns a value of another type
        // into Title.
        throw std::runtime_error("Unsupported room member list ItemType");
    }
    row.record.shown = index.data(Role::VisibleRole).toBool();
    row.record.height = heightOf(row, modelRow);
    return row;
}

// Gives the height a row takes when shown, whether or not it is shown now. Only the two title
// kinds depend on model data; the others have a fixed height scaled for the display.
int RoomMemberListWidgetPrivate::heightOf(const Row& row, int modelRow) const
{
    switch (row.kind) {
    case TitleKind:
        // The argument says whether there is a separator; it has to agree with the
        // setSeparatorVisible() calls in applyToWidget(), where Speakers is the title without one.
        return TitleItemWidget::heightFor(
            titleTypeOf(model->index(modelRow, 0).data(Role::TitleTypeRole)) != ModelTitleType::Speakers);
    case QueueTitleKind: {
        const auto state = micQueueTitleStateOf(model->index(modelRow, 0).data(Role::MicQueueTitleStateRole));
        // These four conditions mirror what applyToWidget() shows: separator, join or leave
        // button, clear or unrestrict button, bottom spacer. A part added in one place has to be
        // counted in the other, or the row's contents and its height disagree.
        return MicQueueTitleItemWidget::heightFor(!state.searchButtonVisible,
            state.joinButtonVisible || state.leaveButtonVisible,
            state.clearButtonVisible || state.unrestrictAllButtonVisible, state.hasQueuedMembers);
    }
    case ButtonKind:
        return dpiScaledY(30);
    case MemberKind:
        return dpiScaledY(22);
    case PlaceholderKind:
        return dpiScaledY(39);
    case NoResultsKind:
        return dpiScaledY(170);
    }
    return 0;
}

// Makes a widget as a child of the viewport and connects its signals once. Reuse through acquire()
// connects nothing again, so a connection may not capture anything that belongs to one row.
QWidget* RoomMemberListWidgetPrivate::createWidget(Kind kind)
{
    using W = RoomMemberListWidget;
    switch (kind) {
    case QueueTitleKind: {
        auto* title = new MicQueueTitleItemWidget(viewport);
        connect(title, &MicQueueTitleItemWidget::searchButtonClicked, q, &W::showSearchButtonClicked);
        connect(title, &MicQueueTitleItemWidget::joinButtonClicked, q, &W::joinMicQueueButtonClicked);
        connect(title, &MicQueueTitleItemWidget::leaveButtonClicked, q, &W::leaveMicQueueButtonClicked);
        connect(title, &MicQueueTitleItemWidget::clearButtonClicked, q, &W::clearMicQueueButtonClicked);
        connect(title, &MicQueueTitleItemWidget::unrestrictAllButtonClicked, q,
            &W::unrestrictAllInMicQueueButtonClicked);
        return title;
    }
    case TitleKind: {
        auto* title = new TitleItemWidget(viewport);
        connect(title, &TitleItemWidget::searchButtonClicked, q, &W::showSearchButtonClicked);
        return title;
    }
    case ButtonKind: {
        auto* button = new ButtonItemWidget(viewport);
        connect(button, &ButtonItemWidget::clicked, q, &W::restrictAllSpeakersButtonClicked,
            Qt::UniqueConnection);
        return button;
    }
    case MemberKind: {
        // The row's user id is looked up at the press: a reused widget serves another member.
        auto* member = new MemberItemWidget(viewport);
        auto user = [this, member] { return widgetUsers.value(member); };
        connect(member, &MemberItemWidget::camIconButtonClicked, q,
            [this, user] { emit q->roomMemberWhoPublishingClicked(user()); });
        connect(member, &MemberItemWidget::restrictButtonClicked, q,
            [this, user] { emit q->memberRestrictButtonClicked(user()); });
        connect(member, &MemberItemWidget::unrestrictButtonClicked, q,
            [this, user] { emit q->memberUnrestrictButtonClicked(user()); });
        return member;
    }
    case PlaceholderKind:
        return new SearchFieldPlaceholderItemWidget(viewport);
    case NoResultsKind:
        return new NoResultsFoundItemWidget(viewport);
    }
    throw std::runtime_error("Unsupported room member list ItemType");
}

// Prefers an idle widget of the same kind and creates one only when the pool is empty. A reused
// widget still shows its former row, so the caller must apply all roles before showing it.
QWidget* RoomMemberListWidgetPrivate::acquire(Kind kind)
{
    QVector<QWidget*>& pool = idle[kind];
    if (!pool.isEmpty())
        return pool.takeLast();
    QWidget* widget = createWidget(kind);
    // The floating search field always covers the rows.
    widget->stackUnder(searchWidget);
    return widget;
}

// Takes the widget from a row and puts it, hidden, into the pool of the row's kind; a row without
// one is left alone, so calling it twice does no harm. Dropping the user id and resetting the menu
// mark and queue position keeps one member's state off the next. Widgets are not deleted here.
void RoomMemberListWidgetPrivate::release(Row& row)
{
    if (!row.widget)
        return;
    row.widget->hide();
    widgetUsers.remove(row.widget);
    if (auto* member = qobject_cast<MemberItemWidget*>(row.widget)) {
        member->setContextMenuShown(false);
        member->setMicQueuePosition(-1);
    }
    idle[row.kind] << row.widget;
    row.widget = nullptr;
}

// Rows without a widget need no update: layoutRows() applies all roles when it gives them one.
void RoomMemberListWidgetPrivate::apply(int row, const QVector<int>& roles)
{
    if (QWidget* widget = rows.at(row).widget)
        applyToWidget(row, widget, roles);
}

// Copies the changed roles from the model into the widget. The widget must be of the class
// belonging to the row's kind, since the casts are unchecked. It is passed in separately, but the
// kind is read from the row's record, so the record must be current.
void RoomMemberListWidgetPrivate::applyToWidget(int row, QWidget* widget, const QVector<int>& roles)
{
    const QModelIndex index = model->index(row, 0);
    switch (rows.at(row).kind) {
    case TitleKind: {
        auto* title = static_cast<TitleItemWidget*>(widget);
        if (inUpdate(roles, Role::TitleTypeRole)) {
            switch (titleTypeOf(index.data(Role::TitleTypeRole))) {
            case ModelTitleType::Speakers:
                title->setSeparatorVisible(false);
                title->setSearchButtonVisible(true);
                title->setTitle(listText(QT_TRANSLATE_NOOP("General", "Speakers")));
                title->setToolTip(QString());
                break;
            case ModelTitleType::OnCam:
                title->setSeparatorVisible(true);
                title->setSearchButtonVisible(false);
                title->setTitle(listText(QT_TRANSLATE_NOOP("General", "On Cam")));
                title->setToolTip(
                    listText(QT_TRANSLATE_NOOP("General", "List of members currently publishing their Webcams in this chat room")));
                break;
            case ModelTitleType::Chatting:
                title->setSeparatorVisible(true);
                title->setSearchButtonVisible(false);
                title->setTitle(listText(QT_TRANSLATE_NOOP("General", "Chatting")));
                title->setToolTip(listText(QT_TRANSLATE_NOOP("General", "List of members in this chat room")));
                break;
            // makeRow() gives this title the other kind; the case only completes the switch.
            case ModelTitleType::MicQueue:
                break;
            }
        }
        if (inUpdate(roles, Role::TitleMemberCountRole))
            title->setMemberCount(index.data(Role::TitleMemberCountRole).toInt());
        break;
    }
    case QueueTitleKind: {
        auto* title = static_cast<MicQueueTitleItemWidget*>(widget);
        if (inUpdate(roles, Role::TitleMemberCountRole))
            title->setMemberCount(index.data(Role::TitleMemberCountRole).toInt());
        if (inUpdate(roles, Role::MicQueueTitleStateRole)) {
            const MicQueueTitleStateData s = micQueueTitleStateOf(index.data(Role::MicQueueTitleStateRole));
            title->setTitle(queueModeText(s.titleMode, "Mic Queue", "Mic Requests"));
            title->setSearchButtonVisible(s.searchButtonVisible);
            // The separator and the search button exclude each other: the title shows the button
            // when it heads the list and the separator when something stands above it.
            title->setSeparatorVisible(!s.searchButtonVisible);
            title->setJoinButtonText(
                queueModeText(s.joinButtonMode, "Join Queue to Talk", "Request Mic to Talk"));
            title->setJoinButtonVisible(s.joinButtonVisible);
            title->setJoinButtonEnabled(s.joinButtonEnabled);
            title->setLeaveButtonText(queueModeText(s.leaveButtonMode, "Leave Queue", "Cancel Request"));
            title->setLeaveButtonVisible(s.leaveButtonVisible);
            title->setClearButtonText(listText(QT_TRANSLATE_NOOP("General", "Clear")));
            title->setClearButtonVisible(s.clearButtonVisible);
            title->setUnrestrictAllButtonText(listText(QT_TRANSLATE_NOOP("General", "Unrestrict All")));
            title->setUnrestrictAllButtonVisible(s.unrestrictAllButtonVisible);
            title->setBottomSpacerVisible(s.hasQueuedMembers);
        }
        break;
    }
    case ButtonKind:
        if (inUpdate(roles, Role::ButtonTypeRole)) {
            if (buttonTypeOf(index.data(Role::ButtonTypeRole)) != ModelButtonType::RestrictAllSpeakers)
                throw std::runtime_error("Unsupported room member list ButtonType");
            static_cast<ButtonItemWidget*>(widget)->setText(listText(QT_TRANSLATE_NOOP("General", "Restrict All Speakers")));
        }
        break;
    case MemberKind: {
        auto* member = static_cast<MemberItemWidget*>(widget);
        if (inUpdate(roles, Role::FlairIconRole))
            member->setFlair(index.data(Role::FlairIconRole).toString());
        if (inUpdate(roles, Role::AchievementRole))
            member->setAchievement(roleAs<brevont::domain::Achievement>(index, Role::AchievementRole));
        if (inUpdate(roles, Role::BigSpenderTierRole))
            member->setBigSpenderTier(
                roleAs<brevont::domain::BigSpenderTier>(index, Role::BigSpenderTierRole));
        if (inUpdate(roles, Role::GiftRole))
            member->setGift(roleAs<brevont::domain::Gift>(index, Role::GiftRole));
        if (inUpdate(roles, Role::AdminLevelRole))
            member->setAdminLevel(roleAs<brevont::domain::AdminLevel>(index, Role::AdminLevelRole));
        if (inUpdate(roles, Role::PresenterRole))
            member->setPresenter(index.data(Role::PresenterRole).toBool());
        if (inUpdate(roles, Role::DisplayNameRole))
            member->setDisplayName(index.data(Role::DisplayNameRole).toString());
        if (inUpdate(roles, Role::NameColorRole)) {
            const QVariant color = index.data(Role::NameColorRole);
            member->setNameColor(color.userType() == QMetaType::QColor ? color.value<QColor>() : QColor());
        }
        // Three roles share one icon, so a change of any of them reads all three again. Restricted
        // wins over viewing, and viewing over publishing: a restricted member who is publishing
        // shows Restricted, and one who is publishing and being viewed shows Viewing.
        if (inUpdate(roles, Role::PublishingRole) || inUpdate(roles, Role::RestrictedRole)
            || inUpdate(roles, Role::ViewedNowRole)) {
            const bool restricted = index.data(Role::RestrictedRole).toBool();
            const bool viewed = index.data(Role::ViewedNowRole).toBool();
            const bool publishing = index.data(Role::PublishingRole).toBool();
            member->setCamState(restricted ? MemberContentWidget::Restricted
                    : viewed               ? MemberContentWidget::Viewing
                    : publishing           ? MemberContentWidget::Available
                                           : MemberContentWidget::Hidden);
        }
        if (inUpdate(roles, Role::IgnoredRole))
            member->setIgnored(index.data(Role::IgnoredRole).toBool());
        // Only the signed-in user's own row is highlighted, and only while it is in the queue.
        if (inUpdate(roles, Role::InMicQueueRole))
            member->setHighlightedInMicQueue(
                index.data(Role::InMicQueueRole).toBool() && index.data(Role::IsMeRole).toBool());
        if (inUpdate(roles, Role::MicQueuePositionRole))
            member->setMicQueuePosition(index.data(Role::MicQueuePositionRole).toInt());
        if (inUpdate(roles, Role::CanRestrictRole))
            member->setRestrictButtonAvailable(index.data(Role::CanRestrictRole).toBool());
        if (inUpdate(roles, Role::CanUnrestrictRole))
            member->setUnrestrictButtonAvailable(index.data(Role::CanUnrestrictRole).toBool());
        break;
    }
    case PlaceholderKind:
        break;
    case NoResultsKind:
        if (inUpdate(roles, Role::SearchPatternRole))
            static_cast<NoResultsFoundItemWidget*>(widget)->setSearchText(
                index.data(Role::SearchPatternRole).toString());
        break;
    }
}

// Adds records for rows the model has already inserted and, if the offsets were current, patches
// them instead of computing them all again.
void RoomMemberListWidgetPrivate::onRowsInserted(int first, int last)
{
    QVector<Row> inserted;
    inserted.reserve(last - first + 1);
    for (int r = first; r <= last; ++r)
        inserted << makeRow(r);
    // Asked before `rows` grows, because the answer compares the two sizes.
    const bool offsetsValid = offsetsUpToDate();
    rows.insert(first, inserted.size(), Row());
    std::copy(inserted.begin(), inserted.end(), rows.begin() + first);
    const int n = inserted.size();
    // Keeps the live range on the same widgets. With live rows 3 to 7 (end 8), two rows inserted
    // at 3 give 5 and 10; inserted at 5 they give 3 and 10, the new rows lying inside without
    // widgets until the next layout.
    if (first <= liveFirst) {
        liveFirst += n;
        liveEnd += n;
    } else if (first < liveEnd) {
        liveEnd += n;
    }
    if (!offsetsValid) {
        scheduleLayout(first);
        return;
    }
    // The new rows take their places and push the rows below down by their heights together.
    int y = first > 0 ? offsets.at(first - 1) + shownHeight(rows.at(first - 1)) : 0;
    // Example: three rows of height 22 start at 0, 22 and 44. Two more of that height inserted at
    // 1 start at 22 and 44, and the old second and third rows move down by 44 to 66 and 88.
    offsets.insert(first, n, 0);
    const int top = y;
    for (int r = first; r < first + n; ++r) {
        offsets[r] = y;
        y += shownHeight(rows.at(r));
    }
    shiftOffsets(first + n, y - top);
}

// Drops the records of removed rows. Their widgets must be released first: once a record is gone,
// nothing would hide its widget or return it to the pool.
void RoomMemberListWidgetPrivate::onRowsRemoved(int first, int last)
{
    const bool offsetsValid = offsetsUpToDate();
    int removedHeight = 0;
    for (int r = first; r <= last && r < rows.size(); ++r) {
        release(rows[r]);
        // Hidden rows count as 0, since they took no space in the offsets either.
        removedHeight += shownHeight(rows.at(r));
    }
    const int n = std::min(last, rows.size() - 1) - first + 1;
    rows.remove(first, n);
    // Maps an old row bound to its new place. With 3 rows removed from 4 on, 3 stays 3, 5 lay
    // inside the gap and becomes 4, and 10 becomes 7.
    auto shifted = [first, n](int r) { return r <= first ? r : std::max(first, r - n); };
    liveFirst = shifted(liveFirst);
    liveEnd = shifted(liveEnd);
    if (!offsetsValid) {
        scheduleLayout(first);
        return;
    }
    // The rows below move up by the height the removed rows took.
    offsets.remove(first, n);
    shiftOffsets(first, -removedHeight);
}

// True when each row has an offset and none is marked as changed. It must be asked before `rows`
// changes size; the handlers then choose between patching the offsets and leaving them to
// computeOffsets().
bool RoomMemberListWidgetPrivate::offsetsUpToDate() const
{
    return dirtyFrom >= rows.size() && offsets.size() == rows.size();
}

int RoomMemberListWidgetPrivate::shownHeight(const Row& row)
{
    return row.record.shown ? row.record.height : 0;
}

// Moves all rows from `from` on, and the content's end, by the same distance; a negative `by`
// moves them up.
void RoomMemberListWidgetPrivate::shiftOffsets(int from, int by)
{
    // One add per row, no running sum: cheap even far from the change.
    int* offset = offsets.data();
    for (int r = from; r < offsets.size(); ++r)
        offset[r] += by;
    contentHeight += by;
    // These bounds leave the dirty span as it is: the offsets are already right and only the
    // widgets have to be placed.
    scheduleMoveLayout(std::numeric_limits<int>::max(), 0);
}

// Follows the move of one row, which takes its record and its widget along, so nothing is created
// or filled again for a short move.
void RoomMemberListWidgetPrivate::onRowsMoved(int start, int destination)
{
    // Qt gives the destination as the row to insert before, counted before the move. Row 2 moved
    // to destination 5 therefore lands at 4, while a move upwards lands at the destination itself.
    const int to = start < destination ? destination - 1 : destination;
    if (start < 0 || start >= rows.size() || to < 0 || to >= rows.size() || to == start)
        return;
    const bool offsetsValid = offsetsUpToDate();
    // The rows in between shift by one place: a plain copy, not a swap per row.
    Row moving = rows.at(start);
    Row* data = rows.data();
    if (start < to)
        std::move(data + start + 1, data + to + 1, data + start);
    else
        std::move_backward(data + to, data + start, data + start + 1);
    data[to] = moving;
    // Live rows moved by at most one place, so the live range only widens by one at each end. A
    // live row going further gives its widget back now; the layout takes one again if the row is
    // still in view.
    liveFirst = std::max(0, liveFirst - 1);
    liveEnd = std::min(int(rows.size()), liveEnd + 1);
    if (to < liveFirst || to >= liveEnd)
        release(data[to]);
    if (!offsetsValid) {
        // Offsets change only between the two places: the rows there keep their heights.
        scheduleMoveLayout(std::min(start, to), std::max(start, to) + 1);
        return;
    }
    // The rows in between move by the height of the moved row, which takes the place at one end.
    const int moved = shownHeight(moving);
    int* offset = offsets.data();
    // Example downwards: heights 22, 30, 22 start at 0, 22, 52. Moving the first row to the end
    // sets the first two offsets to 22 - 22 = 0 and 52 - 22 = 30, and the moved row starts at 30 +
    // 22 = 52.
    if (start < to) {
        for (int r = start; r < to; ++r)
            offset[r] = offset[r + 1] - moved;
        offset[to] = offset[to - 1] + shownHeight(data[to - 1]);
    } else {
        // Runs from the bottom up, because each offset is read from the row above before that one
        // is overwritten. The offset at `to` stays: the moved row starts where the row it
        // displaced did. The content height stays too, as the same rows remain.
        for (int r = start; r > to; --r)
            offset[r] = offset[r - 1] + moved;
    }
    scheduleMoveLayout(std::numeric_limits<int>::max(), 0);
}

// Compares the model with the cached record and asks for a layout only if a row's shown flag or
// height really changed; other changes go straight to the widget. A row that becomes hidden keeps
// its widget until that layout.
void RoomMemberListWidgetPrivate::onDataChanged(int first, int last, const QVector<int>& roles)
{
    const bool visibility = inUpdate(roles, Role::VisibleRole);
    // Only these two roles feed heightOf(), so other updates need not measure the titles again.
    const bool height = inUpdate(roles, Role::MicQueueTitleStateRole) || inUpdate(roles, Role::TitleTypeRole);
    for (int r = first; r <= last && r < rows.size(); ++r) {
        Row& row = rows[r];
        bool relayout = false;
        if (visibility) {
            const bool shown = model->index(r, 0).data(Role::VisibleRole).toBool();
            if (shown != row.record.shown) {
                row.record.shown = shown;
                relayout = true;
            }
        }
        if (height && (row.kind == QueueTitleKind || row.kind == TitleKind)) {
            const int h = heightOf(row, r);
            if (h != row.record.height) {
                row.record.height = h;
                relayout = true;
            }
        }
        apply(r, roles);
        if (relayout)
            scheduleLayout(r);
    }
}

// For changes that may move everything below the row: the dirty span gets no lower end.
void RoomMemberListWidgetPrivate::scheduleLayout(int changedFrom)
{
    dirtyTo = std::numeric_limits<int>::max();
    scheduleMoveLayout(changedFrom, dirtyTo);
}

// Widens the dirty span to cover this change too, then makes sure one layout is queued. Changes
// from row 12 and from row 5 before the same layout leave the span starting at 5.
void RoomMemberListWidgetPrivate::scheduleMoveLayout(int changedFrom, int changedTo)
{
    dirtyFrom = std::min(dirtyFrom, changedFrom);
    dirtyTo = std::max(dirtyTo, changedTo);
    if (layoutPending)
        return;
    layoutPending = true;
    // Many changes in one turn of the event loop cost one layout.
    QTimer::singleShot(0, this, [this] {
        if (layoutPending)
            layoutRows();
    });
}

// Brings the offsets and the content height up to date without touching widgets. Hit tests and
// scrolling call it while a layout is still pending; it clears the dirty span but not the pending
// flag, so the widgets are still placed later.
void RoomMemberListWidgetPrivate::computeOffsets()
{
    const int n = rows.size();
    if (dirtyFrom >= n && offsets.size() == n)
        return;
    // Rows above the first changed one keep their offsets, and so do rows below a span whose rows
    // only changed places.
    const int start = std::max(0, std::min({ dirtyFrom, int(offsets.size()), n }));
    const int end = offsets.size() == n ? std::min(dirtyTo, n) : n;
    offsets.resize(n);
    int y = 0;
    if (start > 0)
        y = offsets.at(start - 1) + (rows.at(start - 1).record.shown ? rows.at(start - 1).record.height : 0);
    // A hidden row gets an offset but adds no height, so it shares its offset with the next row:
    // heights 22, hidden, 22 give 0, 22, 22 and a content height of 44.
    for (int r = start; r < end; ++r) {
        offsets[r] = y;
        if (rows.at(r).record.shown)
            y += rows.at(r).record.height;
    }
    contentHeight
        = n > 0 ? offsets.at(n - 1) + (rows.at(n - 1).record.shown ? rows.at(n - 1).record.height : 0) : 0;
    dirtyFrom = std::numeric_limits<int>::max();
    dirtyTo = 0;
}

// Finds the row at a height within the whole content, or the row count if there is none. The
// offsets must be current and ascending for the binary search.
int RoomMemberListWidgetPrivate::rowAtContentY(int y) const
{
    // The last row starting at or above y that takes height and reaches below y.
    auto it = std::upper_bound(offsets.begin(), offsets.end(), y);
    int r = int(it - offsets.begin()) - 1;
    // Steps back over rows without height. With a row of 22 followed by a hidden last row, y = 22
    // finds the hidden one first, goes back to row 0, and ends as no row, since row 0 stops before
    // 22.
    while (r >= 0 && (!rows.at(r).record.shown || rows.at(r).record.height == 0))
        --r;
    if (r < 0 || y >= offsets.at(r) + rows.at(r).record.height)
        return rows.size();
    return r;
}

// Gives widgets to the rows in view and places them. The offsets come first, then the scroll
// range, and only then the position is read, because a new range may change it.
void RoomMemberListWidgetPrivate::layoutRows()
{
    layoutPending = false;
    computeOffsets();
    const int viewHeight = viewport->height();
    {
        // Setting the range may move the position; the rows are placed below in any case.
        const QSignalBlocker quiet(scrollBar);
        scrollBar->setRange(0, viewHeight, contentHeight);
    }
    scrollBar->setVisible(contentHeight > viewHeight);
    const int top = scrollBar->position();
    const int bottom = top + viewHeight;
    const int width = viewport->width();
    // The last row starting at or above the top edge; a row partly scrolled out is thus included.
    // An empty list gives -1, which becomes 0 below.
    const int first = int(std::upper_bound(offsets.begin(), offsets.end(), top) - offsets.begin()) - 1;
    int firstInView = std::max(0, first);
    int lastInView = firstInView;
    while (lastInView < rows.size() && offsets.at(lastInView) < bottom)
        ++lastInView;
    // Covers the rows that had widgets and the rows that need them now. Rows outside both hold
    // none, so a long list costs no more here.
    const int scanFirst = std::min(liveFirst, firstInView);
    const int scanEnd = std::min(int(rows.size()), std::max(liveEnd, lastInView));
    for (int r = scanFirst; r < scanEnd; ++r) {
        Row& row = rows[r];
        // The last test drops a row that ends at or above the top edge, which the search by
        // starting offset alone would let through.
        const bool inView = row.record.shown && r >= firstInView && r < lastInView
            && offsets.at(r) + row.record.height > top;
        if (!inView) {
            release(row);
            continue;
        }
        // Going down the list frees widgets at the top before rows at the bottom ask for them, so
        // scrolling down can reuse them in the same pass. A row that already has a widget is only
        // moved, as its contents are kept current by onDataChanged().
        if (!row.widget) {
            row.widget = acquire(row.kind);
            if (row.kind == MemberKind) {
                widgetUsers.insert(row.widget, row.record.userId);
                static_cast<MemberItemWidget*>(row.widget)
                    ->setContextMenuShown(contextMenuUserId != 0 && row.record.userId == contextMenuUserId);
            }
            applyToWidget(r, row.widget, {});
        }
        // Content height becomes a place in the viewport: a row at 220 with the scroll position at
        // 200 is placed at y = 20.
        row.widget->setGeometry(0, offsets.at(r) - top, width, row.record.height);
        row.widget->show();
    }
    liveFirst = firstInView;
    liveEnd = std::min(int(rows.size()), lastInView);
}

// Centres the search field over the content column. With a maximum of 400 and a list 500 wide the
// column starts at 50; a list 300 wide uses its full width from 0. A scaled margin of 12 is kept
// on either side, hence the 24 taken off the width.
void RoomMemberListWidgetPrivate::placeSearchWidget()
{
    const int maxWidth = contentMaxWidth();
    const int width = q->width();
    const int contentWidth = std::min(width, maxWidth);
    const int offset = width >= maxWidth ? int((width - maxWidth) * 0.5) : 0;
    searchWidget->setFixedWidth(contentWidth - dpiScaledX(24));
    searchWidget->move(offset + dpiScaledX(12), 0);
}

// Emits one signal for a click on a member; other rows, and the row count that indexAt() returns
// for no row, are dropped. The order is a choice: an ignored member who is publishing counts as
// ignored.
void RoomMemberListWidgetPrivate::onClicked(int row)
{
    if (!model || row < 0 || row >= rows.size() || rows.at(row).record.type != ModelItemType::Member)
        return;
    const QModelIndex index = model->index(row, 0);
    const int userId = index.data(Role::UserIdRole).toInt();
    if (index.data(Role::IgnoredRole).toBool())
        emit q->roomMemberWhoIgnoredByMeClicked(userId);
    else if (index.data(Role::PublishingRole).toBool())
        emit q->roomMemberWhoPublishingClicked(userId);
    else
        emit q->justRoomMemberClicked(userId);
}

// Marks the member's row for as long as the signal's receivers run, for example while a menu
// opened by one of them blocks.
void RoomMemberListWidgetPrivate::onContextMenu(const QPoint& point)
{
    const int row = q->indexAt(point);
    if (!model || row > rows.size() - 1 || rows.at(row).record.type != ModelItemType::Member)
        return;
    // The mark follows the member, not a widget that may serve another row by the time the menu closes.
    const int userId = model->index(row, 0).data(Role::UserIdRole).toInt();
    contextMenuUserId = userId;
    if (auto* member = qobject_cast<MemberItemWidget*>(rows.at(row).widget))
        member->setContextMenuShown(true);
    // A receiver may destroy the list while it runs; neither the members nor `q` may be touched
    // after that.
    QPointer<RoomMemberListWidgetPrivate> alive(this);
    emit q->showRoomMemberContextMenuRequested(userId, point);
    if (!alive)
        return;
    contextMenuUserId = 0;
    // Searches by user id, since rows may have moved or changed widgets during the signal; the row
    // number from above may no longer fit.
    for (const Row& r : qAsConst(rows))
        if (r.record.userId == userId)
            if (auto* member = qobject_cast<MemberItemWidget*>(r.widget))
                member->setContextMenuShown(false);
}

// Turns presses and releases on the viewport into clicks and reacts to its resizing. The events
// are passed on to the base class, not swallowed.
bool RoomMemberListWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != viewport)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // indexAt() expects list coordinates, hence the mapping. For other buttons -1 is stored,
        // which indexAt() never returns, so their press cannot complete a click.
        pressedRow = mouse->button() == Qt::LeftButton ? q->indexAt(viewport->mapTo(q, mouse->pos())) : -1;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int row = q->indexAt(viewport->mapTo(q, mouse->pos()));
        const int pressed = pressedRow;
        pressedRow = -1;
        // Counts as a click only if the button goes up over the row where it went down. Both may
        // be the row count, meaning empty space, which onClicked() drops.
        if (mouse->button() == Qt::LeftButton && row == pressed)
            onClicked(row);
    } else if (event->type() == QEvent::Resize) {
        // Starting at the row count marks no offset as changed: only widths and the rows in view
        // depend on the viewport's size.
        scheduleLayout(rows.size());
    }
    return QObject::eventFilter(watched, event);
}

// Builds the fixed parts: the viewport that holds the row widgets, the scroll bar and the search
// field. Without a model the list is empty and both the bar and the field stay hidden.
RoomMemberListWidget::RoomMemberListWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<RoomMemberListWidgetPrivate>(this))
{
    setObjectName(QStringLiteral("RoomMemberListWidget"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    // Makes Qt report a context-menu request as a signal with a point in this widget's
    // coordinates, which onContextMenu() needs.
    setContextMenuPolicy(Qt::CustomContextMenu);
    d->viewport = new QWidget(this);
    d->viewport->installEventFilter(d.get());
    d->scrollBar = new diduda::Scroll(Qt::Vertical, this);
    d->scrollBar->setFixedWidth(dpiScaledX(16));
    d->scrollBar->setContentsMargins(helpers::dpiScaledMargins(QMargins(4, 6, 4, 6)));
    d->scrollBar->setHandleHidden(true);
    d->scrollBar->hide();
    // The private object is the context, so the connection ends with it. Scrolling lays out
    // directly, without waiting for the event loop.
    connect(d->scrollBar, &diduda::Scroll::positionChanged, d.get(), [this] { d->layoutRows(); });
    d->searchWidget = new SearchWidget(this);
    d->searchWidget->hide();
    d->searchWidget->setMaxLength(core::Router::nicknameMaxLength());
    connect(d->searchWidget, &SearchWidget::searchPatternChanged, this,
        &RoomMemberListWidget::searchPatternChanged);
    connect(d->searchWidget, &SearchWidget::closeButtonClicked, this,
        &RoomMemberListWidget::hideSearchButtonClicked);
    connect(this, &QWidget::customContextMenuRequested, d.get(),
        [this](const QPoint& p) { d->onContextMenu(p); });
}

// Defined here because unique_ptr needs the complete private class to delete it. That object goes
// before QWidget deletes the child widgets, so the connections bound to it are gone by then.
RoomMemberListWidget::~RoomMemberListWidget() = default;

// Replaces the model, or detaches from it on null. The widgets of the old rows go back to the
// pools before the records are cleared and serve the new model's rows.
void RoomMemberListWidget::setModel(QAbstractItemModel* model)
{
    // Cuts only what leads from the old model to the private object; setting the same model again
    // therefore does not double the connections.
    if (d->model)
        disconnect(d->model, nullptr, d.get(), nullptr);
    for (auto& row : d->rows)
        d->release(row);
    d->rows.clear();
    d->liveFirst = d->liveEnd = 0;
    d->model = model;
    if (!model) {
        d->scheduleLayout(0);
        return;
    }
    // Existing rows enter by the same path as later insertions, before the signals are connected.
    if (model->rowCount() > 0)
        d->onRowsInserted(0, model->rowCount() - 1);
    auto* p = d.get();
    connect(model, &QAbstractItemModel::rowsInserted, p, [p](const QModelIndex& parent, int first, int last) {
        if (!parent.isValid())
            p->onRowsInserted(first, last);
    });
    connect(model, &QAbstractItemModel::rowsRemoved, p, [p](const QModelIndex& parent, int first, int last) {
        if (!parent.isValid())
            p->onRowsRemoved(first, last);
    });
    // Reads a move as one row: the end row and both parents are not looked at, so the model must
    // move rows one at a time.
    connect(model, &QAbstractItemModel::rowsMoved, p,
        [p](const QModelIndex&, int start, int, const QModelIndex&, int row) { p->onRowsMoved(start, row); });
    connect(model, &QAbstractItemModel::dataChanged, p,
        [p](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) {
            p->onDataChanged(topLeft.row(), bottomRight.row(), roles);
        });
    // A reset is handled as setting the same model anew: all records are dropped and read again.
    connect(model, &QAbstractItemModel::modelReset, p, [this, model] { setModel(model); });
}

// Places the field before showing it, so that it appears at the list's present width, and gives it
// the focus for typing.
void RoomMemberListWidget::showSearchWidget()
{
    d->placeSearchWidget();
    d->searchWidget->showAnimated();
    d->searchWidget->lineEdit()->setFocus();
}

// Returns the list to its first row as the field goes away; with no rows the scroll position is
// left alone.
void RoomMemberListWidget::hideSearchWidget()
{
    scrollToItem(0);
    d->searchWidget->hideAnimated();
}

// Counts hidden rows too, so it matches the model's row numbers.
int RoomMemberListWidget::count() const
{
    return d->rows.size();
}

// A copy of the records of all rows, hidden ones included; it does not follow later changes.
QVector<RoomMemberListWidget::RowRecord> RoomMemberListWidget::rowRecords() const
{
    QVector<RowRecord> out;
    out.reserve(d->rows.size());
    for (const auto& row : d->rows)
        out << row.record;
    return out;
}

// Null for a row outside the list or without a widget. The widget is only on loan to the row: a
// later layout may hand it to another.
QWidget* RoomMemberListWidget::rowWidget(int row) const
{
    return row >= 0 && row < d->rows.size() ? d->rows.at(row).widget : nullptr;
}

// Counts widgets held by rows; idle ones in the pools are left out.
int RoomMemberListWidget::liveWidgetCount() const
{
    int n = 0;
    for (const auto& row : d->rows)
        n += row.widget ? 1 : 0;
    return n;
}

// Takes a point in this widget's coordinates and returns the row there, or count() if there is
// none. It works from the offsets, not from child widgets, and updates them first, as a layout may
// still be pending.
int RoomMemberListWidget::indexAt(const QPoint& point) const
{
    d->computeOffsets();
    const QPoint inViewport = d->viewport->mapFrom(this, point);
    if (!d->viewport->rect().contains(inViewport))
        return d->rows.size();
    return d->rowAtContentY(inViewport.y() + d->scrollBar->position());
}

// Computes all offsets anew and lays out at once; a layout already queued then finds nothing to
// do. The cached row heights are used as they are.
void RoomMemberListWidget::updateLayout()
{
    d->dirtyFrom = 0;
    d->dirtyTo = std::numeric_limits<int>::max();
    d->layoutRows();
}

// Scrolls only as far as needed to bring the row into view, and not at all if it is there already.
// With the position at 100 and a view of 300, a row from 450 to 472 moves the position to 472 -
// 300 = 172, and a row at 40 moves it to 40.
void RoomMemberListWidget::scrollToItem(int row)
{
    if (row < 0 || row >= d->rows.size())
        return;
    d->computeOffsets();
    const int top = d->offsets.at(row);
    const int bottom = top + (d->rows.at(row).record.shown ? d->rows.at(row).record.height : 0);
    const int viewHeight = d->viewport->height();
    // The range is set first, so the new position is judged against the current content height.
    d->scrollBar->setRange(0, viewHeight, d->contentHeight);
    if (top < d->scrollBar->position())
        d->scrollBar->setPosition(top);
    else if (bottom > d->scrollBar->position() + viewHeight)
        d->scrollBar->setPosition(bottom - viewHeight);
}

SearchWidget* RoomMemberListWidget::searchWidget() const
{
    return d->searchWidget;
}

// Asks whether the field itself was hidden, so the answer does not depend on the list's window
// being on screen.
bool RoomMemberListWidget::isSearchShown() const
{
    return !d->searchWidget->isHidden();
}

void RoomMemberListWidget::resizeEvent(QResizeEvent* event)
{
    d->placeSearchWidget();
    // The viewport takes the full width; the scroll bar lies over its right edge. Raising the bar
    // and then the field leaves the field on top.
    d->viewport->setGeometry(rect());
    d->scrollBar->setGeometry(width() - d->scrollBar->width(), 0, d->scrollBar->width(), height());
    d->scrollBar->raise();
    d->searchWidget->raise();
    // Rows follow the new size before anything is painted.
    d->layoutRows();
    QWidget::resizeEvent(event);
}

// Applies all roles again on a language change, so that the texts are translated anew. Idle
// widgets need nothing, since they are filled completely when a row takes them.
void RoomMemberListWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && d->model)
        for (int r = 0; r < d->rows.size(); ++r)
            d->apply(r, {});
    QWidget::changeEvent(event);
}

void RoomMemberListWidget::wheelEvent(QWheelEvent* event)
{
    // A hidden bar means that the content fits; the ignored event can then scroll a parent widget.
    if (d->scrollBar->isHidden()) {
        event->ignore();
        return;
    }
    // A positive delta lowers the position, moving towards the start of the list.
    d->scrollBar->setPosition(d->scrollBar->position() - wheelScrollDelta(event, 0.25).y());
    event->accept();
}

void RoomMemberListWidget::enterEvent(QEvent* event)
{
    // The bar shows while the pointer is over the list.
    if (d->scrollBar->isVisible())
        d->scrollBar->fadeIn(200);
    QWidget::enterEvent(event);
}

void RoomMemberListWidget::leaveEvent(QEvent* event)
{
    // Matches enterEvent(): with content that fits, layoutRows() has hidden the bar and there is
    // nothing to fade.
    if (d->scrollBar->isVisible())
        d->scrollBar->fadeOut(200);
    QWidget::leaveEvent(event);
}

} // namespace ui::rooms::member_list

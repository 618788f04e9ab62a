// The member list widget against the real model: a seeded random walk of room events after which
// the list's rows must mirror the flat model, plus the row widgets' rules.

#include "tests/ui/rooms/member_list/MemberListFakes.h"

#include "diduda/PlainText.h"
#include "duzi/models/TreeToListProxyModel.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/member_list/MemberContentWidget.h"
#include "ui/rooms/member_list/MemberListItemWidgets.h"
#include "ui/rooms/member_list/MicQueueProxy.h"
#include "ui/rooms/member_list/RoomMemberListModel.h"
#include "ui/rooms/member_list/RoomMemberListWidget.h"
#include "ui/rooms/member_list/SearchWidget.h"
#include "ui/widgets/SmartLayout.h"

#include "support/OthersText.h"
#include "support/ShownToolTip.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <optional>
#include <random>

namespace {

using memberlistfakes::FakeMember;
using memberlistfakes::fakeMember;
using ui::rooms::member_list::MicQueueProxy;
using ui::rooms::member_list::MicQueueTitleItemWidget;
using ui::rooms::member_list::ModelItemType;
using ui::rooms::member_list::RoomMemberListModel;
using ui::rooms::member_list::RoomMemberListWidget;

// Puts the real list widget, flat model, room model and queue proxy together over fake members and
// checks the widget against the model. MemberListRig is the shared setup: mismatch() compares the
// list's row records with the flat model at once, while liveMismatch() first runs the event loop
// and then checks the place and content of the widgets in view. Two seeded walks call both after
// random changes. Other tests use the rig for clicks, menus, queue positions, the search field,
// retranslation and the number of live widgets. The rest build a single row widget and check its
// height, tool tips, layout or colours.
struct MemberListRig
{
    // The testers attach to the models before the list does, so a broken signal sequence stops the
    // run before the list acts on it. User 1 is the own user, and later checks of widths and
    // widget counts rest on the size of 300 by 400.
    MemberListRig()
    {
        proxy = QSharedPointer<MicQueueProxy>::create(waiting);
        model = std::make_unique<RoomMemberListModel>(proxy, &talkers, &memberlistfakes::memberChanges());
        model->setOwnUserIdSource([] { return 1; });
        flat = std::make_unique<duzi::models::TreeToListProxyModel>(model.get());
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            flat.get(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        list.resize(300, 400);
        list.setModel(flat.get());
        list.show();
    }

    // Empty when the list mirrors the model; otherwise what differs first.
    std::string mismatch() const
    {
        // No events are run here: the records have to be right as soon as the model's signals have
        // been handled. Only widgets and their places may wait for the layout.
        const auto records = list.rowRecords();
        // The count comes first, since the loop below uses one row number for both sides.
        if (records.size() != flat->rowCount())
            return "row count " + std::to_string(records.size()) + " vs " + std::to_string(flat->rowCount());
        for (int r = 0; r < records.size(); ++r) {
            const QModelIndex i = flat->index(r, 0);
            const auto type = ui::rooms::member_list::itemTypeOf(i.data(RoomMemberListModel::ItemTypeRole));
            if (records[r].type != type)
                return "kind of row " + std::to_string(r);
            // Only member rows have a user, so ids are not compared for the other kinds.
            if (type == ModelItemType::Member
                && records[r].userId != i.data(RoomMemberListModel::UserIdRole).toInt())
                return "user of row " + std::to_string(r);
            if (records[r].shown != i.data(RoomMemberListModel::VisibleRole).toBool())
                return "visibility of row " + std::to_string(r);
        }
        return {};
    }

    // Live rows show their own row's member; no more widgets than a screenful.
    // After the list's own deferred layout, as the event loop runs it.
    std::string liveMismatch()
    {
        // Two passes, so that work queued while the first one runs is done as well.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const auto records = list.rowRecords();
        // The nearest live widget above the current row. QRect::bottom() is y + height - 1, hence
        // the + 1 below: a row at y 36 that is 22 high has its bottom at 57, and the next row must
        // start at 58.
        QWidget* previous = nullptr;
        for (int r = 0; r < records.size(); ++r) {
            QWidget* w = list.rowWidget(r);
            if (!w)
                continue;
            if (!records[r].shown)
                return "live widget on hidden row " + std::to_string(r);
            // Rows in view follow each other without gaps or overlaps.
            if (previous && w->y() != previous->geometry().bottom() + 1)
                return "row " + std::to_string(r) + " is not right below the one before";
            if (w->height() != records[r].height)
                return "row " + std::to_string(r) + " has another height than its record";
            previous = w;
            // Catches a live widget that still shows another row's member.
            if (auto* member = qobject_cast<ui::rooms::member_list::MemberItemWidget*>(w)) {
                const QString name = flat->index(r, 0).data(RoomMemberListModel::DisplayNameRole).toString();
                if (member->content()->displayName() != name)
                    return "row " + std::to_string(r) + " shows "
                        + member->content()->displayName().toStdString();
            }
        }
        // Each live row sits at the sum of the shown heights above it, less one scroll position,
        // and every shown row reaching into the view has its widget.
        std::vector<int> top(std::size_t(records.size()));
        // Hidden rows add no height, so a hidden row gets the same top as the shown row after it.
        int y = 0;
        for (int r = 0; r < records.size(); ++r) {
            top[std::size_t(r)] = y;
            y += records[r].shown ? records[r].height : 0;
        }
        // Each live row gives the scroll position as its top in the whole list less its y in the
        // view, and they must agree. Shown heights of 36, 22 and 22 give tops 0, 36 and 58;
        // widgets at y -10, 26 and 48 then all give 10.
        std::optional<int> position;
        for (int r = 0; r < records.size(); ++r) {
            if (QWidget* w = list.rowWidget(r)) {
                const int p = top[std::size_t(r)] - w->y();
                if (position && *position != p)
                    return "row " + std::to_string(r) + " is off its place";
                position = p;
            }
        }
        // A row is in view if any part of it lies between the scroll position and the list's
        // height below that. At position 10 and height 400, a row with its top at 409 needs a
        // widget and one at 410 does not. With no live row there is no position, and the loop does
        // not run.
        for (int r = 0; position && r < records.size(); ++r) {
            const int rowTop = top[std::size_t(r)];
            if (records[r].shown && rowTop < *position + list.height()
                && rowTop + records[r].height > *position && !list.rowWidget(r))
                return "row " + std::to_string(r) + " is in view without a widget";
        }
        // Rows of the smallest height give the upper bound. Before scaling, 400 / 22 is 18, plus 2
        // for rows cut off at the top and bottom edges, so 20 widgets.
        const int smallest = ui::helpers::dpiScaledY(22);
        if (list.liveWidgetCount() > list.height() / smallest + 2)
            return "too many live widgets";
        return {};
    }

    // Declared first and so destroyed last. The list is declared at the end and goes first, while
    // the model it shows still exists.
    QSharedPointer<memberlistfakes::FakeWaitingList> waiting
        = QSharedPointer<memberlistfakes::FakeWaitingList>::create();
    memberlistfakes::FakeTalkers talkers;
    QSharedPointer<MicQueueProxy> proxy;
    std::unique_ptr<RoomMemberListModel> model;
    std::unique_ptr<duzi::models::TreeToListProxyModel> flat;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    RoomMemberListWidget list;
};

// Four walks of 400 events each. The seeds are fixed, so a failure repeats with the same standard
// library, and the message names seed, step and kind. The first failed check ends the test, as
// later steps would only build on a broken state.
TEST(RoomMemberListMirror, RandomRoomEventsKeepTheListInStepWithTheModel)
{
    const char* names[] = { "Ann", "bob", "Cyd", "dana", "ANNA", "Eve", "finn", "Gus", "hal", "Ida", "jo",
        "Kai", "lee", "Mo", "ned", "Oz", "pat", "Quinn", "Rob", "sam", "Tia", "uma", "Vic", "wes" };
    // The empty pattern is there twice among six, so one pick in three ends the search.
    const QString patterns[] = { QString(), QStringLiteral("a"), QStringLiteral("an"), QStringLiteral("zz"),
        QString(), QStringLiteral("e") };
    for (unsigned seed : { 1u, 2u, 3u, 4u }) {
        MemberListRig rig;
        std::mt19937 random(seed);
        // Gives 0 to n - 1 and needs n to be at least 1.
        auto pick = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
        // The test's own record of who is in the room. QMap goes by ascending user id, so a pick
        // finds the same member when a seed is run again.
        QMap<int, QSharedPointer<FakeMember>> present;
        auto anyPresent = [&]() -> QSharedPointer<FakeMember> {
            // An empty room would ask pick() for one of 0 choices, so the callers get a null
            // pointer and skip the step.
            if (present.isEmpty())
                return {};
            return present.values().at(pick(present.size()));
        };
        bool presentation = false;
        for (int step = 0; step < 400; ++step) {
            // Joining (0 and 1) and searching (12 and 13) have two kinds each out of 14, the other
            // events one.
            const int kind = pick(14);
            std::string what = "step " + std::to_string(step) + " kind " + std::to_string(kind);
            switch (kind) {
            case 0:
            case 1: {
                // One to four members. The same user can be drawn twice, so a batch may hold
                // repeats, or two objects for one user.
                QVector<QSharedPointer<core::rooms::IMember>> batch;
                for (int n = pick(4) + 1; n > 0; --n) {
                    const int uid = pick(24) + 1;
                    auto m = present.value(uid);
                    // A user who is already present is made anew one time in three, as in a
                    // re-join, and the new object has to take over the row.
                    if (!m || pick(3) == 0) {
                        m = fakeMember(uid, names[uid - 1]);
                        // Written directly, before the model is given the object, so the add
                        // itself has to sort by these values.
                        m->subscription = brevont::domain::SubscriptionLevel(pick(6));
                        m->achievementValue = pick(3) * 10;
                        m->publishing = pick(4) == 0;
                        m->restricted = pick(5) == 0;
                        present.insert(uid, m);
                    }
                    batch << m;
                }
                rig.model->addMembers(batch);
                break;
            }
            case 2:
                // Only the model and the map lose the member. The waiting list and the talkers may
                // go on naming a user who has left.
                if (auto m = anyPresent()) {
                    rig.model->removeMember(m->uid());
                    present.remove(m->uid());
                }
                break;
            case 3:
                if (auto m = anyPresent())
                    m->setRestricted(!m->restricted);
                break;
            case 4:
                if (auto m = anyPresent())
                    m->setPublishing(!m->publishing);
                break;
            case 5:
                if (auto m = anyPresent())
                    pick(2) ? m->setViewed(!m->viewed) : m->setGift(pick(3));
                break;
            case 6:
                if (auto m = anyPresent())
                    m->setAchievement(pick(4) * 10);
                break;
            case 7: {
                // About a third of the members, shuffled, as the map would otherwise hand them
                // over in order of user id.
                std::vector<QSharedPointer<core::rooms::IMember>> queue;
                for (const auto& m : present)
                    if (pick(3) == 0)
                        queue.push_back(m);
                std::shuffle(queue.begin(), queue.end(), random);
                rig.waiting->set(queue);
                break;
            }
            case 8:
                // Talking is switched whatever the mode, so a speaker can already be talking when
                // presentation mode starts.
                if (auto m = anyPresent())
                    rig.talkers.contains(m->uid()) ? rig.talkers.remove(m->uid()) : rig.talkers.add(m->uid());
                break;
            case 9:
                // The flag remembers the current mode so that this event can flip it. Model and
                // proxy are switched in the same step to keep them in agreement for the checks.
                presentation = !presentation;
                rig.model->setPresentationMode(presentation);
                rig.proxy->setPresentationMode(presentation);
                break;
            case 10:
                if (auto m = anyPresent())
                    rig.model->setPresenterId(m->uid());
                break;
            case 11:
                rig.model->setAdmin(pick(2));
                rig.model->setInvisible(pick(4) == 0);
                break;
            default:
                rig.model->setSearchPattern(patterns[pick(6)]);
                break;
            }
            ASSERT_EQ(rig.mismatch(), "") << "seed " << seed << " " << what;
            // The event loop runs only on steps 0, 3, 6 and so on, so up to three events pile up
            // before the list's deferred layout has to deal with them together.
            if (step % 3 == 0) {
                ASSERT_EQ(rig.liveMismatch(), "") << "seed " << seed << " " << what;
            }
        }
        // An empty room at the end would mean that the last comparisons covered no member rows.
        EXPECT_GT(rig.model->memberCount(), 0);
    }
}

TEST(RoomMemberListWidgetTest, QueueTitleHeightFollowsItsParts)
{
    using ui::helpers::dpiScaledY;
    // All 16 combinations, one bit for each part. The value 6 is both buttons without separator or
    // spacer: 36 + 23 + 18, and 12 more because both show, make 89 before scaling.
    for (int bits = 0; bits < 16; ++bits) {
        const bool separator = bits & 1;
        const bool join = bits & 2;
        const bool clear = bits & 4;
        const bool spacer = bits & 8;
        MicQueueTitleItemWidget title;
        title.setSeparatorVisible(separator);
        title.setLeaveButtonVisible(join);
        title.setClearButtonVisible(clear);
        title.setBottomSpacerVisible(spacer);
        const int expected = dpiScaledY(36) + (separator ? dpiScaledY(13) : 0) + (join ? dpiScaledY(23) : 0)
            + (clear ? dpiScaledY(18) : 0) + (join && clear ? dpiScaledY(12) : 0)
            + (spacer ? dpiScaledY(12) : 0);
        EXPECT_EQ(title.height(), expected) << bits;
        // The static function has to agree with the built widget, as it gives the height without
        // one.
        EXPECT_EQ(MicQueueTitleItemWidget::heightFor(separator, join, clear, spacer), expected) << bits;
        // The button's parent is hidden only when neither button shows. isHidden() is used because
        // the title itself is never shown here, which would make isVisible() false throughout.
        EXPECT_EQ(title.part(MicQueueTitleItemWidget::Part::LeaveButton)->parentWidget()->isHidden(),
            !join && !clear)
            << bits;
    }
    // 36 + 13 + 23 + 18 + 12 + 12 = 114.
    EXPECT_EQ(MicQueueTitleItemWidget::heightFor(true, true, true, true), dpiScaledY(114));
}

TEST(RoomMemberListWidgetTest, ClicksMenusAndButtonsNameTheMember)
{
    MemberListRig rig;
    rig.model->setAdmin(true);
    auto ann = fakeMember(2, "Ann");
    // Ann is both publishing and ignored: the click has to count as one on an ignored member and
    // must not be reported as publishing too.
    ann->publishing = true;
    ann->ignored = true;
    auto bob = fakeMember(3, "Bob");
    bob->publishing = true;
    auto cyd = fakeMember(4, "Cyd");
    rig.model->addMembers({ ann, bob, cyd });
    QCoreApplication::processEvents();
    // Places the rows now, so that rowWidget() has something to return below.
    rig.list.updateLayout();
    QSignalSpy ignoredClicks(&rig.list, &RoomMemberListWidget::roomMemberWhoIgnoredByMeClicked);
    QSignalSpy publishingClicks(&rig.list, &RoomMemberListWidget::roomMemberWhoPublishingClicked);
    QSignalSpy plainClicks(&rig.list, &RoomMemberListWidget::justRoomMemberClicked);
    QSignalSpy menus(&rig.list, &RoomMemberListWidget::showRoomMemberContextMenuRequested);

    // Looks the row up by user, since flat rows also count the titles and the other fixed rows. It
    // gives -1 for a user without a row.
    auto rowOf = [&rig](int uid) {
        const auto records = rig.list.rowRecords();
        for (int r = 0; r < records.size(); ++r)
            if (records[r].userId == uid)
                return r;
        return -1;
    };
    // A failed ASSERT leaves only this lambda, not the test; the counts checked further down would
    // then fail too.
    auto click = [&rig](int row) {
        QWidget* w = rig.list.rowWidget(row);
        ASSERT_NE(w, nullptr);
        const QPoint at = w->rect().topLeft() + QPoint(2, 2);
        QTest::mousePress(w, Qt::LeftButton, {}, at);
        QTest::mouseRelease(w, Qt::LeftButton, {}, at);
    };
    click(rowOf(2));
    click(rowOf(3));
    click(rowOf(4));
    EXPECT_EQ(ignoredClicks.count(), 1);
    EXPECT_EQ(ignoredClicks.at(0).at(0).toInt(), 2);
    EXPECT_EQ(publishingClicks.count(), 1);
    EXPECT_EQ(publishingClicks.at(0).at(0).toInt(), 3);
    ASSERT_EQ(plainClicks.count(), 1);
    EXPECT_EQ(plainClicks.at(0).at(0).toInt(), 4);

    // Menus: over a member, not over a title or below the last row. The member may leave while
    // its menu is open.
    QWidget* bobRow = rig.list.rowWidget(rowOf(3));
    // In the list's own coordinates, which customContextMenuRequested carries and the member menu
    // signal has to pass on unchanged.
    const QPoint overBob = bobRow->mapTo(&rig.list, QPoint(4, 4));
    bool markedDuringMenu = false;
    // Runs while the menu signal is still being delivered, as when a member leaves under an open
    // menu. The mark is read first, because after the removal and the new layout the widget may no
    // longer belong to this row.
    QObject::connect(&rig.list, &RoomMemberListWidget::showRoomMemberContextMenuRequested, &rig.list, [&] {
        markedDuringMenu
            = static_cast<ui::rooms::member_list::MemberItemWidget*>(bobRow)->isContextMenuShown();
        rig.model->removeMember(3);
        rig.list.updateLayout();
    });
    // Emitted directly in place of a real right click.
    emit rig.list.customContextMenuRequested(overBob);
    ASSERT_EQ(menus.count(), 1);
    EXPECT_EQ(menus.at(0).at(0).toInt(), 3);
    EXPECT_EQ(menus.at(0).at(1).toPoint(), overBob);
    EXPECT_TRUE(markedDuringMenu);
    // No live row may keep the mark, although the row it was set for has gone in the meantime.
    for (int r = 0; r < rig.list.count(); ++r)
        if (auto* m = qobject_cast<ui::rooms::member_list::MemberItemWidget*>(rig.list.rowWidget(r))) {
            EXPECT_FALSE(m->isContextMenuShown()) << r;
        }
    // Two pixels above the bottom edge, well below the few rows of this list.
    emit rig.list.customContextMenuRequested(QPoint(5, rig.list.height() - 2));
    // Flat row 4 is the mic queue title: the speakers title at row 2 has no members outside
    // presentation mode, so the fixed rows up to here keep their numbers.
    const QWidget* title = rig.list.rowWidget(4);
    ASSERT_NE(title, nullptr);
    emit rig.list.customContextMenuRequested(title->mapTo(&rig.list, QPoint(4, 4)));
    EXPECT_EQ(menus.count(), 1);
}

TEST(RoomMemberListWidgetTest, QueueRowsShowTheirPositionAndTheOwnRowIsMarked)
{
    MemberListRig rig;
    // User 1 is the rig's own user and stands second in the queue below, so the mark cannot be
    // mistaken for one on the first row.
    auto me = fakeMember(1, "Me");
    auto ann = fakeMember(2, "Ann");
    rig.model->addMembers({ me, ann });
    rig.waiting->set({ ann, me });
    QCoreApplication::processEvents();
    rig.list.updateLayout();
    const auto records = rig.list.rowRecords();
    QStringList positions;
    int ownMarks = 0;
    // Rows are read from the top, so the positions come out in queue order.
    for (int r = 0; r < records.size(); ++r)
        if (auto* m = qobject_cast<ui::rooms::member_list::MemberItemWidget*>(rig.list.rowWidget(r))) {
            positions << m->micQueuePositionText();
            ownMarks += m->isHighlightedInMicQueue() ? 1 : 0;
        }
    EXPECT_EQ(positions, (QStringList { "1", "2" }));
    EXPECT_EQ(ownMarks, 1);
    // No events and no layout run between this and the reading below, so the live rows must drop
    // their numbers at once.
    rig.waiting->set({});
    positions.clear();
    for (int r = 0; r < rig.list.count(); ++r)
        if (auto* m = qobject_cast<ui::rooms::member_list::MemberItemWidget*>(rig.list.rowWidget(r)))
            positions << m->micQueuePositionText();
    EXPECT_EQ(positions, (QStringList { "", "" }));
}

TEST(RoomMemberListWidgetTest, SearchFieldSlidesAndReportsItsText)
{
    MemberListRig rig;
    auto* search = rig.list.searchWidget();
    QSignalSpy patterns(&rig.list, &RoomMemberListWidget::searchPatternChanged);
    QSignalSpy closes(&rig.list, &RoomMemberListWidget::hideSearchButtonClicked);
    rig.list.showSearchWidget();
    EXPECT_TRUE(rig.list.isSearchShown());
    EXPECT_EQ(search->x(), ui::helpers::dpiScaledX(12));
    // 12 on either side: before scaling, 300 - 24 = 276.
    EXPECT_EQ(search->width(), rig.list.width() - ui::helpers::dpiScaledX(24));
    // One character more than the field takes, so the last one has to be refused.
    QTest::keyClicks(search->lineEdit(), QString(31, QLatin1Char('x')));
    EXPECT_EQ(search->lineEdit()->text().size(), 30);
    // Return must not report the pattern again, so the count is kept from before the key.
    const int edits = patterns.count();
    QTest::keyClick(search->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(patterns.count(), edits);
    // Escape reaches the list's owner as a click on the close button; the test then plays the
    // owner and hides the field.
    QTest::keyClick(search->lineEdit(), Qt::Key_Escape);
    EXPECT_EQ(closes.count(), 1);
    // Hiding clears the text and reports the empty pattern at once, while the field counts as
    // shown until it has slid out, hence the wait.
    rig.list.hideSearchWidget();
    EXPECT_EQ(patterns.last().at(0).toString(), QString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rig.list.isSearchShown(); }));
    // Hiding an empty field reports nothing; showing again starts empty.
    const int before = patterns.count();
    rig.list.showSearchWidget();
    rig.list.hideSearchWidget();
    EXPECT_EQ(patterns.count(), before);
    EXPECT_TRUE(search->lineEdit()->text().isEmpty());

    // A wide list centres the field over the content column.
    rig.list.resize(ui::helpers::dpiScaledX(360) + 200, 400);
    rig.list.showSearchWidget();
    EXPECT_EQ(search->x(), 100 + ui::helpers::dpiScaledX(12));
    EXPECT_EQ(search->width(), ui::helpers::dpiScaledX(360) - ui::helpers::dpiScaledX(24));
}

TEST(RoomMemberListWidgetTest, ManyMembersCostAScreenfulOfWidgets)
{
    MemberListRig rig;
    QVector<QSharedPointer<core::rooms::IMember>> members;
    // Five digits with leading zeros make the order of names the same as the order of user ids.
    // The temporary byte array behind constData() lives until the call to fakeMember() is over.
    for (int uid = 1; uid <= 3000; ++uid)
        members << fakeMember(
            uid, QStringLiteral("member%1").arg(uid, 5, 10, QLatin1Char('0')).toUtf8().constData());
    rig.model->addMembers(members);
    QCoreApplication::processEvents();
    // 3000 members and the seven fixed rows.
    EXPECT_EQ(rig.list.count(), 3007);
    // The same bound as in liveMismatch(), with the rig's height of 400.
    EXPECT_LE(rig.list.liveWidgetCount(), 400 / ui::helpers::dpiScaledY(22) + 2);
    // The row is far below the first screenful, so it gets a widget only if the view has really
    // moved there.
    rig.list.scrollToItem(2000);
    QCoreApplication::processEvents();
    EXPECT_NE(rig.list.rowWidget(2000), nullptr);
    EXPECT_EQ(rig.liveMismatch(), "");
}

TEST(RoomMemberListWidgetTest, LongMovesInAScrolledListKeepRowsInPlace)
{
    // Restriction and webcam changes move rows across the whole list, into, out of and past the
    // rows in view; one or two of them per turn of the event loop.
    MemberListRig rig;
    std::mt19937 random(11);
    auto pick = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    QVector<QSharedPointer<FakeMember>> all;
    QVector<QSharedPointer<core::rooms::IMember>> members;
    for (int uid = 1; uid <= 300; ++uid) {
        auto m = fakeMember(uid, "");
        // Drawn at random, so names may repeat and rows can tie on them.
        m->name_ = QStringLiteral("member%1").arg(pick(1000), 3, 10, QLatin1Char('0'));
        m->subscription = brevont::domain::SubscriptionLevel(pick(6));
        m->publishing = pick(10) == 0;
        all << m;
        members << m;
    }
    rig.model->addMembers(members);
    QCoreApplication::processEvents();
    // Starts in the middle of 307 rows, which leaves room for rows to move from above the view to
    // below it and back.
    rig.list.scrollToItem(180);
    ASSERT_EQ(rig.liveMismatch(), "");
    for (int step = 0; step < 120; ++step) {
        for (int change = pick(2) + 1; change > 0; --change) {
            // Half the time a member whose row is in view.
            QSharedPointer<FakeMember> m = all.at(pick(all.size()));
            // Starts at a random row and takes the first live member row from there down. If the
            // start lies below the view there is none, and the member picked above stays.
            if (pick(2)) {
                const auto records = rig.list.rowRecords();
                for (int r = pick(records.size()); r < records.size(); ++r) {
                    if (rig.list.rowWidget(r) && records[r].type == ModelItemType::Member) {
                        // User ids run from 1 in the order of this vector.
                        m = all.at(records[r].userId - 1);
                        break;
                    }
                }
            }
            // Two changes in three switch the restriction, the rest the camera.
            pick(3) ? m->setRestricted(!m->restricted) : m->setPublishing(!m->publishing);
        }
        ASSERT_EQ(rig.mismatch(), "") << "step " << step;
        ASSERT_EQ(rig.liveMismatch(), "") << "step " << step;
    }
}

} // namespace

namespace {

// The member's name in each tip of the row: no control shown, an override kept inside the name.
TEST(MemberContentWidgetTest, NamesInToolTipsShowNoControlsAndKeepOverridesInside)
{
    using ui::rooms::member_list::MemberContentWidget;
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        // A new widget for each text, so no tip can be left over from the one before.
        MemberContentWidget content;
        content.resize(300, 30);
        content.show();
        content.setDisplayName(hostile.text);
        // Takes the tip as displayed and hands it over with the sentence, its %1 still in place,
        // and the form in which the name should be visible.
        const auto shows = [&hostile](QWidget* widget, const char* sentence) {
            return testsupport::shownAsOthersText(QString::fromStdString(testsupport::shownToolTip(widget)),
                QString::fromUtf8(sentence), hostile.visible);
        };
        content.setCamState(MemberContentWidget::Viewing);
        EXPECT_TRUE(shows(content.camButton(), "You are viewing %1's video"));
        // The tip has another sentence in this state, with the name at its start instead of in the
        // middle, so the name is checked in both places.
        content.setCamState(MemberContentWidget::Restricted);
        EXPECT_TRUE(shows(content.camButton(), "%1 has been restricted by one of the chat room admins"));
    }
}

TEST(MemberContentWidgetTest, NamesInToolTipsAreTextAndRestrictShowsOnHover)
{
    using ui::rooms::member_list::MemberContentWidget;
    MemberContentWidget content;
    // Qt draws a tool tip that looks like HTML as rich text unless it is kept from doing so; this
    // name would then ask for a picture 30000 pixels wide.
    content.setDisplayName(QStringLiteral("<img src=\"qrc:/x\" width=30000>"));
    content.setCamState(MemberContentWidget::Viewing);
    // The button draws its tip as plain text: the name shows as typed, never as a picture.
    content.resize(300, 30);
    content.show();
    EXPECT_EQ(testsupport::shownToolTip(content.camButton()),
        "You are viewing <img src=\"qrc:/x\" width=30000>'s video");

    // Available does not yet mean visible: the button exists from here on but shows only while the
    // row is hovered.
    content.setRestrictButtonAvailable(true);
    ASSERT_NE(content.restrictButton(), nullptr);
    EXPECT_TRUE(content.restrictButton()->isHidden());
    content.setHovered(true);
    EXPECT_FALSE(content.restrictButton()->isHidden());
    content.setHovered(false);
    EXPECT_TRUE(content.restrictButton()->isHidden());
}

} // namespace

namespace {

TEST(MemberContentWidgetTest, BadgesOrNameGiveWayByBigSpenderTier)
{
    using ui::rooms::member_list::MemberContentWidget;
    // Two rules for a row that is too narrow: at tier 0 the name shrinks, at tier 3 the name keeps
    // its width and the flair gives way.
    for (int tier : { 0, 3 }) {
        MemberContentWidget content;
        content.setDisplayName(QStringLiteral("member_name_of_a_length"));
        content.setBigSpenderTier(tier);
        content.setFlair(QStringLiteral("star"));
        content.setAchievement(5);
        content.setGift(4);
        content.setAdminLevel(1);
        content.setIgnored(true);
        content.setCamState(MemberContentWidget::Available);
        // Reusing: 5 -> 0 -> 5 keeps the one badge widget.
        QWidget* badge = content.achievementWidget();
        content.setAchievement(0);
        EXPECT_TRUE(badge->isHidden());
        content.setAchievement(5);
        EXPECT_EQ(content.achievementWidget(), badge);

        // The widget is never shown in this test, so the layout is run by hand with relayout()
        // after a change of width or hover.
        auto* layout = static_cast<ui::widgets::SmartLayout*>(content.layout());
        const int natural = layout->sizeHint().width();
        const int nameHint = content.nameBox()->sizeHint().width();
        // Ten pixels less than all parts need together, so something has to give.
        content.resize(natural - 10, content.height());
        layout->relayout();
        if (tier == 0) {
            EXPECT_FALSE(content.flairWidget()->isHidden());
            EXPECT_FALSE(content.ignoredIcon()->isHidden());
            // The name bears the whole shortage: exactly 10 pixels below its hint.
            EXPECT_EQ(content.nameBox()->width(), nameHint - 10);
        } else {
            EXPECT_TRUE(layout->isGivenWay(content.flairWidget()));
            EXPECT_FALSE(content.ignoredIcon()->isHidden());
            // Dropping the flair frees enough room, so the name stands at its full hint.
            EXPECT_EQ(content.nameBox()->width(), nameHint);
        }
        // Very narrow: the name stops at 33 pixels; gift and level badges give way only for a
        // restrict button on hover.
        content.resize(ui::helpers::dpiScaledX(60), content.height());
        layout->relayout();
        EXPECT_GE(content.nameBox()->width(), ui::helpers::dpiScaledX(33));
        EXPECT_FALSE(content.giftWidget()->isHidden());
        content.setRestrictButtonAvailable(true);
        // The width stays as it was, so only the restrict button can push out the gift and the
        // level badge. Leaving the row has to bring the gift back.
        content.setHovered(true);
        layout->relayout();
        EXPECT_TRUE(layout->isGivenWay(content.giftWidget()));
        EXPECT_TRUE(layout->isGivenWay(content.badgeWidget()));
        EXPECT_FALSE(content.restrictButton()->isHidden());
        content.setHovered(false);
        layout->relayout();
        EXPECT_FALSE(content.giftWidget()->isHidden());
    }
}

} // namespace

namespace {

// Shouts every text of the member list's context, so a retranslation shows.
class ShoutingTranslator : public QTranslator
{
public:
    // A null string tells Qt that this translator has no text for the source, so texts of other
    // contexts stay as they are.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QLatin1String(context) == QLatin1String("General") ? QString::fromUtf8(source).toUpper()
                                                                  : QString();
    }
    // Installing a translator that calls itself empty sends no LanguageChange event, and the
    // widgets would not hear of it.
    bool isEmpty() const override { return false; }
};

TEST(RoomMemberListWidgetTest, LanguageChangeRenewsEveryText)
{
    MemberListRig rig;
    rig.model->addMembers({ fakeMember(2, "Ann") });
    QCoreApplication::processEvents();
    // The rows are live with their first texts before the translator goes in, so upper case can
    // come only from renewing them.
    rig.list.updateLayout();
    ShoutingTranslator shouting;
    QCoreApplication::installTranslator(&shouting);
    QCoreApplication::processEvents();
    QStringList titles;
    for (int r = 0; r < rig.list.count(); ++r) {
        // The two kinds of title are separate widget classes, hence two casts. Hidden titles have
        // no widget, so only the queue title and the chatting title are collected.
        if (auto* t = qobject_cast<ui::rooms::member_list::TitleItemWidget*>(rig.list.rowWidget(r)))
            titles << t->title();
        if (auto* q = qobject_cast<MicQueueTitleItemWidget*>(rig.list.rowWidget(r)))
            titles << q->title();
    }
    const QString placeholder = rig.list.searchWidget()->lineEdit()->placeholderText();
    // The texts are read before this call, as removal sends another LanguageChange that turns them
    // back. The checks below work on the copies.
    QCoreApplication::removeTranslator(&shouting);
    EXPECT_EQ(titles, (QStringList { "MIC QUEUE", "CHATTING" }));
    EXPECT_EQ(placeholder.toStdString(), "SEARCH");
}

TEST(RoomMemberListWidgetTest, MemberRowBackgrounds)
{
    using ui::rooms::member_list::MemberItemWidget;
    struct Case
    {
        bool hovered;
        bool ownQueued;
        bool menu;
        const char* background;
        bool lines;
    };
    // The own row in the queue has a green tint and lines. Hovering replaces the tint but keeps
    // the lines, and an open menu gives the same background as hovering.
    const Case cases[] = { { false, false, false, "#ffffff", false }, { false, true, false, "#f8fdf6", true },
        { true, true, false, "#edf9ff", true }, { false, false, true, "#edf9ff", false } };
    for (const Case& c : cases) {
        MemberItemWidget row;
        row.resize(200, row.height());
        row.setHighlightedInMicQueue(c.ownQueued);
        row.setContextMenuShown(c.menu);
        if (c.hovered) {
            // Sent by hand, as no real pointer is over the row.
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(&row, &enter);
        }
        // grab() paints the row without showing it. The pixel at half height gives the background,
        // and the one at y 0 tells whether a line runs along the top edge.
        const QImage image = row.grab().toImage();
        EXPECT_EQ(image.pixelColor(150, row.height() / 2).name(), QLatin1String(c.background))
            << c.background;
        EXPECT_EQ(image.pixelColor(150, 0).name() == QLatin1String("#caf3be"), c.lines) << c.background;
    }
    // The position column is as wide as "999" and moves the left margin from 12 to 5.
    MemberItemWidget row;
    row.setMicQueuePosition(1);
    EXPECT_EQ(row.micQueuePositionText(), QStringLiteral("1"));
    EXPECT_EQ(row.layout()->contentsMargins().left(), ui::helpers::dpiScaledX(5));
    // The label is found by its text, so this has to happen while the position is still 1.
    const auto positionLabels = row.findChildren<diduda::PlainText*>();
    const auto position = std::find_if(positionLabels.begin(), positionLabels.end(),
        [](diduda::PlainText* label) { return label->text() == QLatin1String("1"); });
    ASSERT_NE(position, positionLabels.end());
    const int threeDigits = QFontMetrics((*position)->font()).horizontalAdvance(QStringLiteral("999"));
    // If both widths were equal, the next check could not tell a column sized for "999" from one
    // sized for the number shown.
    EXPECT_GT(threeDigits, QFontMetrics((*position)->font()).horizontalAdvance(QStringLiteral("1")));
    EXPECT_EQ((*position)->width(), threeDigits);
    row.setMicQueuePosition(123);
    EXPECT_EQ((*position)->width(), threeDigits) << "the column keeps its width for longer numbers";
    // A position of -1 means not queued: the text goes and the left margin returns to 12.
    row.setMicQueuePosition(-1);
    EXPECT_TRUE(row.micQueuePositionText().isEmpty());
    EXPECT_EQ(row.layout()->contentsMargins().left(), ui::helpers::dpiScaledX(12));
}

} // namespace

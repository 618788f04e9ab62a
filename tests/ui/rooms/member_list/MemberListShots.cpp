// Pictures of the room member pane: sections with queue positions and the own queued row,
// presentation mode for an admin, and a search that finds nobody.

#include "tests/ui/rooms/member_list/MemberListFakes.h"

#include "duzi/models/TreeToListProxyModel.h"
#include "ui/rooms/member_list/MemberListItemWidgets.h"
#include "ui/rooms/member_list/MicQueueProxy.h"
#include "ui/rooms/member_list/RoomMemberListModel.h"
#include "ui/rooms/member_list/RoomMemberListWidget.h"
#include "ui/rooms/member_list/SearchWidget.h"

#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

namespace {

using memberlistfakes::fakeMember;
using ui::rooms::member_list::MicQueueProxy;
using ui::rooms::member_list::RoomMemberListModel;
using ui::rooms::member_list::RoomMemberListWidget;

// The uid of "carol", the first of the pane's members, since uids are given out as index + 1.
constexpr int kShotOwnUid = 1;

// A complete member pane without a controller: queue, queue proxy, tree model, flattened model and
// list widget, filled with eight members. The order of the fields matters. They are destroyed in
// reverse, so the list goes before the models it shows, and the model goes before the proxy and
// the talkers it was given.
struct ShotPane
{
    ShotPane()
    {
        testsupport::registerBundledFonts();
        proxy = QSharedPointer<MicQueueProxy>::create(waiting);
        model = std::make_unique<RoomMemberListModel>(proxy, &talkers, &memberlistfakes::memberChanges());
        model->setOwnUserIdSource([] { return kShotOwnUid; });
        flat = std::make_unique<duzi::models::TreeToListProxyModel>(model.get());
        list.resize(260, 460);
        list.setModel(flat.get());
        const char* names[]
            = { "carol", "Dave_Rocks", "alice", "Bob", "eve.online", "Frank", "gina", "Hal9000" };
        // members[n] has uid n + 1, so Frank at index 5 is uid 6. The hues run from 0 to 280 in
        // steps of 40, which keeps the name colours apart and below the limit of 360.
        for (int i = 0; i < 8; ++i) {
            auto m = fakeMember(i + 1, names[i]);
            m->color = QColor::fromHsv(i * 40, 200, 160);
            members << m;
        }
        // Fields are written directly here because the model has not received the members yet and
        // nobody needs a notification.
        members[3]->publishing = true;
        members[4]->publishing = true;
        members[4]->viewed = true;
        members[5]->achievementValue = 12;
        members[6]->level = brevont::domain::AdminLevel::RoomAdmin;
        members[7]->ignored = true;
        // A vector of FakeMember pointers does not convert to a vector of IMember pointers,
        // although each pointer does, hence the copy one by one.
        QVector<QSharedPointer<core::rooms::IMember>> all;
        for (const auto& m : members)
            all << m;
        model->addMembers(all);
    }

    // Call this after changing the pane and before taking a picture. It delivers the pending
    // events, lays out the rows and then waits for movement to end, so that two pictures differ by
    // content and not by timing. It returns void because ASSERT_TRUE requires that.
    void settle()
    {
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        QCoreApplication::processEvents();
        list.updateLayout();
        EXPECT_TRUE(testsupport::waitUntilStill(&list));
    }

    QSharedPointer<memberlistfakes::FakeWaitingList> waiting
        = QSharedPointer<memberlistfakes::FakeWaitingList>::create();
    memberlistfakes::FakeTalkers talkers;
    QSharedPointer<MicQueueProxy> proxy;
    std::unique_ptr<RoomMemberListModel> model;
    std::unique_ptr<duzi::models::TreeToListProxyModel> flat;
    QVector<QSharedPointer<memberlistfakes::FakeMember>> members;
    RoomMemberListWidget list;
};

TEST(MemberListShots, SectionsQueueAndOwnRow)
{
    ShotPane pane;
    // Queued as uids 2, 1, 3, so the own row stands second and neither uid nor name order can pass
    // for queue order.
    pane.waiting->set({ pane.members[1], pane.members[0], pane.members[2] });
    pane.settle();
    const QImage member(testsupport::saveShot(&pane.list, QStringLiteral("member_list_sections_queue")));

    pane.model->setAdmin(true);
    pane.settle();
    const QImage admin(testsupport::saveShot(&pane.list, QStringLiteral("member_list_admin_queue")));
    ASSERT_FALSE(member.isNull() || admin.isNull());
    // Both pictures come from the same pane with the same queue, so the admin flag is the one
    // thing changed between them.
    EXPECT_NE(member, admin) << "an admin sees the queue's controls";
}

TEST(MemberListShots, PresentationModeForAnAdmin)
{
    ShotPane pane;
    pane.members[1]->restricted = true;
    pane.members[2]->restricted = true;
    pane.model->setAdmin(true);
    pane.waiting->set({ pane.members[1], pane.members[2] });
    // The model and the queue proxy each hold their own presentation flag, so both have to be
    // switched.
    pane.model->setPresentationMode(true);
    pane.proxy->setPresentationMode(true);
    pane.model->setPresenterId(6);
    pane.settle();
    // Hover the first speaker so that its restrict button shows.
    for (int r = 0; r < pane.list.count(); ++r)
        if (auto* row = qobject_cast<ui::rooms::member_list::MemberItemWidget*>(pane.list.rowWidget(r))) {
            QEvent enter(QEvent::Enter);
            // sendEvent() delivers before it returns and needs no real mouse pointer over the row.
            QCoreApplication::sendEvent(row, &enter);
            break;
        }
    EXPECT_TRUE(testsupport::waitUntilStill(&pane.list));
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&pane.list, QStringLiteral("member_list_presentation_admin")));
    ASSERT_FALSE(shot.isNull());

    // Presentation mode for an admin: the speakers with "Restrict" on the hovered one and "Restrict
    // All Speakers"; then the mic requests (the two restricted members, numbered) with "Request Mic to
    // Talk", "Clear" and "Unrestrict All".
    const QStringList texts = testsupport::shownTexts(&pane.list);
    // Joined in order, so that one string serves both the failure message and the check of which
    // section comes first.
    const QString joined = texts.join(QLatin1Char('|'));
    for (const char* text : { "Speakers", "Restrict", "Restrict All Speakers", "Mic Requests", "Request Mic to Talk",
             "Clear", "Unrestrict All" })
        EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << "lacks " << text << " in " << joined.toStdString();
    EXPECT_LT(joined.indexOf(QStringLiteral("Restrict All Speakers")), joined.indexOf(QStringLiteral("Mic Requests")));
    QStringList queued;
    int hovered = 0;
    for (int r = 0; r < pane.list.count(); ++r)
        if (auto* row = qobject_cast<ui::rooms::member_list::MemberItemWidget*>(pane.list.rowWidget(r))) {
            // The bool adds 0 or 1 per row. The sum must be 1, as the loop above stopped after the
            // first member row.
            hovered += row->isHovered();
            // Rows outside the queue have an empty position text and are left out, so the result
            // is the numbers in list order.
            if (!row->micQueuePositionText().isEmpty())
                queued << row->micQueuePositionText();
        }
    EXPECT_EQ(hovered, 1);
    EXPECT_EQ(queued, QStringList({ "1", "2" }));
}

TEST(MemberListShots, SearchWithoutResults)
{
    ShotPane pane;
    pane.settle();
    pane.list.showSearchWidget();
    // With no controller to connect them, typing in the field does not filter by itself here. The
    // pattern is therefore given to the model as well.
    pane.list.searchWidget()->lineEdit()->setText(QStringLiteral("zz"));
    pane.model->setSearchPattern(QStringLiteral("zz"));
    pane.settle();
    const QImage none(testsupport::saveShot(&pane.list, QStringLiteral("member_list_search_no_results")));

    pane.list.searchWidget()->lineEdit()->setText(QStringLiteral("a"));
    // Six of the eight names contain an "a"; Bob and eve.online do not.
    pane.model->setSearchPattern(QStringLiteral("a"));
    pane.settle();
    const QImage matches(testsupport::saveShot(&pane.list, QStringLiteral("member_list_search_matches")));
    ASSERT_FALSE(none.isNull() || matches.isNull());
    EXPECT_NE(none, matches) << "\"a\" matches members, \"zz\" none";
}

} // namespace

namespace {

// Leaves out settle() on purpose of the check: the rows must be placed correctly in the first
// frame, without an extra updateLayout() or a wait.
TEST(MemberListShots, NarrowPaneRightAfterShow)
{
    ShotPane pane;
    pane.model->setAdmin(true);
    pane.waiting->set({ pane.members[3] });
    pane.list.resize(240, 320);
    pane.list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane.list));
    QCoreApplication::processEvents();
    testsupport::saveShot(&pane.list, QStringLiteral("member_list_narrow_first_frame"));
    // Every row's content stays inside its row, and rows do not overlap.
    int bottom = 0;
    for (int r = 0; r < pane.list.count(); ++r)
        if (QWidget* row = pane.list.rowWidget(r)) {
            EXPECT_GE(row->y(), bottom) << r;
            // QRect::bottom() is the last pixel inside, so the next free one is one further. A row
            // at y = 0 with height 30 has bottom() 29, and its successor may start at 30 or lower
            // down, since gaps are allowed.
            bottom = row->geometry().bottom() + 1;
        }
    for (int r = 0; r < pane.list.count(); ++r) {
        QWidget* row = pane.list.rowWidget(r);
        if (!row)
            continue;
        EXPECT_EQ(row->width(), pane.list.width()) << r;
        // Direct children only, because geometry() is relative to the parent. For a deeper widget
        // the comparison with the row's rect would mix two coordinate systems.
        for (QWidget* child : row->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible()) {
                EXPECT_TRUE(row->rect().contains(child->geometry()))
                    << r << " " << child->metaObject()->className();
            }
    }
}

} // namespace

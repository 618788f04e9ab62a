// The member list model and its queue proxy: sections, order, visibility, search, presentation
// mode and the queue title's state, under Qt's model tester.

#include "tests/ui/rooms/member_list/MemberListFakes.h"

#include "duzi/models/TreeToListProxyModel.h"
#include "ui/rooms/member_list/MicQueueProxy.h"
#include "ui/rooms/member_list/RoomMemberListModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <numeric>

namespace {

using memberlistfakes::FakeMember;
using memberlistfakes::fakeMember;
using ui::rooms::member_list::MicQueueProxy;
using ui::rooms::member_list::micQueueTitleStateOf;
using ui::rooms::member_list::ModelItemType;
using ui::rooms::member_list::ModelTitleType;
using ui::rooms::member_list::RoomMemberListModel;
using MemberPtr = QSharedPointer<core::rooms::IMember>;
using Level = brevont::domain::SubscriptionLevel;

// Drives the member list model through fake members, a fake waiting list and fake talkers, and
// reads it back through its roles as a view would. The fixture stacks the queue proxy, the tree
// model and the flat list model. Tests call build() before they touch the model, then add members
// and change them, the queue or a mode. section() reads the rows under one title, hidden ones too,
// while shown() gives the visible flat rows. Presentation mode is kept by the model and the proxy
// separately, so a test that needs the queue in that mode switches both. The last test uses the
// proxy alone.
constexpr int kModelOwnUid = 500;

// The waiting list and the talkers live as long as the fixture, while build() makes the proxy, the
// models and the testers anew. A queue or a talker set before a second build() therefore carries
// over into it.
class MemberListModelTest : public ::testing::Test
{
protected:
    // Works from the bottom up, as each part takes the one before it: the proxy reads the waiting
    // list, the model reads the proxy, the flat model reads the model, and each model gets a
    // tester. Tests that loop over cases call it again to start from a room without members.
    void build()
    {
        proxy = QSharedPointer<MicQueueProxy>::create(waiting);
        model = std::make_unique<RoomMemberListModel>(proxy, &talkers, &memberlistfakes::memberChanges());
        // No member added in these tests has this id, so no row here is the user's own.
        model->setOwnUserIdSource([] { return kModelOwnUid; });
        flat = std::make_unique<duzi::models::TreeToListProxyModel>(model.get());
        // Fatal mode stops the run at the first inconsistent signal or index, so a failure points
        // at the step that caused it and not at a later check.
        modelTester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        flatTester = std::make_unique<QAbstractItemModelTester>(
            flat.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // Adds a batch of one, so the row is placed singly. The returned object is shared with the
    // model, which lets a test move or change the row through its setters.
    QSharedPointer<FakeMember> add(int uid, const char* name)
    {
        auto m = fakeMember(uid, name);
        model->addMembers({ m });
        return m;
    }

    // Relies on the title types counting from 0 to 3 in the order of the array: speakers at row 2,
    // the mic queue at 4, on camera at 5, chatting at 6. Rows 0, 1 and 3 are the search
    // placeholder, the no-results row and the restrict button.
    QModelIndex titleIndex(ModelTitleType type) const
    {
        const int rows[] = { 2, 4, 5, 6 };
        return model->index(rows[int(type)], 0);
    }

    // Reads the tree model and skips no hidden row, so it tells where a member is placed, not what
    // is on screen.
    QVector<int> section(ModelTitleType type) const
    {
        QVector<int> out;
        const QModelIndex title = titleIndex(type);
        for (int r = 0; r < model->rowCount(title); ++r)
            out << model->index(r, 0, title).data(RoomMemberListModel::UserIdRole).toInt();
        return out;
    }

    // An invalid index gives an empty QVariant and so reads as not visible; a false result also
    // fits a member without a row.
    bool visible(const QModelIndex& index) const
    {
        return index.data(RoomMemberListModel::VisibleRole).toBool();
    }

    // Searches the four sections, hidden rows included, and returns an invalid index when the user
    // has no row. A plain index holds only until rows change, so tests look the member up again
    // after a change.
    QModelIndex memberIndex(int uid) const
    {
        for (int t = 0; t < 4; ++t) {
            const QModelIndex title = titleIndex(ModelTitleType(t));
            for (int r = 0; r < model->rowCount(title); ++r) {
                const QModelIndex i = model->index(r, 0, title);
                if (i.data(RoomMemberListModel::UserIdRole).toInt() == uid)
                    return i;
            }
        }
        return {};
    }

    // Kinds of the shown flat rows, members by user id.
    QStringList shown() const
    {
        // The codes: S is the search placeholder, N the no-results row, B the button, T with a
        // number the title of that type (T1 mic queue, T2 on camera, T3 chatting), and a bare
        // number a user id.
        QStringList out;
        for (int r = 0; r < flat->rowCount(); ++r) {
            const QModelIndex i = flat->index(r, 0);
            if (!visible(i))
                continue;
            switch (ui::rooms::member_list::itemTypeOf(i.data(RoomMemberListModel::ItemTypeRole))) {
            case ModelItemType::Title:
                out << QStringLiteral("T%1").arg(
                    int(ui::rooms::member_list::titleTypeOf(i.data(RoomMemberListModel::TitleTypeRole))));
                break;
            case ModelItemType::Button:
                out << QStringLiteral("B");
                break;
            case ModelItemType::Member:
                out << QString::number(i.data(RoomMemberListModel::UserIdRole).toInt());
                break;
            case ModelItemType::SearchFieldPlaceholder:
                out << QStringLiteral("S");
                break;
            case ModelItemType::NoResultsFound:
                out << QStringLiteral("N");
                break;
            }
        }
        return out;
    }

    ui::rooms::member_list::MicQueueTitleStateData state() const
    {
        return micQueueTitleStateOf(
            titleIndex(ModelTitleType::MicQueue).data(RoomMemberListModel::MicQueueTitleStateRole));
    }

    // The fakes are declared before what uses them. Members are destroyed in reverse order, so the
    // testers go first, then the flat model, the model and the proxy, and the fakes last.
    QSharedPointer<memberlistfakes::FakeWaitingList> waiting
        = QSharedPointer<memberlistfakes::FakeWaitingList>::create();
    memberlistfakes::FakeTalkers talkers;
    QSharedPointer<MicQueueProxy> proxy;
    std::unique_ptr<RoomMemberListModel> model;
    std::unique_ptr<duzi::models::TreeToListProxyModel> flat;
    std::unique_ptr<QAbstractItemModelTester> modelTester;
    std::unique_ptr<QAbstractItemModelTester> flatTester;
};

TEST_F(MemberListModelTest, EmptyRoomShowsOnlyTheQueueTitle)
{
    build();
    // The fixed top-level rows: four titles, the search placeholder, the no-results row and the
    // button. Members are children of the titles, so this count does not grow with them.
    EXPECT_EQ(model->rowCount(), 7);
    EXPECT_EQ(shown(), QStringList { "T1" });
    EXPECT_EQ(
        titleIndex(ModelTitleType::MicQueue).data(RoomMemberListModel::TitleMemberCountRole).toInt(), 0);
    // The default record has hasQueuedMembers set, as the QVariant(5) check shows, so false here
    // also proves that the title returned a record of its own.
    EXPECT_FALSE(state().hasQueuedMembers);
    EXPECT_TRUE(state().joinButtonVisible);
    EXPECT_TRUE(state().searchButtonVisible);
    // A value of another type reads as the default record.
    EXPECT_TRUE(micQueueTitleStateOf(QVariant(5)).hasQueuedMembers);
    // Enabled and nothing else: the row cannot be selected, edited or dragged.
    EXPECT_EQ(model->index(0, 0).flags(), Qt::ItemIsEnabled);
    // A role the row has no answer for must give an invalid value, not some default.
    EXPECT_FALSE(model->index(0, 0).data(Qt::UserRole + 282).isValid());
}

// Every case expects 2 before 1. The batch of 1 and 2 fails if the model merely appends; adding 2
// and then 1 fails if the newcomer is put in front or is placed by a lesser rule.
TEST_F(MemberListModelTest, MembersSortWithinTheirSection)
{
    struct Case
    {
        const char* name;
        // Writes the fields directly, before the members are added, so the sort finds them set on
        // arrival.
        std::function<void(FakeMember&, FakeMember&)> setUp;
        bool presentation;
        QVector<int> order; // of members 1 and 2
    };
    const Case cases[] = {
        { "names ignore case",
            [](FakeMember& a, FakeMember& b) {
                // By code units "Bob" would come first, as B is 66 and a is 97; ignoring case puts
                // alice first.
                a.name_ = "Bob";
                b.name_ = "alice";
            },
            false, { 2, 1 } },
        { "restricted last whatever the level",
            [](FakeMember& a, FakeMember& b) {
                // The name speaks for member 1, and its level is the one that beats Vip in the
                // next case. The restriction has to outweigh both.
                a.name_ = "aaa";
                a.restricted = true;
                a.subscription = Level::Rorav;
                b.name_ = "zzz";
            },
            false, { 2, 1 } },
        { "level 5 before 4",
            [](FakeMember& a, FakeMember& b) {
                // By name abe leads, so zed can come first only if the level is compared before
                // the name.
                a.name_ = "abe";
                a.subscription = Level::Vip;
                b.name_ = "zed";
                b.subscription = Level::Rorav;
            },
            false, { 2, 1 } },
        { "greater achievement first",
            [](FakeMember& a, FakeMember& b) {
                // Again the name favours member 1: an achievement of 9 has to beat one of 3 before
                // names are looked at.
                a.name_ = "abe";
                a.achievementValue = 3;
                b.name_ = "zed";
                b.achievementValue = 9;
            },
            false, { 2, 1 } },
        { "speakers on camera first",
            [](FakeMember& a, FakeMember& b) {
                // The camera has to outweigh the name and a level that is set on member 1 only.
                a.name_ = "abe";
                a.subscription = Level::Rorav;
                b.name_ = "zed";
                b.publishing = true;
            },
            true, { 2, 1 } },
    };
    for (const Case& c : cases) {
        build();
        model->setPresentationMode(c.presentation);
        auto a = fakeMember(1, "");
        auto b = fakeMember(2, "");
        c.setUp(*a, *b);
        model->addMembers({ a, b });
        // Both members of a case must land in the same section, since this is the only one read.
        const ModelTitleType where = c.presentation ? ModelTitleType::Speakers
            : a->publishing || b->publishing        ? ModelTitleType::OnCam
                                                    : ModelTitleType::Chatting;
        EXPECT_EQ(section(where), c.order) << c.name;
        // Added one by one in the other order, the result is the same.
        build();
        // Member 2 is in place first, so member 1 has to be sorted in behind an existing row.
        model->setPresentationMode(c.presentation);
        model->addMembers({ b });
        model->addMembers({ a });
        EXPECT_EQ(section(where), c.order) << c.name << " (one by one)";
    }
}

TEST_F(MemberListModelTest, NamesSortAlikeInABatchAndOneByOne)
{
    // Plain ASCII and other names, punctuation between the two cases, prefixes, digits and names
    // equal but for case: a big batch into an empty section and the same members joining one at a
    // time both give the stable case-insensitive name order.
    const QStringList names { "bob", "Bob_", "bob[", "BOBBY", "_bob", "Ann", "ann", "ANNA", "Émile", "emile",
        "Zoë", "zoe", "ÄSA", "asa", "straße", "STRASSE", "10x", "9x", "", "a b", "A-b", "ñu", "Nu", "zed" };
    QVector<MemberPtr> members;
    for (int i = 0; i < names.size(); ++i) {
        // A user id is the place in the list of names plus one, which the comparison below undoes
        // with names[a - 1].
        auto m = fakeMember(i + 1, "");
        m->name_ = names[i];
        members << m;
    }
    QVector<int> expected(names.size());
    std::iota(expected.begin(), expected.end(), 1);
    // The reference order. Ties keep the order of joining: "Ann" is 6 and "ann" is 7, so 6 stays
    // ahead. Case folding goes to lower case, where the underscore (95) is below b (98), so "Bob_"
    // comes before "BOBBY"; folding to upper case would swap them. "10x" comes before "9x", as
    // digits are compared as text.
    std::stable_sort(expected.begin(), expected.end(),
        [&names](int a, int b) { return names[a - 1].compare(names[b - 1], Qt::CaseInsensitive) < 0; });
    build();
    model->addMembers(members);
    EXPECT_EQ(section(ModelTitleType::Chatting), expected);
    build();
    // To match the stable sort, a newcomer has to go behind the rows whose names equal its own.
    for (const auto& m : members)
        model->addMembers({ m });
    EXPECT_EQ(section(ModelTitleType::Chatting), expected);
}

TEST_F(MemberListModelTest, SectionsFollowQueueCameraAndChanges)
{
    build();
    auto ann = add(1, "Ann");
    auto bob = add(2, "Bob");
    auto cyd = add(3, "Cyd");
    // The section keeps the order of the waiting list, not of names, and positions count from 1.
    waiting->set({ cyd, ann, bob });
    EXPECT_EQ(section(ModelTitleType::MicQueue), (QVector<int> { 3, 1, 2 }));
    EXPECT_EQ(memberIndex(3).data(RoomMemberListModel::MicQueuePositionRole).toInt(), 1);
    EXPECT_EQ(memberIndex(2).data(RoomMemberListModel::MicQueuePositionRole).toInt(), 3);
    EXPECT_TRUE(state().hasQueuedMembers);

    // Ann and Cyd leave the queue and go back to their sorted places under chatting. A member who
    // is not queued reads -1.
    waiting->set({ bob });
    EXPECT_EQ(section(ModelTitleType::MicQueue), QVector<int> { 2 });
    EXPECT_EQ(section(ModelTitleType::Chatting), (QVector<int> { 1, 3 }));
    EXPECT_EQ(memberIndex(1).data(RoomMemberListModel::MicQueuePositionRole).toInt(), -1);

    cyd->setPublishing(true);
    EXPECT_EQ(section(ModelTitleType::OnCam), QVector<int> { 3 });
    // The on-camera title shows only while its section has a member: T2 is here now and gone again
    // once Cyd's camera stops.
    EXPECT_EQ(shown(), (QStringList { "T1", "2", "T2", "3", "T3", "1" }));
    // Cyd is in another section at this moment, so on the way back Cyd is compared with Ann's new
    // achievement.
    ann->setAchievement(50);
    cyd->setPublishing(false);
    EXPECT_EQ(section(ModelTitleType::Chatting), (QVector<int> { 1, 3 }));
    EXPECT_EQ(shown(), (QStringList { "T1", "2", "T3", "1", "3" }));

    // The waiting list still holds Bob. A queued user has a row only while the model has that
    // member.
    model->removeMember(2);
    EXPECT_EQ(section(ModelTitleType::MicQueue), QVector<int> {});
    // An id without a row is ignored, and the count below stays at 2.
    model->removeMember(42);
    bob->setRestricted(true); // no row any more: nothing happens
    EXPECT_EQ(model->memberCount(), 2);
}

// Every member change announces exactly its roles, once, on that member's row as it stands then,
// and the row reads the new value; once the member is gone, or for a user without a row, the same
// change announces and moves nothing.
TEST_F(MemberListModelTest, MemberChangesAnnounceTheirRolesOnTheirRow)
{
    // Here change calls one setter, roles is the exact list expected, order included, as vectors
    // compare element by element, and reads checks the new value through the row.
    struct Case
    {
        const char* name;
        std::function<void(FakeMember&)> change;
        QVector<int> roles;
        std::function<bool(const QModelIndex&)> reads;
    };
    using R = RoomMemberListModel;
    const Case cases[] = {
        { "restricted", [](FakeMember& m) { m.setRestricted(true); },
            { R::RestrictedRole, R::CanRestrictRole, R::CanUnrestrictRole },
            [](const QModelIndex& i) { return i.data(R::RestrictedRole).toBool(); } },
        { "publishing", [](FakeMember& m) { m.setPublishing(true); }, { R::PublishingRole },
            [](const QModelIndex& i) { return i.data(R::PublishingRole).toBool(); } },
        { "viewed now", [](FakeMember& m) { m.setViewed(true); }, { R::ViewedNowRole },
            [](const QModelIndex& i) { return i.data(R::ViewedNowRole).toBool(); } },
        { "achievement", [](FakeMember& m) { m.setAchievement(90); }, { R::AchievementRole },
            [](const QModelIndex& i) {
                return i.data(R::AchievementRole).value<brevont::domain::Achievement>().value() == 90;
            } },
        { "gift", [](FakeMember& m) { m.setGift(3); }, { R::GiftRole },
            [](const QModelIndex& i) {
                return i.data(R::GiftRole).value<brevont::domain::Gift>().value() == 3;
            } },
        { "flair", [](FakeMember& m) { m.setFlair(QStringLiteral("star")); }, { R::FlairIconRole },
            [](const QModelIndex& i) { return i.data(R::FlairIconRole).toString() == "star"; } },
        { "ignored", [](FakeMember& m) { m.setIgnored(true); }, { R::IgnoredRole },
            [](const QModelIndex& i) { return i.data(R::IgnoredRole).toBool(); } },
        { "tier", [](FakeMember& m) { m.setTier(2); }, { R::BigSpenderTierRole },
            [](const QModelIndex& i) {
                return i.data(R::BigSpenderTierRole).value<brevont::domain::BigSpenderTier>().value() == 2;
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        add(1, "Ann");
        auto bob = add(2, "Bob");
        add(3, "Cyd");
        // Read when announced: a change may move the row right after.
        QVector<std::pair<int, QVector<int>>> announced;
        int moves = 0;
        // The connections end with this object. It is declared after the two variables the
        // handlers write to, so it is destroyed before them.
        QObject scope;
        QObject::connect(model.get(), &QAbstractItemModel::dataChanged, &scope,
            [&](const QModelIndex& from, const QModelIndex& to, const QVector<int>& roles) {
                // Titles may announce changes of their own in the same step, so only member rows
                // are recorded. A signal over several rows is recorded as -1 and fails the
                // comparison.
                if (ui::rooms::member_list::itemTypeOf(from.data(R::ItemTypeRole)) == ModelItemType::Member)
                    announced.append({ from == to ? from.data(R::UserIdRole).toInt() : -1, roles });
            });
        QObject::connect(model.get(), &QAbstractItemModel::rowsMoved, &scope, [&] { ++moves; });
        c.change(*bob);
        EXPECT_EQ(announced, (QVector<std::pair<int, QVector<int>>> { { 2, c.roles } }));
        // The row is looked up again because it may have moved: restricting Bob sends him behind
        // Cyd, and his camera puts him in another section.
        EXPECT_TRUE(c.reads(memberIndex(2)));

        // From here on the change comes from a member the model has dropped, and then from one it
        // was not given.
        model->removeMember(2);
        announced.clear();
        moves = 0;
        c.change(*bob);
        auto stranger = fakeMember(9, "Dee");
        c.change(*stranger);
        EXPECT_TRUE(announced.isEmpty());
        EXPECT_EQ(moves, 0);
        EXPECT_EQ(section(ModelTitleType::Chatting), (QVector<int> { 1, 3 }));
    }

    // The queue reaches the list through its proxy, and mute state is not shown: neither is announced.
    build();
    add(1, "Ann");
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    // Reported straight to the shared hub without a fake member changing, so the model alone
    // decides whether a signal follows.
    memberlistfakes::memberChanges().report(1, core::rooms::MemberChange::AskingForMic);
    memberlistfakes::memberChanges().report(1, core::rooms::MemberChange::MuteState);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(MemberListModelTest, SearchShowsMatchesAndHidesTheRest)
{
    build();
    add(1, "Dana");
    add(2, "ANNA");
    auto bob = add(3, "Bob");
    waiting->set({ bob });
    // The match ignores case and may lie inside the name: "an" is found in ANNA and in Dana. The
    // titles go, and queued Bob loses his position for as long as the search lasts.
    model->setSearchPattern(QStringLiteral("an"));
    EXPECT_EQ(shown(), (QStringList { "S", "2", "1" }));
    EXPECT_EQ(memberIndex(3).data(RoomMemberListModel::MicQueuePositionRole).toInt(), -1);
    model->setSearchPattern(QStringLiteral("zz"));
    EXPECT_EQ(shown(), (QStringList { "S", "N" }));
    // The no-results row hands out the pattern that found nothing.
    EXPECT_EQ(model->index(1, 0).data(RoomMemberListModel::SearchPatternRole).toString(), "zz");
    // Members joining during a search are hidden unless they match.
    add(4, "Zzed");
    add(5, "Eve");
    // Zzed matches "zz", so the no-results row disappears as soon as that member joins.
    EXPECT_EQ(shown(), (QStringList { "S", "4" }));
    model->setSearchPattern(QString());
    // Ending the search brings the titles back and shows the members who joined meanwhile at their
    // sorted places.
    EXPECT_EQ(shown(), (QStringList { "T1", "3", "T3", "2", "1", "5", "4" }));
    EXPECT_EQ(memberIndex(3).data(RoomMemberListModel::MicQueuePositionRole).toInt(), 1);
}

TEST_F(MemberListModelTest, PresentationModeMakesSpeakersAndRequests)
{
    build();
    auto ann = add(1, "Ann");
    auto bob = add(2, "Bob");
    bob->setRestricted(true);
    add(3, "Cyd");
    waiting->set({ ann, bob });
    // In this mode the model puts unrestricted members under speakers, and the proxy narrows the
    // queue to restricted ones. Ann waits as well but is a speaker, so only Bob remains a request.
    model->setPresentationMode(true);
    proxy->setPresentationMode(true);
    EXPECT_EQ(section(ModelTitleType::Speakers), (QVector<int> { 1, 3 }));
    EXPECT_EQ(section(ModelTitleType::MicQueue), QVector<int> { 2 });
    // Bob is second in the waiting list but first among the restricted, and the position counts
    // only those.
    EXPECT_EQ(memberIndex(2).data(RoomMemberListModel::MicQueuePositionRole).toInt(), 1);
    EXPECT_EQ(state().titleMode, ui::rooms::member_list::MicQueueMode::Requests);
    EXPECT_EQ(state().joinButtonMode, ui::rooms::member_list::MicQueueMode::Requests);
    EXPECT_FALSE(state().searchButtonVisible);

    // This index stays usable through the changes below, as the title rows keep their places.
    const QModelIndex speakers = titleIndex(ModelTitleType::Speakers);
    EXPECT_EQ(speakers.data(RoomMemberListModel::TitleMemberCountRole).toInt(), 2);
    // A talking speaker's row is hidden, not removed, and the title counts the visible ones: 2
    // becomes 1, then 2 again.
    talkers.add(3);
    EXPECT_FALSE(visible(memberIndex(3)));
    EXPECT_EQ(speakers.data(RoomMemberListModel::TitleMemberCountRole).toInt(), 1);
    talkers.remove(3);
    EXPECT_TRUE(visible(memberIndex(3)));
    EXPECT_EQ(speakers.data(RoomMemberListModel::TitleMemberCountRole).toInt(), 2);

    // A speaker who talks when the mode ends is shown again at once.
    talkers.add(1);
    EXPECT_FALSE(visible(memberIndex(1)));
    // Ann is still talking, so nothing but the end of the mode can bring her row back.
    model->setPresentationMode(false);
    proxy->setPresentationMode(false);
    EXPECT_TRUE(visible(memberIndex(1)));
    EXPECT_FALSE(visible(speakers));
    EXPECT_EQ(section(ModelTitleType::MicQueue), (QVector<int> { 1, 2 }));
}

TEST_F(MemberListModelTest, RestrictAllSpeakersRowAndRestrictButtons)
{
    struct Case
    {
        bool admin;
        bool invisible;
        bool speaker;
        bool search;
        bool shown;
    };
    // The first case meets all four conditions: admin, not invisible, a speaker present, no
    // search. Each of the others breaks exactly one of them.
    const Case cases[] = { { true, false, true, false, true }, { false, false, true, false, false },
        { true, true, true, false, false }, { true, false, false, false, false },
        { true, false, true, true, false } };
    for (const Case& c : cases) {
        build();
        model->setPresentationMode(true);
        auto m = add(1, "Ann");
        // A restricted member is no speaker, which leaves the speakers section empty.
        if (!c.speaker)
            m->setRestricted(true);
        model->setInvisible(c.invisible);
        model->setAdmin(c.admin);
        // The pattern matches Ann, so the search itself hides the row, not a lack of matches.
        if (c.search)
            model->setSearchPattern(QStringLiteral("a"));
        EXPECT_EQ(visible(model->index(3, 0)), c.shown) << c.admin << c.invisible << c.speaker << c.search;
    }

    // Made admin during a presentation: the rows learn it at once.
    build();
    model->setPresentationMode(true);
    add(1, "Ann");
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    model->setAdmin(true);
    bool announced = false;
    // The third argument of dataChanged is the list of roles.
    for (const auto& args : changes)
        announced |= args.at(2).value<QVector<int>>().contains(RoomMemberListModel::CanRestrictRole);
    EXPECT_TRUE(announced);
    EXPECT_TRUE(memberIndex(1).data(RoomMemberListModel::CanRestrictRole).toBool());
    EXPECT_FALSE(memberIndex(1).data(RoomMemberListModel::CanUnrestrictRole).toBool());
    EXPECT_TRUE(visible(model->index(3, 0)));
}

TEST_F(MemberListModelTest, PresenterChangeAnnouncesOldThenNew)
{
    build();
    add(7, "Gus");
    add(9, "Ida");
    // Set before the spy starts, so only the change from 7 to 9 is counted: one signal for the row
    // that loses the mark and one for the row that gains it.
    model->setPresenterId(7);
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    model->setPresenterId(9);
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex().data(RoomMemberListModel::UserIdRole).toInt(), 7);
    EXPECT_EQ(changes.at(1).at(0).toModelIndex().data(RoomMemberListModel::UserIdRole).toInt(), 9);
    EXPECT_FALSE(memberIndex(7).data(RoomMemberListModel::PresenterRole).toBool());
    EXPECT_TRUE(memberIndex(9).data(RoomMemberListModel::PresenterRole).toBool());
}

TEST_F(MemberListModelTest, FlagChangesInOneTurnGiveOneStateNotification)
{
    build();
    // Lets anything build() left for the event loop run before the spy listens.
    QTest::qWait(0);
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    model->setAdmin(true);
    model->setInvisible(true);
    model->setPresentationMode(true);
    add(1, "Ann");
    // Counts only the signals that carry the title's state role, as the calls above may announce
    // other roles at once.
    auto stateNotices = [&changes] {
        int n = 0;
        for (const auto& args : changes)
            n += args.at(2).value<QVector<int>>().contains(RoomMemberListModel::MicQueueTitleStateRole) ? 1
                                                                                                        : 0;
        return n;
    };
    // The state notice waits for the event loop, which is how several changes in one turn end in a
    // single signal.
    EXPECT_EQ(stateNotices(), 0);
    QTest::qWait(0);
    EXPECT_EQ(stateNotices(), 1);
}

TEST_F(MemberListModelTest, RepeatedAddKeepsOneRow)
{
    build();
    auto ann = add(1, "Ann");
    // The member is already in the model and comes twice more in one batch.
    model->addMembers({ ann, ann });
    EXPECT_EQ(section(ModelTitleType::Chatting), QVector<int> { 1 });
    // A new object for the same user (a re-join) takes over the row.
    auto again = fakeMember(1, "Ann");
    again->publishing = true;
    // The camera flag was set before the add, so taking over the row also means moving it to the
    // on-camera section.
    model->addMembers({ again });
    EXPECT_EQ(section(ModelTitleType::OnCam), QVector<int> { 1 });
    EXPECT_EQ(section(ModelTitleType::Chatting), QVector<int> {});
    ann->setPublishing(false); // the row follows the new object, not the old one
    EXPECT_EQ(section(ModelTitleType::OnCam), QVector<int> { 1 });
    model->removeMember(1);
    // Only the fixed rows are left, so the re-join has left no second row behind.
    EXPECT_EQ(flat->rowCount(), 7);
}

TEST_F(MemberListModelTest, QueueBuiltOverAFilledWaitingListAndKeptInOrderAcrossASearch)
{
    auto ann = fakeMember(1, "Ann");
    auto bob = fakeMember(2, "Bob");
    auto cyd = fakeMember(3, "Cyd");
    // Filled before the proxy exists and without set(), so the proxy has to pick up the queue as
    // it is built.
    waiting->queue = { ann, bob };
    build();
    model->addMembers({ ann, bob, cyd });
    EXPECT_EQ(
        titleIndex(ModelTitleType::MicQueue).data(RoomMemberListModel::TitleMemberCountRole).toInt(), 2);

    // Presentation mode shows only restricted Bob as a request; the mode ends during a search.
    waiting->set({ ann, bob, cyd });
    bob->setRestricted(true);
    model->setPresentationMode(true);
    proxy->setPresentationMode(true);
    // The order of steps matters: the mode ends while the search is on, so clearing the search has
    // to bring back all three in queue order, not just the one request there was before.
    model->setSearchPattern(QStringLiteral("y"));
    model->setPresentationMode(false);
    proxy->setPresentationMode(false);
    model->setSearchPattern(QString());
    EXPECT_EQ(section(ModelTitleType::MicQueue), (QVector<int> { 1, 2, 3 }));
    for (int uid : { 1, 2, 3 })
        EXPECT_EQ(memberIndex(uid).data(RoomMemberListModel::MicQueuePositionRole).toInt(), uid);
}

TEST(MicQueueProxyTest, PresentationModeKeepsTheRestrictedInOrder)
{
    auto waiting = QSharedPointer<memberlistfakes::FakeWaitingList>::create();
    auto ann = fakeMember(1, "Ann");
    auto bob = fakeMember(2, "Bob");
    auto cyd = fakeMember(3, "Cyd");
    waiting->queue = { ann, bob, cyd };
    MicQueueProxy proxy(waiting);
    QSignalSpy changed(&proxy, &MicQueueProxy::changed);
    // The ids equal the places in the queue, so position(uid) is uid itself.
    for (int uid : { 1, 2, 3 })
        EXPECT_EQ(proxy.position(uid).value_or(-1), uid);

    // The proxy reports restrictions outside presentation mode as well, so two changes are counted
    // before the mode is switched on.
    ann->setRestricted(true);
    cyd->setRestricted(true);
    EXPECT_EQ(changed.count(), 2);
    proxy.setPresentationMode(true);
    // Setting the mode it already has emits nothing: the count goes from 2 to 3, not to 4.
    proxy.setPresentationMode(true);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(proxy.position(1).value_or(-1), 1);
    // With Bob filtered out Cyd moves up from 3 to 2, so positions have no gaps.
    EXPECT_EQ(proxy.position(3).value_or(-1), 2);
    EXPECT_FALSE(proxy.contains(2));
    EXPECT_EQ(proxy.entries().size(), 2u);

    // In this mode lifting the restriction takes the member out of the entries, which is a change
    // of its own.
    cyd->setRestricted(false);
    EXPECT_EQ(changed.count(), 4);
    EXPECT_FALSE(proxy.contains(3));

    waiting->set({ ann, bob });
    // The new queue may have emitted too, so the count is taken after it.
    const int before = changed.count();
    cyd->setRestricted(true); // left the queue: no longer heard
    EXPECT_EQ(changed.count(), before);
    EXPECT_FALSE(proxy.position(99).has_value());
}

} // namespace

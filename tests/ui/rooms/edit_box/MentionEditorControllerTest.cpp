// The mention editor of a room's edit box: when it offers suggestions, the follow pop-up, keys in
// the list and the mention a choice makes.

#include "ui/rooms/edit_box/MentionEditorController.h"

#include "tests/core/rooms/RoomChatFixture.h"
#include "tests/ui/rooms/edit_box/MentionPagesSession.h"
#include "ui/rooms/edit_box/FollowToMentionPopupController.h"
#include "ui/rooms/edit_box/MentionSuggestionList.h"
#include "ui/rooms/edit_box/MentionSuggestionListController.h"
#include "ui/rooms/edit_box/MentionSuggestionListModel.h"
#include "core/chatlog/MentionMarkup.h"
#include "ui/rooms/edit_box/RoomEditMessageWidget.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using namespace roomchattest;
using brevont::domain::MentionType;

// Joins a room session, puts an edit box into a window and hands both to the controller under
// test. Call start() before anything else: session, pages, box and editor are null until then.
// Member pages and the shown list arrive through the event loop, so tests wait before they check
// them.
class MentionEditorControllerTest : public RoomChatFixture
{
protected:
    ~MentionEditorControllerTest() override
    {
        // The box goes while the session is still held here. Left to the members' own destruction,
        // in reverse order of declaration, the session reference would be dropped first and window
        // would delete its child box after it. If start() never ran, or a test has deleted the box
        // and nulled the pointer, the delete does nothing.
        delete box;
        session.reset();
    }

    void start(bool followed = true, int ownLevel = 0, bool withOwn = true)
    {
        // release() gives up the first owner so that the shared pointer on the next line becomes
        // the only one. pages is a second, non-owning way to the same object, used to hold and
        // answer pages; it is valid only as long as the session.
        pages = makeSession<mentionpagestest::MentionPagesSession>().release();
        session = QSharedPointer<Session>(pages);
        session->info()->setFollowedByMe(followed);
        session->join();
        session->onJoined(chatJoinAnswer(QStringLiteral("h1")));
        QVector<brevont::domain::MemberData> members { chatMember(1), chatMember(2) };
        // The own entry carries the admin level that decides which group words are offered. With
        // withOwn false the session has no own member at all, which is a different case from level
        // 0.
        if (withOwn)
            members.prepend(chatMember(kChatOwnUid, ownLevel));
        session->onMemberListReceived({ RoomId::fromGroupId(77), members, true });
        window.resize(600, 300);
        box = new ui::rooms::RoomEditMessageWidget(&window);
        // The pop-up placement test counts on these numbers: a window 600 wide and the top of the
        // box at 250.
        box->setGeometry(0, 250, 600, 40);
        window.show();
        editor = new ui::MentionEditorController(session, box->editField(), box);
    }

    // Updates as the edit-box controller does, with the cursor at the end of the text.
    int update(const QString& text, int maxMentions = 5)
    {
        // The result is the number of mention ranges found, not of suggestions. 100 keeps the word
        // well away from the right edge of the window; the placement test passes 590 there and so
        // makes the call itself.
        return int(editor->updateMentions(text, maxMentions, int(text.size()), 100, 10).size());
    }

    bool listShownSoon() const
    {
        // Returns as soon as the list is shown, so a true result is quick, while a test that
        // expects false waits out the full 500 ms.
        return QTest::qWaitFor([this] { return editor->suggestionListController()->isShown(); }, 500);
    }

    QWidget window;
    QSharedPointer<Session> session;
    mentionpagestest::MentionPagesSession* pages = nullptr;
    ui::rooms::RoomEditMessageWidget* box = nullptr;
    ui::MentionEditorController* editor = nullptr;
};

TEST_F(MentionEditorControllerTest, ABareAtOffersTheWholeList)
{
    start();
    update(QStringLiteral("hi @"));
    ASSERT_TRUE(listShownSoon());
    // The members; group words only for a word they begin with.
    EXPECT_GE(editor->suggestionModel()->rowCount(), 3);
    EXPECT_EQ(editor->suggestionModel()->currentRow(), 0);
}

struct NoSuggestionCase
{
    const char* name;
    QString text;
};

TEST_F(MentionEditorControllerTest, WordsThatAreNoMentionPrefixOfferNothing)
{
    start();
    // A space right after the at sign ends the word, 31 letters are too many, and an at sign
    // directly after a letter does not count, unlike one at the start or after a space. One editor
    // takes all the cases in turn, so nothing may be left over from the case before.
    const std::vector<NoSuggestionCase> cases = {
        { "at and a space", QStringLiteral("hi @ x") },
        { "31 letters", QStringLiteral("@") + QString(31, QLatin1Char('a')) },
        { "at after a letter", QStringLiteral("a@U") },
        { "no at", QStringLiteral("hello") },
    };
    for (const NoSuggestionCase& c : cases) {
        SCOPED_TRACE(c.name);
        update(c.text);
        EXPECT_FALSE(listShownSoon());
        EXPECT_TRUE(editor->suggestionModel()->filter().isEmpty());
    }
}

TEST_F(MentionEditorControllerTest, AtTheMaximumOnlyTheFollowPopupIsOffered)
{
    start();
    // The two complete mentions use up the maximum of 2, so the third word, "@Us", gets no list
    // although it begins both names.
    EXPECT_EQ(update(QStringLiteral("@User 1 @User 2 @Us"), 2), 2);
    EXPECT_FALSE(listShownSoon());

    // A plain member of a room they do not follow is asked to follow it, maximum or not.
    editor->hideSuggestions();
    session->info()->setFollowedByMe(false);
    update(QStringLiteral("@User 1 @User 2 @Us"), 2);
    EXPECT_FALSE(listShownSoon());
    ASSERT_NE(editor->followPopupController()->popup(), nullptr);
    QSignalSpy follow(editor, &ui::MentionEditorController::followButtonClicked);
    // Emitted on the pop-up's controller instead of clicking in the pop-up: what is checked is
    // that the editor passes the signal on as its own.
    emit editor->followPopupController()->followButtonClicked();
    EXPECT_EQ(follow.count(), 1);
    editor->hideSuggestions();
    // Hiding has to drop the pop-up altogether: popup() is null afterwards, not a hidden widget.
    EXPECT_EQ(editor->followPopupController()->popup(), nullptr);
}

TEST_F(MentionEditorControllerTest, MentionsPastTheMaximumAreCut)
{
    start();
    // "@User 1 " is 8 characters long, which gives the starts 0, 8 and 16. User 1 is named twice
    // and counts twice, so with a maximum of 2 the second "@User 1" is cut and the first two
    // ranges stay.
    const QString three = QStringLiteral("@User 1 @User 2 @User 1 ");
    struct Case
    {
        const char* name;
        int maxMentions;
        QVector<int> starts;
    };
    // -1 lifts the limit while 0 allows no mention at all, so the two must not be treated alike.
    const Case cases[] = {
        { "no maximum", -1, { 0, 8, 16 } },
        { "one more than allowed", 2, { 0, 8 } },
        { "one allowed", 1, { 0 } },
        { "none allowed", 0, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVector<int> starts;
        for (const auto& range : editor->updateMentions(three, c.maxMentions, int(three.size()), 100, 10))
            starts << range.start;
        EXPECT_EQ(starts, c.starts);
        EXPECT_FALSE(editor->suggestionListController()->isShown());
    }
}

TEST_F(MentionEditorControllerTest, UpAndDownWrapAround)
{
    start();
    update(QStringLiteral("@"));
    ASSERT_TRUE(listShownSoon());
    auto* list = editor->suggestionListController();
    const int rows = editor->suggestionModel()->rowCount();
    // The signal is emitted directly, so no focus is needed. From row 0, Up goes to the last row
    // and Down comes back to 0; the second Down is a plain step to 1.
    emit list->keyPressed(Qt::Key_Up);
    EXPECT_EQ(editor->suggestionModel()->currentRow(), rows - 1);
    emit list->keyPressed(Qt::Key_Down);
    EXPECT_EQ(editor->suggestionModel()->currentRow(), 0);
    emit list->keyPressed(Qt::Key_Down);
    EXPECT_EQ(editor->suggestionModel()->currentRow(), 1);
}

TEST_F(MentionEditorControllerTest, KeysTypedIntoTheFieldDriveTheShownList)
{
    start();
    box->editField()->setFocus();
    // The space inside "User 2" belongs to the word, unlike a space right after the at sign. The
    // longer word leaves User 2 as the current row, so Return has a known choice.
    update(QStringLiteral("@User 2"));
    ASSERT_TRUE(listShownSoon());
    QSignalSpy chosen(editor, &ui::MentionEditorController::mentionClicked);
    QSignalSpy returns(box, &ui::rooms::RoomEditMessageWidget::returnPressed);
    QTest::keyClick(box->editField(), Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    // The list has to take the key before the box does. If Return got through as well, the box
    // would report returnPressed for the same key that picked the name.
    EXPECT_EQ(returns.count(), 0);
    const auto mention = chosen.at(0).at(0).value<brevont::domain::Mention>();
    EXPECT_EQ(mention.type, MentionType::User);
    EXPECT_EQ(mention.uid, 2);
    EXPECT_EQ(mention.text, QStringLiteral("User 2"));
    EXPECT_FALSE(editor->suggestionListController()->isShown());
}

TEST_F(MentionEditorControllerTest, ChoosingHereMakesAGroupMention)
{
    start();
    update(QStringLiteral("@her"));
    ASSERT_TRUE(listShownSoon());
    QSignalSpy chosen(editor, &ui::MentionEditorController::mentionClicked);
    // Row 0 is "here", since group words stand before the members and "her" begins it. Such a
    // mention carries its type alone; uid and text stay unset, where a user mention has both.
    emit editor->suggestionListController()->itemClicked(editor->suggestionModel()->index(0, 0));
    ASSERT_EQ(chosen.count(), 1);
    const auto mention = chosen.at(0).at(0).value<brevont::domain::Mention>();
    EXPECT_EQ(mention.type, MentionType::Here);
    EXPECT_EQ(mention.uid, std::nullopt);
    EXPECT_EQ(mention.text, std::nullopt);
}

} // namespace

namespace {

TEST_F(MentionEditorControllerTest, SuggestionsComeAPageAtATime)
{
    start();
    QVector<brevont::domain::MemberData> crowd;
    // With a page of 20 this makes uids 100 to 124, and "User 100" to "User 124" all begin with
    // "user 1". A page size above 95 would reach uid 200, which the filter no longer matches.
    for (int uid = 100; uid < 100 + ui::MentionSuggestionListModel::pageSize + 5; ++uid)
        crowd << chatMember(uid);
    session->onMemberListReceived({ RoomId::fromGroupId(77), crowd, true });
    ui::MentionSuggestionListModel* model = editor->suggestionModel();
    model->setFilter(QStringLiteral("user 1"));
    ASSERT_TRUE(QTest::qWaitFor([model] { return model->rowCount() > 0; }, 500));
    // Holds only while the model's pageSize equals kPageSize of MentionPagesSession, which cuts
    // the pages.
    EXPECT_EQ(model->rowCount(), ui::MentionSuggestionListModel::pageSize);
    ASSERT_TRUE(model->canFetchMore(QModelIndex()));
    model->fetchMore(QModelIndex());
    QTRY_VERIFY(model->rowCount() > ui::MentionSuggestionListModel::pageSize);
    EXPECT_FALSE(model->canFetchMore(QModelIndex()));
    model->clearFilter();
    EXPECT_FALSE(model->canFetchMore(QModelIndex()));
}

} // namespace

namespace {

using MentionModelTest = MentionEditorControllerTest;

// Group words come first, by the user's own admin level and the word as typed; then the members.
TEST_F(MentionModelTest, GroupWordsFirstByTheOwnAdminLevel)
{
    // The word is matched as typed: "a" finds group words, "A" finds none. Level 0 gets "admins"
    // but not "all" for the same "a" that gives level 1 both, with "all" first. An empty word
    // offers no group word at any level listed here.
    const struct
    {
        int ownLevel;
        QString word;
        QStringList firstRows;
    } rows[] = {
        { 0, QString(), {} },
        { 0, QStringLiteral("a"), { "admins" } },
        { 1, QStringLiteral("a"), { "all", "admins" } },
        { 1, QStringLiteral("h"), { "here" } },
        { 1, QStringLiteral("A"), {} },
        { 1, QStringLiteral("ad"), { "admins" } },
    };
    for (const auto& row : rows) {
        start(true, row.ownLevel);
        ui::MentionSuggestionListModel* model = editor->suggestionModel();
        // Connected before setFilter(), because group words are inserted within that call. Two of
        // them, as for "a" at level 1, still make a single insertion.
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        model->setFilter(row.word);
        // Group words are there at once; the members come with the session's page.
        EXPECT_EQ(inserted.count(), row.firstRows.isEmpty() ? 0 : 1) << row.word.toStdString();
        if (row.word.isEmpty()) {
            ASSERT_TRUE(inserted.wait(2000)) << row.word.toStdString();
        } else {
            // A word such as "h" need not match any member, so waiting for an insertion could time
            // out. A queued call runs after the events already posted, so once the flag is set the
            // earlier ones have had their turn.
            QObject turn;
            bool turned = false;
            QMetaObject::invokeMethod(&turn, [&] { turned = true; }, Qt::QueuedConnection);
            QTRY_VERIFY(turned);
        }
        QStringList first;
        // Bounded by both sizes, so a list that is too short shows up as a difference in the
        // comparison below instead of a read past the last row.
        for (int i = 0; i < row.firstRows.size() && i < model->rowCount(); ++i) {
            const QModelIndex index = model->index(i, 0);
            const auto type = index.data(ui::MentionSuggestionListModel::TypeRole).value<MentionType>();
            first << (type == MentionType::User ? index.data(ui::MentionSuggestionListModel::NicknameRole).toString()
                                                : core::chatlog::mentionTypeName(type));
        }
        EXPECT_EQ(first, row.firstRows) << row.ownLevel << " " << row.word.toStdString();
        for (int i = row.firstRows.size(); i < model->rowCount(); ++i)
            EXPECT_EQ(model->index(i, 0).data(ui::MentionSuggestionListModel::TypeRole).value<MentionType>(),
                MentionType::User);
        // A row outside the list changes nothing.
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        const int current = model->currentRow();
        // Neither value is clamped to the nearest row: with 3 rows, 6 does not become 2, and -5
        // does not become 0.
        model->setCurrentRow(model->rowCount() + 3);
        model->setCurrentRow(-5);
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(model->currentRow(), current);
        // The next row calls start() again, which makes a new box in the same window. The pointer
        // is nulled so that the destructor cannot delete the box twice.
        delete box;
        box = nullptr;
    }
}

// Without the user's own member entry no group word is offered.
TEST_F(MentionModelTest, WithoutTheOwnMemberNoGroupWords)
{
    start(true, 0, false);
    ASSERT_EQ(session->ownMember(), nullptr);
    ui::MentionSuggestionListModel* model = editor->suggestionModel();
    // With an own member at level 0 this word offers "admins", so its absence here comes from the
    // missing entry and not from the word.
    model->setFilter(QStringLiteral("a"));
    QObject turn;
    bool turned = false;
    QMetaObject::invokeMethod(&turn, [&] { turned = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(turned);
    for (int i = 0; i < model->rowCount(); ++i)
        EXPECT_EQ(model->index(i, 0).data(ui::MentionSuggestionListModel::TypeRole).value<MentionType>(),
            MentionType::User);
}

} // namespace

namespace {

// Placed above the box at the typed word; near the window's right edge it is moved left so that it
// ends 20 pixels before the edge.
TEST_F(MentionModelTest, APopUpNearTheRightEdgeEndsTwentyPixelsBeforeIt)
{
    start();
    // 590 lies 10 pixels from the right edge of the window, so a list starting there would run
    // past it. The cursor at 1 is just behind the at sign.
    editor->updateMentions(QStringLiteral("@"), 5, 1, 590, 10);
    ASSERT_TRUE(listShownSoon());
    auto* list = window.findChild<ui::MentionSuggestionList*>();
    ASSERT_NE(list, nullptr);
    // QRect::right() and bottom() are one less than the edge they stand for, hence the + 1. The
    // right edge is due at 600 - 20 = 580, the bottom edge at 250 + 14 = 264.
    QTRY_COMPARE(list->geometry().right() + 1, window.width() - 20);
    // Its bottom edge sits 14 pixels below the top of the box.
    EXPECT_EQ(list->geometry().bottom() + 1, box->geometry().top() + 14);
}

} // namespace

namespace {

brevont::domain::MentionCandidates mentionPageOf(const QStringList& nicknames, int page, bool hasMore)
{
    brevont::domain::MentionCandidates result;
    result.page = page;
    result.hasMore = hasMore;
    // Keeps the ids of different pages apart: page 0 counts from 500, page 1 from 600. This holds
    // for up to 100 names a page.
    int uid = 500 + page * 100;
    for (const QString& nickname : nicknames) {
        brevont::domain::MentionCandidate c;
        c.userId = uid++;
        c.nickname = nickname;
        result.candidates << c;
    }
    return result;
}

// Shows group words by their type name and members by nickname, so one comparison covers order and
// kind. Avoid nicknames such as "here" in the tests, as they would look the same as the group
// word.
QStringList mentionRowNames(const ui::MentionSuggestionListModel& model)
{
    QStringList names;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex index = model.index(i, 0);
        const auto type = index.data(ui::MentionSuggestionListModel::TypeRole).value<MentionType>();
        names << (type == MentionType::User ? index.data(ui::MentionSuggestionListModel::NicknameRole).toString()
                                            : core::chatlog::mentionTypeName(type));
    }
    return names;
}

// Lets every reply completed so far deliver, and the deferred deletes run.
void mentionLetRepliesLand()
{
    // A delivered reply may post further events, so one round may not be enough. processEvents()
    // does not carry out deferred deletes, which is why they are sent separately.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The session is asked for page 0 of the lower-cased word, whatever group words there are.
TEST_F(MentionModelTest, EveryFilterAsksTheSessionForItsFirstPage)
{
    start(true, 1);
    // With the answers held back no member row can appear, so the rows compared below are exactly
    // the group words. It must be set before the first setFilter(), which asks at once.
    pages->holdAnswers = true;
    ui::MentionSuggestionListModel* model = editor->suggestionModel();
    const struct
    {
        QString word;
        QString asked;
        QStringList groups;
    } rows[] = {
        { QString(), QString(), {} },
        { QStringLiteral("a"), QStringLiteral("a"), { "all", "admins" } },
        { QStringLiteral("A"), QStringLiteral("a"), {} },
        { QStringLiteral("He"), QStringLiteral("he"), {} },
        { QStringLiteral("he"), QStringLiteral("he"), { "here" } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.word.toStdString());
        // The requests of the rows before are still open at this point; a new word has to ask all
        // the same, and exactly once. "A" is asked as "a" but still gets no group words, so the
        // lower-casing applies to the request alone.
        const int before = int(pages->asked.size());
        model->setFilter(row.word);
        ASSERT_EQ(pages->asked.size(), before + 1);
        EXPECT_EQ(pages->asked.last().filter, row.asked);
        EXPECT_EQ(pages->asked.last().page, 0);
        EXPECT_EQ(mentionRowNames(*model), row.groups);
        EXPECT_FALSE(model->canFetchMore(QModelIndex()));
    }
}

// Pages are appended after the group words; the next one is asked only when the last said there
// is more and none is under way.
TEST_F(MentionModelTest, LaterPagesAreAppendedOnFetch)
{
    start(true, 0);
    pages->holdAnswers = true;
    ui::MentionSuggestionListModel* model = editor->suggestionModel();
    model->setFilter(QStringLiteral("ad"));
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    pages->answer(0, mentionPageOf({ "adam", "ada" }, 0, true));
    ASSERT_TRUE(inserted.wait(2000));
    // Arguments 1 and 2 of rowsInserted are the first and last new row. "admins" holds row 0, so
    // the two members take rows 1 to 2.
    EXPECT_EQ(inserted.last().at(1).toInt(), 1);
    EXPECT_EQ(inserted.last().at(2).toInt(), 2);
    EXPECT_EQ(mentionRowNames(*model), QStringList({ "admins", "adam", "ada" }));
    ASSERT_TRUE(model->canFetchMore(QModelIndex()));
    model->fetchMore(QModelIndex());
    model->fetchMore(QModelIndex()); // one under way: nothing more asked
    ASSERT_EQ(pages->asked.size(), 2);
    EXPECT_EQ(pages->asked.at(1).filter, QStringLiteral("ad"));
    EXPECT_EQ(pages->asked.at(1).page, 1);
    pages->answer(1, mentionPageOf({ "adele" }, 1, false));
    ASSERT_TRUE(inserted.wait(2000));
    EXPECT_EQ(mentionRowNames(*model), QStringList({ "admins", "adam", "ada", "adele" }));
    EXPECT_FALSE(model->canFetchMore(QModelIndex()));

    // A failed page keeps what is shown and asks nothing more.
    model->setFilter(QStringLiteral("ad"));
    // Setting the same word again starts over with a new request, the third, hence index 2. It
    // finishes without a value, so what stays is the group word; the members of the earlier pages
    // went with the new setFilter().
    pages->fail(2);
    mentionLetRepliesLand();
    EXPECT_EQ(mentionRowNames(*model), QStringList({ "admins" }));
    EXPECT_FALSE(model->canFetchMore(QModelIndex()));
}

// An answer for an earlier word never lands in the list of the current one: completed after the
// newer answer, in the same turn as the new word (before or after it), or both.
TEST_F(MentionModelTest, AnswersForAnEarlierWordChangeNothing)
{
    start(true, 0);
    pages->holdAnswers = true;
    ui::MentionSuggestionListModel* model = editor->suggestionModel();
    enum Order { NewerFirst, StaleBeforeNewWord, StaleAfterNewWord };
    for (Order order : { NewerFirst, StaleBeforeNewWord, StaleAfterNewWord }) {
        SCOPED_TRACE(int(order));
        // Makes 0 and 1 the two requests of this pass. The entries only point to their replies,
        // and the session's destructor deletes the ones still listed, so clear the list only when
        // every request in it has been answered, as each order here does.
        pages->asked.clear();
        model->setFilter(QStringLiteral("a"));
        // The reply is finished here but not yet delivered, since answers land on a later turn.
        // Setting the new word must therefore also shut out an answer that is already on its way.
        if (order == StaleBeforeNewWord)
            pages->answer(0, mentionPageOf({ "alex", "ann" }, 0, true));
        model->setFilter(QStringLiteral("ab"));
        if (order == StaleAfterNewWord)
            pages->answer(0, mentionPageOf({ "alex", "ann" }, 0, true));
        pages->answer(1, mentionPageOf({ "abby" }, 0, false));
        if (order == NewerFirst) {
            mentionLetRepliesLand();
            pages->answer(0, mentionPageOf({ "alex", "ann" }, 0, true));
        }
        mentionLetRepliesLand();
        EXPECT_EQ(mentionRowNames(*model), QStringList({ "abby" }));
        // The stale page says there is more and the current one says there is not, so true here
        // would mean that the old answer had left its mark even without adding rows.
        EXPECT_FALSE(model->canFetchMore(QModelIndex()));
    }
}

} // namespace

// Pictures of the room's edit box (normal with text, whisper label, Save mode, the invisible
// view-only box) and of the mention suggestions over it, for comparison with the design at 96 DPI.

#include "tests/core/rooms/RoomChatFixture.h"
#include "tests/ui/rooms/edit_box/MentionPagesSession.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/helpers/DefaultProfilePictures.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/edit_box/MentionSuggestionList.h"
#include "ui/rooms/edit_box/MentionSuggestionListModel.h"
#include "ui/rooms/edit_box/MentionEditorController.h"
#include "ui/rooms/edit_box/MentionSuggestionListController.h"
#include "ui/rooms/edit_box/RoomEditMessageWidget.h"
#include "ui/rooms/edit_box/RoomEditMessageWidgetController.h"

#include "support/FakeAchievementsManager.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QVBoxLayout>

namespace {

using ui::rooms::RoomEditMessageWidget;

// The chat column's background behind the box, as in the room window.
QWidget* editBoxShotsStage(QWidget* parent, RoomEditMessageWidget* box, int width = 420)
{
    parent->setAutoFillBackground(true);
    QPalette p = parent->palette();
    p.setColor(QPalette::Window, Qt::white);
    parent->setPalette(p);
    // The layout gives the box to the parent, which then deletes it. That is why callers create
    // the box with a plain new and never free it.
    auto* column = new QVBoxLayout(parent);
    column->setContentsMargins(16, 8, 16, 8);
    // The stretch takes the spare height, so the box sits at the bottom of the stage.
    column->addStretch(1);
    column->addWidget(box);
    // The 16 is the top and bottom margin of 8 each, so even a box at its full height fits.
    parent->resize(width, box->maximumHeight() + 16);
    parent->show();
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be used
    // in a function that returns one.
    EXPECT_TRUE(testsupport::waitUntilStill(parent));
    return parent;
}

TEST(RoomEditBoxShots, States)
{
    // One state of the box: prepare brings it about, and the remaining fields say what must then
    // be seen. name serves both as the trace text and as the picture's file name.
    struct Shot
    {
        const char* name;
        std::function<void(RoomEditMessageWidget*)> prepare;
        QStringList texts; // shown by the box's labels and buttons
        QString typed;
        // Last and with a default, so only the invisible state has to spell it out.
        bool enabled = true;
    };
    const std::vector<Shot> shots = {
        { "edit_box_empty", [](RoomEditMessageWidget*) {}, {}, QString() },
        { "edit_box_text",
            [](RoomEditMessageWidget* b) {
                b->setText(QStringLiteral("Hello everyone, the show starts in ten minutes @carol"));
                // The "@" stands at position 47 and the text is 53 characters long, so the range
                // covers "@carol" up to the end.
                b->highlightRange(47, 53, QColor(0x18, 0x95, 0xD2), QColor(0xE9, 0xF5, 0xFB));
            },
            {}, QStringLiteral("Hello everyone, the show starts in ten minutes @carol") },
        { "edit_box_whisper",
            [](RoomEditMessageWidget* b) {
                // The addressee appears in a label of its own, not in the typed text: plainText()
                // is expected to be "see you later" without the "/whisper to bob:" in front.
                b->startWhisperTo(1002, QStringLiteral("bob"));
                b->setText(QStringLiteral("see you later"));
            },
            { QStringLiteral("/whisper to bob:") }, QStringLiteral("see you later") },
        { "edit_box_whisper_pattern",
            [](RoomEditMessageWidget* b) { b->startWhisperPattern(QStringLiteral("ca")); }, { QStringLiteral("/ca") },
            QString() },
        { "edit_box_save",
            [](RoomEditMessageWidget* b) {
                b->setSaveButtonVisible(true);
                b->setText(QStringLiteral("Edited message"));
            },
            { QStringLiteral("Save") }, QStringLiteral("Edited message") },
        { "edit_box_invisible",
            [](RoomEditMessageWidget* b) {
                // Disabling stops the user, not the program: the notice set afterwards must still
                // reach the box and is read back through plainText().
                b->setEnabled(false);
                b->setText(QStringLiteral("You are invisible - view only mode"));
            },
            {}, QStringLiteral("You are invisible - view only mode"), false },
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        // Each state gets a new stage and a new box, so nothing such as a whisper label or Save
        // button carries over from the state before.
        QWidget stage;
        auto* box = new RoomEditMessageWidget;
        // Runs before the box is put on the stage, so the wait for stillness inside
        // editBoxShotsStage() already covers the prepared state.
        s.prepare(box);
        editBoxShotsStage(&stage, box);
        // The picture is saved and then loaded again, so an unwritten or unreadable file fails
        // here.
        const QImage shot = testsupport::loadShot(testsupport::saveShot(&stage, QString::fromLatin1(s.name)));
        ASSERT_FALSE(shot.isNull());
        // The typed text, the whisper label or the Save button as the state asks; the placeholder
        // only over an empty box; no whisper label or Save elsewhere.
        EXPECT_EQ(box->plainText(), s.typed);
        EXPECT_EQ(box->isEnabled(), s.enabled);
        const QStringList shown = testsupport::shownTexts(box);
        for (const QString& text : s.texts)
            EXPECT_TRUE(shown.contains(text)) << text.toStdString() << " in " << shown.join('|').toStdString();
        // Checks both directions: each of the three texts is shown exactly when the state lists
        // it. For edit_box_save, "Save" must be there and both whisper labels absent; for
        // edit_box_empty all three must be absent.
        for (const QString& other : { QStringLiteral("Save"), QStringLiteral("/whisper to bob:"), QStringLiteral("/ca") })
            EXPECT_EQ(shown.contains(other), s.texts.contains(other)) << other.toStdString();
        auto* field = qobject_cast<ui::controls::EmojiTextEdit*>(box->editField());
        ASSERT_NE(field, nullptr);
        // The property keeps its text in all states, even with something typed; whether it is
        // drawn can be seen only in the picture.
        EXPECT_EQ(field->placeholderText(), QStringLiteral("Write a message..."));
    }
}

TEST(RoomEditBoxShots, NarrowPlaceholder)
{
    // A column too narrow for the whole placeholder: it stays one line, cut at the box's edge.
    QWidget stage;
    auto* box = new RoomEditMessageWidget;
    // The margins of 16 on either side leave the box 168 of the 200 pixels, against 388 in the
    // wide stage below.
    editBoxShotsStage(&stage, box, 200);
    EXPECT_FALSE(testsupport::saveShot(&stage, QStringLiteral("edit_box_narrow_placeholder")).isEmpty());
    // The placeholder stays on one line: the box is as high as a wide one.
    QWidget wideStage;
    auto* wide = new RoomEditMessageWidget;
    editBoxShotsStage(&wideStage, wide, 420);
    // Comparing with a wide box avoids a fixed pixel height that would depend on font and DPI. A
    // placeholder broken into two lines would make the narrow box or its field higher.
    EXPECT_EQ(box->height(), wide->height());
    EXPECT_EQ(box->editField()->height(), wide->editField()->height());
}

// Adds nothing to the room fixture; it only gives these tests a suite name of their own.
class RoomEditBoxSuggestionShots : public roomchattest::RoomChatFixture
{
};

TEST_F(RoomEditBoxSuggestionShots, MentionSuggestions)
{
    // QSharedPointer cannot take over a std::unique_ptr, so the session is released into it. It
    // remembers the type of the pointer it was given and deletes the object as that type.
    auto session = QSharedPointer<roomchattest::Session>(makeSession<mentionpagestest::MentionPagesSession>().release());
    session->info()->setFollowedByMe(true);
    session->join();
    session->onJoined(roomchattest::chatJoinAnswer(QStringLiteral("h1")));
    session->onMemberListReceived({ roomchattest::RoomId::fromGroupId(77),
        { roomchattest::chatMember(roomchattest::kChatOwnUid), roomchattest::chatMember(1),
            roomchattest::chatMember(2) },
        true });
    QWidget window;
    window.resize(420, 260);
    window.setAutoFillBackground(true);
    auto* box = new RoomEditMessageWidget(&window);
    // No layout here: the box is placed at the bottom by hand, leaving 210 pixels above it for the
    // suggestions.
    box->setGeometry(16, 210, 388, 40);
    window.show();
    auto* editor = new ui::MentionEditorController(session, box->editField(), box);
    box->setText(QStringLiteral("hi @"));
    const QPoint p = box->cursorPoint();
    // Called directly, since this test builds only the mention editor and no edit box controller
    // that would pass on the text and cursor. Nothing follows the "@", so no name is filtered out
    // by a prefix.
    editor->updateMentions(box->plainText(), 5, box->cursorPosition(), p.x(), p.y());
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->suggestionListController()->isShown(); }, 1000));
    auto* view = qobject_cast<ui::MentionSuggestionListView*>(editor->suggestionListController()->view());
    ASSERT_NE(view, nullptr);
    // The list can be shown before its rows exist, so wait for rows before looking for texts or
    // taking the picture.
    QTRY_VERIFY(view->liveRowCount() > 0);
    testsupport::flushLayouts();
    EXPECT_TRUE(testsupport::waitUntilStill(&window));
    // The members in the list's order, one row each.
    EXPECT_TRUE(testsupport::showsInOrder(
        editor->suggestionListController()->list(), { QStringLiteral("User 1"), QStringLiteral("User 2") }));
    EXPECT_FALSE(testsupport::saveShot(&window, QStringLiteral("mention_suggestions")).isEmpty());
    delete box;
}

// A room admin types "@a" at the end of a long line near the window's right edge: "all" and
// "admins" come first, then the members whose names begin with "a", a page of 20 at a time.
TEST_F(RoomEditBoxSuggestionShots, GroupWordsThenMembersNearTheRightEdge)
{
    using ui::helpers::dpiScaledX;
    using ui::helpers::dpiScaledY;
    testsupport::registerBundledFonts();
    core::Core::Services services;
    services.userProfilePictureRepository
        = std::make_shared<ui::helpers::DefaultUserProfilePictureRepository>();
    testsupport::PublishedCore published(std::move(services));

    // Kept as the derived type, unlike in the test above, because the requests recorded in asked
    // are read later.
    auto session = QSharedPointer<mentionpagestest::MentionPagesSession>(
        makeSession<mentionpagestest::MentionPagesSession>().release());
    session->info()->setFollowedByMe(true);
    session->join();
    session->onJoined(roomchattest::chatJoinAnswer(QStringLiteral("h1")));
    QVector<brevont::domain::MemberData> members { roomchattest::chatMember(roomchattest::kChatOwnUid, 1) };
    // Four of the six begin with "a" in either case: anna, Arthur_K, amelia.rose and alfred. bob
    // and carol are there to be left out.
    const QStringList names { QStringLiteral("anna"), QStringLiteral("Arthur_K"), QStringLiteral("bob"),
        QStringLiteral("amelia.rose"), QStringLiteral("carol"), QStringLiteral("alfred") };
    const QColor colours[] = { QColor(0x2F, 0x6F, 0xB0), QColor(0x8A, 0x3F, 0xA0), QColor(0x1F, 0x8F, 0x4F) };
    for (int i = 0; i < names.size(); ++i) {
        brevont::domain::MemberData m = roomchattest::chatMember(100 + i);
        m.nickname = m.displayName = names.at(i);
        m.nameColor = colours[i % 3];
        members << m;
    }
    // Enough more "a" names for a second page.
    for (int i = 0; i < 20; ++i) {
        // The uids from 200 on do not meet the 100 to 105 used above. The number is padded to two
        // digits, giving aguest00 to aguest19. With the four names before, 24 members match.
        brevont::domain::MemberData m = roomchattest::chatMember(200 + i);
        m.nickname = m.displayName = QStringLiteral("aguest%1").arg(i, 2, 10, QLatin1Char('0'));
        members << m;
    }
    session->onMemberListReceived({ roomchattest::RoomId::fromGroupId(77), members, true });

    QWidget window;
    window.resize(560, 320);
    window.setAutoFillBackground(true);
    auto* box = new RoomEditMessageWidget(&window);
    box->setGeometry(16, 270, 528, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* editor = new ui::MentionEditorController(session, box->editField(), box);
    box->setText(QStringLiteral("Thanks for coming everyone, the next show starts at nine @a"));
    const QPoint p = box->cursorPoint();
    editor->updateMentions(box->plainText(), 5, box->cursorPosition(), p.x(), p.y());
    ui::MentionSuggestionListModel* model = editor->suggestionModel();
    // The two group words plus the first page only, although 24 members match. The page may arrive
    // later, hence the waiting comparison.
    QTRY_COMPARE(model->rowCount(), 2 + mentionpagestest::MentionPagesSession::kPageSize);
    ASSERT_TRUE(editor->suggestionListController()->isShown());
    ASSERT_EQ(session->asked.size(), 1);
    // The filter is what follows the "@", without the sign itself.
    EXPECT_EQ(session->asked.at(0).filter, QStringLiteral("a"));

    QStringList shown;
    for (int row = 0; row < 5; ++row)
        shown << model->index(row, 0).data().toString();
    // Members keep the order of the member list, not the alphabet: Arthur_K comes before
    // amelia.rose, and bob between them is skipped. The model's text carries the "@", while the
    // row widgets checked further down show members without it.
    EXPECT_EQ(shown,
        QStringList({ QStringLiteral("@all"), QStringLiteral("@admins"), QStringLiteral("@anna"),
            QStringLiteral("@Arthur_K"), QStringLiteral("@amelia.rose") }));

    // Down twice: the first member is highlighted.
    QTest::keyClick(box->editField(), Qt::Key_Down);
    // The keys go to the edit field, not to the list. From row 0 the two steps pass "@admins" and
    // end on row 2, anna.
    QTest::keyClick(box->editField(), Qt::Key_Down);
    EXPECT_EQ(model->currentRow(), 2);

    // Its anchor would run past the window: it ends 20 pixels before the edge, 14 below the
    // box's top, five and a half rows high.
    QWidget* list = editor->suggestionListController()->list();
    // QRect::right() is x + width - 1, so 1 is added to get the true edge; bottom() below needs
    // the same. At 96 DPI the edge is 560 - 20 = 540, and the lower edge 270 + 14 = 284.
    QTRY_COMPARE(list->geometry().right() + 1, window.width() - dpiScaledX(20));
    const QPoint boxTop = box->mapTo(&window, QPoint(0, 0));
    EXPECT_EQ(list->geometry().bottom() + 1, boxTop.y() + dpiScaledY(14));
    // Proves that the case is a real one: starting 25 left of the cursor, the list would pass the
    // allowed edge. If it fitted anyway, the position check above would say nothing about the
    // shift.
    EXPECT_GT(box->mapTo(&window, QPoint(p.x(), 0)).x() - dpiScaledX(25) + list->width(),
        window.width() - dpiScaledX(20));
    EXPECT_EQ(editor->suggestionListController()->view()->height(), dpiScaledY(208));
    EXPECT_TRUE(testsupport::showsInOrder(list,
        { QStringLiteral("@all"), QStringLiteral("Notify all room followers"), QStringLiteral("@admins"),
            QStringLiteral("Notify all admins in the room"), QStringLiteral("anna"), QStringLiteral("Arthur_K"),
            QStringLiteral("amelia.rose") }));
    testsupport::flushLayouts();
    EXPECT_TRUE(testsupport::waitUntilStill(&window));
    const QImage shot
        = testsupport::loadShot(testsupport::saveShot(&window, QStringLiteral("mention_suggestions_right_edge")));
    ASSERT_FALSE(shot.isNull());
    {
        auto* rows = qobject_cast<ui::MentionSuggestionListView*>(editor->suggestionListController()->view());
        ASSERT_NE(rows, nullptr);
        QWidget* highlighted = rows->rowWidget(2);
        QWidget* next = rows->rowWidget(3);
        // rowWidget() gives null for a row without a live widget, and both are used right after
        // this.
        ASSERT_TRUE(highlighted && next);
        // The same point in both rows, near the right end at half height, so that the fills are
        // compared and not the names at the left.
        const QPoint edge(highlighted->width() - 30, highlighted->height() / 2);
        EXPECT_FALSE(testsupport::sameColour(testsupport::shotPixel(shot, &window, highlighted, edge),
            testsupport::shotPixel(shot, &window, next, edge)))
            << "the highlighted row is filled apart from the next";
        const QColor fill = testsupport::shotPixel(shot, &window, highlighted, edge);
        // Grey has equal parts of red and blue, so a lead of more than 60 for blue rules it out.
        EXPECT_GT(fill.blue(), fill.red() + 60) << "a light blue fill, not grey";
    }

    // Scrolled to its end, the list asks for the second page.
    auto* view = qobject_cast<ui::MentionSuggestionListView*>(editor->suggestionListController()->view());
    ASSERT_NE(view, nullptr);
    view->scrollTo(model->index(model->rowCount() - 1, 0));
    // The second page holds the remaining four of the 24 matches, so the model ends at 26 rows.
    // Pages count from 0, which makes this request page 1.
    QTRY_COMPARE(model->rowCount(), 2 + 24);
    EXPECT_EQ(session->asked.size(), 2);
    EXPECT_EQ(session->asked.at(1).page, 1);
    // Removes the box while the window is still whole, instead of leaving it to the window's
    // destructor.
    delete box;
}

} // namespace

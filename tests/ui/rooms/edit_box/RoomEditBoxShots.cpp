// Pictures of the room's edit box (normal with text, whisper label, Save mode, the invisible
// view-only box) and of the mention suggestions over it, for comparison with the design at 96 DPI.

#include "tests/core/rooms/RoomChatFixture.h"
#include "tests/ui/rooms/edit_box/MentionPagesSession.h"
#include "ui/rooms/edit_box/MentionEditorController.h"
#include "ui/rooms/edit_box/MentionSuggestionListController.h"
#include "ui/rooms/edit_box/RoomEditMessageWidget.h"
#include "ui/rooms/edit_box/RoomEditMessageWidgetController.h"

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
    auto* column = new QVBoxLayout(parent);
    column->setContentsMargins(16, 8, 16, 8);
    column->addStretch(1);
    column->addWidget(box);
    parent->resize(width, box->maximumHeight() + 16);
    parent->show();
    QTest::qWait(20);
    return parent;
}

TEST(RoomEditBoxShots, States)
{
    struct Shot
    {
        const char* name;
        std::function<void(RoomEditMessageWidget*)> prepare;
    };
    const std::vector<Shot> shots = {
        { "edit_box_empty", [](RoomEditMessageWidget*) {} },
        { "edit_box_text",
            [](RoomEditMessageWidget* b) {
                b->setText(QStringLiteral("Hello everyone, the show starts in ten minutes @carol"));
                b->highlightRange(47, 53, QColor(0x18, 0x95, 0xD2), QColor(0xE9, 0xF5, 0xFB));
            } },
        { "edit_box_whisper",
            [](RoomEditMessageWidget* b) {
                b->startWhisperTo(1002, QStringLiteral("bob"));
                b->setText(QStringLiteral("see you later"));
            } },
        { "edit_box_whisper_pattern",
            [](RoomEditMessageWidget* b) { b->startWhisperPattern(QStringLiteral("ca")); } },
        { "edit_box_save",
            [](RoomEditMessageWidget* b) {
                b->setSaveButtonVisible(true);
                b->setText(QStringLiteral("Edited message"));
            } },
        { "edit_box_invisible",
            [](RoomEditMessageWidget* b) {
                b->setEnabled(false);
                b->setText(QStringLiteral("You are invisible - view only mode"));
            } },
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        QWidget stage;
        auto* box = new RoomEditMessageWidget;
        s.prepare(box);
        editBoxShotsStage(&stage, box);
        EXPECT_FALSE(testsupport::saveShot(&stage, QString::fromLatin1(s.name)).isEmpty());
    }
}

TEST(RoomEditBoxShots, NarrowPlaceholder)
{
    // A column too narrow for the whole placeholder: one line, cut with an ellipsis.
    QWidget stage;
    auto* box = new RoomEditMessageWidget;
    editBoxShotsStage(&stage, box, 200);
    EXPECT_FALSE(testsupport::saveShot(&stage, QStringLiteral("edit_box_narrow_placeholder")).isEmpty());
}

class RoomEditBoxSuggestionShots : public roomchattest::RoomChatFixture
{
};

TEST_F(RoomEditBoxSuggestionShots, MentionSuggestions)
{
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
    box->setGeometry(16, 210, 388, 40);
    window.show();
    auto* editor = new ui::MentionEditorController(session, box->editField(), box);
    box->setText(QStringLiteral("hi @"));
    const QPoint p = box->cursorPoint();
    editor->updateMentions(box->plainText(), 5, box->cursorPosition(), p.x(), p.y());
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->suggestionListController()->isShown(); }, 1000));
    QTest::qWait(100); // the rows are laid out and the list resized on the next turns
    EXPECT_FALSE(testsupport::saveShot(&window, QStringLiteral("mention_suggestions")).isEmpty());
    delete box;
}

} // namespace

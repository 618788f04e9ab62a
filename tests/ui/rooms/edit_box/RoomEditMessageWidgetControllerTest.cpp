// The edit box's controller on a room session over recording gateways: what goes out for Return,
// whispers and stickers, the text colour, mention insertion and colouring, and who may write.

#include "ui/rooms/edit_box/RoomEditMessageWidgetController.h"

#include "tests/core/rooms/RoomChatFixture.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/compose/EmojiStickerPopupController.h"
#include "ui/rooms/edit_box/MentionEditorController.h"
#include "ui/rooms/edit_box/RoomEditMessageWidget.h"

#include "diduda/IconedButton.h"
#include "domain/gateway/GiftRecords.h"
#include "domain/gateway/RoomVoiceRecords.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using namespace roomchattest;
using ui::rooms::RoomEditMessageWidget;
using ui::rooms::RoomEditMessageWidgetController;

class EditControllerColorSettings : public roomstest::RoomsFakeSettings
{
public:
    // Read again at each call, so a test can change it after the controller has been made. Empty
    // means that no colour is stored.
    std::optional<QColor> stored;
    std::optional<QColor> myOutgoingTextColor() const override { return stored; }
};

// Holds one controller with its session and window. Until a test calls start(), session,
// controller and box are empty, so field(), type() and pressReturn() may be used only after it.
class RoomEditMessageWidgetControllerTest : public RoomChatFixture
{
protected:
    RoomEditMessageWidgetControllerTest()
    {
        colorSettings.setCurrentUserId(kChatOwnUid);
        window.resize(600, 300);
    }

    ~RoomEditMessageWidgetControllerTest() override
    {
        // The controller goes before the session it works on, and both go while the window, the
        // settings and the base fixture's log still exist.
        controller.reset();
        session.reset();
    }

    // Joined with history (so mentions are taken), members own, 1 and 2; the room followed.
    void start(bool invisible = false, bool memberList = true)
    {
        session = QSharedPointer<Session>(makeSession().release());
        session->info()->setFollowedByMe(true);
        session->join();
        brevont::domain::RoomJoinData data = chatJoinAnswer(QStringLiteral("h1"));
        data.isInvisible = invisible;
        session->onJoined(data);
        if (memberList)
            receiveMembers();
        // The controller gets a pointer to the settings and a callback on this fixture, so both
        // must outlive it. Since coloredText is read inside the callback, a test may switch it
        // after start().
        RoomEditMessageWidgetController::Environment env;
        env.settings = &colorSettings;
        env.coloredTextEnabled = [this] { return coloredText; };
        controller = std::make_unique<RoomEditMessageWidgetController>(session, env, nullptr);
        box = controller->widget();
        // From here on the window owns the box, and box is a plain pointer to it. A test that
        // deletes the box must set the pointer to null.
        box->setParent(&window);
        box->setGeometry(0, 250, 600, 40);
        window.show();
        field()->setFocus();
        // Drops what joining has logged, so the tests count only the calls they cause themselves.
        log.clear();
    }

    void receiveMembers()
    {
        session->onMemberListReceived(
            { RoomId::fromGroupId(77), { chatMember(kChatOwnUid), chatMember(1), chatMember(2) }, true });
    }

    ui::controls::EmojiTextEdit* field() const
    {
        return static_cast<ui::controls::EmojiTextEdit*>(box->editField());
    }
    // Sends real key events, so the field's key handling and event filters run, which a plain
    // setText() would bypass.
    void type(const QString& text) { QTest::keyClicks(field(), text); }
    void pressReturn() { QTest::keyClick(field(), Qt::Key_Return); }

    EditControllerColorSettings colorSettings;
    bool coloredText = false;
    QWidget window;
    QSharedPointer<Session> session;
    std::unique_ptr<RoomEditMessageWidgetController> controller;
    RoomEditMessageWidget* box = nullptr;
};

TEST_F(RoomEditMessageWidgetControllerTest, ReturnSendsTheTextToTheRoom)
{
    start();
    type(QStringLiteral("hello room"));
    pressReturn();
    EXPECT_EQ(log.count(QStringLiteral("groupMessage")), 1);
    EXPECT_TRUE(box->text().isEmpty());
}

// Joined, the member list still on the way: a line typed and sent at once is kept, not lost, and
// goes with the next Return once the room knows its own member.
TEST_F(RoomEditMessageWidgetControllerTest, ALineSentBeforeTheMemberListStaysInTheBox)
{
    start(false, false);
    // Shows that joining itself is complete, so the missing member list is the only thing that can
    // hold the line back.
    ASSERT_TRUE(session->isFullyJoined());
    type(QStringLiteral("early line"));
    pressReturn();
    EXPECT_EQ(log.count(QStringLiteral("groupMessage")), 0);
    EXPECT_EQ(box->text(), QStringLiteral("early line"));

    receiveMembers();
    pressReturn();
    EXPECT_EQ(log.count(QStringLiteral("groupMessage")), 1);
    EXPECT_TRUE(box->text().isEmpty());
}

TEST_F(RoomEditMessageWidgetControllerTest, ReturnWhileEditingSavesInsteadOfSending)
{
    start();
    controller->startMessageEditing();
    // In edit mode Return only raises this signal; the check below that no groupMessage went out
    // shows that the ordinary sending is skipped.
    QSignalSpy saved(controller.get(), &RoomEditMessageWidgetController::saveButtonClicked);
    type(QStringLiteral("changed"));
    pressReturn();
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(log.count(QStringLiteral("groupMessage")), 0);
    controller->stopMessageEditing();
    EXPECT_TRUE(box->text().isEmpty());
}

// A whisper's target, either a uid or -99 for all admins, with the gateway call that has to
// result.
struct EditWhisperCase
{
    const char* name;
    int target;
    const char* call;
};

TEST_F(RoomEditMessageWidgetControllerTest, WhispersGoToTheAddressee)
{
    const std::vector<EditWhisperCase> cases = {
        { "a member", 1, "groupUserWhisper" },
        { "all admins", -99, "groupAdminWhisper" },
    };
    start();
    // Both cases use one controller, so the second also shows that the first whisper left nothing
    // behind.
    for (const EditWhisperCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        controller->startWhisperTo(c.target, QStringLiteral("someone"));
        field()->setFocus();
        type(QStringLiteral("psst"));
        pressReturn();
        // The whole filtered list is compared, so a second whisper or one of the other kind fails
        // as well.
        EXPECT_EQ(log.filter(QStringLiteral("Whisper")), QStringList { QString::fromLatin1(c.call) });
        EXPECT_EQ(box->editMode(), 0);
        EXPECT_TRUE(box->text().isEmpty());
    }
}

TEST_F(RoomEditMessageWidgetControllerTest, WhisperWithoutAddresseeSendsNothingAndAsksAgain)
{
    start();
    // A "/" typed into the empty box opens whisper mode without an addressee. The text that
    // follows goes to the field, so the focus is put back there first.
    QTest::keyClick(field(), '/');
    field()->setFocus();
    type(QStringLiteral("secret"));
    // Created after the "/", so it counts only the request that Return causes.
    QSignalSpy again(controller.get(), &RoomEditMessageWidgetController::startedWhisperEdit);
    pressReturn();
    // "group" occurs in the names of all the sending calls these tests look for, so neither a
    // whisper nor an ordinary message may have gone out. The text stays in the box for another
    // try.
    EXPECT_TRUE(log.filter(QStringLiteral("group")).isEmpty()) << log.join(',').toStdString();
    EXPECT_EQ(box->text(), QStringLiteral("secret"));
    EXPECT_EQ(box->editMode(), 1);
    EXPECT_EQ(again.count(), 1);
}

TEST_F(RoomEditMessageWidgetControllerTest, StickersFromThePickerGoToTheRoom)
{
    start();
    // Emitted in the picker's place, so the pop-up need not be opened.
    emit controller->pickerController()->sendingSticker(QStringLiteral("pack"), QStringLiteral("wave"));
    EXPECT_EQ(log.count(QStringLiteral("groupStickerMessage")), 1);
}

struct EditColorCase
{
    const char* name;
    bool flag;
    std::optional<QColor> stored;
    bool editing;
    std::optional<QColor> edited;
    QColor expected;
};

TEST_F(RoomEditMessageWidgetControllerTest, TextColourRules)
{
    const QColor standard(0x1A, 0x1D, 0x1F, 229);
    const QColor red(Qt::red);
    const QColor green(Qt::green);
    // The stored colour counts only with the flag on and outside editing. While a message is
    // edited its own colour decides: with red stored, an edited green gives green, and no edited
    // colour gives the standard one, not red.
    const std::vector<EditColorCase> cases = {
        { "flag off ignores the stored colour", false, red, false, std::nullopt, standard },
        { "flag on without a stored colour", true, std::nullopt, false, std::nullopt, standard },
        { "flag on with a stored colour", true, red, false, std::nullopt, red },
        { "editing a coloured message", true, red, true, green, green },
        { "editing a message without colour", true, red, true, std::nullopt, standard },
    };
    start();
    for (const EditColorCase& c : cases) {
        SCOPED_TRACE(c.name);
        coloredText = c.flag;
        colorSettings.stored = c.stored;
        if (c.editing) {
            controller->startMessageEditing();
            // The last case passes an empty colour while green is still set from the case before,
            // so an empty value has to replace the old one and not be ignored.
            controller->setEditedMessageColor(c.edited);
        } else {
            controller->stopMessageEditing();
        }
        EXPECT_EQ(controller->textColor(), c.expected);
    }
}

TEST_F(RoomEditMessageWidgetControllerTest, ChosenMentionsReplaceTheTypedPrefix)
{
    start();
    controller->setMaxMentions(5);
    // Has neither uid nor text, so "@here" must be made from the type.
    const brevont::domain::Mention here { std::nullopt, std::nullopt, brevont::domain::MentionType::Here,
        false };
    brevont::domain::Mention member;
    member.uid = 1;
    member.text = QStringLiteral("User 1");
    for (const auto& [mention, expected] : { std::pair { member, QStringLiteral("hi @User 1  later") },
             std::pair { here, QStringLiteral("hi @here  later") } }) {
        box->setText(QStringLiteral("hi @Us later"));
        QTextCursor c = field()->textCursor();
        // Position 6 is just behind "@Us" in "hi @Us later". The three typed characters give way
        // to the mention and a space, and the space already before "later" stays, hence the two
        // spaces expected.
        c.setPosition(6);
        field()->setTextCursor(c);
        emit controller->mentionEditor()->mentionClicked(mention);
        EXPECT_EQ(box->text(), expected);
    }
}

TEST_F(RoomEditMessageWidgetControllerTest, OnlyTheAllowedNumberOfMentionsIsColoured)
{
    start();
    controller->setMaxMentions(5);
    // Six mentions against a limit of five: the sixth must stay uncoloured. The colouring comes
    // with a delay after typing, so the check waits for it.
    type(QStringLiteral("@User 1 @User 2 @User 1 @User 2 @User 1 @User 2 x"));
    // One entry per coloured mention.
    EXPECT_TRUE(QTest::qWaitFor([&] { return field()->extraSelections().size() == 5; }, 2000))
        << field()->extraSelections().size();
    const auto selections = field()->extraSelections();
    EXPECT_EQ(selections.at(0).format.background().color(), QColor(0xE9, 0xF5, 0xFB));
    EXPECT_EQ(selections.at(0).format.foreground().color(), QColor(0x18, 0x95, 0xD2));
}

TEST_F(RoomEditMessageWidgetControllerTest, RestrictedUsersCannotTypeWhileChatIsRestricted)
{
    start();
    auto* gift = box->findChild<diduda::IconedButton*>(QStringLiteral("RoomEditSendGiftButton"));
    auto* emoji = box->findChild<diduda::IconedButton*>(QStringLiteral("RoomEditEmojiButton"));
    // Being restricted is not enough to lock the box; the room's own restriction must be on too.
    // Lifting the member's part below frees the field again although the room's stays.
    session->onMemberRestrict({ RoomId::fromGroupId(77), kChatOwnUid });
    EXPECT_TRUE(field()->isEnabled()); // the room lets everybody write
    brevont::domain::RestrictionTypeChangeData restriction;
    restriction.roomId = RoomId::fromGroupId(77);
    restriction.restrictionFlag4 = true;
    session->onRestrictionTypeChange(restriction);
    EXPECT_FALSE(field()->isEnabled());
    EXPECT_FALSE(emoji->isEnabled());
    EXPECT_TRUE(gift->isEnabled());
    session->onMemberUnrestrict({ RoomId::fromGroupId(77), kChatOwnUid });
    EXPECT_TRUE(field()->isEnabled());
    EXPECT_TRUE(emoji->isEnabled());
}

TEST_F(RoomEditMessageWidgetControllerTest, AnInvisibleJoinLeavesAViewOnlyBox)
{
    start(true);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->text(), QStringLiteral("You are invisible - view only mode"));
    // Aimed at a disabled field whose box holds the notice: neither the key nor the notice itself
    // may go out as a message.
    type(QStringLiteral("x"));
    pressReturn();
    EXPECT_EQ(log.count(QStringLiteral("groupMessage")), 0);
}

} // namespace

namespace {

TEST_F(RoomEditMessageWidgetControllerTest, ABoxDeletedByItsWindowLeavesTheControllerHarmless)
{
    start();
    controller->setMaxMentions(5);
    // Typing a mention starts a delayed refresh, so the box is deleted while work on it is still
    // pending.
    type(QStringLiteral("hi @Us"));
    delete box;
    box = nullptr;
    QTest::qWait(250); // the mention refresh comes due
    EXPECT_EQ(controller->widget(), nullptr);
    EXPECT_EQ(controller->mentionEditor(), nullptr);
    // The calls and the signal below must do nothing without a box. The empty text at the end
    // shows that "x" was not kept anywhere.
    controller->setText(QStringLiteral("x"));
    controller->startWhisperTo(1, QStringLiteral("User 1"));
    emit session->restrictionTypeChanged();
    EXPECT_TRUE(controller->text().isEmpty());
}

} // namespace

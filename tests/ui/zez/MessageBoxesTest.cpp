// The questions and notices: texts, which button confirms, one open box per kind, and the answers
// of the boxes that answer more than yes or no.

#include "ui/zez/MessageBoxes.h"
#include "diduda/AnimationClock.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "support/OthersText.h"
#include "support/TestNames.h"
#include "ui/zez/ConfirmationMessageBox.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

using ui::zez::ConfirmationMessageBox;

// The functions under test return replies, not boxes, so the helpers here find the open boxes in
// the list of layered widgets.
class MessageBoxesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host_ = std::make_unique<QWidget>();
        host_->resize(1000, 700);
        host_->show();
    }
    // Several tests leave boxes open. They are rejected and given time to go while the host still
    // exists, so that the next test finds none.
    void TearDown() override
    {
        // openBoxes() builds a list of its own, so rejecting a box does not disturb the loop.
        for (ConfirmationMessageBox* box : openBoxes())
            box->reject();
        settle();
    }

    // The clock rounds let a fade and its follow-ups end. The real wait gives replies their later
    // turn and lets finished boxes be deleted.
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            clock_.advance(200);
            QCoreApplication::processEvents();
        }
        QTest::qWait(5);
    }

    // Layered widgets of other types drop out at the cast. A finished box can still exist until
    // its deletion, so isFinished() keeps it from being counted as open.
    QList<ConfirmationMessageBox*> openBoxes() const
    {
        QList<ConfirmationMessageBox*> boxes;
        for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets()) {
            if (auto* box = qobject_cast<ConfirmationMessageBox*>(w); box && !box->isFinished())
                boxes.append(box);
        }
        return boxes;
    }

    // Null for no box and also for two or more, so a non-null result proves that exactly one is
    // open.
    ConfirmationMessageBox* onlyBox() const
    {
        const QList<ConfirmationMessageBox*> boxes = openBoxes();
        return boxes.size() == 1 ? boxes.first() : nullptr;
    }

    // A missing button and a hidden one both give an empty string, which matches the empty
    // rejectText of one-button rows. isHidden() looks at the button's own state, so the result
    // does not depend on whether its ancestors are shown.
    static QString buttonText(ConfirmationMessageBox* box, const char* name)
    {
        auto* button = box->findChild<diduda::FlatButton*>(QLatin1String(name));
        return button && !button->isHidden() ? button->text() : QString();
    }

    // Declared before the host and so destroyed after it, which keeps the clock in place while the
    // window and its widgets go.
    testdiduda::ManualAnimationClock clock_;
    std::unique_ptr<QWidget> host_;
};

struct BoxRow
{
    const char* name;
    // Opens the box over the given window and hands back the reply that will carry its answer.
    std::function<duzi::base::Reply<bool>*(QWidget*)> open;
    QString title;
    QString text;
    // Empty for a box with one button; the test then expects no reject button and confirms in both
    // rounds.
    QString rejectText;
    QString acceptText;
};

class BoxTextsTest : public MessageBoxesTest, public ::testing::WithParamInterface<BoxRow>
{
};

TEST_P(BoxTextsTest, ShowsItsTextsAndConfirmsWithItsButton)
{
    const BoxRow& row = GetParam();
    // The box is opened anew in each round, first to be confirmed and then to be refused.
    for (bool confirm : { true, false }) {
        SCOPED_TRACE(confirm);
        duzi::base::Reply<bool>* reply = row.open(host_.get());
        ConfirmationMessageBox* box = onlyBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->title(), row.title);
        EXPECT_EQ(box->text(), row.text);
        EXPECT_EQ(buttonText(box, "ConfirmationMessageBox_RejectButton"), row.rejectText);
        EXPECT_EQ(buttonText(box, "ConfirmationMessageBox_AcceptButton"), row.acceptText);
        // Stays empty until the reply answers, so a missing answer does not pass for a refusal.
        std::optional<bool> answer;
        QObject context;
        // The handler writes to locals of this round; settle() lets it run before they go out of
        // scope.
        reply->subscribe(&context, [&](duzi::base::Reply<bool>* r) { answer = r->value(); });
        // A box with one button offers nothing to refuse with. "something went wrong", for
        // example, is closed with its accept button in both rounds and answers true both times.
        auto* button = box->findChild<diduda::FlatButton*>(confirm || row.rejectText.isEmpty()
                ? "ConfirmationMessageBox_AcceptButton"
                : "ConfirmationMessageBox_RejectButton");
        QPointer<ConfirmationMessageBox> guarded(box);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(guarded) << "deleted later, not inside its own button's click";
        settle();
        EXPECT_FALSE(guarded);
        // The same condition as in the choice of button, so the expected answer follows the button
        // that was clicked.
        EXPECT_EQ(answer, std::optional<bool>(confirm || row.rejectText.isEmpty()));
    }
}

const QString kCancel = QStringLiteral("Cancel");

// Texts are compared character by character, including the typographic apostrophes and the markup
// passed in as a name in the "block" row. A false answer means whatever the reject button says: in
// "save changes" it stands for Discard, in "discard edit" for Keep Editing. The "two step"
// function returns a pair, of which the row takes the reply.
INSTANTIATE_TEST_SUITE_P(Boxes, BoxTextsTest,
    ::testing::Values(
        BoxRow { "exit", [](QWidget* p) { return ui::askExitConfirmation(p); }, "Close Brevont?",
            "Are you sure you want to close Brevont?", kCancel, "Yes, Close" },
        BoxRow { "block", [](QWidget* p) { return ui::askBlockConfirmation("<b>Ann</b>", p); },
            "Block <b>Ann</b>?", "Blocking this user will:", kCancel, "Block" },
        BoxRow { "unblock", [](QWidget* p) { return ui::askUnblockConfirmation("Ann", p); },
            "Unblock Confirmation",
            "This will unblock Ann and they will now be able to contact you.\n\nAre you sure you want to "
            "unblock Ann?",
            kCancel, "Unblock" },
        BoxRow { "remove zul", [](QWidget* p) { return ui::askRemoveZulConfirmation("Ann", p); },
            "Remove Zul Confirmation",
            "This will remove Ann from your Zul list and they may not be able to contact you depending on "
            "your "
            "privacy settings.\n\nAre you sure you want to remove Ann?",
            kCancel, "Remove" },
        BoxRow { "follow room", [](QWidget* p) { return ui::askFollowRoomConfirmation(p); },
            "Follow this chat room?", "Follow this chat room to change notification settings.", kCancel,
            "Follow" },
        BoxRow { "video settings",
            [](QWidget* p) { return ui::zez::confirmOpenVideoSettings("No camera", p); }, "", "No camera",
            kCancel, "Video Settings" },
        BoxRow { "something went wrong",
            [](QWidget* p) { return ui::zez::showSomethingWentWrong("Boom", p); },
            "Oops! Something went wrong", "Boom", "", "Ok" },
        BoxRow { "delete room message", [](QWidget* p) { return ui::zez::confirmDeleteMessage(p); },
            "Delete Message?", "This message will be permanently deleted from this chat", kCancel, "Delete" },
        BoxRow { "delete private message",
            [](QWidget* p) { return ui::zez::confirmDeleteMessage(p, ui::zez::DeleteMessageKind::Private); },
            "Delete Message?",
            "This message will be permanently deleted from this chat for both you and your zul", kCancel,
            "Delete" },
        BoxRow { "report", [](QWidget* p) { return ui::zez::confirmReportContent(p); }, "Report Content?",
            "This message will be flagged as inappropriate.", kCancel, "Report" },
        BoxRow { "ignore", [](QWidget* p) { return ui::zez::confirmIgnoreUser("Bo", p); }, "Ignore Bo?",
            "Ignoring this user will:", kCancel, "Ignore" },
        BoxRow { "delete all from user",
            [](QWidget* p) { return ui::zez::confirmDeleteAllMessagesFromUser("Bo", p); },
            "Delete ALL Messages from Bo?",
            "This will remove all chat messages from Bo in this room. This action cannot be undone. Do you "
            "want to "
            "proceed?",
            kCancel, "Yes, Delete" },
        BoxRow { "clear mic queue", [](QWidget* p) { return ui::zez::confirmClearMicQueue(p); },
            "Clear Mic Queue", "Are you sure you want to clear the Mic Queue?", kCancel, "Clear" },
        BoxRow { "discard edit", [](QWidget* p) { return ui::zez::confirmDiscardMessageEdit(p); },
            "You can only edit one message at a time", "You will lose any unsaved changes to your message",
            "Keep Editing", "Continue" },
        BoxRow { "clear chat history", [](QWidget* p) { return ui::zez::confirmClearChatHistory(p); },
            "Clear Chat History?", "This cannot be undone", kCancel, "Clear History" },
        BoxRow { "delete room", [](QWidget* p) { return ui::zez::confirmDeleteRoom(p); }, "Are you sure?",
            "Deleting a room cannot be undone.", kCancel, "Yes, Delete" },
        BoxRow { "notification level error",
            [](QWidget* p) { return ui::zez::showRoomNotificationLevelError(std::nullopt, p); },
            "Oops! Something went wrong",
            "We are having issues on our end when trying to set the room notification level.", "", "Ok" },
        BoxRow { "clear history", [](QWidget* p) { return ui::zez::confirmClearHistory(p); },
            "Clear history?", "You won’t be able to undo this.", kCancel, "Clear All" },
        BoxRow { "delete pictures", [](QWidget* p) { return ui::zez::confirmDeletePictures(p); },
            "Are you sure?", "Deleting pictures cannot be undone.", kCancel, "Yes, Delete" },
        BoxRow { "regenerate link", [](QWidget* p) { return ui::zez::confirmRegenerateRoomLink(p); },
            "Are you sure?",
            "If you generate a new room link, people will no longer be able to join using the old link.",
            kCancel, "Confirm" },
        BoxRow { "save changes", [](QWidget* p) { return ui::zez::confirmSaveChanges(p); },
            "You have unsaved changes", "Would you like to save or discard them?", "Discard",
            "Save Changes" },
        BoxRow { "block contact", [](QWidget* p) { return ui::zez::confirmBlockContact(p); }, "Are you sure?",
            "Blocked contacts will no longer be able to call you.", kCancel, "Block" },
        BoxRow { "two step", [](QWidget* p) { return ui::zez::confirmTwoStepVerificationDisable(p).first; },
            "Are you sure?", "Disabling 2-step verification will remove the extra security on your account.",
            kCancel, "Confirm" },
        BoxRow { "adult content", [](QWidget* p) { return ui::zez::showAdultContentWarning(p); },
            "Adult Content Warning",
            "Rooms rated 18+ may show content meant for adults only. Show them anyway?", kCancel,
            "Show 18+" }),
    testsupport::rowNamedBy(&BoxRow::name));

// A name in a question is other people's text: no control shown, an override kept inside it.
TEST_F(MessageBoxesTest, NamesInQuestionsShowNoControlsAndKeepOverridesInside)
{
    // Each name goes through the same question, which puts it into both the title and the text, so
    // the two are checked separately.
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        ui::zez::confirmDeleteAllMessagesFromUser(hostile.text, host_.get());
        ConfirmationMessageBox* box = onlyBox();
        ASSERT_NE(box, nullptr);
        // The pattern is the sentence with %1 where the name goes, and hostile.visible is the form
        // of the name that is compared.
        EXPECT_TRUE(testsupport::shownAsOthersText(
            box->title(), QStringLiteral("Delete ALL Messages from %1?"), hostile.visible));
        EXPECT_TRUE(testsupport::shownAsOthersText(box->text(),
            QStringLiteral("This will remove all chat messages from %1 in this room. This action cannot be "
                           "undone. Do you want to proceed?"),
            hostile.visible));
        // Closed here so that the box found in the next round belongs to the next name.
        QTest::mouseClick(
            box->findChild<diduda::FlatButton*>("ConfirmationMessageBox_RejectButton"), Qt::LeftButton);
        settle();
        // Fatal, because a box left over would blur which name the next round is looking at.
        ASSERT_EQ(onlyBox(), nullptr);
    }
}

TEST_F(MessageBoxesTest, OneOpenBoxPerKindTheEarlierIsRefused)
{
    std::optional<bool> first;
    QObject context;
    // The reply of the first box is followed, since this is the box that the second exit question
    // has to push out.
    ui::askExitConfirmation(host_.get())->subscribe(&context, [&](duzi::base::Reply<bool>* r) {
        first = r->value();
    });
    ui::zez::confirmReportContent(host_.get()); // another kind stays
    // The second question of the same kind refuses the first on the caller's behalf; nobody clicks
    // anything.
    ui::askExitConfirmation(host_.get());
    settle();
    EXPECT_EQ(first, std::optional<bool>(false));
    // The report question and the newer exit question remain. The refused one is finished and no
    // longer counted.
    EXPECT_EQ(openBoxes().size(), 2);
}

// The three functions count as one kind, so each later call refuses the box of the one before it:
// three calls, one open box.
TEST_F(MessageBoxesTest, FollowRoomIsOneBoxUnderThreeNames)
{
    std::optional<bool> first;
    QObject context;
    ui::askFollowRoomConfirmation(host_.get())->subscribe(&context, [&](auto* r) { first = r->value(); });
    ui::showFollowRoomQuestion(host_.get());
    ui::zez::confirmFollowRoom(host_.get());
    settle();
    EXPECT_EQ(first, std::optional<bool>(false));
    EXPECT_EQ(openBoxes().size(), 1);
}

// Unlike the exit and report questions, which stay open side by side, these two functions share
// one box, so opening the video question refuses the block question.
TEST_F(MessageBoxesTest, SharedBoxIsReplacedAcrossItsFunctions)
{
    std::optional<bool> first;
    QObject context;
    ui::zez::confirmBlockContact(host_.get())->subscribe(&context, [&](auto* r) { first = r->value(); });
    ui::zez::confirmOpenVideoSettings(QStringLiteral("x"), host_.get());
    settle();
    EXPECT_EQ(first, std::optional<bool>(false));
    EXPECT_EQ(openBoxes().size(), 1);
}

TEST_F(MessageBoxesTest, PointsAndNoteOfTheBlockQuestion)
{
    ui::askBlockConfirmation(QStringLiteral("Ann"), host_.get());
    ConfirmationMessageBox* box = onlyBox();
    ASSERT_NE(box, nullptr);
    // The text is read as a Qt property, so the test does not depend on the concrete type of the
    // widget that shows it.
    const QString points
        = box->findChild<QWidget*>("ConfirmationMessageBox_Points")->property("text").toString();
    // The points arrive as one string, so each is looked for inside it rather than compared whole.
    EXPECT_TRUE(points.contains(QStringLiteral("Stop all direct contact from them")));
    EXPECT_TRUE(
        points.contains(QStringLiteral("Hide their messages, mute their mic, and block webcam access")));
    EXPECT_TRUE(points.contains(QStringLiteral("Hide your online status")));
    EXPECT_EQ(box->findChild<QWidget*>("ConfirmationMessageBox_Note")->property("text").toString(),
        QStringLiteral("They won’t be notified."));
}

// The three inputs are whether clearing for both is offered, whether the box is ticked, and
// whether the question is confirmed. Offered but unticked still clears for one side. Ticked but
// refused is Cancelled, so the tick counts only together with a confirmation.
TEST_F(MessageBoxesTest, ClearChatHistoryAnswersForMeForBothOrCancelled)
{
    const struct
    {
        bool offerBoth;
        // Set only in rows where offerBoth is set too, since the check box is hidden otherwise.
        bool tick;
        bool confirm;
        ui::zez::ClearChatHistoryAction expected;
    } rows[] = {
        { false, false, true, ui::zez::ClearChatHistoryAction::ClearForMe },
        { true, false, true, ui::zez::ClearChatHistoryAction::ClearForMe },
        { true, true, true, ui::zez::ClearChatHistoryAction::ClearForBoth },
        { true, true, false, ui::zez::ClearChatHistoryAction::Cancelled },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.offerBoth << row.tick << row.confirm);
        std::optional<ui::zez::ClearChatHistoryAction> answer;
        QObject context;
        ui::zez::confirmClearChatHistory(QStringLiteral("Ann"), row.offerBoth, host_.get())
            ->subscribe(&context, [&](auto* r) { answer = r->value(); });
        ConfirmationMessageBox* box = onlyBox();
        ASSERT_NE(box, nullptr);
        auto* check = box->findChild<diduda::CheckBox*>("ConfirmationMessageBox_CheckBox");
        // The check box exists in each row and is merely hidden when clearing for both is not
        // offered, so it can be looked up without a case of its own.
        EXPECT_EQ(!check->isHidden(), row.offerBoth);
        if (row.tick)
            check->setChecked(true);
        if (row.confirm)
            box->accept();
        else
            box->reject();
        settle();
        // The comparison with an optional also fails when no answer came at all.
        EXPECT_EQ(answer, std::optional<ui::zez::ClearChatHistoryAction>(row.expected));
    }
}

// The yes or no of the box is turned into an action: accepting gives VisitWebsite and rejecting
// gives DoNotVisit.
TEST_F(MessageBoxesTest, LeavingConfirmationAnswersVisitOrNot)
{
    for (bool go : { true, false }) {
        std::optional<ui::zez::ShowUrlsAction> answer;
        QObject context;
        ui::zez::showLeavingConfirmation(host_.get())->subscribe(&context, [&](auto* r) {
            answer = r->value();
        });
        ConfirmationMessageBox* box = onlyBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->title(), QStringLiteral("You're leaving Brevont"));
        go ? box->accept() : box->reject();
        settle();
        EXPECT_EQ(answer,
            std::optional<ui::zez::ShowUrlsAction>(
                go ? ui::zez::ShowUrlsAction::VisitWebsite : ui::zez::ShowUrlsAction::DoNotVisit));
    }
}

TEST_F(MessageBoxesTest, TwoStepRejectFunctionRefusesTheBoxAndIsHarmlessAfterwards)
{
    // The function returns the reply together with a callable that refuses the box from outside,
    // for a caller that has to withdraw its question.
    auto [reply, rejectBox] = ui::zez::confirmTwoStepVerificationDisable(host_.get());
    std::optional<bool> answer;
    QObject context;
    reply->subscribe(&context, [&](auto* r) { answer = r->value(); });
    rejectBox();
    settle();
    EXPECT_EQ(answer, std::optional<bool>(false));
    // By now the box has ended and settle() has let it be deleted, so the callable must cope with
    // a box that is gone. Getting past this call is the whole check.
    rejectBox();
}

TEST_F(MessageBoxesTest, EscapeRefusesAndReturnConfirms)
{
    for (bool confirm : { true, false }) {
        std::optional<bool> answer;
        QObject context;
        ui::zez::confirmClearMicQueue(host_.get())->subscribe(&context, [&](auto* r) {
            answer = r->value();
        });
        // The key goes to the box itself rather than to a button, so the box has to handle it
        // whichever child has the focus.
        QTest::keyClick(onlyBox(), confirm ? Qt::Key_Return : Qt::Key_Escape);
        settle();
        EXPECT_EQ(answer, std::optional<bool>(confirm));
    }
}

TEST_F(MessageBoxesTest, UnsafeLinkWarningHasOneCloseButton)
{
    // The reply is not needed here; TearDown() closes the box.
    ui::zez::showUnsafeLinkWarning(host_.get());
    ConfirmationMessageBox* box = onlyBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title(), QStringLiteral("Unsafe Link Detected"));
    // An empty text is what buttonText() gives for a button that is missing or hidden.
    EXPECT_EQ(buttonText(box, "ConfirmationMessageBox_RejectButton"), QString());
    EXPECT_EQ(buttonText(box, "ConfirmationMessageBox_AcceptButton"), QStringLiteral("Close"));
}

// The answer a box asks for is a filled blue button, the other an outlined one: both read as
// enabled, neither as a greyed-out control.
TEST_F(MessageBoxesTest, TheConfirmingButtonIsFilledAndTheOtherOutlined)
{
    ui::zez::confirmDeleteMessage(host_.get());
    ConfirmationMessageBox* box = onlyBox();
    ASSERT_NE(box, nullptr);
    // Lets the opening fade end, so that the buttons are examined in their settled state.
    settle();
    auto* accept = box->findChild<diduda::FlatButton*>(QStringLiteral("ConfirmationMessageBox_AcceptButton"));
    auto* reject = box->findChild<diduda::FlatButton*>(QStringLiteral("ConfirmationMessageBox_RejectButton"));
    ASSERT_TRUE(accept && reject);
    // Both colour sets are asked for this same state, so the two buttons are compared on equal
    // terms.
    const diduda::ButtonState normal(0, diduda::base::VisualState::Normal);
    EXPECT_EQ(accept->backgroundColors().color(normal), QColor(QStringLiteral("#1895D2")));
    EXPECT_EQ(reject->borderColors().color(normal), QColor(QStringLiteral("#1895D2")));
    // Drawn so: the filled button's side is blue, the outlined one's is white.
    const QImage filled = accept->grab().toImage();
    // The colour sets checked above say what should be drawn; the two pictures show what really
    // is.
    const QImage outlined = reject->grab().toImage();
    // Halfway across and three pixels down: past the outline at the top edge, yet above the middle
    // where the label sits.
    const QPoint inside(accept->width() / 2, 3);
    // rgb() reduces both colours to 8 bits a channel, so a difference in how QColor stores them
    // does not matter.
    EXPECT_EQ(filled.pixelColor(inside).rgb(), QColor(QStringLiteral("#1895D2")).rgb());
    // Measured from this button's own width, since the two labels may give the buttons different
    // widths.
    EXPECT_NE(outlined.pixelColor(QPoint(reject->width() / 2, 3)).rgb(), QColor(QStringLiteral("#1895D2")).rgb());
}

} // namespace

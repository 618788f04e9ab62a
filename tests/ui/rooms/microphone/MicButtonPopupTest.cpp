// The microphone-queue balloon: its texts for every place in the queue, its button, its hide timer.

#include "ui/rooms/microphone/MicButtonPopup.h"
#include "ui/rooms/microphone/MicButtonPopupController.h"

#include "core/languages/Languages.h"
#include "core/rooms/WaitingList.h"
#include "diduda/FlatButton.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {

using ui::rooms::MicButtonPopupController;

const int popupTestUid = 42;

// An in-memory queue whose order is the order of `uids`. Tests change it through fill(), which
// signals, or write `uids` directly to change it unannounced.
class QueueForPopup : public core::rooms::WaitingList
{
public:
    bool isEmpty() const override { return uids.isEmpty(); }
    bool contains(int userId) const override { return uids.contains(userId); }
    int position(int userId) const override
    {
        // Places count from 1: with uids { 1001, 42 } user 42 is at index 1 and so at place 2. An
        // absent user gets -1, not 0.
        const int index = uids.indexOf(userId);
        return index < 0 ? -1 : index + 1;
    }
    std::vector<QSharedPointer<core::rooms::IMember>> entries() const override
    {
        // Only the number of entries means anything. Every pointer in the vector is null, so the
        // code under test may count them but not read them.
        return std::vector<QSharedPointer<core::rooms::IMember>>(static_cast<size_t>(uids.size()));
    }
    // n members queued, the test user at place `mine` (0: not queued).
    void fill(int n, int mine)
    {
        uids.clear();
        // fill(5, 2) gives 1001, 42, 1003, 1004, 1005; the others start at 1001 and cannot collide
        // with the test user. The signal comes after the list is complete, and also for an empty
        // queue.
        for (int i = 1; i <= n; ++i)
            uids << (i == mine ? popupTestUid : 1000 + i);
        emit changed();
    }
    QVector<int> uids;
};

struct PopupTextRow
{
    int queued;
    int mine;
    bool approval;
    int language;
    QString text;
    QString button;
};

class MicButtonPopupTexts : public ::testing::TestWithParam<PopupTextRow>
{
};

TEST_P(MicButtonPopupTexts, FollowTheQueue)
{
    const PopupTextRow& row = GetParam();
    // The language is global to the process, so it is set before any text is built and returned to
    // English at the end for the tests that follow.
    core::setCurrentLanguage(row.language);
    auto queue = QSharedPointer<QueueForPopup>::create();
    MicButtonPopupController controller(queue);
    controller.setUserIdSource([] { return popupTestUid; });
    controller.setApprovalMode(row.approval);
    controller.showAt(QPoint(300, 300));
    // The balloon is already open on an empty queue, so the new texts have to arrive through
    // changed().
    queue->fill(row.queued, row.mine);
    EXPECT_EQ(controller.popup()->text(), row.text);
    EXPECT_EQ(controller.popup()->buttonText(), row.button);
    core::setCurrentLanguage(core::English);
}

// Without approval the place picks the sentence. A user who is not queued sees the total; the last
// place shows the number ahead (4 of 4: 3 people, 2 of 2: the singular "1 member"); a place in
// between gets an ordinal, or the plain number in German. The only member is both first and last,
// and "You are next" wins. With approval on, place 2 of 3 gives the wait sentence instead of an
// ordinal.
INSTANTIATE_TEST_SUITE_P(Places, MicButtonPopupTexts,
    ::testing::Values(PopupTextRow { 1, 0, false, core::English,
                          "There is 1 member \n in the queue for the mic", "Join Queue to Talk" },
        PopupTextRow { 3, 0, false, core::English, "There are 3 members \n in the queue for the mic",
            "Join Queue to Talk" },
        PopupTextRow { 0, 0, false, core::English, "There are 0 members \n in the queue for the mic",
            "Join Queue to Talk" },
        PopupTextRow { 1, 1, false, core::English, "You are next \n in queue for the mic", "Leave Queue" },
        PopupTextRow {
            2, 2, false, core::English, "There is 1 member ahead of you in the queue", "Leave Queue" },
        PopupTextRow {
            4, 4, false, core::English, "There are 3 people ahead of you in the queue", "Leave Queue" },
        PopupTextRow { 5, 2, false, core::English, "You are the 2nd \n in queue for the mic", "Leave Queue" },
        PopupTextRow { 5, 2, false, core::German, "You are the 2 \n in queue for the mic", "Leave Queue" },
        PopupTextRow {
            20, 11, false, core::English, "You are the 11th \n in queue for the mic", "Leave Queue" },
        PopupTextRow {
            30, 21, false, core::English, "You are the 21st \n in queue for the mic", "Leave Queue" },
        PopupTextRow {
            200, 111, false, core::English, "You are the 111th \n in queue for the mic", "Leave Queue" },
        PopupTextRow { 3, 2, true, core::English, "Please wait. The Admin will approve your request shortly",
            "Cancel Request" },
        PopupTextRow { 3, 0, true, core::English, "An admin must approve your request to use the mic",
            "Request Mic to Talk" }));

TEST(MicButtonPopupOrdinals, EnglishSuffixes)
{
    // The last two digits have to be looked at before the last one: 2 and 22 end in "nd", but 12
    // and 112 take "th", as do 11, 13 and 113. 101 is back to "st".
    const std::pair<int, const char*> rows[]
        = { { 1, "1st" }, { 2, "2nd" }, { 3, "3rd" }, { 4, "4th" }, { 11, "11th" }, { 12, "12th" },
              { 13, "13th" }, { 22, "22nd" }, { 101, "101st" }, { 112, "112th" }, { 113, "113th" } };
    for (const auto& [position, text] : rows)
        EXPECT_EQ(ui::rooms::queueOrdinal(position), QLatin1String(text));
}

TEST(MicButtonPopupController, ButtonDecidesByTheQueueAtClickTime)
{
    auto queue = QSharedPointer<QueueForPopup>::create();
    MicButtonPopupController controller(queue);
    controller.setUserIdSource([] { return popupTestUid; });
    QSignalSpy join(&controller, &MicButtonPopupController::joinWaitingListButtonClicked);
    QSignalSpy leave(&controller, &MicButtonPopupController::leaveWaitingListButtonClicked);
    controller.showAt(QPoint(300, 300));
    EXPECT_EQ(controller.popup()->buttonText(), QStringLiteral("Join Queue to Talk"));
    // Queued behind the balloon's back, without a change signal: the click still leaves.
    queue->uids = { popupTestUid };
    // The label still offers to join, but the click asks the queue again, finds the user in it and
    // emits the leave signal. It also closes the balloon.
    controller.popup()->button()->click();
    EXPECT_EQ(leave.count(), 1);
    EXPECT_EQ(join.count(), 0);
    EXPECT_FALSE(controller.popup()->isVisible());
}

TEST(MicButtonPopupController, HideTimerAndHoverAndHiddenUpdates)
{
    auto queue = QSharedPointer<QueueForPopup>::create();
    MicButtonPopupController controller(queue);
    controller.setUserIdSource([] { return popupTestUid; });
    queue->fill(2, 0);
    controller.showAt(QPoint(300, 300));
    ASSERT_TRUE(controller.popup()->isVisible());

    controller.startHideTimer();
    // Emitted by hand in place of a real pointer. It has to stop the timer that is already
    // running.
    emit controller.popup()->mouseEntered();
    QTest::qWait(650); // nothing may hide it: only a wait past the hide delay shows that
    EXPECT_TRUE(controller.popup()->isVisible()) << "the pointer came in: it stays";
    // Leaving hides the balloon at once: the next check runs with no event processing in between.
    emit controller.popup()->mouseLeaved();
    EXPECT_FALSE(controller.popup()->isVisible());

    controller.showAt(QPoint(300, 300));
    controller.startHideTimer();
    QTRY_VERIFY_WITH_TIMEOUT(!controller.popup()->isVisible(), 1500);

    // A hidden balloon still takes queue changes: place 3 of 3 means 3 - 1 = 2 people ahead.
    queue->fill(3, 3);
    EXPECT_EQ(controller.popup()->text(), QStringLiteral("There are 2 people ahead of you in the queue"));
}

TEST(MicButtonPopupShots, QueuedAndApproval)
{
    auto queue = QSharedPointer<QueueForPopup>::create();
    MicButtonPopupController controller(queue);
    controller.setUserIdSource([] { return popupTestUid; });
    // Filled before the balloon opens, the reverse of FollowTheQueue, so showAt() has to come up
    // with the right texts without a later change signal.
    queue->fill(5, 3);
    controller.showAt(QPoint(300, 300));
    EXPECT_TRUE(testsupport::waitUntilStill(controller.popup()->frame()));
    EXPECT_FALSE(testsupport::saveShot(controller.popup()->frame(), QStringLiteral("queued")).isEmpty());
    // Third in the queue: the place in words, and the way out of the queue.
    EXPECT_EQ(controller.popup()->text(), QStringLiteral("You are the 3rd \n in queue for the mic"));
    QString shown = testsupport::shownTexts(controller.popup()->frame()).join(QLatin1Char('|'));
    EXPECT_TRUE(shown.contains(QStringLiteral("You are the 3rd \n in queue for the mic"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Leave Queue"))) << shown.toStdString();
    // The queue is untouched and the user is still third. The mode alone turns the place sentence
    // into the wait sentence and "Leave Queue" into "Cancel Request".
    controller.setApprovalMode(true);
    controller.showAt(QPoint(300, 300));
    EXPECT_TRUE(testsupport::waitUntilStill(controller.popup()->frame()));
    EXPECT_FALSE(testsupport::saveShot(controller.popup()->frame(), QStringLiteral("approval")).isEmpty());
    // Waiting for an admin: the wait sentence and "Cancel Request".
    shown = testsupport::shownTexts(controller.popup()->frame()).join(QLatin1Char('|'));
    EXPECT_TRUE(shown.contains(QStringLiteral("Please wait. The Admin will approve your request shortly"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Cancel Request"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("Leave Queue")));
}

} // namespace

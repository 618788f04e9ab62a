// The report flow over a fake report service: which page follows which answer and click, what the
// record keeps between pages and starts, and what is sent.

#include "ui/report/WidgetController.h"

#include "core/Core.h"
#include "diduda/FlatButton.h"
#include "diduda/FocusFrame.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "diduda/RadioButton.h"
#include "domain/report/ReportService.h"
#include "duzi/base/Reply.h"
#include "support/FakeAchievementsManager.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/report/ErrorWidget.h"
#include "ui/report/ReportData.h"
#include "ui/report/ReportWidget.h"
#include "ui/report/ScreenshotWidget.h"
#include "ui/report/TellMoreWidget.h"
#include "ui/report/ThankYouWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

using brevont::domain::report::Result;
using brevont::domain::report::Status;
using Reply = duzi::base::Reply<Result>;

// Records each call and keeps its reply open until the test answers it.
class FlowTestReportService : public brevont::domain::report::ReportService
{
public:
    // One service call. The checks fill only what and id and leave the rest empty; the initializer
    // lists below rely on the order of these fields.
    struct Sent
    {
        QString what;
        int id = 0;
        QString reason;
        QString comments;
        QString fileName;
        QByteArray jpeg;
    };
    // Calls stay here after they are answered, so tests that repeat the flow clear the list to
    // keep the check at index 0 and the send at index 1.
    QVector<Sent> calls;
    // Guarded pointers, because a reply may be destroyed elsewhere while it is still listed; it
    // then reads as null.
    QVector<QPointer<Reply>> open;

    Reply* checkUser(int userId) override { return remember({ "check user", userId }); }
    Reply* checkRoom(const brevont::domain::RoomId& roomId) override
    {
        return remember({ "check room", roomId.tableId() });
    }
    Reply* sendUserReport(int userId, const QString& reason, const QString& comments, const QString& fileName,
        const QByteArray& jpeg) override
    {
        return remember({ "send user", userId, reason, comments, fileName, jpeg });
    }
    Reply* sendRoomReport(const brevont::domain::RoomId& roomId, const QString& reason, const QString& comments,
        const QString& fileName, const QByteArray& jpeg) override
    {
        return remember({ "send room", roomId.tableId(), reason, comments, fileName, jpeg });
    }

    // Replies never answered go with the service.
    ~FlowTestReportService() override
    {
        // Deleting null does nothing, so replies that are already gone need no special case.
        for (const QPointer<Reply>& reply : open)
            delete reply.data();
    }

    // Answers the last call.
    void answer(Status status, const QString& message = QString())
    {
        // A failed ASSERT leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_FALSE(open.isEmpty());
        // Taking the reply off the list also takes it out of the destructor's reach, so it is not
        // deleted a second time. Older unanswered replies stay open.
        QPointer<Reply> reply = open.takeLast();
        ASSERT_TRUE(reply);
        reply->setValue(Result { status, message });
        reply->finishLater();
    }

private:
    Reply* remember(Sent sent)
    {
        calls.append(std::move(sent));
        auto* reply = new Reply();
        open.append(reply);
        return reply;
    }
};

// Finds the first unfinished page of the given type, or null. Finished pages are skipped because a
// page that is closing can still be in the list, and a test would otherwise act on the old one.
template <typename Page> Page* shownPage()
{
    for (ui::zez::LayeredWidget* layered : ui::zez::LayeredWidget::allLayeredWidgets()) {
        if (auto* page = qobject_cast<Page*>(layered); page && !page->isFinished())
            return page;
    }
    return nullptr;
}

// Counts unfinished layered widgets of whatever type, so a page that a test did not expect is
// noticed as well.
int openReportPages()
{
    int count = 0;
    for (ui::zez::LayeredWidget* layered : ui::zez::LayeredWidget::allLayeredWidgets())
        count += layered->isFinished() ? 0 : 1;
    return count;
}

// Matches the whole text exactly and gives null when no button has it; most callers use the result
// without a check, so a changed caption breaks them.
diduda::FlatButton* pageButton(QWidget* page, const QString& text)
{
    for (auto* button : page->findChildren<diduda::FlatButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Collects only PlainText children. Text held in a QLabel, such as the heading of the details
// page, has to be looked up separately.
QStringList pageTexts(QWidget* page)
{
    QStringList texts;
    for (auto* text : page->findChildren<diduda::PlainText*>())
        texts << text->text();
    return texts;
}

// Each test gets a published core with the fake service, a shown window to report from and a
// controller for room reports. Tests about users replace that controller with one of their own.
class ReportFlowTest : public ::testing::Test
{
protected:
    ReportFlowTest()
    {
        // Set before the core is made from services, so that the core carries the fake.
        services.reportService = service;
        core = std::make_unique<testsupport::PublishedCore>(services);
        // Deleted by the destructor, or by a test that closes the window itself; the QPointer
        // makes the second deletion harmless by turning null.
        window = new QWidget();
        window->resize(1000, 700);
        // Without it the palette colour would not be filled in, and the tests that look for that
        // colour in the captured picture rely on it.
        window->setAutoFillBackground(true);
        paint(Qt::darkGreen);
        window->show();
        // EXPECT and not ASSERT, because ASSERT needs a plain return and cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    ~ReportFlowTest() override
    {
        // The pages go first, while the window, the controller and the core they may refer to
        // still exist; the controller goes before the core.
        for (ui::zez::LayeredWidget* layered : ui::zez::LayeredWidget::allLayeredWidgets())
            delete layered;
        delete window.data();
        controller.reset();
        core.reset();
    }

    void paint(const QColor& color)
    {
        // Changes the window colour in its palette. A test that captures after a change lets
        // events run first, so that the new colour is drawn.
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, color);
        window->setPalette(palette);
    }

    // Starts a room report and answers the check with Ok: the reason page shows.
    ui::report::ReportWidget* startToReasonPage()
    {
        controller->reportRoom(window, QStringLiteral("Lounge"), core::rooms::Id::fromTableId(5001));
        service->answer(Status::Success);
        ui::report::ReportWidget* page = nullptr;
        // QTRY_VERIFY returns without a value on failure, which a function returning a pointer
        // cannot do, hence the lambda. On a timeout the lambda ends, and page is returned as null.
        [&] { QTRY_VERIFY((page = shownPage<ui::report::ReportWidget>())); }();
        return page;
    }

    ui::report::TellMoreWidget* nextToDetails(ui::report::ReportWidget* page)
    {
        // A reason must have been chosen before this, since Next is disabled until then and a
        // click on it would lead nowhere.
        QTest::mouseClick(pageButton(page, "Next"), Qt::LeftButton);
        ui::report::TellMoreWidget* details = nullptr;
        [&] { QTRY_VERIFY((details = shownPage<ui::report::TellMoreWidget>())); }();
        return details;
    }

    std::shared_ptr<FlowTestReportService> service = std::make_shared<FlowTestReportService>();
    core::Core::Services services;
    std::unique_ptr<testsupport::PublishedCore> core;
    QPointer<QWidget> window;
    // This initializer runs before the constructor body, so the controller exists before the core
    // is published. The second argument selects the kind of report: false for rooms, true for
    // users.
    std::unique_ptr<ui::report::WidgetController> controller
        = std::make_unique<ui::report::WidgetController>(nullptr, false);
};

TEST_F(ReportFlowTest, CheckAnswersOtherThanOkShowTheirPageAndEndTheFlow)
{
    const QString generic = QStringLiteral(
        "It looks like something went wrong on our end when trying to report.\nTry again in a few moments.");
    // message is what the service answers, shown is what the page must say.
    struct Row
    {
        bool userReport;
        Status status;
        QString message;
        // AlreadyReported has a fixed sentence that differs for rooms and users. Other answers
        // show their own message, and an empty one gives the generic text. The last row expects
        // its tags back as literal characters.
        QString shown;
    } rows[] = {
        { false, Status::AlreadyReported, {}, "You have already reported this room and our team is reviewing it." },
        { true, Status::AlreadyReported, {}, "You have already reported this user and our team is reviewing it." },
        { false, Status::NotFound, "Room not found", "Room not found" },
        { true, Status::Failure, {}, generic },
        { false, Status::Invalid, "<b>Unprocessable</b>", "<b>Unprocessable</b>" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown.toStdString());
        // The kind of report is fixed when the controller is made, so each row needs a new one.
        controller = std::make_unique<ui::report::WidgetController>(nullptr, row.userReport);
        if (row.userReport)
            controller->reportUser(window, QStringLiteral("bob"), 1002);
        else
            controller->reportRoom(window, QStringLiteral("Lounge"), core::rooms::Id::fromTableId(5001));
        ASSERT_EQ(service->calls.size(), 1);
        EXPECT_EQ(service->calls[0].what, row.userReport ? "check user" : "check room");
        EXPECT_EQ(service->calls[0].id, row.userReport ? 1002 : 5001);
        service->answer(row.status, row.message);
        QTRY_VERIFY(shownPage<ui::report::ErrorWidget>());
        EXPECT_EQ(shownPage<ui::report::ErrorWidget>()->text(), row.shown);
        // Lets pending work run, so that a second page or one left behind would be counted.
        QCoreApplication::processEvents();
        EXPECT_EQ(openReportPages(), 1);
        // The record must already be empty while the error page is still open: the flow ends with
        // the answer, not when the page is closed.
        const ui::report::ReportData& data = controller->reportData();
        EXPECT_TRUE(data.screenshot.isNull());
        EXPECT_TRUE(data.screenshotJpeg.isEmpty());
        EXPECT_TRUE(data.subjectName.isEmpty());
        EXPECT_FALSE(data.window);
        // Closes the page, so that the next row does not find this one and read its text.
        shownPage<ui::report::ErrorWidget>()->accept();
        service->calls.clear();
    }
}

TEST_F(ReportFlowTest, AReportGoesOutWithTheReasonTheTextAndOneJpegOfTheWindow)
{
    ui::report::ReportWidget* reasons = startToReasonPage();
    EXPECT_TRUE(pageTexts(reasons).contains("Report Lounge Room"));
    EXPECT_EQ(reasons->rows().size(), 9);
    EXPECT_FALSE(pageButton(reasons, "Next")->isEnabled());
    // Reasons are numbered from 0; number 4 must arrive at the service as "Child abuse" further
    // down.
    reasons->selectReason(4);
    EXPECT_TRUE(pageButton(reasons, "Next")->isEnabled());

    ui::report::TellMoreWidget* details = nextToDetails(reasons);
    details->editor()->setFocus();
    QTest::keyClicks(details->editor(), "He posts links, all day!");
    // The comma and the exclamation mark are dropped from what was typed. The comparison retries,
    // so the editor may do this a little after the keystrokes.
    QTRY_COMPARE(details->editor()->toPlainText(), "He posts links all day");
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    QTest::mouseClick(pageButton(details, "Submit"), Qt::LeftButton);
    QTRY_COMPARE(service->calls.size(), 2);

    // Call 0 was the check, call 1 is the report itself.
    const FlowTestReportService::Sent& sent = service->calls[1];
    EXPECT_EQ(sent.what, "send room");
    EXPECT_EQ(sent.id, 5001);
    EXPECT_EQ(sent.reason, "Child abuse");
    EXPECT_EQ(sent.comments, "He posts links all day");
    EXPECT_TRUE(QRegularExpression("^[0-9]{13}\\.jpg$").match(sent.fileName).hasMatch()) << sent.fileName.toStdString();
    // The name is a 13-digit time in milliseconds plus ".jpg"; chopped(4) removes the extension.
    // Being no later than the moment before the click, the time must have been taken ahead of
    // Submit.
    EXPECT_LE(sent.fileName.chopped(4).toLongLong(), before);
    // JPEG data begins with FF D8 and ends with FF D9, so these two checks show that the picture
    // is neither cut off nor followed by other bytes.
    EXPECT_TRUE(sent.jpeg.startsWith("\xFF\xD8\xFF"));
    EXPECT_TRUE(sent.jpeg.endsWith("\xFF\xD9"));
    const QImage picture = QImage::fromData(sent.jpeg, "JPG");
    ASSERT_FALSE(picture.isNull());
    // The picture is in device pixels: the 1000 x 700 window gives 1000 x 700 at a ratio of 1 and
    // 2000 x 1400 at 2.
    EXPECT_EQ(picture.size(), window->size() * window->devicePixelRatioF());
    // The window's own colour, JPEG or not.
    const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() - 5);
    // JPEG is lossy, so the colour is compared with a margin: dark green has a green value of 128,
    // and 116 to 140 is accepted.
    EXPECT_NEAR(middle.green(), QColor(Qt::darkGreen).green(), 12);
    EXPECT_LT(middle.red(), 12);

    service->answer(Status::Success);
    QTRY_VERIFY(shownPage<ui::report::ThankYouWidget>());
    // A successful report empties the record; an index of -1 means that no reason is chosen.
    EXPECT_TRUE(controller->reportData().reason.isEmpty());
    EXPECT_EQ(controller->reportData().reasonIndex, -1);
}

TEST_F(ReportFlowTest, SendAnswersShowThankYouAlreadyReportedOrTheMessage)
{
    // page names the kind of page that must follow, "error" or "thanks"; shown is compared only
    // for the error page.
    struct Row
    {
        Status status;
        QString message;
        const char* page;
        QString shown;
    } rows[] = {
        { Status::AlreadyReported, "already", "error", "You have already reported this room and our team is reviewing it." },
        { Status::Invalid, "Unprocessable", "error", "Unprocessable" },
        { Status::NotFound, "", "error",
            "It looks like something went wrong on our end when trying to report.\nTry again in a few moments." },
        { Status::Success, "", "thanks", "" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown.toStdString());
        ui::report::ReportWidget* reasons = startToReasonPage();
        // The last of the nine reasons, "Other".
        reasons->selectReason(8);
        ui::report::TellMoreWidget* details = nextToDetails(reasons);
        QTest::keyClicks(details->editor(), "spam");
        QTest::mouseClick(pageButton(details, "Submit"), Qt::LeftButton);
        QTRY_COMPARE(service->calls.size(), 2);
        EXPECT_EQ(service->calls[1].reason, "Other");
        service->answer(row.status, row.message);
        if (QLatin1String(row.page) == QLatin1String("error")) {
            QTRY_VERIFY(shownPage<ui::report::ErrorWidget>());
            EXPECT_EQ(shownPage<ui::report::ErrorWidget>()->text(), row.shown);
            shownPage<ui::report::ErrorWidget>()->accept();
        } else {
            QTRY_VERIFY(shownPage<ui::report::ThankYouWidget>());
            shownPage<ui::report::ThankYouWidget>()->reject();
        }
        // The record is emptied after a refused report as well as after an accepted one, so the
        // next round starts without a reason.
        EXPECT_EQ(controller->reportData().reasonIndex, -1);
        EXPECT_FALSE(controller->reportData().window);
        service->calls.clear();
        // The same controller starts again in the next round, and startToReasonPage() takes the
        // first unfinished page it finds, so the old ones have to be gone.
        QTRY_COMPARE(openReportPages(), 0);
    }
}

TEST_F(ReportFlowTest, TheScreenshotPageFollowsTheWindowAndLeadsBackToTheChosenReason)
{
    ui::report::ReportWidget* reasons = startToReasonPage();
    reasons->selectReason(2);
    // value(0) gives null when there is no label, where at(0) would fail on the index.
    auto* link = reasons->findChildren<QLabel*>().value(0);
    ASSERT_TRUE(link);
    // Emits the label's signal directly, so the test does not depend on where the link is drawn.
    emit link->linkActivated(QStringLiteral("show_screenshot"));
    ui::report::ScreenshotWidget* shot = nullptr;
    QTRY_VERIFY((shot = shownPage<ui::report::ScreenshotWidget>()));
    // The page takes 80% of the window's width and 89% of its height: 1000 x 700 gives 800 x 623,
    // and 1200 x 800 below gives 960 x 712.
    EXPECT_EQ(shot->width(), 800);
    EXPECT_EQ(shot->height(), 623);
    window->resize(1200, 800);
    // The page may follow the resize later, so the width is waited for before the height is read.
    QTRY_COMPARE(shot->width(), 960);
    EXPECT_EQ(shot->height(), 712);

    QTest::mouseClick(pageButton(shot, "Close screenshot"), Qt::LeftButton);
    // Fetches the page again, since the reason page now shown need not be the one the old pointer
    // refers to.
    QTRY_VERIFY((reasons = shownPage<ui::report::ReportWidget>()));
    ASSERT_TRUE(reasons->selectedReason());
    EXPECT_EQ(reasons->selectedReason()->index, 2);
    EXPECT_TRUE(pageButton(reasons, "Next")->isEnabled());

    // Back from the details page does the same.
    ui::report::TellMoreWidget* details = nextToDetails(reasons);
    QTest::mouseClick(pageButton(details, "Back"), Qt::LeftButton);
    QTRY_VERIFY((reasons = shownPage<ui::report::ReportWidget>()));
    ASSERT_TRUE(reasons->selectedReason());
    EXPECT_EQ(reasons->selectedReason()->title, "Hateful or abusive content");
    // Moving between the pages must not repeat the check, so the first call is still the only one.
    EXPECT_EQ(service->calls.size(), 1);
}

TEST_F(ReportFlowTest, CancelForgetsTheReasonAndTheCrossOnTheDetailsKeepsIt)
{
    ui::report::ReportWidget* reasons = startToReasonPage();
    reasons->selectReason(6);
    QTest::mouseClick(pageButton(reasons, "Cancel"), Qt::LeftButton);
    // The cleared window is the sign that the flow has ended; the reason and the page count are
    // read after it.
    QTRY_VERIFY(!controller->reportData().window);
    EXPECT_EQ(controller->reportData().reasonIndex, -1);
    EXPECT_EQ(openReportPages(), 0);
    reasons = startToReasonPage();
    EXPECT_FALSE(reasons->selectedReason());
    EXPECT_FALSE(pageButton(reasons, "Next")->isEnabled());

    reasons->selectReason(7);
    ui::report::TellMoreWidget* details = nextToDetails(reasons);
    // A copy by value, so these bytes stay as they were when the record takes a new picture.
    const QByteArray firstCapture = controller->reportData().screenshotJpeg;
    details->findChild<diduda::IconedButton*>()->click();
    QTRY_COMPARE(openReportPages(), 0);
    // Closing with the cross ends the flow but keeps reason 7, unlike Cancel, and the next start
    // must offer it again.
    EXPECT_EQ(controller->reportData().reasonIndex, 7);

    // The next start captures again: what goes out is the new picture alone.
    paint(Qt::darkBlue);
    // Lets the new colour be drawn before the next capture.
    QCoreApplication::processEvents();
    // Puts the coming check at index 0 and the report at index 1 again.
    service->calls.clear();
    reasons = startToReasonPage();
    ASSERT_TRUE(reasons->selectedReason());
    EXPECT_EQ(reasons->selectedReason()->title, "Infringes my rights");
    details = nextToDetails(reasons);
    QTest::keyClicks(details->editor(), "mine");
    QTest::mouseClick(pageButton(details, "Submit"), Qt::LeftButton);
    QTRY_COMPARE(service->calls.size(), 2);
    const QByteArray jpeg = service->calls[1].jpeg;
    EXPECT_NE(jpeg, firstCapture);
    // A second start marker would mean that the new picture had been appended to the earlier one.
    EXPECT_EQ(jpeg.count("\xFF\xD8\xFF"), 1);
    const QImage picture = QImage::fromData(jpeg, "JPG");
    ASSERT_FALSE(picture.isNull());
    const QColor corner = picture.pixelColor(picture.width() / 2, picture.height() - 5);
    // Dark blue passes with 128 > 0 + 40; the earlier dark green would fail with 0 > 128 + 40. The
    // margin leaves room for JPEG losses.
    EXPECT_GT(corner.blue(), corner.green() + 40);
}

TEST_F(ReportFlowTest, APrivateRoomWithoutATableIdIsNotSentAsRoomZero)
{
    // A private id has no table id to report under, so the flow must stop with the generic text
    // before the service is called at all, even for the check.
    controller->reportRoom(window, QStringLiteral("Secret"), core::rooms::Id::fromPrivateId(77));
    QTRY_VERIFY(shownPage<ui::report::ErrorWidget>());
    EXPECT_TRUE(shownPage<ui::report::ErrorWidget>()->text().startsWith("It looks like something went wrong"));
    EXPECT_TRUE(service->calls.isEmpty());
    EXPECT_FALSE(controller->reportData().window);
}

TEST_F(ReportFlowTest, AWindowClosedDuringTheCheckEndsTheFlowQuietly)
{
    controller->reportRoom(window, QStringLiteral("Lounge"), core::rooms::Id::fromTableId(5001));
    // The check is still unanswered here, and its success comes in after the window is gone.
    delete window.data();
    service->answer(Status::Success);
    // The id falling from 5001 back to 0 shows that the late answer was handled and the record
    // emptied. With no page to wait for, this is the only sign.
    QTRY_COMPARE(controller->reportData().roomId.tableId(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(openReportPages(), 0);
    EXPECT_TRUE(controller->reportData().screenshot.isNull());
}

TEST_F(ReportFlowTest, ReportsOfMembersNameTheUserAndGoToTheUserRoute)
{
    controller = std::make_unique<ui::report::WidgetController>(nullptr, true);
    controller->reportUser(window, QStringLiteral("bob"), 1002);
    service->answer(Status::Success);
    ui::report::ReportWidget* reasons = nullptr;
    // Used directly here, without the helper's lambda, because a test body returns void.
    // startToReasonPage() does not fit, as it starts a room report.
    QTRY_VERIFY((reasons = shownPage<ui::report::ReportWidget>()));
    EXPECT_TRUE(pageTexts(reasons).contains("Report bob"));
    EXPECT_TRUE(pageTexts(reasons).contains("What are you reporting this member for?"));
    reasons->selectReason(0);
    ui::report::TellMoreWidget* details = nextToDetails(reasons);
    // The heading is a QLabel, which pageTexts() does not collect.
    EXPECT_TRUE(details->findChildren<QLabel*>().value(0)->text().contains("this user has violated"));
    QTest::keyClicks(details->editor(), "rude");
    QTest::mouseClick(pageButton(details, "Submit"), Qt::LeftButton);
    QTRY_COMPARE(service->calls.size(), 2);
    EXPECT_EQ(service->calls[1].what, "send user");
    EXPECT_EQ(service->calls[1].id, 1002);
    EXPECT_EQ(service->calls[1].reason, "Sexual content");
}

// Without a mouse: Tab walks the reasons, each ringed, Space picks one, Tab and Space on Next; on the
// details the editor has the keys, Tab leaves it without typing a tab and reaches Submit, and Space
// sends the report.
TEST_F(ReportFlowTest, AReportIsMadeFromTheKeysAlone)
{
    // Looks at direct children only, so a ring belonging to a nested widget does not count for its
    // parent. A null widget counts as not ringed.
    const auto ringed = [](QWidget* w) {
        auto* ring = w ? w->findChild<diduda::FocusFrame*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        return ring && ring->isVisible();
    };
    // Asks for the focus widget at each press, so the key goes where the previous key moved the
    // focus.
    const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    ui::report::ReportWidget* reasons = startToReasonPage();
    // The focus has to be inside the page before the first key, or the key would go to another
    // widget or to none.
    QTRY_VERIFY(QApplication::focusWidget() && reasons->isAncestorOf(QApplication::focusWidget()));
    // Collects the class names of the stops, so a failure tells where the focus went.
    QStringList walk;
    for (int i = 0; i < 4; ++i) {
        key(Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        walk << (focused ? QString::fromLatin1(focused->metaObject()->className())
                         : QStringLiteral("(none)"));
        EXPECT_TRUE(ringed(focused)) << walk.join(' ').toStdString();
    }
    // The fourth stop must be a reason; the cast gives null for anything else.
    auto* reason = qobject_cast<diduda::RadioButton*>(QApplication::focusWidget());
    ASSERT_TRUE(reason) << walk.join(' ').toStdString();
    key(Qt::Key_Space);
    EXPECT_TRUE(reason->isChecked());
    diduda::FlatButton* next = pageButton(reasons, "Next");
    ASSERT_TRUE(next->isEnabled());
    // The number of stops up to Next is not fixed here, so the loop presses Tab until it arrives.
    // The limit of 20 keeps a broken focus order from looping for ever, and the ASSERT then
    // reports it.
    for (int i = 0; i < 20 && QApplication::focusWidget() != next; ++i)
        key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), next);
    EXPECT_TRUE(ringed(next));
    key(Qt::Key_Space);

    ui::report::TellMoreWidget* details = nullptr;
    QTRY_VERIFY((details = shownPage<ui::report::TellMoreWidget>()));
    // The cast gives both sides the same type, which the comparison needs.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(details->editor()));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("spam all day"));
    key(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), static_cast<QWidget*>(details->editor()));
    diduda::FlatButton* submit = pageButton(details, "Submit");
    for (int i = 0; i < 6 && QApplication::focusWidget() != submit; ++i)
        key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), submit);
    EXPECT_TRUE(ringed(submit));
    key(Qt::Key_Space);
    QTRY_COMPARE(service->calls.size(), 2);
    // An exact match, so a tab character typed into the editor when leaving it would fail here.
    EXPECT_EQ(service->calls[1].comments, "spam all day");
    // The test takes whichever reason the fourth Tab reached, so it asks only that one was sent.
    EXPECT_FALSE(service->calls[1].reason.isEmpty());
}

} // namespace

// The one-time code page: the resend countdown and its lock while a code is checked, the error
// bubble, the texts per mode, the code and the other requests, and the sent-to row right to left.

#include "ui/auth/AuthPageOtpConfirmation.h"

#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "support/PseudoTranslator.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// A short tick keeps the tests quick: the 60 steps of the countdown take about 300 ms at 5 ms
// each, well inside the waits of 5000 ms.
constexpr int kOtpTickMs = 5;

// Each test gets its own page, shown and active. The helpers find widgets by object name or
// accessible name, so renaming one of them in the page breaks these lookups.
class AuthPageOtpConfirmationTest : public ::testing::Test
{
protected:
    ui::auth::AuthPageOtpConfirmation page;

    void SetUp() override
    {
        page.setCountdownTickInterval(kOtpTickMs);
        page.resize(710, 500);
        page.show();
        page.activateWindow();
        // Keyboard focus counts only in the active window, so without this wait the hasFocus()
        // checks could fail at random. A failure here ends the test before its body runs.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    }

    diduda::FlatButton* resend() const
    {
        return page.findChild<diduda::FlatButton*>(QStringLiteral("OtpConfirmation_ResendButton"));
    }
    QString text(const char* name) const
    {
        return page.findChild<diduda::PlainText*>(QLatin1String(name))->text();
    }
    // The label is found by its accessible name, which stays the same while its text depends on
    // the mode. If no label matches, the empty string makes the comparison fail instead of
    // crashing the test.
    QString header() const
    {
        for (auto* label : page.findChildren<diduda::PlainText*>()) {
            if (label->accessibleName() == QLatin1String("Enter 6-digit code (Header)"))
                return label->text();
        }
        return QString();
    }
    // Cells are numbered from 0, so the six digits sit in cell(0) to cell(5). The result is null
    // if no field has the name.
    diduda::LineEdit* cell(int i) const
    {
        for (auto* edit : page.findChildren<diduda::LineEdit*>()) {
            if (edit->accessibleName() == QStringLiteral("OTP Input Field %1").arg(i))
                return edit;
        }
        return nullptr;
    }
    // A bubble dismissed with deleteLater() stays a child of the page until its deferred delete is
    // handled. Delivering those first keeps a dismissed bubble out of the count.
    int visibleBubbles() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int shown = 0;
        for (auto* bubble : page.findChildren<QWidget*>(QStringLiteral("ErrorPopupFrame2")))
            shown += bubble->isVisible() ? 1 : 0;
        return shown;
    }
};

TEST_F(AuthPageOtpConfirmationTest, TheResendCountdownCountsDownOncePerTickThenOpensTheButton)
{
    QStringList seen;
    page.startResendCountdown();
    EXPECT_FALSE(resend()->isEnabled());
    EXPECT_EQ(resend()->cursor().shape(), Qt::ForbiddenCursor);
    // Until the first tick the label keeps its text.
    EXPECT_EQ(resend()->text(), QStringLiteral("Resend Code in 60s"));
    QTimer sampler;
    // Looks every millisecond, more often than the 5 ms tick, and notes a text only when it
    // differs from the last one noted. The list is therefore the sequence of labels the user would
    // see.
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (seen.isEmpty() || seen.last() != resend()->text())
            seen << resend()->text();
    });
    sampler.start(1);
    // The wait runs the event loop, which drives both the page's countdown and the sampler.
    ASSERT_TRUE(QTest::qWaitFor([&] { return resend()->isEnabled(); }, 5000));
    sampler.stop();
    EXPECT_EQ(resend()->text(), QStringLiteral("Resend Code"));
    EXPECT_EQ(resend()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(seen.first(), QStringLiteral("Resend Code in 60s"));
    EXPECT_TRUE(seen.contains(QStringLiteral("Resend Code in 59s")));
    EXPECT_TRUE(seen.contains(QStringLiteral("Resend Code in 1s")));
    // The tick after "1s" goes straight to "Resend Code", so a zero is not shown.
    EXPECT_FALSE(seen.contains(QStringLiteral("Resend Code in 0s")));

    QSignalSpy resendRequested(&page, &ui::auth::AuthPageOtpConfirmation::resendRequested);
    QTest::mouseClick(resend(), Qt::LeftButton);
    EXPECT_EQ(resendRequested.count(), 1);
}

TEST_F(AuthPageOtpConfirmationTest, ACheckLocksResendUntilItEndsAndTheCountdownHasRunOut)
{
    // A countdown that ends while a code is checked leaves the button locked ...
    page.startResendCountdown();
    // Locks the code input and the resend button while the countdown goes on running.
    page.setVerifying(true);
    EXPECT_EQ(text("OtpConfirmation_Verifying"), QStringLiteral("Verifying..."));
    EXPECT_FALSE(cell(0)->isEnabled());
    // Waits for the label and not for the button to be enabled: during a check the label is the
    // one visible sign that the countdown has ended.
    ASSERT_TRUE(QTest::qWaitFor([this] { return resend()->text() == QStringLiteral("Resend Code"); }, 5000));
    EXPECT_FALSE(resend()->isEnabled());
    // ... until the check ends, which also gives the input the keyboard.
    page.setVerifying(false);
    EXPECT_TRUE(resend()->isEnabled());
    EXPECT_TRUE(cell(0)->hasFocus());
    EXPECT_TRUE(text("OtpConfirmation_Verifying").isEmpty());

    // A check that ends during a running countdown keeps it locked.
    page.setCountdownTickInterval(1000);
    // With ticks of 1000 ms the 60 steps last a minute, so the countdown is surely still running
    // at the checks below. At 5 ms it might run out in between.
    page.startResendCountdown();
    page.setVerifying(true);
    page.setVerifying(false);
    EXPECT_FALSE(resend()->isEnabled());
    // The two locks are separate: the end of the check frees the input at once, while resend also
    // waits for the countdown.
    EXPECT_TRUE(cell(0)->isEnabled());
}

TEST_F(AuthPageOtpConfirmationTest, OneBubbleAtATimeAndADigitRemovesIt)
{
    page.showError(QStringLiteral("Invalid code. Try again."));
    // The second error replaces the first, so one bubble is left and it carries the newer text.
    page.showError(QStringLiteral("Your code has expired."));
    EXPECT_EQ(visibleBubbles(), 1);
    auto* bubble = page.findChild<QWidget*>(QStringLiteral("ErrorPopupFrame2"));
    EXPECT_EQ(bubble->accessibleName(), QStringLiteral("Your code has expired. (Error Message)"));
    // Above the code, its arrow 4 px over the middle of the code's top edge.
    const QWidget* code = cell(0)->parentWidget();
    // The cells' common parent is the code field. Its rectangle is mapped to page coordinates so
    // that it can be compared with the bubble's position.
    const QRect field(code->mapTo(&page, QPoint()), code->size());
    // y() + height() is the first row below the bubble. If the code starts at row 200, the sum has
    // to be 196.
    EXPECT_EQ(bubble->y() + bubble->height(), field.top() - 4);
    EXPECT_EQ(bubble->x() + bubble->width() / 2, field.left() + field.width() / 2);
    cell(0)->setFocus();
    QTest::keyClick(cell(0), Qt::Key_4);
    EXPECT_EQ(visibleBubbles(), 0);
    // Hiding must be harmless when the digit has already removed the bubble.
    page.hideError();
    EXPECT_EQ(visibleBubbles(), 0);
}

TEST_F(AuthPageOtpConfirmationTest, TheModeDecidesTheHeaderTheSubtitleAndTheDontAskAgainBox)
{
    auto* box = page.findChild<diduda::CheckBox*>(QStringLiteral("OtpConfirmation_DontAskAgain"));
    auto* subtitle = page.findChild<QWidget*>(QStringLiteral("OtpConfirmation_SubtitleContainer"));
    // Mode 1 comes both before and after mode 2, so the last row shows that the box and the
    // subtitle are hidden again and not merely hidden at the start.
    const struct
    {
        int mode;
        const char* header;
        bool twoStep;
    } rows[]
        = { { 0, "Sign Up", false }, { 1, "Log In", false }, { 2, "Log In", true }, { 1, "Log In", false } };
    for (const auto& row : rows) {
        page.setMode(row.mode);
        EXPECT_EQ(page.mode(), row.mode);
        EXPECT_EQ(header(), QLatin1String(row.header)) << row.mode;
        EXPECT_EQ(box->isVisible(), row.twoStep) << row.mode;
        EXPECT_EQ(subtitle->isVisible(), row.twoStep) << row.mode;
    }
    page.setMode(2);
    EXPECT_EQ(box->text(), QStringLiteral("Don\u2019t ask again on this device"));
    // The box starts unticked. A click and the setter must both show up in dontAskAgain().
    EXPECT_FALSE(page.dontAskAgain());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(page.dontAskAgain());
    page.setDontAskAgain(false);
    EXPECT_FALSE(page.dontAskAgain());
}

TEST_F(AuthPageOtpConfirmationTest, TheCodeBackAndHelpAreReported)
{
    QSignalSpy code(&page, &ui::auth::AuthPageOtpConfirmation::codeAccepted);
    QSignalSpy back(&page, &ui::auth::AuthPageOtpConfirmation::backRequested);
    QSignalSpy support(&page, &ui::auth::AuthPageOtpConfirmation::supportRequested);
    page.setDestination(QStringLiteral("+1 ***-***-2671"));
    EXPECT_EQ(text("OtpConfirmation_SentTo"), QStringLiteral("Your code was sent to"));
    EXPECT_EQ(text("OtpConfirmation_Destination"), QStringLiteral("+1 ***-***-2671"));
    // Clearing also puts the focus into the first cell, which the typing below relies on.
    page.clearCode();
    ASSERT_TRUE(cell(0)->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    // The focus widget is asked for again for each digit because the input passes the focus on
    // from cell to cell. Sending all the digits to one widget would miss that.
    for (const QChar digit : QStringLiteral("23456"))
        QTest::keyClicks(QApplication::focusWidget(), QString(digit));
    // Six digits give one signal, with the cells joined in order. Clearing the code afterwards
    // must not send another.
    ASSERT_EQ(code.count(), 1);
    EXPECT_EQ(code.at(0).at(0).toString(), QStringLiteral("123456"));
    page.clearCode();
    EXPECT_TRUE(cell(5)->text().isEmpty());
    EXPECT_EQ(code.count(), 1);

    for (auto* button : page.findChildren<diduda::FlatButton*>()) {
        if (button->accessibleName() == QLatin1String("Back (Text & Arrow)"))
            QTest::mouseClick(button, Qt::LeftButton);
    }
    QTest::mouseClick(
        page.findChild<diduda::FlatButton*>(QStringLiteral("OtpConfirmation_HelpButton")), Qt::LeftButton);
    EXPECT_EQ(back.count(), 1);
    EXPECT_EQ(support.count(), 1);
}

TEST_F(AuthPageOtpConfirmationTest, ARightToLeftLanguageShowsTheDestinationFirst)
{
    page.setDestination(QStringLiteral("alice@example.test"));
    QCoreApplication::processEvents();
    auto* sentTo = page.findChild<diduda::PlainText*>(QStringLiteral("OtpConfirmation_SentTo"));
    auto* destination = page.findChild<diduda::PlainText*>(QStringLiteral("OtpConfirmation_Destination"));
    // The starting point, left to right: the sentence stands before the address.
    EXPECT_LT(sentTo->x(), destination->x());

    testsupport::PseudoTranslator translator(testsupport::PseudoTranslator::RightToLeft);
    QCoreApplication::installTranslator(&translator);
    // First in reading order: to the right in a right-to-left window, to the left otherwise. The
    // texts and the layout follow on later turns of the event loop.
    const auto inReadingOrder = [&] {
        // x() is counted from the left edge in both directions, so the comparison has to be turned
        // round for a right-to-left window.
        return page.layoutDirection() == Qt::RightToLeft ? destination->x() > sentTo->x()
                                                         : destination->x() < sentTo->x();
    };
    (void)QTest::qWaitFor([&] { return sentTo->text().isRightToLeft() && inReadingOrder(); }, 10000);
    // The wait above drops its result on purpose: if the time runs out, these checks tell which
    // condition was not met.
    EXPECT_TRUE(sentTo->text().isRightToLeft());
    // The address is the caller's data and must come through the language change untouched.
    EXPECT_EQ(destination->text(), QStringLiteral("alice@example.test"));
    if (page.layoutDirection() == Qt::RightToLeft)
        EXPECT_GT(destination->x(), sentTo->x());
    else
        EXPECT_LT(destination->x(), sentTo->x());
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    // The direction belongs to the whole application. Left turned, it would mirror the pages of
    // later tests in the same process.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

} // namespace

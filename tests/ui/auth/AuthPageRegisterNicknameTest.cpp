// The nickname sign-up page: every edit reported after the error state is gone, Return and Next,
// the suggestion list and when it closes, the agreements and their links, the busy state, reset and
// the length limit.

#include "ui/auth/AuthPageRegisterNickname.h"

#include "diduda/CheckBox.h"
#include "diduda/ComboBox.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "support/QtPrinters.h"
#include "ui/widgets/SvgImage.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// Gives each test a page in an active window with the nickname box focused, and finds the children
// by object name or accessible name. Helpers search again at each call, so they follow what the
// page holds at that moment.
class AuthPageRegisterNicknameTest : public ::testing::Test
{
protected:
    ui::auth::AuthPageRegisterNickname page;

    void SetUp() override
    {
        // Set before any typing, as the length test relies on it: 35 typed letters must leave 30.
        page.setNicknameMaxLength(30);
        page.resize(710, 500);
        page.show();
        page.activateWindow();
        // Keyboard focus takes effect only in the active window, so the wait comes before
        // setFocus(). A failure here is fatal and the test body is not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        // The window's move signals are connected on the next turn of the loop.
        QCoreApplication::processEvents();
        edit()->setFocus();
    }

    diduda::ComboBox* box() const
    {
        return page.findChild<diduda::ComboBox*>(QStringLiteral("NicknameSignUp_NicknameBox"));
    }
    diduda::LineEdit* edit() const { return box()->lineEdit(); }
    diduda::FlatButton* next() const
    {
        return page.findChild<diduda::FlatButton*>(QStringLiteral("NicknameSignUp_NextButton"));
    }
    // Both agreements are of the same class, so the accessible name tells them apart. Gives null
    // when no check box has that name.
    diduda::CheckBox* consent(const char* accessibleName) const
    {
        for (auto* checkBox : page.findChildren<diduda::CheckBox*>()) {
            if (checkBox->accessibleName() == QLatin1String(accessibleName))
                return checkBox;
        }
        return nullptr;
    }
    int visibleBubbles() const
    {
        // Closed bubbles may still be waiting for their deferred delete. They are removed first,
        // and those left count only while visible.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int shown = 0;
        for (auto* bubble : page.findChildren<QWidget*>(QStringLiteral("ErrorPopupFrame2")))
            shown += bubble->isVisible() ? 1 : 0;
        return shown;
    }
    // The box's painted outline at the middle of its left edge.
    QColor borderColor() const { return box()->grab().toImage().pixelColor(0, box()->height() / 2); }
};

TEST_F(AuthPageRegisterNicknameTest, AnEditAfterAnErrorClearsTheErrorStateBeforeItIsReported)
{
    EXPECT_EQ(edit()->accessibleName(), QStringLiteral("Nickname Text Box"));
    EXPECT_EQ(box()->accessibleName(), QStringLiteral("Nickname Auto Suggestion (Dropdown)"));
    QTest::keyClicks(edit(), QStringLiteral("Mike"));
    page.markNicknameInvalid();
    page.showError(QStringLiteral("This nickname is already taken"));
    EXPECT_EQ(visibleBubbles(), 1);
    const QColor errorBorder(QStringLiteral("#EE464A"));
    // Polled for up to ten seconds instead of read once, so that a colour which takes a while to
    // arrive still passes. On failure the colour last seen is printed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return borderColor() == errorBorder; }, 10000))
        << borderColor().name().toStdString();

    QStringList seen;
    // visibleBubbles() cannot return -1, so a 0 after the key press proves that the handler ran
    // and found no bubble.
    int bubblesWhenReported = -1;
    QColor borderWhenReported;
    // The lambda runs directly inside the signal, so the bubbles are counted at the moment of the
    // report. Had the page reported first and closed the bubble afterwards, the count would be 1.
    QObject::connect(
        &page, &ui::auth::AuthPageRegisterNickname::nicknameChanged, [&](const QString& nickname) {
            seen << nickname;
            bubblesWhenReported = visibleBubbles();
        });
    QTest::keyClicks(edit(), QStringLiteral("y"));
    // One key gives one report, and it carries the whole text, not just the added letter.
    EXPECT_EQ(testsupport::lines(seen), testsupport::lines({ QStringLiteral("Mikey") }));
    EXPECT_EQ(bubblesWhenReported, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return borderColor() != errorBorder; }, 10000));

    // A second error replaces the first bubble.
    page.showError(QStringLiteral("one"));
    page.showError(QStringLiteral("two"));
    EXPECT_EQ(visibleBubbles(), 1);
}

TEST_F(AuthPageRegisterNicknameTest, ReturnAndNextAcceptOnlyWhileNextIsEnabled)
{
    QSignalSpy accepted(&page, &ui::auth::AuthPageRegisterNickname::accepted);
    auto* tick = page.findChild<ui::widgets::SvgImage*>(QStringLiteral("NicknameSignUp_ValidTick"));
    EXPECT_FALSE(next()->isEnabled());
    QTest::keyClicks(edit(), QStringLiteral("Mikey"));
    QTest::keyClick(edit(), Qt::Key_Return);
    // Typing alone does not enable Next, so Return is ignored even with a nickname in the box.
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_FALSE(tick->isVisible());

    // The tick tells of the nickname, Next of the whole page.
    page.setNicknameAvailable(true);
    EXPECT_TRUE(tick->isVisible());
    // pos() is measured from the tick's parent widget; x comes to 302 - 24 = 278.
    EXPECT_EQ(tick->pos(), QPoint(302 - 24, 15));
    QTest::keyClick(edit(), Qt::Key_Return);
    // An available nickname is still not enough: the tick shows, yet Return sends nothing until
    // setNextEnabled(true).
    EXPECT_EQ(accepted.count(), 0);
    page.setNextEnabled(true);
    EXPECT_TRUE(tick->isVisible());
    QTest::keyClick(edit(), Qt::Key_Return);
    ASSERT_EQ(accepted.count(), 1);
    EXPECT_EQ(accepted.at(0).at(0).toString(), QStringLiteral("Mikey"));
    QTest::mouseClick(next(), Qt::LeftButton);
    // Fatal on a mismatch, because at(1) below would read past the end of the list.
    ASSERT_EQ(accepted.count(), 2);
    EXPECT_EQ(accepted.at(1).at(0).toString(), QStringLiteral("Mikey"));
}

TEST_F(AuthPageRegisterNicknameTest, SuggestionsOpenTheListKeepTheTypedTextAndClose)
{
    QStringList seen;
    QObject::connect(&page, &ui::auth::AuthPageRegisterNickname::nicknameChanged,
        [&](const QString& nickname) { seen << nickname; });
    QTest::keyClicks(edit(), QStringLiteral("Mikey"));
    // Typing "Mikey" has already been reported. The list is emptied so that whatever it holds
    // later comes from the suggestions.
    seen.clear();
    page.setSuggestions({ QStringLiteral("Mikey2024") });
    EXPECT_TRUE(box()->isPopupVisible());
    // A combo box that selects its first item on insertion would put "Mikey2024" over the typed
    // text and report it. Neither may happen while the list merely opens.
    EXPECT_EQ(edit()->text(), QStringLiteral("Mikey"));
    EXPECT_TRUE(seen.isEmpty()) << testsupport::lines(seen);

    // Picking the suggestion reports it once the box shows it.
    box()->setCurrentIndex(0);
    // The report comes on a later turn of the event loop, so pending events are run before looking
    // at it.
    QCoreApplication::processEvents();
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.last(), QStringLiteral("Mikey2024"));
    EXPECT_EQ(page.nickname(), QStringLiteral("Mikey2024"));

    // An empty list of suggestions both closes the popup and removes the old items.
    page.setSuggestions({});
    EXPECT_FALSE(box()->isPopupVisible());
    EXPECT_EQ(box()->count(), 0);

    // A click anywhere on the page closes the list.
    page.setSuggestions({ QStringLiteral("Mikey7") });
    ASSERT_TRUE(box()->isPopupVisible());
    // The point lies near the lower left corner of the 710 by 500 page, and the click is sent to
    // the page itself.
    QTest::mouseClick(&page, Qt::LeftButton, Qt::NoModifier, QPoint(5, 480));
    EXPECT_FALSE(box()->isPopupVisible());

    // So does moving the window.
    page.setSuggestions({ QStringLiteral("Mikey7") });
    ASSERT_TRUE(box()->isPopupVisible());
    page.move(page.pos() + QPoint(30, 20));
    // The window system may deliver the move late, so the closing is awaited for up to two
    // seconds. It depends on the move signals that SetUp() let the page connect.
    QTRY_VERIFY_WITH_TIMEOUT(!box()->isPopupVisible(), 2000);
}

TEST_F(AuthPageRegisterNicknameTest, TheAgreementsAnswerTrueWhileNotShownAndTheirLinksAsk)
{
    auto* age = consent("Age accepted (Checkbox)");
    auto* notifications = consent("Notifications accepted (Checkbox)");
    ASSERT_TRUE(age && notifications);
    EXPECT_FALSE(page.isAgeAccepted());
    EXPECT_FALSE(page.isNotificationsAccepted());
    QSignalSpy ageChanged(&page, &ui::auth::AuthPageRegisterNickname::ageAcceptedChanged);
    QTest::mouseClick(age, Qt::LeftButton);
    EXPECT_EQ(ageChanged.count(), 1);
    EXPECT_TRUE(page.isAgeAccepted());

    page.setAgreementsVisible(false);
    // The notifications box was never ticked. Its answer goes from false to true when the
    // agreements are hidden and back to false when they return, so the true comes from visibility
    // and the tick is left alone.
    EXPECT_TRUE(page.isNotificationsAccepted());
    page.setAgreementsVisible(true);
    EXPECT_FALSE(page.isNotificationsAccepted());
    page.hide();
    // Hiding the whole page has the same effect, since a child of a hidden widget is not visible
    // either.
    EXPECT_TRUE(page.isNotificationsAccepted());
    page.show();

    auto* label = page.findChild<QLabel*>(QStringLiteral("NicknameSignUp_AgeLabel"));
    EXPECT_TRUE(
        label->text().contains(QStringLiteral("<a href=\"show_terms\" style=\"text-decoration: underline; "
                                              "color: rgba(255, 255, 255, .75);\">Terms of "
                                              "Service</a>")));
    EXPECT_TRUE(label->text().contains(QStringLiteral("href=\"show_privacy\"")));
    QSignalSpy terms(&page, &ui::auth::AuthPageRegisterNickname::termsRequested);
    QSignalSpy privacy(&page, &ui::auth::AuthPageRegisterNickname::privacyRequested);
    // The label's signal is emitted by hand in place of a click on the link. The third address
    // matches neither key, so both counts must stay at 1.
    emit label->linkActivated(QStringLiteral("show_terms"));
    emit label->linkActivated(QStringLiteral("show_privacy"));
    emit label->linkActivated(QStringLiteral("https://example.test/"));
    EXPECT_EQ(terms.count(), 1);
    EXPECT_EQ(privacy.count(), 1);
}

TEST_F(AuthPageRegisterNicknameTest, LeavingTheBusyStateAsksForACheckAndResetKeepsNext)
{
    QTest::keyClicks(edit(), QStringLiteral("Mikey"));
    // Created after the typing, so that it counts only the reports caused by the busy state.
    QSignalSpy changed(&page, &ui::auth::AuthPageRegisterNickname::nicknameChanged);
    page.setNextEnabled(true);
    page.setSigningUp(true);
    EXPECT_FALSE(next()->isVisible());
    EXPECT_FALSE(box()->isEnabled());
    EXPECT_FALSE(consent("Age accepted (Checkbox)")->isEnabled());
    // Entering the busy state reports nothing; only leaving it does.
    EXPECT_EQ(changed.count(), 0);
    page.setSigningUp(false);
    EXPECT_TRUE(next()->isVisible());
    // Next was enabled before the busy state but does not come back enabled. The nickname is
    // reported once more instead, and whoever listens has to enable Next again.
    EXPECT_FALSE(next()->isEnabled());
    EXPECT_TRUE(box()->isEnabled());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("Mikey"));

    // Puts the page into a state with something to clear: a valid length rule, a ticked box, a
    // suggestion and the error mark.
    page.setNextEnabled(true);
    page.setLengthRuleValid(true);
    QTest::mouseClick(consent("Age accepted (Checkbox)"), Qt::LeftButton);
    page.setSuggestions({ QStringLiteral("Mikey2024") });
    page.markNicknameInvalid();
    page.reset();
    // Unlike the box, the tick and the list, Next keeps the state it had before reset().
    EXPECT_TRUE(next()->isEnabled());
    EXPECT_EQ(box()->count(), 0);
    EXPECT_FALSE(page.isAgeAccepted());
    EXPECT_EQ(page.findChild<ui::widgets::SvgImage*>(QStringLiteral("NicknameRules_LengthIcon"))->source(),
        QStringLiteral(":/resources/images/common/login_circle_check.svg"));
    // A new sign-up starts from an empty box: the earlier nickname would be checked again, and found taken.
    EXPECT_EQ(edit()->text(), QString());
}

TEST_F(AuthPageRegisterNicknameTest, TheMaximumLengthStopsTyping)
{
    // The keys go in one at a time, as a user would type them; the last five of the 35 have no
    // effect.
    QTest::keyClicks(edit(), QString(35, QLatin1Char('a')));
    EXPECT_EQ(page.nickname().size(), 30);
}

} // namespace

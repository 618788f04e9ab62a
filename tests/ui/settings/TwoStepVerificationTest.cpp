/*
 * Tests setting up, changing and turning off two-step verification, from the single cards to the
 * controller that leads through them. The phone card yields a number, the code card yields six
 * digits, and the finished card announces the outcome. A fake code service records the requests as
 * text and the tests emit its outcomes themselves, so no server takes part. Services are published
 * in the core locator before the controller or the phone card is made, and closed cards may linger
 * until the event loop deletes them.
 */
#include "tests/ui/settings/SettingsFixture.h"

#include "data/session/PhoneValidationRepositoryJs.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "duzi/display/DisplayScale.h"
#include "domain/session/OtpValidationRepository.h"
#include "domain/session/Phone.h"
#include "ui/auth/PhoneEdit.h"
#include "ui/auth/SixDigitCodeWidget.h"
#include "ui/settings/TwoStepVerificationDialogController.h"
#include "ui/settings/TwoStepVerificationPages.h"
#include "ui/settings/TwoStepVerificationSettings.h"
#include "ui/widgets/SvgImage.h"
#include "ui/zez/LayeredBackground.h"
#include "ui/zez/LayeredPresenter.h"
#include "ui/zez/LayeredWidget.h"
#include "ui/zez/ZezInfoMessage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using ui::settings::SetupFinished;
using ui::settings::SetupOtp;
using ui::settings::SetupPhone;
using ui::settings::TwoStepVerificationFlow;
using ui::settings::TwoStepVerificationSettings;

// Returns the first button with exactly this text, hidden ones included, or null. That is how the
// resend button is found before it is shown.
diduda::FlatButton* twoStepButton(QWidget* in, const QString& text)
{
    for (auto* button : in->findChildren<diduda::FlatButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Texts of the cards and of the error bubble over the cells.
int visibleTexts(QWidget* in, const QString& text)
{
    int n = 0;
    // isVisibleTo asks whether the label would show if the given widget did, so a text on a state
    // that is switched off doesn't count even though its label exists.
    for (auto* label : in->findChildren<diduda::PlainText*>())
        n += label->text() == text && label->isVisibleTo(in) ? 1 : 0;
    for (auto* label : in->findChildren<QLabel*>())
        n += label->text() == text && label->isVisibleTo(in) ? 1 : 0;
    return n;
}

// For tests that need only presence; visibleTexts is for those where a duplicate would be wrong.
bool showsText(QWidget* in, const QString& text)
{
    return visibleTexts(in, text) > 0;
}

void clickTwoStep(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// An empty list when the card has no code widget, so typeCode then types nothing.
QList<diduda::LineEdit*> codeCells(QWidget* card)
{
    auto* code = card->findChild<ui::auth::SixDigitCodeWidget*>();
    return code ? code->findChildren<diduda::LineEdit*>() : QList<diduda::LineEdit*>();
}

// A key into each cell in turn, as a user types (focus moving on or not).
void typeCode(QWidget* card, const QString& digits)
{
    // Each digit is sent straight to its own cell, so the result doesn't depend on where the focus
    // is. Typing ends with the shorter of the two: five digits leave the sixth cell alone.
    const QList<diduda::LineEdit*> cells = codeCells(card);
    for (int i = 0; i < digits.size() && i < cells.size(); ++i)
        QTest::keyClicks(cells.at(i), digits.mid(i, 1));
}

// A default ButtonState stands for a widget that is neither hovered nor pressed, so the colours
// compared are the resting ones.
QColor normalColour(const diduda::StateColors& colors)
{
    return colors.color(diduda::ButtonState());
}

// The check mark the phone card shows beside a valid number.
QWidget* validMark(QWidget* card)
{
    // Searched inside the phone edit and not in the whole card, which could hold other images.
    auto* edit = card->findChild<ui::auth::PhoneEdit*>();
    return edit ? edit->findChild<ui::widgets::SvgImage*>() : nullptr;
}

// A left click on the tinted layer beside the card.
void clickBackdrop(QWidget* window)
{
    ui::zez::LayeredBackground* layer = ui::zez::LayeredBackground::existingFor(window);
    // A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_NE(layer, nullptr);
    // The point is close to the window's corner, so the layer gets the click and not the card.
    QTest::mouseClick(layer->presenter(), Qt::LeftButton, {}, QPoint(5, 5));
}

// The one-time-code service as the cards' controller sees it: calls recorded, outcomes emitted
// by the test.
class RecordingCodes : public brevont::domain::OtpValidationRepository
{
public:
    // The requests for codes by mail or phone are accepted and ignored, and do not appear among
    // the calls.
    void requestEmailOtp(const QString&, brevont::domain::AuthFlow) override {}
    void requestPhoneOtp(const QString&, brevont::domain::AuthFlow) override {}
    QString phone() const override { return {}; }
    QString email() const override { return {}; }
    // One string holds both the action and its argument, as in "enable +14155552671", so a wrong
    // number fails the same comparison as a wrong action.
    void enableTwoFactorAuthentication(const QString& phone) override { calls << QStringLiteral("enable ") + phone; }
    void disableTwoFactorAuthentication(const QString& phone) override { calls << QStringLiteral("disable ") + phone; }
    // The second argument is dropped; a code is logged as "code 246810".
    void validateCode(const QString& code, bool) override { calls << QStringLiteral("code ") + code; }
    void resend2FA() override {}
    void reset() override {}
    bool isCodeRequested() const override { return false; }
    bool isChallenge() const override { return false; }

    // Grows in call order. Tests clear it to leave out earlier steps, or look at its last entry.
    QStringList calls;
};

TEST(TwoStepVerificationSettings, ShowsOneStateAtATimeAndReportsClicks)
{
    TwoStepVerificationSettings section;
    section.resize(800, 300);
    section.show();
    EXPECT_TRUE(showsText(&section, QStringLiteral("2-STEP VERIFICATION")));
    EXPECT_FALSE(showsText(&section, QStringLiteral("2-STEP VERIFICATION IS ENABLED")));
    // Set while the section is off: it must be kept but not shown until the state changes.
    section.setPhoneNumber(QStringLiteral("(415) 555-2671"));
    EXPECT_FALSE(showsText(&section, QStringLiteral("(415) 555-2671"))) << "not while off";
    QSignalSpy setup(&section, &TwoStepVerificationSettings::setupClicked);
    clickTwoStep(twoStepButton(&section, QStringLiteral("Set up 2-Step Verification")));
    EXPECT_EQ(setup.count(), 1);

    section.setTwoStepVerificationEnabled(true);
    EXPECT_TRUE(showsText(&section, QStringLiteral("2-STEP VERIFICATION IS ENABLED")));
    EXPECT_TRUE(showsText(&section, QStringLiteral("(415) 555-2671")));
    EXPECT_TRUE(showsText(&section, QStringLiteral("Phone number: ")));
    QSignalSpy change(&section, &TwoStepVerificationSettings::changeClicked);
    QSignalSpy off(&section, &TwoStepVerificationSettings::turnOffClicked);
    clickTwoStep(twoStepButton(&section, QStringLiteral("Change Phone Number")));
    clickTwoStep(twoStepButton(&section, QStringLiteral("Turn Off")));
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(off.count(), 1);
    // Going back must bring the set-up button out again, not just hide the enabled state.
    section.setTwoStepVerificationEnabled(false);
    EXPECT_TRUE(twoStepButton(&section, QStringLiteral("Set up 2-Step Verification"))->isVisible());
}

TEST(SetupOtp, CountsDownToTheResendButtonAndShowsErrorsOverTheCells)
{
    SetupOtp card;
    card.setPhoneNumber(QStringLiteral("(415) 555-2671"));
    card.resize(420, 400);
    card.show();
    EXPECT_TRUE(showsText(&card, QStringLiteral("Resend Code in 60s")));
    diduda::FlatButton* resend = twoStepButton(&card, QStringLiteral("Resend Code"));
    ASSERT_NE(resend, nullptr);
    EXPECT_FALSE(resend->isVisible());
    // The card's own timer is taken so that its ticks can be played by hand.
    auto* timer = card.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 1000);
    // Calling the signal directly saves a minute of waiting. After 59 ticks, 60 - 59 = 1 second is
    // left and the button is still hidden.
    for (int i = 0; i < 59; ++i)
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    EXPECT_TRUE(showsText(&card, QStringLiteral("Resend Code in 1s")));
    // The sixtieth tick reaches zero: the button replaces the countdown and the timer stops.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    EXPECT_TRUE(resend->isVisible());
    EXPECT_FALSE(timer->isActive());

    QSignalSpy resends(&card, &SetupOtp::resendRequested);
    clickTwoStep(resend);
    EXPECT_EQ(resends.count(), 1);
    // Asking again starts the countdown afresh, so the button hides itself until another 60
    // seconds are over.
    EXPECT_EQ(card.secondsLeft(), 60);
    EXPECT_FALSE(resend->isVisible());
    EXPECT_TRUE(showsText(&card, QStringLiteral("Resend Code in 60s")));

    QSignalSpy codes(&card, &SetupOtp::accepted);
    typeCode(&card, QStringLiteral("12345"));
    EXPECT_EQ(codes.count(), 0) << "five digits are no code";
    // Typed from the first cell again, over the five digits already there. One signal, with the
    // whole code, must come out once the sixth cell is filled.
    typeCode(&card, QStringLiteral("123456"));
    ASSERT_EQ(codes.count(), 1);
    EXPECT_EQ(codes.at(0).at(0).toString(), QStringLiteral("123456"));
    card.showError(QStringLiteral("Invalid code. Try again."));
    card.showError(QStringLiteral("Invalid code. Try again."));
    // Counted and not just looked for, because two bubbles with the same text would look right to
    // showsText.
    EXPECT_EQ(visibleTexts(&card, QStringLiteral("Invalid code. Try again.")), 1) << "a second error replaces the first";
    EXPECT_TRUE(card.isVisible()) << "the card waits for the outcome";
}

TEST(SetupOtp, TypingAfterAnErrorBringsBackTheBlueBorderAndTakesThePopUpAway)
{
    SetupOtp card;
    card.resize(420, 400);
    card.show();
    const QColor blue(24, 149, 210);
    const QColor red(207, 47, 47);
    // The fourth number is the alpha: the resting border is a translucent grey.
    const QColor grey(26, 29, 31, 89);
    const QList<diduda::LineEdit*> cells = codeCells(&card);
    // Also makes sure that the first cell can be read below.
    ASSERT_EQ(cells.size(), 6);
    EXPECT_EQ(normalColour(cells.first()->focusedBorderColors()), blue);
    EXPECT_EQ(normalColour(cells.first()->borderColors()), grey);

    // A complete code first, so that the error has cells to clear.
    typeCode(&card, QStringLiteral("999999"));
    card.showError(QStringLiteral("Invalid code. Try again."));
    for (diduda::LineEdit* cell : cells) {
        EXPECT_TRUE(cell->text().isEmpty()) << "an error clears the cells";
        // Both borders turn red, so the error shows on the cell with the focus and on the others
        // alike.
        EXPECT_EQ(normalColour(cell->focusedBorderColors()), red);
        EXPECT_EQ(normalColour(cell->borderColors()), red);
    }
    // The bubble is a child of the card; the pop-up's handle has no parent.
    const QList<QWidget*> bubbles = card.findChildren<QWidget*>(QStringLiteral("ErrorPopupFrame2"));
    ASSERT_EQ(bubbles.size(), 1);
    // Guarded, as the pop-up is expected to be destroyed further down.
    QPointer<QWidget> popup = bubbles.first();
    EXPECT_TRUE(popup->isVisible());
    // The pop-up sits over the cells, its bottom centre 4 px above their top centre.
    const QRect code = card.findChild<ui::auth::SixDigitCodeWidget*>()->geometry();
    EXPECT_LE(popup->geometry().bottom(), code.top());
    // One pixel of tolerance, since the centre of an even width is rounded.
    EXPECT_NEAR(popup->geometry().center().x(), code.center().x(), 1);

    QTest::keyClick(cells.first(), Qt::Key_4);
    // Passes when the pop-up is hidden or already deleted; which of the two holds right after the
    // key is left open.
    EXPECT_FALSE(!popup.isNull() && popup->isVisible()) << "the first key takes the pop-up away";
    // The deletion itself may need the event loop.
    QTRY_VERIFY(popup.isNull());
    // One key in the first cell must restore all six.
    for (diduda::LineEdit* cell : cells) {
        EXPECT_EQ(normalColour(cell->focusedBorderColors()), blue);
        EXPECT_EQ(normalColour(cell->borderColors()), grey);
    }
    EXPECT_EQ(visibleTexts(&card, QStringLiteral("Invalid code. Try again.")), 0);
}

TEST(SetupPhone, ReturnSendsOnlyAValidNumber)
{
    // The number library the phone edit checks with.
    core::Core::destroy();
    core::Core::init();
    core::Core::Services services;
    // The only service published here, as the card needs just the number check.
    services.phoneValidationRepository = std::make_shared<brevont::data::PhoneValidationRepositoryJs>();
    core::Core::instance()->publish(services);
    {
        // The window and its card live in an inner scope so that they are gone before the locator
        // is destroyed at the end.
        QWidget window;
        window.resize(900, 700);
        window.show();
        auto* card = new SetupPhone();
        // An accepted card may delete itself, so its state is read through this pointer
        // afterwards.
        QPointer<SetupPhone> guard(card);
        card->showOver(&window);
        QSignalSpy sent(card, &SetupPhone::accepted);
        auto* edit = card->findChild<diduda::LineEdit*>();
        ASSERT_NE(edit, nullptr);
        diduda::FlatButton* send = twoStepButton(card, QStringLiteral("Send code"));
        ASSERT_NE(send, nullptr);
        QWidget* mark = validMark(card);
        ASSERT_NE(mark, nullptr);
        // An empty field, six digits and eleven digits: nothing, too short and too long for a
        // ten-digit number.
        for (const char* typed : { "", "415555", "41555526719" }) {
            SCOPED_TRACE(typed);
            // Without this, each input would be typed behind the one before it.
            card->findChild<ui::auth::PhoneEdit*>()->clear();
            QTest::keyClicks(edit, QString::fromLatin1(typed));
            EXPECT_FALSE(send->isEnabled());
            EXPECT_FALSE(mark->isVisible());
            // Return must respect the same check as the disabled button, or a bad number could be
            // sent from the keyboard.
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_EQ(sent.count(), 0);
            EXPECT_FALSE(card->isFinished());
        }
        card->findChild<ui::auth::PhoneEdit*>()->clear();
        QTest::keyClicks(edit, QStringLiteral("4155552671"));
        EXPECT_TRUE(send->isEnabled());
        EXPECT_TRUE(mark->isVisible());
        QTest::keyClick(edit, Qt::Key_Return);
        ASSERT_EQ(sent.count(), 1);
        // The ten typed digits leave the card in international form, with +1 in front.
        EXPECT_EQ(sent.at(0).at(0).toString(), QStringLiteral("+14155552671"));
        // Either the card is already deleted, or it has finished as accepted.
        EXPECT_TRUE(guard.isNull() || (guard->isFinished() && guard->result()));
    }
    core::Core::destroy();
}

TEST(SetupFinished, AnnouncesTheOutcomeAndCloses)
{
    // The flow alone decides the wording. Setup and ChangePhone both end with verification on, yet
    // they are announced differently.
    const std::pair<TwoStepVerificationFlow, const char*> cases[] = {
        { TwoStepVerificationFlow::Setup, "2-STEP VERIFICATION ENABLED!" },
        { TwoStepVerificationFlow::TurnOff, "2-STEP VERIFICATION DISABLED!" },
        { TwoStepVerificationFlow::ChangePhone, "2-STEP VERIFICATION UPDATED!" },
    };
    for (const auto& c : cases) {
        SetupFinished card(c.first);
        card.resize(400, 200);
        card.show();
        EXPECT_TRUE(showsText(&card, QString::fromLatin1(c.second))) << c.second;
        QSignalSpy done(&card, &ui::zez::LayeredWidget::finished);
        QTest::keyClick(&card, Qt::Key_Return);
        EXPECT_EQ(done.count(), 1);
        // Return counts as accepting, not as dismissing.
        EXPECT_TRUE(card.result());
    }
}

// The controller over a recording code service and the real phone-number library, its section in
// a window the cards show over.
class TwoStepFlowTest : public ::testing::Test
{
protected:
    TwoStepFlowTest()
    {
        // The store's locator, refilled with the code and number services.
        core::Core::destroy();
        // The store member was built before this body runs, so what it put into the locator is
        // gone by now and has to be published again below.
        core::Core::init();
        core::Core::Services services;
        // The same store object again, lent to the locator while the fixture goes on owning it.
        services.applicationSettingsRepository = store.store.get();
        // Shared with the locator, so a test can read the calls and emit outcomes on the very
        // object the controller uses.
        services.otpValidationRepository = codes;
        services.phoneValidationRepository = std::make_shared<brevont::data::PhoneValidationRepositoryJs>();
        core::Core::instance()->publish(services);
        // Made after publishing, so that the controller finds the services in place.
        controller = std::make_unique<ui::settings::TwoStepVerificationDialogController>();
        window.resize(900, 700);
        // The window becomes the widget's parent, and the cards then open over that window.
        controller->widget()->setParent(&window);
        controller->widget()->setGeometry(0, 0, 800, 300);
        window.show();
    }
    // The controller goes first, while the window, the code service and the store are still there.
    ~TwoStepFlowTest() override { controller.reset(); }

    // Returns the first unfinished card that is a Card or derived from it, so asking for
    // LayeredWidget finds whichever card is open. Finished ones are skipped because they can stay
    // listed until they are deleted. Null means that none is open.
    template <typename Card>
    static Card* openCard()
    {
        for (auto* w : ui::zez::LayeredWidget::allLayeredWidgets()) {
            auto* card = qobject_cast<Card*>(w);
            if (card && !card->isFinished())
                return card;
        }
        return nullptr;
    }

    settingsuitest::RealSettingsStore store;
    // Initialised before the constructor body, which hands it to the locator.
    std::shared_ptr<RecordingCodes> codes = std::make_shared<RecordingCodes>();
    QWidget window;
    std::unique_ptr<ui::settings::TwoStepVerificationDialogController> controller;
};

TEST_F(TwoStepFlowTest, SettingUpSendsTheNumberWithTheCodePageShownAndAnnouncesTheResult)
{
    // The card opens inside the signal, so it can be looked up on the next line.
    emit controller->widget()->setupClicked();
    auto* phonePage = openCard<SetupPhone>();
    ASSERT_NE(phonePage, nullptr);
    diduda::FlatButton* send = twoStepButton(phonePage, QStringLiteral("Send code"));
    EXPECT_FALSE(send->isEnabled());
    QTest::keyClicks(phonePage->findChild<diduda::LineEdit*>(), QStringLiteral("123"));
    EXPECT_FALSE(send->isEnabled()) << "an incomplete number";
    QTest::keyClicks(phonePage->findChild<diduda::LineEdit*>(), QStringLiteral("4567"));
    // Removes the seven digits typed so far, so that the full number starts in an empty field.
    phonePage->findChild<ui::auth::PhoneEdit*>()->clear();
    QTest::keyClicks(phonePage->findChild<diduda::LineEdit*>(), QStringLiteral("4155552671"));
    ASSERT_TRUE(send->isEnabled());
    clickTwoStep(send);
    // The request goes out within the click, without waiting for the event loop.
    EXPECT_EQ(codes->calls, QStringList({ "enable +14155552671" }));
    auto* codePage = openCard<SetupOtp>();
    ASSERT_NE(codePage, nullptr) << "the code page shows before the service answers";
    // The card is to close when the success arrives, after which the plain pointer may dangle.
    QPointer<SetupOtp> guard = codePage;

    // A resend repeats the same request for the number entered before; the user is not asked for
    // it again.
    emit codePage->resendRequested();
    EXPECT_EQ(codes->calls.last(), QStringLiteral("enable +14155552671"));
    emit codePage->accepted(QStringLiteral("246810"));
    EXPECT_EQ(codes->calls.last(), QStringLiteral("code 246810"));

    // Errors: "invalid otp" and nothing read the same; others stand as sent.
    emit codes->otpValidationFailed(QStringLiteral("invalid otp"), std::nullopt, std::nullopt);
    // The service's own wording is replaced by a friendlier one in this case.
    EXPECT_TRUE(showsText(codePage, QStringLiteral("Invalid code. Try again.")));
    emit codes->otpValidationFailed(QStringLiteral("<b>Too many tries</b>"), std::nullopt, std::nullopt);
    // The tags must appear as typed, so the service's text is not read as markup.
    EXPECT_TRUE(showsText(codePage, QStringLiteral("<b>Too many tries</b>")));

    emit codes->twoFactorAuthenticationStatusUpdateSucceeded(true, brevont::domain::Phone(QStringLiteral("+14155552671")));
    // The success closes the code card, which may be finished or already deleted here.
    QTRY_VERIFY(guard.isNull() || guard->isFinished());
    auto* finished = openCard<SetupFinished>();
    ASSERT_NE(finished, nullptr);
    EXPECT_TRUE(showsText(finished, QStringLiteral("2-STEP VERIFICATION ENABLED!")));
    EXPECT_TRUE(showsText(controller->widget(), QStringLiteral("2-STEP VERIFICATION IS ENABLED")));
    // The expected text comes from the same formatter the page is meant to use, so the check
    // follows its format.
    const QString shown = core::Core::instance()->phoneValidationRepository()->normalizedRegionalFormat(
        QStringLiteral("+14155552671"));
    // Shown masked, as every number on screen.
    EXPECT_TRUE(shown.endsWith(QStringLiteral("2671")) && !shown.contains(QStringLiteral("555"))) << shown.toStdString();
    EXPECT_TRUE(showsText(controller->widget(), shown));
    finished->accept();
}

// The announcement over the settings closes with Escape, as every card does, and with Return.
TEST_F(TwoStepFlowTest, TheAnnouncementClosesWithEscapeOrReturn)
{
    // Both keys run on one controller, so the second round also shows that the first card left
    // nothing open.
    for (const Qt::Key key : { Qt::Key_Escape, Qt::Key_Return }) {
        SCOPED_TRACE(int(key));
        // The success is emitted with no flow under way; the announcement opens all the same.
        emit codes->twoFactorAuthenticationStatusUpdateSucceeded(
            true, brevont::domain::Phone(QStringLiteral("+14155552671")));
        QPointer<SetupFinished> card = openCard<SetupFinished>();
        ASSERT_TRUE(card);
        // A card can be visible before it is armed, so both are awaited before a key is sent.
        QTRY_VERIFY(card->isVisible() && card->isArmed());
        // focusWidget is null unless one of the application's windows is active.
        QApplication::setActiveWindow(card->window());
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused && (focused == card || card->isAncestorOf(focused)));
        // Sent to the widget with the focus and not to the card, so the key takes the way a real
        // one would.
        QTest::keyClick(focused, key);
        QTRY_VERIFY(!card || card->isFinished());
        EXPECT_EQ(openCard<SetupFinished>(), nullptr);
    }
}

TEST_F(TwoStepFlowTest, TurningOffAsksFirstAndResendsToTheKnownNumber)
{
    // Tells the controller the number that turning off will use later. The announcement it opens
    // is closed on the next line so that it isn't taken for a later card.
    emit codes->twoFactorAuthenticationStatusUpdateSucceeded(true, brevont::domain::Phone(QStringLiteral("+14155552671")));
    openCard<SetupFinished>()->accept();
    codes->calls.clear();

    // Cancelled: nothing is sent.
    emit controller->widget()->turnOffClicked();
    controller->closeDialogs();
    // A late answer from the closed question would arrive here, so the empty call list below
    // proves that closing counts as no.
    QApplication::processEvents();
    EXPECT_TRUE(codes->calls.isEmpty());
    EXPECT_EQ(openCard<SetupOtp>(), nullptr);

    emit controller->widget()->turnOffClicked();
    // Asked for by the base type, which works because the question is the only card open.
    auto* box = openCard<ui::zez::LayeredWidget>();
    ASSERT_NE(box, nullptr);
    box->accept();
    // The answer travels through the event loop, so the request is waited for, unlike the one sent
    // by the phone card's button.
    QTRY_COMPARE(codes->calls, QStringList({ "disable +14155552671" }));
    auto* codePage = openCard<SetupOtp>();
    ASSERT_NE(codePage, nullptr);
    // The resend must repeat "disable"; sending "enable" here would turn verification on instead.
    emit codePage->resendRequested();
    EXPECT_EQ(codes->calls.last(), QStringLiteral("disable +14155552671"));

    // A failed update opens a message of its own and shows the service's text with its tags
    // unread.
    emit codes->twoFactorAuthenticationStatusUpdateFailed(QStringLiteral("<i>busy</i>"));
    auto* message = openCard<ui::zez::ZezInfoMessage>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->title(), QStringLiteral("Oops! Something went wrong"));
    EXPECT_EQ(message->text(), QStringLiteral("<i>busy</i>"));
    message->accept();

    // Turning off carries no number, hence the empty Phone.
    emit codes->twoFactorAuthenticationStatusUpdateSucceeded(false, brevont::domain::Phone());
    auto* finished = openCard<SetupFinished>();
    ASSERT_NE(finished, nullptr);
    EXPECT_TRUE(showsText(finished, QStringLiteral("2-STEP VERIFICATION DISABLED!")));
    finished->accept();
    EXPECT_TRUE(twoStepButton(controller->widget(), QStringLiteral("Set up 2-Step Verification"))->isVisible());

    // The page may go first: the service's outcomes then write nothing anywhere.
    delete controller->widget();
    // The controller must notice that its widget was deleted by someone else and return null, not
    // a stale pointer.
    EXPECT_EQ(controller->widget(), nullptr);
    emit codes->twoFactorAuthenticationStatusUpdateSucceeded(true, brevont::domain::Phone(QStringLiteral("+1")));
    // Lets anything queued run before the check that no announcement was opened.
    QApplication::processEvents();
    EXPECT_EQ(openCard<SetupFinished>(), nullptr);
}

// Asked again before answering: the first box's late "no" leaves the second one the box that
// closing the dialogs closes.
TEST_F(TwoStepFlowTest, AReplacedQuestionsAnswerLeavesTheNewerOnePending)
{
    emit codes->twoFactorAuthenticationStatusUpdateSucceeded(true, brevont::domain::Phone(QStringLiteral("+14155552671")));
    openCard<SetupFinished>()->accept();
    emit controller->widget()->turnOffClicked();
    // Guarded, since the second question makes this box finish and perhaps go.
    QPointer<ui::zez::LayeredWidget> first = openCard<ui::zez::LayeredWidget>();
    ASSERT_NE(first, nullptr);
    emit controller->widget()->turnOffClicked();
    // Asking again closes the first box; its answer is still to come.
    QTRY_VERIFY(first.isNull() || first->isFinished());
    QPointer<ui::zez::LayeredWidget> second = openCard<ui::zez::LayeredWidget>();
    ASSERT_NE(second, nullptr);
    // A different box, so the one checked at the end is really the newer.
    ASSERT_NE(second, first);
    QApplication::processEvents(); // the first box's answer arrives

    // If the first box's late answer had cleared the controller's hold on the second, this call
    // would find nothing to close and the box would stay open.
    controller->closeDialogs();
    QTRY_VERIFY(second.isNull() || second->isFinished());
    EXPECT_EQ(openCard<ui::zez::LayeredWidget>(), nullptr);
    // Neither box was accepted, so no request to turn off may have gone out.
    EXPECT_TRUE(codes->calls.filter(QStringLiteral("disable")).isEmpty());
}

TEST_F(TwoStepFlowTest, ChangingThePhoneSendsTheNewNumberAndAnnouncesTheUpdate)
{
    emit codes->twoFactorAuthenticationStatusUpdateSucceeded(true, brevont::domain::Phone(QStringLiteral("+14155552671")));
    openCard<SetupFinished>()->accept();
    // Lets the closed announcement finish its business before the next card opens.
    QApplication::processEvents();
    codes->calls.clear();

    // The section's own button, as the user clicks it.
    diduda::FlatButton* change = twoStepButton(controller->widget(), QStringLiteral("Change Phone Number"));
    ASSERT_NE(change, nullptr);
    ASSERT_TRUE(change->isVisible());
    clickTwoStep(change);
    auto* phonePage = openCard<SetupPhone>();
    ASSERT_NE(phonePage, nullptr);
    QTest::keyClicks(phonePage->findChild<diduda::LineEdit*>(), QStringLiteral("2015550123"));
    diduda::FlatButton* send = twoStepButton(phonePage, QStringLiteral("Send code"));
    ASSERT_TRUE(send->isEnabled());
    clickTwoStep(send);
    // A change uses the same request as a first set-up, and just the number tells them apart.
    EXPECT_EQ(codes->calls, QStringList({ "enable +12015550123" })) << "the new number, not the known one";

    auto* codePage = openCard<SetupOtp>();
    ASSERT_NE(codePage, nullptr);
    QPointer<SetupOtp> guard = codePage;
    const QString newShown = core::Core::instance()->phoneValidationRepository()->normalizedRegionalFormat(
        QStringLiteral("+12015550123"));
    // The code card names the number the code went to, in its formatted form.
    EXPECT_TRUE(showsText(codePage, newShown)) << newShown.toStdString();
    // The resend must go to the new number too, although the controller still knows the old one as
    // confirmed.
    emit codePage->resendRequested();
    EXPECT_EQ(codes->calls.last(), QStringLiteral("enable +12015550123"));
    // Typed into the cells this time, so the way from the sixth digit to the service is covered as
    // well.
    typeCode(codePage, QStringLiteral("135790"));
    EXPECT_EQ(codes->calls.last(), QStringLiteral("code 135790"));

    emit codes->twoFactorAuthenticationStatusUpdateSucceeded(true, brevont::domain::Phone(QStringLiteral("+12015550123")));
    QTRY_VERIFY(guard.isNull() || guard->isFinished());
    auto* finished = openCard<SetupFinished>();
    ASSERT_NE(finished, nullptr);
    // The service reports the same success as for a set-up. The wording comes from the flow the
    // controller has been following.
    EXPECT_TRUE(showsText(finished, QStringLiteral("2-STEP VERIFICATION UPDATED!")));
    EXPECT_FALSE(showsText(finished, QStringLiteral("2-STEP VERIFICATION ENABLED!")));
    EXPECT_TRUE(showsText(controller->widget(), QStringLiteral("2-STEP VERIFICATION IS ENABLED")));
    // Only after the success does the section take over the new number.
    EXPECT_TRUE(showsText(controller->widget(), newShown));
    EXPECT_TRUE(newShown.endsWith(QStringLiteral("0123"))) << newShown.toStdString();
    // Closed with its button here; other tests use accept, the keys or a click beside it.
    clickTwoStep(twoStepButton(finished, QStringLiteral("Close")));
    QTRY_COMPARE(openCard<SetupFinished>(), nullptr);
}

// Each card closes as a rejection on a click beside it; the flow goes no further.
TEST_F(TwoStepFlowTest, ABackdropClickRejectsEachCard)
{
    emit controller->widget()->setupClicked();
    QPointer<SetupPhone> phonePage = openCard<SetupPhone>();
    ASSERT_FALSE(phonePage.isNull());
    clickBackdrop(&window);
    // A card that still exists must be finished with a false result; one that is deleted already
    // passes too.
    EXPECT_TRUE(phonePage.isNull() || (phonePage->isFinished() && !phonePage->result()));
    QTRY_COMPARE(openCard<SetupPhone>(), nullptr);
    // No code card follows and nothing was sent, so the rejection ended the flow at its first
    // step.
    EXPECT_EQ(openCard<SetupOtp>(), nullptr);
    EXPECT_TRUE(codes->calls.isEmpty());

    emit controller->widget()->setupClicked();
    QTest::keyClicks(openCard<SetupPhone>()->findChild<diduda::LineEdit*>(), QStringLiteral("4155552671"));
    clickTwoStep(twoStepButton(openCard<SetupPhone>(), QStringLiteral("Send code")));
    QPointer<SetupOtp> codePage = openCard<SetupOtp>();
    ASSERT_FALSE(codePage.isNull());
    // The layer must exist for the window again before it can be clicked, as the earlier card's
    // closing may have taken it down.
    QTRY_VERIFY(ui::zez::LayeredBackground::existingFor(&window));
    clickBackdrop(&window);
    // The request for the code went out before this card opened; the click rejects the card and
    // recalls nothing.
    EXPECT_TRUE(codePage.isNull() || (codePage->isFinished() && !codePage->result()));
    QTRY_COMPARE(openCard<SetupOtp>(), nullptr);

    emit codes->twoFactorAuthenticationStatusUpdateSucceeded(true, brevont::domain::Phone(QStringLiteral("+14155552671")));
    QPointer<SetupFinished> finished = openCard<SetupFinished>();
    ASSERT_FALSE(finished.isNull());
    clickBackdrop(&window);
    // Here the result is false merely because of how the card was closed. The update it announces
    // has already taken place.
    EXPECT_TRUE(finished.isNull() || (finished->isFinished() && !finished->result()));
    QTRY_COMPARE(openCard<SetupFinished>(), nullptr);
}

// Sizes at 96 and 144 dpi: the code cells (44 px high), the cards' buttons and the block's logo.
TEST(TwoStepVerificationDpi, SizesFollowTheScreensDpi)
{
    struct Case
    {
        int dpi;
        QSize cell;
        int buttonHeight;
        QSize logo;
    };
    // 144 dpi is 1.5 times 96, so 52 by 44 becomes 78 by 66 and 80 becomes 120. A button's 37
    // gives 55.5, and the fraction is dropped to 55.
    for (const Case& c : { Case { 96, QSize(52, 44), 37, QSize(80, 80) },
             Case { 144, QSize(78, 66), 55, QSize(120, 120) } }) {
        SCOPED_TRACE(c.dpi);
        // Set before the widgets are made, so that they take their sizes from this dpi.
        overrideDisplayMetrics(c.dpi, c.dpi, 1.0);
        {
            // The inner scope destroys the widgets before the metrics are reset below.
            SetupOtp otp;
            auto* code = otp.findChild<ui::auth::SixDigitCodeWidget*>();
            ASSERT_NE(code, nullptr);
            const auto cells = code->findChildren<diduda::LineEdit*>();
            // Without this count the loop would pass on an empty list.
            ASSERT_EQ(cells.size(), 6);
            for (auto* cell : cells)
                EXPECT_EQ(cell->size(), c.cell);

            SetupPhone phone;
            diduda::FlatButton* send = twoStepButton(&phone, QStringLiteral("Send code"));
            ASSERT_NE(send, nullptr);
            EXPECT_EQ(send->height(), c.buttonHeight);

            TwoStepVerificationSettings block;
            diduda::FlatButton* setUp = twoStepButton(&block, QStringLiteral("Set up 2-Step Verification"));
            ASSERT_NE(setUp, nullptr);
            EXPECT_EQ(setUp->height(), c.buttonHeight);
            auto* logo = block.findChild<ui::widgets::SvgImage*>();
            ASSERT_NE(logo, nullptr);
            EXPECT_EQ(logo->size(), c.logo);
        }
        // The override is global to the program, so it is taken back before the next case and the
        // tests after it.
        resetDisplayMetrics();
    }
}

} // namespace

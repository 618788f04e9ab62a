// Pictures of the sign-in window's pages at 96 DPI for comparison with their designs, each on the
// sign-in background: the loading page, with the secret-question panel over it, the offline page in
// both wordings and with a text that needs scrolling, the method pages (also in a long pseudo-language)
// the not-registered page (also right to left), the code page in its three modes (verifying, with an
// error) and the nickname page (rules met, suggestion list open, error, busy).

#include "ui/auth/AuthPageLoading.h"
#include "ui/auth/AuthPageLoginEmptyState.h"
#include "ui/auth/AuthPageLoginMethods.h"
#include "ui/auth/AuthPageOtpConfirmation.h"
#include "ui/auth/AuthPageRegisterMethods.h"
#include "ui/auth/AuthPageRegisterNickname.h"
#include "ui/auth/AuthSecretWidget.h"
#include "ui/auth/AuthSlider.h"
#include "ui/auth/AuthWidget.h"
#include "ui/auth/OfflineServerWidget.h"
#include "ui/auth/SixDigitCodeWidget.h"

#include "diduda/ComboBox.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "support/PseudoTranslator.h"
#include "support/QtPrinters.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {

// Generous: the pages animate and other tests may load the machine.
constexpr int kSignInShotsWaitMs = 10000;

// Takes each page through one sequence: put it in a window, size and activate it, let it come to
// rest, save its picture, then check both the reloaded picture and the live widgets. shootPage
// does all of this for a page that can be set up beforehand, and shootTranslated runs shootPage
// under a pseudo-language. Tests that must change a page while it is on screen build their own
// window and call settle themselves. The helpers are static and keep no state, so a page carries
// its mode, texts and running timers from one shot to the next.
class SignInPagesShots : public ::testing::Test
{
protected:
    // Brings a top-level widget to the state a picture needs: sized, exposed, active and laid out.
    // The fatal assertions return from this function only, so a caller goes on after a failure
    // here unless it checks for itself.
    static void settle(QWidget* w)
    {
        // The size is set before showing, so the first layout already has the final dimensions.
        // Pixel positions and the 710x500 check on the loading picture depend on it.
        w->resize(710, 500);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kSignInShotsWaitMs));
        // Fields show their focused look only in the active window; without a window manager (Xvfb)
        // nothing activates it: the application does.
        QApplication::setActiveWindow(w);
        // Activation may arrive through the event loop, so it is waited for rather than assumed. A
        // picture taken earlier could show a focused field in its unfocused colour.
        ASSERT_TRUE(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, kSignInShotsWaitMs));
        // Comes last because exposure and activation can still cause layout work, and the callers
        // read sizes and positions right after this returns.
        testsupport::flushLayouts();
    }

    // The sign-in background's own blue where its picture leaves it plain (left of the top circles,
    // above the bottom waves).
    static void expectSignInBlue(const QImage& shot, const QWidget* root)
    {
        // Widget coordinates serve directly as picture pixels, which needs one picture pixel per
        // logical unit. At 710x500 the point is (177, 125), from 710 / 4 and 500 / 4 in whole
        // numbers.
        EXPECT_TRUE(testsupport::sameColour(
            shot.pixelColor(root->width() / 4, root->height() / 4), QColor(QStringLiteral("#1795D2")), 3));
    }

    // A page as the sign-in window shows it: over the sign-in widget's background. `check` sees the
    // picture and the widget it was taken of while the page is still in it.
    template <typename Check> static void shootPage(QWidget* page, const QString& name, Check check)
    {
        // The page goes in the first place and an empty widget fills the second, so the page shows
        // without a setPage call. The tests of the loading page do the reverse and switch to index
        // 1.
        ui::auth::AuthWidget widget(page, new QWidget);
        settle(&widget);
        // Fields and buttons fade between their colours.
        ASSERT_TRUE(testsupport::waitUntilStill(&widget, kSignInShotsWaitMs));
        // The checks read the picture back from what was saved, so they judge the same image that
        // is compared with the design.
        const QImage shot = testsupport::loadShot(testsupport::saveShot(&widget, name));
        // Stops before any pixel is read: a null image has no valid coordinates, and the colour
        // checks after it would only add misleading failures.
        ASSERT_FALSE(shot.isNull());
        expectSignInBlue(shot, &widget);
        // Runs before the page is detached, because the checks map positions up to the window and
        // ask for visibility relative to it. Both need the page to be a descendant of that window.
        check(shot, &widget);
        // The page outlives this picture.
        page->setParent(nullptr);
    }

    // Shoots the page again in a loaded pseudo-language.
    template <typename Check>
    static void shootTranslated(
        QWidget* page, testsupport::PseudoTranslator::Mode mode, const QString& name, Check check)
    {
        // Lives on the stack, so it covers just this one shot and has to be uninstalled before the
        // function ends.
        testsupport::PseudoTranslator translator(mode);
        QCoreApplication::installTranslator(&translator);
        // Qt posts the language change to top-level widgets instead of delivering it at once. The
        // page has no parent at this point, so it is one of them, and running the events lets it
        // take on the new texts before it is put into a window.
        QCoreApplication::processEvents();
        shootPage(page, name, check);
        QCoreApplication::removeTranslator(&translator);
        // Delivers the second language change, so that a page used for another shot is not left
        // with pseudo-language texts.
        QCoreApplication::processEvents();
    }
};

using testsupport::PseudoTranslator;

// Builds an expected text with the same transformation the installed translator uses, so the tests
// need no hand-written long strings that would have to follow changes in the pseudo-language.
QString longText(const QString& text)
{
    return PseudoTranslator::pseudo(PseudoTranslator::Long, text);
}

// The counterpart of longText for the right-to-left shots. Expected texts have to go through it,
// while user data such as a destination is compared as it is.
QString rightToLeftText(const QString& text)
{
    return PseudoTranslator::pseudo(PseudoTranslator::RightToLeft, text);
}

// Centre of `widget` inside the picture of `root`.
QColor centreOf(const QImage& shot, const QWidget* root, const QWidget* widget)
{
    // The centre is in the widget's own coordinates; root is passed along so that the point can be
    // located in a picture covering the whole window.
    return testsupport::shotPixel(shot, root, widget, widget->rect().center());
}

// Keeps the slider closed: it is created because the loading page takes one, but it gets no
// content and openSlider is not called.
TEST_F(SignInPagesShots, TheLoadingPageOnTheSignInBackground)
{
    auto* slider = new ui::auth::AuthSlider;
    auto* loading = new ui::auth::AuthPageLoading(slider);
    ui::auth::AuthWidget widget(new QWidget, loading);
    // The loading page was passed as the second page, so its index is 1; index 0 is the empty
    // placeholder.
    widget.setPage(1);
    settle(&widget);
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&widget, QStringLiteral("loading")));
    // An exact match with the widget's size shows that the picture is not scaled. The fixed pixel
    // offsets below would otherwise hit other places.
    ASSERT_EQ(shot.size(), QSize(710, 500));
    expectSignInBlue(shot, &widget);
    EXPECT_TRUE(
        testsupport::showsInOrder(&widget, { QStringLiteral("Logging in"), QStringLiteral("Cancel") }));

    // The logo sits at the bottom of its 191-high box, white on the blue; the outline button keeps
    // the blue inside its white/77 border.
    const auto* logo = widget.findChild<QWidget*>(QStringLiteral("LoadingLogo"));
    // Fatal on purpose, since the pointer is dereferenced next. The same pattern guards the other
    // lookups by object name.
    ASSERT_NE(logo, nullptr);
    // The width is exact but the height only has a lower bound, so the layout may give the box
    // extra space. The sampled point (4, 4) lies near the top of the box, above the drawing, and
    // must therefore show plain background.
    EXPECT_EQ(logo->width(), 201);
    EXPECT_GE(logo->height(), 191);
    EXPECT_TRUE(testsupport::sameColour(
        testsupport::shotPixel(shot, &widget, logo, QPoint(4, 4)), QColor(QStringLiteral("#1795D2")), 3));
    const auto* cancel = widget.findChild<QWidget*>(QStringLiteral("LoggingCancelButton"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->size(), QSize(108, 37));
    // Both positions are mapped to the window first, because y() is relative to a widget's parent
    // and the two need not share one. The button has to start below the logo box, not merely touch
    // its lower edge.
    EXPECT_GT(cancel->mapTo(&widget, QPoint()).y(), logo->mapTo(&widget, QPoint()).y() + logo->height());
    // For the 108x37 button, (10, 18) is halfway down and near the left edge, which is meant to be
    // clear of the centred text. (54, 0) is the middle of the top edge, so it falls on the border
    // and away from the corners.
    const QColor inside = testsupport::shotPixel(shot, &widget, cancel, QPoint(10, 18));
    const QColor border = testsupport::shotPixel(shot, &widget, cancel, QPoint(54, 0));
    // Compares lightness instead of exact colours, because the border is a translucent white whose
    // result depends on the background beneath it.
    EXPECT_LT(inside.lightness(), border.lightness());
    EXPECT_TRUE(
        testsupport::sameColour(inside, testsupport::shotPixel(shot, &widget, cancel, QPoint(10, -6)), 16));
}

// The offline page is a window of its own here, not a page inside AuthWidget. Its background is
// therefore sampled near the bottom edge and not with expectSignInBlue.
TEST_F(SignInPagesShots, TheOfflinePageInBothWordings)
{
    ui::auth::OfflineServerWidget page;
    // Set before the window is shown, so the first picture already has the maintenance wording.
    page.setMaintenanceText(
        QStringLiteral("We're upgrading our servers. Brevont will be back at 10:00 UTC."));
    settle(&page);
    QImage shot = testsupport::loadShot(testsupport::saveShot(&page, QStringLiteral("offline-maintenance")));
    ASSERT_FALSE(shot.isNull());
    // The page's own blue under its top band's gradient.
    EXPECT_TRUE(testsupport::sameColour(
        shot.pixelColor(page.width() / 2, page.height() - 4), QColor(QStringLiteral("#1795D2")), 3));
    // The line breaks inside the expected texts are part of the comparison: moving a break in the
    // page's text fails the test even if the words stay the same.
    EXPECT_TRUE(testsupport::showsInOrder(&page,
        { QStringLiteral("Brevont is currently offline\nfor maintenance."),
            QStringLiteral("We're upgrading our servers. Brevont will be back at 10:00 UTC."),
            QStringLiteral("Keep this window open or minimized and you will be auto\nlogged on as soon as "
                           "Brevont is back online."),
            QStringLiteral("Retry Now") }));
    const auto* icon = page.findChild<QWidget*>(QStringLiteral("OfflineIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->size(), QSize(114, 64));
    const auto* scrollArea = page.findChild<QWidget*>(QStringLiteral("OfflineScrollArea"));
    ASSERT_NE(scrollArea, nullptr);
    // Measured with a text that fits, then again below with one that does not. The two equal sizes
    // together prove that the box does not grow with its content.
    EXPECT_EQ(scrollArea->size(), QSize(572, 202));
    const auto* retry = page.findChild<QWidget*>(QStringLiteral("ServerOfflineRetryButton"));
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->height(), 37);
    // The height is fixed but the width may vary between 128 and 256, which leaves room for label
    // and font differences without letting the button stretch across the page.
    EXPECT_GE(retry->width(), 128);
    EXPECT_LE(retry->width(), 256);

    // Hides the longText function for the rest of this test. No pseudo-language is used here, so
    // the function is not needed.
    QString longText;
    // Fourteen numbered sentences, from "step 1 of 14" to "step 14 of 14", give a little over a
    // thousand characters. The numbers show in the picture how far the visible part of the text
    // reaches.
    for (int i = 0; i < 14; ++i)
        longText
            += QStringLiteral("Rooms, messages and calls are being moved to new servers (step %1 of 14). ")
                   .arg(i + 1);
    page.setMaintenanceText(longText);
    testsupport::flushLayouts();
    // Here it is enough that the picture was saved; what matters about the long text is checked on
    // the widgets' geometry below.
    EXPECT_FALSE(testsupport::saveShot(&page, QStringLiteral("offline-maintenance-long")).isEmpty());
    // The long text scrolls inside the fixed box instead of pushing the button off the page.
    EXPECT_EQ(scrollArea->size(), QSize(572, 202));
    // Maps the button's top to the page and adds its height, so the whole button and not just its
    // top edge must lie within the page.
    EXPECT_LE(retry->mapTo(&page, QPoint()).y() + retry->height(), page.height());

    // Enters the no-connection wording, then sets an empty maintenance text, then enters the
    // wording again. Whatever the middle call does, the page must end outside maintenance and show
    // nothing of the earlier announcement.
    page.setConnectionProblem();
    page.setMaintenanceText(QString());
    page.setConnectionProblem();
    testsupport::flushLayouts();
    shot = testsupport::loadShot(testsupport::saveShot(&page, QStringLiteral("offline-no-connection")));
    ASSERT_FALSE(shot.isNull());
    EXPECT_FALSE(page.isMaintenance());
    EXPECT_TRUE(testsupport::showsInOrder(&page,
        { QStringLiteral("We're having trouble reaching Brevont"),
            QStringLiteral("Keep this window open or minimized and you will be auto\nlogged on as soon as a "
                           "connection can be made."),
            QStringLiteral("Retry Now") }));
    // Looks for the first maintenance text among the visible texts, which would reveal a label
    // that was left showing after the switch.
    EXPECT_FALSE(testsupport::shownTexts(&page).contains(
        QStringLiteral("We're upgrading our servers. Brevont will be back at 10:00 UTC.")));
}

// The panel is reached as in use: it is placed in the slider, the loading page is shown, and the
// page itself opens the slider. Both pictures come from one opened panel, first with the question
// and then with the error added.
TEST_F(SignInPagesShots, TheSecretQuestionPanelOverTheLoadingPage)
{
    auto* slider = new ui::auth::AuthSlider;
    auto* loading = new ui::auth::AuthPageLoading(slider);
    auto* secret = new ui::auth::AuthSecretWidget;
    // Content has to be in the slider before openSlider, or an empty panel would slide in.
    slider->setWidget(secret);
    ui::auth::AuthWidget widget(new QWidget, loading);
    widget.setPage(1);
    settle(&widget);
    secret->setQuestion(QStringLiteral("What was your first pet's name?"));
    loading->openSlider();
    // The panel slides up and the loading content fades out: wait for both to end.
    ASSERT_TRUE(
        QTest::qWaitFor([slider] { return slider->isVisible() && slider->y() == 0; }, kSignInShotsWaitMs));
    // The slider reaching y 0 only proves that the movement is over. This second wait covers what
    // still changes inside the panel, such as a field fading to its focused colour.
    ASSERT_TRUE(testsupport::waitUntilStill(secret, kSignInShotsWaitMs));
    QImage shot = testsupport::loadShot(testsupport::saveShot(&widget, QStringLiteral("secret-question")));
    ASSERT_FALSE(shot.isNull());
    // Searches below the panel and not the whole window, so texts of the loading page cannot take
    // part in the match.
    EXPECT_TRUE(testsupport::showsInOrder(secret,
        { QStringLiteral("Back"), QStringLiteral("Security verification"),
            QStringLiteral("To confirm this is your account, please answer the question below:"),
            QStringLiteral("Secret Question"), QStringLiteral("What was your first pet's name?"),
            QStringLiteral("Submit"), QStringLiteral("Need help? Contact support") }));
    // Found by type because no object name is used for it. The colour is sampled 20 pixels from
    // the right edge and 4 from the top, at (282, 4) for a width of 302, clear of the caret at the
    // left of the empty field.
    const auto* answer = secret->findChild<diduda::LineEdit*>();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->size(), QSize(302, 36));
    // The answer field has the focus: white.
    EXPECT_TRUE(testsupport::sameColour(
        testsupport::shotPixel(shot, &widget, answer, QPoint(answer->width() - 20, 4)), Qt::white, 3));

    // Changes the panel that is already open, so only the error and its effect on the layout
    // differ from the first picture.
    secret->showIncorrectAnswer();
    testsupport::flushLayouts();
    shot = testsupport::loadShot(testsupport::saveShot(&widget, QStringLiteral("secret-question-incorrect")));
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(
        testsupport::shownTexts(secret).contains(QStringLiteral("Incorrect answer. Please try again.")));
}

// One login page serves two shots, so the second also proves that a page already built and shown
// takes on a new language. The sign-up page is then checked for its own set of methods.
TEST_F(SignInPagesShots, TheMethodPages)
{
    ui::auth::AuthPageLoginMethods* login = new ui::auth::AuthPageLoginMethods;
    const QStringList loginTexts = { QStringLiteral("Log In to Brevont"),
        QStringLiteral("Choose a log in method"), QStringLiteral("Continue with Google"),
        QStringLiteral("Continue with Facebook"), QStringLiteral("Continue with Apple"),
        QStringLiteral("Log in with nickname"), QStringLiteral("Log in with email or phone") };
    // The text list is kept outside the lambda because the translated shot derives its expected
    // texts from it, in the same order.
    shootPage(login, QStringLiteral("login-methods"),
        [&](const QImage&, QWidget* root) { EXPECT_TRUE(testsupport::showsInOrder(root, loginTexts)); });
    shootTranslated(login, PseudoTranslator::Long, QStringLiteral("login-methods-long"),
        [&](const QImage&, QWidget* root) {
            QStringList expected;
            for (const QString& text : loginTexts)
                expected << longText(text);
            EXPECT_TRUE(testsupport::showsInOrder(root, expected));
            // The buttons share one width, wide enough for the longest text, and stay on the page.
            int width = -1;
            // findChildren also returns hidden descendants, so the loop filters by visibility and
            // by label. The pseudo-language puts a bracket before each text, hence "[Continue",
            // which picks the Google, Facebook and Apple buttons and leaves out both "Log in with"
            // entries.
            for (const auto* button : login->findChildren<diduda::FlatButton*>()) {
                if (!button->isVisibleTo(root) || !button->text().startsWith(QStringLiteral("[Continue")))
                    continue;
                // The first match sets the width that the others must equal; -1 means that no
                // button has matched yet.
                if (width < 0)
                    width = button->width();
                EXPECT_EQ(button->width(), width) << button->text().toStdString();
                EXPECT_GE(button->width(), 302);
                // Maps the point just past the button's right edge, so a result equal to the
                // window's width still fits.
                EXPECT_LE(button->mapTo(root, QPoint(button->width(), 0)).x(), root->width());
            }
            // Without this the test would pass if the filter matched no button at all, for example
            // after a change of the bracket or the label.
            EXPECT_GT(width, 0);
        });
    // shootPage hands the page back without a parent, so no window will delete it and the test has
    // to.
    delete login;
    auto* signUp = new ui::auth::AuthPageRegisterMethods;
    shootPage(signUp, QStringLiteral("signup-methods"), [](const QImage&, QWidget* root) {
        EXPECT_TRUE(testsupport::showsInOrder(root,
            { QStringLiteral("Sign up for Brevont"), QStringLiteral("Choose a sign up method"),
                QStringLiteral("Continue with Google"), QStringLiteral("Continue with Facebook"),
                QStringLiteral("Continue with Apple"), QStringLiteral("Sign up with email") }));
        // Guards against the login page's nickname entry turning up among the sign-up methods,
        // which an ordered list of expected texts would not reveal.
        EXPECT_FALSE(testsupport::shownTexts(root).contains(QStringLiteral("Log in with nickname")));
    });
    delete signUp;
}

// The same page object is switched from phone to Google between the shots, so the second also
// proves that the heading follows setMethod after the page has been shown.
TEST_F(SignInPagesShots, TheNotRegisteredPage)
{
    auto* page = new ui::auth::AuthPageLoginEmptyState;
    page->setMethod(ui::auth::AuthPageLoginEmptyState::Phone);
    // The number has to appear unchanged within the explanatory sentence, with its spaces and
    // hyphens, as the expected text below shows.
    page->setIdentifier(QStringLiteral("+1 415-555-0123"));
    shootPage(page, QStringLiteral("not-registered-phone"), [](const QImage&, QWidget* root) {
        EXPECT_TRUE(testsupport::showsInOrder(root,
            { QStringLiteral("Sign Up"), QStringLiteral("This phone number is not registered"),
                QStringLiteral(
                    "Looks like you\u2019re trying to log in using a phone number (+1 415-555-0123) "
                    "that has not yet been registered on Brevont."),
                QStringLiteral("Continue signing up with this phone number below or log in using a different "
                               "social account by going back."),
                QStringLiteral("Take me back"), QStringLiteral("Continue sign up") }));
    });
    page->setMethod(ui::auth::AuthPageLoginEmptyState::Google);
    shootTranslated(page, PseudoTranslator::RightToLeft, QStringLiteral("not-registered-google-rtl"),
        [page](const QImage&, QWidget* root) {
            // Checks the page's own direction, since translated texts alone would not prove that
            // the layout was mirrored.
            EXPECT_EQ(page->layoutDirection(), Qt::RightToLeft);
            EXPECT_TRUE(testsupport::showsInOrder(root,
                { rightToLeftText(QStringLiteral("This Google account is not registered")),
                    rightToLeftText(QStringLiteral("Take me back")),
                    rightToLeftText(QStringLiteral("Continue sign up")) }));
        });
    delete page;
    // The layout direction belongs to the whole application, so it is put back explicitly. Tests
    // that run later in the same process would otherwise inherit whatever this one left.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// The resend button's countdown as it stands: it runs in real time from 60 s, and a slow machine
// takes more than a second over the three shots.
QString resendCountdownShown(const QWidget* root)
{
    // Accepts 1 to 60 without a leading zero: "9s", "10s" and "60s" match, "0s", "05s" and "61s"
    // do not. The anchors demand that the whole text is the countdown.
    static const QRegularExpression countdown(QStringLiteral("^Resend Code in ([1-9]|[1-5][0-9]|60)s$"));
    for (const QString& text : testsupport::shownTexts(root)) {
        if (countdown.match(text).hasMatch())
            return text;
    }
    // Matches no real label, so the caller's showsInOrder fails and its message names the
    // countdown as the missing text.
    return QStringLiteral("Resend Code in (no countdown shown)");
}

// A single page goes through all the modes, so every shot also checks that the mode before it left
// nothing behind. Each switch is made while the page is outside any window.
TEST_F(SignInPagesShots, TheCodePageInItsThreeModes)
{
    auto* page = new ui::auth::AuthPageOtpConfirmation;
    page->setDestination(QStringLiteral("alice@example.test"));
    // Started once for the whole test. The seconds shown therefore differ between shots, which is
    // why the expected text is read from the page with resendCountdownShown.
    page->startResendCountdown();
    page->setMode(ui::auth::AuthPageOtpConfirmation::SignUp);
    shootPage(page, QStringLiteral("code-mode0-signup"), [](const QImage&, QWidget* root) {
        EXPECT_TRUE(testsupport::showsInOrder(root,
            { QStringLiteral("Sign Up"), QStringLiteral("Enter 6-digit code"),
                QStringLiteral("Your code was sent to"), QStringLiteral("alice@example.test"),
                resendCountdownShown(root), QStringLiteral("Need help?") }));
        const QStringList shown = testsupport::shownTexts(root);
        // These three texts belong to the two-step mode and the verifying state, so finding one
        // here would mean that the mode does not hide what it should.
        EXPECT_FALSE(shown.contains(QStringLiteral("2-step verification")));
        EXPECT_FALSE(shown.contains(QStringLiteral("Don\u2019t ask again on this device")));
        EXPECT_FALSE(shown.contains(QStringLiteral("Verifying...")));
    });
    page->setMode(ui::auth::AuthPageOtpConfirmation::LogIn);
    page->setVerifying(true);
    shootPage(page, QStringLiteral("code-mode1-verifying"), [page](const QImage& shot, QWidget* root) {
        EXPECT_TRUE(testsupport::showsInOrder(root,
            { QStringLiteral("Log In"), QStringLiteral("Enter 6-digit code"), resendCountdownShown(root),
                QStringLiteral("Verifying...") }));
        // No field takes the focus while a code is checked: all six in the unfocused colour.
        const auto fields = page->findChild<ui::auth::SixDigitCodeWidget*>()->findChildren<QLineEdit*>();
        ASSERT_EQ(fields.size(), 6);
        for (const QLineEdit* field : fields) {
            EXPECT_FALSE(field->isEnabled());
            EXPECT_EQ(field->size(), QSize(44, 36));
        }
        // Qt disables children along with their parent, so this shows that the code widget as a
        // whole is disabled and not merely its fields one by one.
        EXPECT_FALSE(page->findChild<ui::auth::SixDigitCodeWidget*>()->isEnabled());
        (void)shot;
    });
    // Verifying is ended before the mode changes, because the next shot expects an enabled field
    // that holds the focus.
    page->setVerifying(false);
    page->setMode(ui::auth::AuthPageOtpConfirmation::TwoStepVerification);
    page->setDestination(QStringLiteral("+1 ***-***-2671"));
    {
        // Built by hand because the error has to appear after the window is active, and shootPage
        // leaves no room for a step between showing the page and taking the picture.
        ui::auth::AuthWidget widget(page, new QWidget);
        settle(&widget);
        page->showError(QStringLiteral("Invalid code. Try again."));
        testsupport::flushLayouts();
        ASSERT_TRUE(testsupport::waitUntilStill(&widget, kSignInShotsWaitMs));
        const QImage shot = testsupport::loadShot(
            testsupport::saveShot(&widget, QStringLiteral("code-mode2-two-step-error")));
        ASSERT_FALSE(shot.isNull());
        expectSignInBlue(shot, &widget);
        EXPECT_TRUE(testsupport::showsInOrder(&widget,
            { QStringLiteral("Log In"), QStringLiteral("2-step verification"),
                QStringLiteral("Enter 6-digit code"), QStringLiteral("+1 ***-***-2671"),
                resendCountdownShown(&widget), QStringLiteral("Don\u2019t ask again on this device"),
                QStringLiteral("Need help?") }));
        // Checked apart from the ordered list, so the test demands that the error is visible
        // without fixing its place among the other texts.
        EXPECT_TRUE(testsupport::shownTexts(&widget).contains(QStringLiteral("Invalid code. Try again.")));
        // The first field has the focus (white), the others keep #DDF3FF.
        const auto fields = page->findChild<ui::auth::SixDigitCodeWidget*>()->findChildren<QLineEdit*>();
        ASSERT_EQ(fields.size(), 6);
        for (const QLineEdit* field : fields) {
            EXPECT_EQ(field->size(), QSize(44, 36));
            // Clear of the caret in the middle of the focused field.
            EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &widget, field, QPoint(34, 26)),
                field->hasFocus() ? QColor(Qt::white) : QColor(QStringLiteral("#DDF3FF")), 3))
                << "field at x " << field->x() << (field->hasFocus() ? " (focused)" : "");
        }
        // The colour loop accepts either colour depending on the focus, so it would also pass with
        // no field focused. Exactly one focused field closes that gap.
        EXPECT_EQ(
            std::count_if(fields.begin(), fields.end(), [](const QLineEdit* f) { return f->hasFocus(); }), 1);
        // Clears the error for the translated shots, then detaches the page. The window dies at
        // the end of this block and would delete a child that is still needed below.
        page->hideError();
        page->setParent(nullptr);
    }
    shootTranslated(
        page, PseudoTranslator::Long, QStringLiteral("code-mode2-long"), [](const QImage&, QWidget* root) {
            EXPECT_TRUE(testsupport::showsInOrder(root,
                { longText(QStringLiteral("Log In")), longText(QStringLiteral("2-step verification")),
                    longText(QStringLiteral("Enter 6-digit code")),
                    longText(QStringLiteral("Need help?")) }));
            // The destination is the user's own: never translated.
            EXPECT_TRUE(testsupport::shownTexts(root).contains(QStringLiteral("+1 ***-***-2671")));
        });
    shootTranslated(page, PseudoTranslator::RightToLeft, QStringLiteral("code-mode2-rtl"),
        [](const QImage&, QWidget* root) {
            // Read right to left, the destination comes first: it stands right of the fixed text.
            EXPECT_TRUE(testsupport::showsInOrder(root,
                { rightToLeftText(QStringLiteral("Your code was sent to")),
                    QStringLiteral("+1 ***-***-2671") }));
        });
    // As in the not-registered test, undoes the application-wide direction once the right-to-left
    // shot is done.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    delete page;
}

// Keeps one window open throughout, since each state builds on the one before: empty, valid,
// taken, busy. The page stays a child of that window and goes with it, so there is no detaching
// and no delete.
TEST_F(SignInPagesShots, TheNicknamePage)
{
    auto* page = new ui::auth::AuthPageRegisterNickname;
    ui::auth::AuthWidget widget(page, new QWidget);
    settle(&widget);
    // A failed wait inside settle does not end this test. Checking again here does, before keys
    // are typed into a window that may not have the focus.
    ASSERT_EQ(QApplication::activeWindow(), &widget);
    QImage shot = testsupport::loadShot(testsupport::saveShot(&widget, QStringLiteral("nickname-empty")));
    ASSERT_FALSE(shot.isNull());
    expectSignInBlue(shot, &widget);
    EXPECT_TRUE(testsupport::showsInOrder(&widget,
        { QStringLiteral("Sign Up"), QStringLiteral("Your nickname must have"),
            QStringLiteral("5-30 characters"), QStringLiteral("Next") }));
    auto* next = page->findChild<QWidget*>(QStringLiteral("NicknameSignUp_NextButton"));
    ASSERT_NE(next, nullptr);
    // The starting state matters later: Next must become enabled through setNextEnabled and not
    // have been so from the beginning.
    EXPECT_FALSE(next->isEnabled());
    EXPECT_EQ(next->size(), QSize(302, 37));

    QWidget* field
        = page->findChild<diduda::ComboBox*>(QStringLiteral("NicknameSignUp_NicknameBox"))->lineEdit();
    field->setFocus();
    // "Mikey" has five characters, the lower limit of the "5-30 characters" rule. The verdicts
    // that follow are set by the test itself, so the picture does not depend on any real check of
    // the name.
    QTest::keyClicks(field, QStringLiteral("Mikey"));
    page->setLengthRuleValid(true);
    page->setCharactersRuleValid(true);
    page->setNextEnabled(true);
    page->setNicknameAvailable(true);
    ASSERT_TRUE(testsupport::waitUntilStill(&widget, kSignInShotsWaitMs));
    shot = testsupport::loadShot(testsupport::saveShot(&widget, QStringLiteral("nickname-valid")));
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(next->isEnabled());
    const auto* tick = page->findChild<QWidget*>(QStringLiteral("NicknameSignUp_ValidTick"));
    ASSERT_NE(tick, nullptr);
    EXPECT_TRUE(tick->isVisibleTo(&widget));
    // An enabled Next differs from the disabled one in the first picture.
    const QColor enabledNext = centreOf(shot, &widget, next);

    // Takes back the enabled state and the tick before the error appears, so the picture does not
    // mix signs of a free and a taken nickname.
    page->setNextEnabled(false);
    page->setNicknameAvailable(false);
    page->markNicknameInvalid();
    page->showError(QStringLiteral("This nickname is already taken"));
    page->setSuggestions({ QStringLiteral("Mikey2024") });
    ASSERT_TRUE(testsupport::waitUntilStill(&widget, kSignInShotsWaitMs));
    shot = testsupport::loadShot(testsupport::saveShot(&widget, QStringLiteral("nickname-taken")));
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(testsupport::shownTexts(&widget).contains(QStringLiteral("This nickname is already taken")));
    // Compares the button's centre in two pictures, so the disabled state has to be visible and
    // not just set on the widget.
    EXPECT_FALSE(testsupport::sameColour(centreOf(shot, &widget, next), enabledNext, 8));
    // The open list is captured from the screen, which not every platform allows. Where it is
    // unavailable the step is skipped without failing the test.
    if (testsupport::screenShotsAvailable()) {
        EXPECT_FALSE(testsupport::saveScreenShot(QStringLiteral("nickname-suggestion-list")).isEmpty());
    }

    // An empty list removes the suggestions first, so they do not cover the page in the busy
    // picture.
    page->setSuggestions({});
    page->setSigningUp(true);
    page->setAgreementsVisible(false);
    testsupport::flushLayouts();
    shot = testsupport::loadShot(
        testsupport::saveShot(&widget, QStringLiteral("nickname-busy-no-agreements")));
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(testsupport::shownTexts(&widget).contains(QStringLiteral("Signing Up...")));
    // isVisibleTo asks whether the agreements would show along with the window, so it reports
    // their own hidden state and does not depend on the window being on screen.
    EXPECT_FALSE(
        page->findChild<QWidget*>(QStringLiteral("NicknameSignUp_Agreements"))->isVisibleTo(&widget));
}

} // namespace

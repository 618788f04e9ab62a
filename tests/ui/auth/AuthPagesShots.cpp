// Pictures of the connecting page (messages, trouble text with "Retry Now"), the oops page, the flow
// footer in both looks and the phone field (./dev shots).

#include "core/Core.h"
#include "diduda/ComboBox.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/animation/PngAnimation.h"
#include "domain/session/PhoneValidationRepository.h"
#include "duzi/display/DisplayScale.h"
#include "support/Shots.h"
#include "ui/auth/AuthFlowController.h"
#include "ui/auth/AuthPageLoginLoading.h"
#include "ui/auth/AuthPageOops.h"
#include "ui/auth/AuthPageRegisterEmail.h"
#include "ui/auth/AuthPageRegisterPhoneEmail.h"
#include "ui/auth/ChooseUsernameWidget.h"
#include "ui/auth/EmailEdit.h"
#include "ui/auth/PhoneEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QDir>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

// Digits in, "415-555-2671" style out; enough to show a formatted number with its tick.
class AuthShotsPhoneNumbers : public brevont::domain::PhoneValidationRepository
{
public:
    // Only this number is valid, so a test that wants the tick has to choose "us" and type
    // 4155552671.
    bool isValidPhoneNumber(const QString& number) override { return number == "+14155552671"; }
    QString normalize(const QString& number) override
    {
        QString digits;
        for (const QChar c : number) {
            if (c.isDigit())
                digits.append(c);
        }
        return digits;
    }
    QString toRegionalFormat(const QString& number) override { return number; }
    // Formats only a complete number: "+1" and ten digits make 12 characters. From "+14155552671"
    // it takes "415", "555" and "2671" and returns "+1 415-555-2671". Anything shorter, longer or
    // from another country comes back unchanged.
    QString toRegionalFormatPart(const QString& number, const QString&) override
    {
        if (!number.startsWith("+1") || number.size() != 12)
            return number;
        return "+1 " + number.mid(2, 3) + "-" + number.mid(5, 3) + "-" + number.mid(8);
    }
    QString normalizedRegionalFormat(const QString& number) override { return number; }
    QString numberIsoCode(const QString&) override { return "us"; }
    // Removes the two characters of "+1", leaving the ten national digits.
    QString numberWithoutCountryCode(const QString& number) override { return number.mid(2); }
};

// Fixes the display metrics and registers the bundled fonts. Each test calls it before building a
// widget, because sizes and text wrapping depend on both, and the checks below compare exact
// heights and sampled pixels.
void prepareAuthPagesShot()
{
    overrideDisplayMetrics(96, 96, 1.0);
    testsupport::registerBundledFonts();
}

// Returns a page without a parent, so the caller owns it. The style rule names the object and
// therefore does not pass the blue background on to the children placed on it.
QWidget* authShotsBluePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("AuthPagesShotsPage"));
    page->setStyleSheet(QStringLiteral("#AuthPagesShotsPage { background: #1795D2; }"));
    page->setFixedSize(710, 500);
    return page;
}

TEST(AuthPagesShots, ConnectingPage)
{
    prepareAuthPagesShot();
    ui::auth::AuthPageLoginLoading page;
    page.setAnimation(std::make_shared<diduda::animation::PngAnimation>(
        QDir(QStringLiteral(":/resources/images/loading_animation")), 30));
    page.resize(710, 500);
    // Hidden before the first picture, so that the message is the one text on the page.
    page.setRetryVisible(false);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.showNextMessage();
    // Pending layout work is finished first; otherwise the picture could show widgets at their old
    // places.
    testsupport::flushLayouts();
    QImage shot = testsupport::loadShot(testsupport::saveShot(&page, QStringLiteral("connecting")));
    ASSERT_FALSE(shot.isNull());
    // Compares the whole list, so any further text on the page, "Retry Now" included, would fail
    // here.
    EXPECT_EQ(testsupport::shownTexts(&page), QStringList { QStringLiteral("Connecting to Brevont...") });
    // The background darkens downwards, #1895D2 at the top to #116C99 at the bottom.
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(2, 2), QColor(QStringLiteral("#1895D2")), 4));
    EXPECT_TRUE(
        testsupport::sameColour(shot.pixelColor(2, shot.height() - 3), QColor(QStringLiteral("#116C99")), 4));

    page.showConnectionTrouble();
    page.setRetryVisible(true);
    testsupport::flushLayouts();
    shot = testsupport::loadShot(testsupport::saveShot(&page, QStringLiteral("connecting-trouble-retry")));
    ASSERT_FALSE(shot.isNull());
    // Besides the order, this makes sure that a "Retry Now" exists; the loop below would pass
    // silently without one.
    EXPECT_TRUE(testsupport::showsInOrder(
        &page, { QStringLiteral("Having trouble connecting to Brevont..."), QStringLiteral("Retry Now") }));
    for (const auto* retry : page.findChildren<diduda::FlatButton*>()) {
        if (retry->text() != QStringLiteral("Retry Now"))
            continue;
        EXPECT_EQ(retry->height(), 36);
        // An outlined button: white border, the page's blue inside.
        const QColor inside = testsupport::shotPixel(shot, &page, retry, QPoint(retry->width() / 2, 8));
        // Both samples share the same column, one on the button's top row and one eight pixels
        // down, so the border is compared with the inside right below it.
        EXPECT_GT(testsupport::shotPixel(shot, &page, retry, QPoint(retry->width() / 2, 0)).lightness(),
            inside.lightness() + 40);
        // Tells the page's blue from a grey or white filling. At the gradient's ends blue exceeds
        // red by 210 - 24 = 186 and 153 - 17 = 136, well over 80.
        EXPECT_GT(inside.blue(), inside.red() + 80);
    }
}

TEST(AuthPagesShots, OopsPage)
{
    prepareAuthPagesShot();
    std::unique_ptr<QWidget> page(authShotsBluePage());
    // The page becomes the parent and deletes this widget with itself.
    auto* oops = new ui::auth::AuthPageOops(page.get());
    oops->setGeometry(page->rect());
    oops->setTitle(QStringLiteral("Oops! Something went wrong"));
    oops->setMessage(QStringLiteral("We are having issues on our end when trying to log you in."));
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    testsupport::flushLayouts();
    const QImage shot = testsupport::loadShot(testsupport::saveShot(page.get(), QStringLiteral("oops")));
    ASSERT_FALSE(shot.isNull());
    // The title and the message were set above; "Back", the hint and "Retry Now" are the page's
    // own texts.
    EXPECT_TRUE(testsupport::showsInOrder(page.get(),
        { QStringLiteral("Back"), QStringLiteral("Oops! Something went wrong"),
            QStringLiteral("We are having issues on our end when trying to log you in."),
            QStringLiteral("Try again in a few moments or try our Website."), QStringLiteral("Retry Now") }));
}

TEST(AuthPagesShots, FlowFooterInBothLooks)
{
    prepareAuthPagesShot();
    // Declared before the page, so it is destroyed after it. The layout makes the footer a child
    // of the page, which deletes it while the controller still exists.
    ui::auth::AuthFlowController flow;
    std::unique_ptr<QWidget> page(authShotsBluePage());
    auto* layout = new QVBoxLayout(page.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // The stretch takes up the free height and pushes the footer down to the page's bottom edge.
    layout->addStretch();
    layout->addWidget(flow.widget(), 0, Qt::AlignHCenter);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    testsupport::flushLayouts();
    EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("flow-login")).isEmpty());
    // The apostrophe is the typographic one, U+2019; a plain one would not match the shown text.
    const QString signUp = QStringLiteral("Don\u2019t have an account? Sign Up");
    const QString logIn = QStringLiteral("Already have an account? Log In");
    const QString legal = QStringLiteral("By continuing, you acknowledge that you are over the age of 18, and "
                                         "accept our Privacy Policy and Terms of Service.");
    EXPECT_TRUE(testsupport::showsInOrder(page.get(), { signUp }));
    EXPECT_FALSE(testsupport::showsInOrder(page.get(), { logIn }));
    // Kept so that the height can be compared after the switch to sign-up.
    const int loginHeight = flow.widget()->height();
    // A point at the footer's full height is its lower edge. In page coordinates that must be the
    // page's height of 500, which leaves no gap and no overhang.
    EXPECT_EQ(flow.widget()->mapTo(page.get(), QPoint(0, loginHeight)).y(), page->height());

    flow.setSignUpFlow();
    testsupport::flushLayouts();
    EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("flow-signup")).isEmpty());
    // The legal line stands above the switch and the footer grows for it, still at the bottom.
    EXPECT_TRUE(testsupport::showsInOrder(page.get(), { legal, logIn }));
    EXPECT_FALSE(testsupport::showsInOrder(page.get(), { signUp }));
    EXPECT_GT(flow.widget()->height(), loginHeight);
    EXPECT_EQ(flow.widget()->mapTo(page.get(), QPoint(0, flow.widget()->height())).y(), page->height());
}

TEST(AuthPagesShots, EmailSignUpPageBusyAndWithAnError)
{
    prepareAuthPagesShot();
    std::unique_ptr<QWidget> page(authShotsBluePage());
    auto* signUp = new ui::auth::AuthPageRegisterEmail(page.get());
    signUp->setGeometry(page->rect());
    // The spinner gets its frames before the busy state is switched on for the picture.
    signUp->setSpinnerAnimation(std::make_shared<diduda::animation::PngAnimation>(
        QDir(QStringLiteral(":/resources/images/loading_animation")), 30));
    page->show();
    QTest::keyClicks(signUp->findChild<ui::auth::EmailEdit*>()->findChild<diduda::LineEdit*>(),
        QStringLiteral("alice@example.test"));
    signUp->setBusy(true);
    testsupport::flushLayouts();
    EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("email-signup-busy")).isEmpty());
    EXPECT_TRUE(testsupport::showsInOrder(page.get(),
        { QStringLiteral("Sign Up"), QStringLiteral("We need your email"),
            QStringLiteral("This is needed to use some features on Brevont. Don\u2019t worry, we won\u2019t "
                           "spam you."),
            QStringLiteral("Signing Up...") }));
    // Leaving the busy state closes an open error bubble, so the error is shown after this call
    // and not before it.
    signUp->setBusy(false);
    signUp->markEmailInvalid();
    signUp->showError(QStringLiteral("This email is already in use."));
    testsupport::flushLayouts();
    EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("email-signup-error")).isEmpty());
    // Read once, after the picture, so both checks below speak of the same moment: the error is
    // there and the busy text is gone.
    const QStringList shown = testsupport::shownTexts(page.get());
    EXPECT_TRUE(shown.contains(QStringLiteral("This email is already in use.")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Signing Up...")));
}

TEST(AuthPagesShots, CodeAddressPageTabsAndSignUp)
{
    prepareAuthPagesShot();
    core::Core::init();
    core::Core::Services services;
    services.phoneValidationRepository = std::make_shared<AuthShotsPhoneNumbers>();
    core::Core::instance()->publish(std::move(services));
    {
        // The inner block destroys the page, and the phone field in it, before Core::destroy()
        // runs.
        std::unique_ptr<QWidget> page(authShotsBluePage());
        auto* codePage = new ui::auth::AuthPageRegisterPhoneEmail(page.get());
        codePage->setGeometry(page->rect());
        page->show();
        QTest::keyClicks(codePage->findChild<ui::auth::EmailEdit*>()->findChild<diduda::LineEdit*>(),
            QStringLiteral("alice@example.test"));
        // Waits until the page stops changing, so that the picture does not catch it half way.
        ASSERT_TRUE(testsupport::waitUntilStill(page.get()));
        const QStringList emailTab = testsupport::shownTexts(page.get());
        for (const char* text : { "Log In", "Send code", "Email", "Phone" })
            EXPECT_TRUE(emailTab.contains(QLatin1String(text))) << text;
        // The typed address is read from the input itself instead of being looked for among the
        // shown texts.
        EXPECT_EQ(codePage->findChild<ui::auth::EmailEdit*>()->findChild<diduda::LineEdit*>()->text(),
            QStringLiteral("alice@example.test"));
        EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("login-email-tab")).isEmpty());
        codePage->setCurrentTab(1);
        auto* picker = codePage->findChild<diduda::ComboBox*>();
        // The country is chosen before the digits are typed, because validity is judged on the two
        // together.
        picker->setCurrentIndex(picker->findData(QStringLiteral("us")));
        QTest::keyClicks(codePage->findChild<ui::auth::PhoneEdit*>()->findChild<diduda::LineEdit*>(),
            QStringLiteral("4155552671"));
        ASSERT_TRUE(testsupport::waitUntilStill(page.get()));
        EXPECT_TRUE(testsupport::shownTexts(page.get()).contains(QStringLiteral("+1"))) << "the country's code";
        EXPECT_TRUE(codePage->findChild<ui::auth::PhoneEdit*>()->isValid());
        EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("login-phone-tab")).isEmpty());
        codePage->setSignUpMode(true);
        // The phone input was the one on show, so the e-mail input is brought back explicitly.
        codePage->setCurrentTab(0);
        ASSERT_TRUE(testsupport::waitUntilStill(page.get()));
        // Sign-up has one road, by email: no tabs.
        const QStringList signUp = testsupport::shownTexts(page.get());
        EXPECT_TRUE(signUp.contains(QStringLiteral("Sign Up")));
        EXPECT_FALSE(signUp.contains(QStringLiteral("Log In")));
        EXPECT_FALSE(signUp.contains(QStringLiteral("Phone")));
        EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("signup-email")).isEmpty());
    }
    // Ends the core set up by this test, after the page that used it is gone.
    core::Core::destroy();
}

TEST(AuthPagesShots, NicknameChoosersOverTheDimmer)
{
    prepareAuthPagesShot();
    // One chooser to draw. When login is true, method and canCreate are not read; the sign-up card
    // takes method in its constructor.
    struct Case
    {
        const char* name;
        bool login;
        int method;
        bool canCreate;
        QStringList nicknames;
        QStringList shown; // top to bottom
    };
    // The sign-up rows differ in what they offer. With canCreate true the last button creates an
    // additional account; with it false, and five nicknames listed, the card speaks of the maximum
    // and offers a different email instead.
    const Case cases[] = {
        { "chooser-login", true, 0, true, { "alice", "bob" },
            { "Select a nickname to log in with:", "alice", "bob" } },
        { "chooser-signup-google", false, 0, true, { "alice", "bob" },
            { "You have nicknames linked to this Google account", "Alice Example",
                "Login with an existing nickname below or continue by creating an additional account using "
                "this Google account.",
                "alice", "bob", "CANCEL", "CREATE ADDITIONAL ACCOUNT" } },
        { "chooser-signup-email-limit", false, 4, false, { "alice", "bob", "carol", "dave", "erin" },
            { "Maximum accounts reached",
                "You\u2019ve reached the maximum number (5) of accounts you can create using this email:",
                "multi@example.test", "Select a nickname to log in with:", "alice", "bob", "carol", "dave", "erin",
                "CANCEL", "USE A DIFFERENT EMAIL" } },
    };
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> page(authShotsBluePage());
        auto* dimmer = new QWidget(page.get());
        dimmer->setGeometry(page->rect());
        // Black at alpha 128 covers about half of what lies below it.
        dimmer->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 128);"));
        page->show();
        // Holds either kind of card, so that the nicknames, the showing and the closing are
        // written once for both. What only the sign-up card has is set through its own pointer
        // first.
        ui::auth::ChooseUsernameWidget* card = nullptr;
        if (c.login) {
            card = new ui::auth::ChooseUsernameLoginWidget;
        } else {
            auto* signUp = new ui::auth::ChooseUsernameSignUpWidget(c.method);
            // Method 4 is the e-mail row and shows an address; the other sign-up row shows a
            // person's name.
            signUp->setAccountText(
                c.method == 4 ? QStringLiteral("multi@example.test") : QStringLiteral("Alice Example"));
            signUp->setCanCreateAccount(c.canCreate);
            card = signUp;
        }
        // The names are set before the card is shown, so it already has its contents when it
        // appears.
        card->setUsernames(c.nicknames);
        // The card was made without a parent and is placed inside the page here. The
        // isAncestorOf() check below confirms it, and as a child it is deleted with the page at
        // the latest.
        card->showOver(page.get());
        ASSERT_TRUE(testsupport::waitUntilStill(page.get()));
        const QImage shot = testsupport::loadShot(testsupport::saveShot(page.get(), QString::fromLatin1(c.name)));
        ASSERT_FALSE(shot.isNull());
        // Looks inside the card alone, so the page behind cannot supply a missing text.
        EXPECT_TRUE(testsupport::showsInOrder(card, c.shown)) << c.name;
        // A white card, the page dimmed around it.
        ASSERT_TRUE(page->isAncestorOf(card)) << c.name;
        // Twelve pixels in from the card's corner on both axes, which is past a rounded corner and
        // before the texts.
        EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, page.get(), card, QPoint(12, 12)), Qt::white))
            << c.name;
        const QColor dimmed = shot.pixelColor(2, 2);
        // The plain blue #1795D2 has a lightness of about (210 + 23) / 2 = 116. Half covered with
        // black it falls to about 58, far below the limit of 96.
        EXPECT_LT(dimmed.lightness(), QColor(QStringLiteral("#1795D2")).lightness() - 20) << c.name;
        // Every nickname a button of the list's one width.
        int width = -1;
        for (const auto* button : card->findChildren<diduda::FlatButton*>()) {
            // Leaves out the buttons that are not nicknames, such as "CANCEL", which may have
            // other sizes.
            if (!c.nicknames.contains(button->text()))
                continue;
            // The first nickname sets the width that the others are measured against; -1 stands
            // for none seen yet.
            if (width < 0)
                width = button->width();
            EXPECT_EQ(button->width(), width) << c.name;
            EXPECT_EQ(button->height(), 37) << c.name;
        }
        // Fails if no button carried a nickname, in which case the loop would have checked
        // nothing.
        EXPECT_GT(width, 0) << c.name;
        // Closes the card while its page still exists; the page is destroyed at the end of this
        // turn.
        card->reject();
    }
}

// Every text three times as long, and the same pages right to left.
class AuthShotsLongTranslator : public QTranslator
{
public:
    // Uses the source text alone and ignores context, comment and number, so a text gets the same
    // result wherever it is used.
    QString translate(const char*, const char* source, const char*, int) const override
    {
        const QString text = QString::fromUtf8(source);
        // Rich text and texts with place markers are only prefixed. Repeating them would repeat
        // tags and markers as well, and a later arg() would fill each copy.
        if (text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('%')))
            return QStringLiteral("[\u00c9\u00e9] ") + text;
        // arg() replaces all three %1 at once: "Back" becomes "[Éé Back ñ Back ü Back]". Both
        // forms begin with "[", which expectTranslated() looks for.
        return QStringLiteral("[\u00c9\u00e9 %1 \u00f1 %1 \u00fc %1]").arg(text);
    }
    // No file is loaded into this translator, so Qt would otherwise take it for an empty one.
    bool isEmpty() const override { return false; }
};

// Every text the page shows went through the translator (its texts are bracketed), apart from the
// ones the test gave it.
void expectTranslated(const QWidget* page, const QStringList& given)
{
    const QStringList shown = testsupport::shownTexts(page);
    // Guards against a page that shows nothing, for which the loop would pass. The texts given by
    // the test count towards the two.
    EXPECT_GE(shown.size(), 2);
    for (const QString& text : shown)
        if (!given.contains(text)) {
            // A text without the bracket never went through the translator, or was put together
            // from parts with an untranslated one in front.
            EXPECT_TRUE(text.startsWith(QLatin1Char('['))) << text.toStdString();
        }
}

TEST(AuthPagesShots, LongPseudoTranslationAndRightToLeft)
{
    prepareAuthPagesShot();
    AuthShotsLongTranslator translator;
    // Installed before any page is built, so that texts fetched in the constructors are translated
    // too.
    QCoreApplication::installTranslator(&translator);
    for (bool rightToLeft : { false, true }) {
        // The direction belongs to the whole application. It is set before the pages of the second
        // round are built and stays until the end of the test.
        if (rightToLeft)
            QApplication::setLayoutDirection(Qt::RightToLeft);
        // Ends the pictures' names, so the second round does not overwrite the first: "oops-long",
        // then "oops-rtl".
        const QString suffix = rightToLeft ? QStringLiteral("rtl") : QStringLiteral("long");
        {
            std::unique_ptr<QWidget> page(authShotsBluePage());
            auto* oops = new ui::auth::AuthPageOops(page.get());
            oops->setGeometry(page->rect());
            // Title and message are passed in as they are and shown unbracketed, which is why they
            // are listed as given below.
            oops->setTitle(QStringLiteral("Oops! Something went wrong"));
            oops->setMessage(QStringLiteral("We are having issues on our end when trying to log you in."));
            page->show();
            ASSERT_TRUE(testsupport::waitUntilStill(page.get()));
            expectTranslated(page.get(),
                { QStringLiteral("Oops! Something went wrong"),
                    QStringLiteral("We are having issues on our end when trying to log you in.") });
            EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("oops-") + suffix).isEmpty());
        }
        {
            std::unique_ptr<QWidget> page(authShotsBluePage());
            auto* signUp = new ui::auth::AuthPageRegisterEmail(page.get());
            signUp->setGeometry(page->rect());
            // Puts the page into its idle look, without the busy text.
            signUp->setBusy(false);
            page->show();
            ASSERT_TRUE(testsupport::waitUntilStill(page.get()));
            // Nothing on this page comes from the test, so the list is empty and each shown text
            // must be bracketed.
            expectTranslated(page.get(), {});
            EXPECT_FALSE(
                testsupport::saveShot(page.get(), QStringLiteral("email-signup-") + suffix).isEmpty());
        }
        {
            ui::auth::AuthFlowController flow;
            std::unique_ptr<QWidget> page(authShotsBluePage());
            auto* layout = new QVBoxLayout(page.get());
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addStretch();
            layout->addWidget(flow.widget(), 0, Qt::AlignHCenter);
            // Chosen before the page is shown, so the longer footer with the legal line is the one
            // laid out and drawn.
            flow.setSignUpFlow();
            page->show();
            ASSERT_TRUE(testsupport::waitUntilStill(page.get()));
            expectTranslated(page.get(), {});
            EXPECT_FALSE(
                testsupport::saveShot(page.get(), QStringLiteral("flow-signup-") + suffix).isEmpty());
        }
        {
            ui::auth::ChooseUsernameSignUpWidget* card = new ui::auth::ChooseUsernameSignUpWidget(1);
            std::unique_ptr<QWidget> page(authShotsBluePage());
            page->show();
            card->setAccountText(QStringLiteral("Alice Example"));
            card->setUsernames({ QStringLiteral("alice"), QStringLiteral("bob") });
            card->showOver(page.get());
            ASSERT_TRUE(testsupport::waitUntilStill(page.get()));
            // The account and the nicknames are data, not interface text, and stay untranslated.
            expectTranslated(
                page.get(), { QStringLiteral("Alice Example"), QStringLiteral("alice"), QStringLiteral("bob") });
            EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("chooser-") + suffix).isEmpty());
            // Turns null when the card is deleted. The wait below can then accept a hidden card as
            // well as a deleted one without touching freed memory.
            QPointer<QWidget> shown(card);
            card->reject();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !shown || !shown->isVisible(); }));
        }
    }
    // The direction and the translator act on the whole process, so both are taken back for the
    // tests that run after this one. The translator must also be out before the local object ends.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QCoreApplication::removeTranslator(&translator);
}

TEST(AuthPagesShots, PhoneField)
{
    prepareAuthPagesShot();
    // The phone field needs the repository, so the core and its services are ready before the
    // field is built.
    core::Core::init();
    core::Core::Services services;
    services.phoneValidationRepository = std::make_shared<AuthShotsPhoneNumbers>();
    core::Core::instance()->publish(std::move(services));
    {
        std::unique_ptr<QWidget> page(authShotsBluePage());
        auto* field = new ui::auth::PhoneEdit(page.get());
        // Centred on the page: (710 - 302) / 2 = 204 pixels remain on each side.
        field->setGeometry(204, 120, 302, 36);
        page->show();
        auto* picker = field->findChild<diduda::ComboBox*>();
        picker->setCurrentIndex(picker->findData(QStringLiteral("us")));
        QTest::keyClicks(field->findChild<diduda::LineEdit*>(), QStringLiteral("4155552671"));
        EXPECT_TRUE(field->isValid());
        // The tick is switched by the field's user; here it is simply given the result of
        // isValid().
        field->setValidMarkVisible(field->isValid());
        ASSERT_TRUE(testsupport::waitUntilStill(page.get()));
        EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("phone-us-valid")).isEmpty());
        EXPECT_TRUE(testsupport::shownTexts(page.get()).contains(QStringLiteral("+1")));
        // Changes the country with the digits still in place, to see the code follow the picker.
        picker->setCurrentIndex(picker->findData(QStringLiteral("ad")));
        ASSERT_TRUE(testsupport::waitUntilStill(page.get()));
        EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("phone-andorra")).isEmpty());
        EXPECT_TRUE(testsupport::shownTexts(page.get()).contains(QStringLiteral("+376")));
        // contains() compares whole entries of the list, so "+1" is found only as a text of its
        // own, never as a part of another.
        EXPECT_FALSE(testsupport::shownTexts(page.get()).contains(QStringLiteral("+1")));
        // The open list is a window of its own and would be missing from a picture of the page, so
        // the screen is captured, where that is possible.
        if (testsupport::screenShotsAvailable()) {
            picker->showPopup();
            QWidget* list = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                // Searches all top-level windows for a visible popup other than the page, and
                // tries again until one appears or the wait runs out.
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible() && w != page.get() && w->windowType() == Qt::Popup)
                        list = w;
                return list != nullptr;
            }));
            ASSERT_TRUE(testsupport::waitUntilStill(list));
            EXPECT_FALSE(testsupport::saveScreenShot(QStringLiteral("phone-country-list-open")).isEmpty());
            // Closed before the block ends and the page, with the picker in it, is destroyed.
            picker->hidePopup();
        }
    }
    // Outside the block, so the field is already gone when the core is taken down.
    core::Core::destroy();
}

} // namespace

// Pictures of the sign-in window's pages at 96 DPI for comparison with their designs (./dev shots):
// the pages of the loading, offline, method, not-registered and secret-question designs, and the
// connecting, oops, flow footer, phone field and e-mail pages.

#include "core/Core.h"
#include "diduda/ComboBox.h"
#include "diduda/LineEdit.h"
#include "diduda/animation/PngAnimation.h"
#include "domain/session/PhoneValidationRepository.h"
#include "duzi/display/DisplayScale.h"
#include "support/PseudoTranslator.h"
#include "support/QtPrinters.h"
#include "support/Shots.h"
#include "ui/auth/AuthFlowController.h"
#include "ui/auth/AuthPageLoading.h"
#include "ui/auth/AuthPageLoginEmptyState.h"
#include "ui/auth/AuthPageLoginLoading.h"
#include "ui/auth/AuthPageLoginMethods.h"
#include "ui/auth/AuthPageOops.h"
#include "ui/auth/AuthPageRegisterEmail.h"
#include "ui/auth/AuthPageRegisterMethods.h"
#include "ui/auth/AuthPageRegisterPhoneEmail.h"
#include "ui/auth/AuthSecretWidget.h"
#include "ui/auth/AuthSlider.h"
#include "ui/auth/AuthWidget.h"
#include "ui/auth/ChooseUsernameWidget.h"
#include "ui/auth/EmailEdit.h"
#include "ui/auth/OfflineServerWidget.h"
#include "ui/auth/PhoneEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>

namespace {

constexpr int kSignInShotsWaitMs = 2000;

class SignInPagesShots : public ::testing::Test
{
protected:
    static void settle(QWidget* w)
    {
        w->resize(710, 500);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QTest::qWait(30);
    }

    // A page as the sign-in window shows it: over the sign-in widget's background.
    static void shootPage(QWidget* page, const QString& name)
    {
        ui::auth::AuthWidget widget(page, new QWidget);
        settle(&widget);
        EXPECT_FALSE(testsupport::saveShot(&widget, name).isEmpty());
        // The page outlives this picture.
        page->setParent(nullptr);
    }

    // Shoots the page again in a loaded pseudo-language.
    static void shootTranslated(QWidget* page, testsupport::PseudoTranslator::Mode mode, const QString& name)
    {
        testsupport::PseudoTranslator translator(mode);
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::processEvents();
        shootPage(page, name);
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
    }
};

TEST_F(SignInPagesShots, TheLoadingPageOnTheSignInBackground)
{
    auto* slider = new ui::auth::AuthSlider;
    auto* loading = new ui::auth::AuthPageLoading(slider);
    ui::auth::AuthWidget widget(new QWidget, loading);
    widget.setPage(1);
    settle(&widget);
    EXPECT_FALSE(testsupport::saveShot(&widget, QStringLiteral("loading")).isEmpty());
    const QImage picture = widget.grab().toImage();
    EXPECT_EQ(picture.size(), QSize(710, 500));
}

TEST_F(SignInPagesShots, TheOfflinePageInBothWordings)
{
    ui::auth::OfflineServerWidget page;
    page.setMaintenanceText(
        QStringLiteral("We're upgrading our servers. Brevont will be back at 10:00 UTC."));
    settle(&page);
    EXPECT_FALSE(testsupport::saveShot(&page, QStringLiteral("offline-maintenance")).isEmpty());

    QString longText;
    for (int i = 0; i < 14; ++i)
        longText
            += QStringLiteral("Rooms, messages and calls are being moved to new servers (step %1 of 14). ")
                   .arg(i + 1);
    page.setMaintenanceText(longText);
    QTest::qWait(30);
    EXPECT_FALSE(testsupport::saveShot(&page, QStringLiteral("offline-maintenance-long")).isEmpty());

    page.setConnectionProblem();
    page.setMaintenanceText(QString());
    page.setConnectionProblem();
    QTest::qWait(30);
    EXPECT_FALSE(testsupport::saveShot(&page, QStringLiteral("offline-no-connection")).isEmpty());
}

TEST_F(SignInPagesShots, TheSecretQuestionPanelOverTheLoadingPage)
{
    auto* slider = new ui::auth::AuthSlider;
    auto* loading = new ui::auth::AuthPageLoading(slider);
    auto* secret = new ui::auth::AuthSecretWidget;
    slider->setWidget(secret);
    ui::auth::AuthWidget widget(new QWidget, loading);
    widget.setPage(1);
    settle(&widget);
    secret->setQuestion(QStringLiteral("What was your first pet's name?"));
    loading->openSlider();
    ASSERT_TRUE(
        QTest::qWaitFor([slider] { return slider->isVisible() && slider->y() == 0; }, kSignInShotsWaitMs));
    QTest::qWait(30);
    EXPECT_FALSE(testsupport::saveShot(&widget, QStringLiteral("secret-question")).isEmpty());
    secret->showIncorrectAnswer();
    QTest::qWait(30);
    EXPECT_FALSE(testsupport::saveShot(&widget, QStringLiteral("secret-question-incorrect")).isEmpty());
}

TEST_F(SignInPagesShots, TheMethodPages)
{
    ui::auth::AuthPageLoginMethods* login = new ui::auth::AuthPageLoginMethods;
    shootPage(login, QStringLiteral("login-methods"));
    shootTranslated(login, testsupport::PseudoTranslator::Long, QStringLiteral("login-methods-long"));
    delete login;
    auto* signUp = new ui::auth::AuthPageRegisterMethods;
    shootPage(signUp, QStringLiteral("signup-methods"));
    delete signUp;
}

TEST_F(SignInPagesShots, TheNotRegisteredPage)
{
    auto* page = new ui::auth::AuthPageLoginEmptyState;
    page->setMethod(ui::auth::AuthPageLoginEmptyState::Phone);
    page->setIdentifier(QStringLiteral("+1 415-555-0123"));
    shootPage(page, QStringLiteral("not-registered-phone"));
    page->setMethod(ui::auth::AuthPageLoginEmptyState::Google);
    shootTranslated(
        page, testsupport::PseudoTranslator::RightToLeft, QStringLiteral("not-registered-google-rtl"));
    delete page;
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

} // namespace

namespace {

// Digits in, "415-555-2671" style out; enough to show a formatted number with its tick.
class ShotsPhoneNumbers : public brevont::domain::PhoneValidationRepository
{
public:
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
    QString toRegionalFormatPart(const QString& number, const QString&) override
    {
        if (!number.startsWith("+1") || number.size() != 12)
            return number;
        return "+1 " + number.mid(2, 3) + "-" + number.mid(5, 3) + "-" + number.mid(8);
    }
    QString normalizedRegionalFormat(const QString& number) override { return number; }
    QString numberIsoCode(const QString&) override { return "us"; }
    QString numberWithoutCountryCode(const QString& number) override { return number.mid(2); }
};

void prepareSignInShot()
{
    overrideDisplayMetrics(96, 96, 1.0);
    testsupport::registerBundledFonts();
}

QWidget* blueSignInPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SignInShotsPage"));
    page->setStyleSheet(QStringLiteral("#SignInShotsPage { background: #1795D2; }"));
    page->setFixedSize(710, 500);
    return page;
}

TEST(SignInFlowPagesShots, ConnectingPage)
{
    prepareSignInShot();
    ui::auth::AuthPageLoginLoading page;
    page.setAnimation(std::make_shared<diduda::animation::PngAnimation>(
        QDir(QStringLiteral(":/resources/images/loading_animation")), 30));
    page.resize(710, 500);
    page.setRetryVisible(false);
    page.show();
    page.showNextMessage();
    QTest::qWait(30);
    EXPECT_FALSE(testsupport::saveShot(&page, QStringLiteral("connecting")).isEmpty());
    page.showConnectionTrouble();
    page.setRetryVisible(true);
    QTest::qWait(30);
    EXPECT_FALSE(testsupport::saveShot(&page, QStringLiteral("connecting-trouble-retry")).isEmpty());
}

TEST(SignInFlowPagesShots, OopsPage)
{
    prepareSignInShot();
    std::unique_ptr<QWidget> page(blueSignInPage());
    auto* oops = new ui::auth::AuthPageOops(page.get());
    oops->setGeometry(page->rect());
    oops->setTitle(QStringLiteral("Oops! Something went wrong"));
    oops->setMessage(QStringLiteral("We are having issues on our end when trying to log you in."));
    page->show();
    EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("oops")).isEmpty());
}

TEST(SignInFlowPagesShots, FlowFooterInBothLooks)
{
    prepareSignInShot();
    ui::auth::AuthFlowController flow;
    std::unique_ptr<QWidget> page(blueSignInPage());
    auto* layout = new QVBoxLayout(page.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(flow.widget(), 0, Qt::AlignHCenter);
    page->show();
    EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("flow-login")).isEmpty());
    flow.setSignUpFlow();
    QTest::qWait(50);
    EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("flow-signup")).isEmpty());
}

TEST(SignInFlowPagesShots, EmailSignUpPageBusyAndWithAnError)
{
    prepareSignInShot();
    std::unique_ptr<QWidget> page(blueSignInPage());
    auto* signUp = new ui::auth::AuthPageRegisterEmail(page.get());
    signUp->setGeometry(page->rect());
    signUp->setSpinnerAnimation(std::make_shared<diduda::animation::PngAnimation>(
        QDir(QStringLiteral(":/resources/images/loading_animation")), 30));
    page->show();
    QTest::keyClicks(signUp->findChild<ui::auth::EmailEdit*>()->findChild<diduda::LineEdit*>(),
        QStringLiteral("alice@example.test"));
    signUp->setBusy(true);
    QTest::qWait(30);
    EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("email-signup-busy")).isEmpty());
    signUp->setBusy(false);
    signUp->markEmailInvalid();
    signUp->showError(QStringLiteral("This email is already in use."));
    QTest::qWait(30);
    EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("email-signup-error")).isEmpty());
}

TEST(SignInFlowPagesShots, CodeAddressPageTabsAndSignUp)
{
    prepareSignInShot();
    core::Core::init();
    core::Core::Services services;
    services.phoneValidationRepository = std::make_shared<ShotsPhoneNumbers>();
    core::Core::instance()->publish(std::move(services));
    {
        std::unique_ptr<QWidget> page(blueSignInPage());
        auto* codePage = new ui::auth::AuthPageRegisterPhoneEmail(page.get());
        codePage->setGeometry(page->rect());
        page->show();
        QTest::keyClicks(codePage->findChild<ui::auth::EmailEdit*>()->findChild<diduda::LineEdit*>(),
            QStringLiteral("alice@example.test"));
        QTest::qWait(30);
        EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("login-email-tab")).isEmpty());
        codePage->setCurrentTab(1);
        auto* picker = codePage->findChild<diduda::ComboBox*>();
        picker->setCurrentIndex(picker->findData(QStringLiteral("us")));
        QTest::keyClicks(codePage->findChild<ui::auth::PhoneEdit*>()->findChild<diduda::LineEdit*>(),
            QStringLiteral("4155552671"));
        QTest::qWait(30);
        EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("login-phone-tab")).isEmpty());
        codePage->setSignUpMode(true);
        codePage->setCurrentTab(0);
        QTest::qWait(30);
        EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("signup-email")).isEmpty());
    }
    core::Core::destroy();
}

TEST(SignInFlowPagesShots, NicknameChoosersOverTheDimmer)
{
    prepareSignInShot();
    struct Case
    {
        const char* name;
        bool login;
        int method;
        bool canCreate;
        QStringList nicknames;
    };
    const Case cases[] = {
        { "chooser-login", true, 0, true, { "alice", "bob" } },
        { "chooser-signup-google", false, 0, true, { "alice", "bob" } },
        { "chooser-signup-email-limit", false, 4, false, { "alice", "bob", "carol", "dave", "erin" } },
    };
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> page(blueSignInPage());
        auto* dimmer = new QWidget(page.get());
        dimmer->setGeometry(page->rect());
        dimmer->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 128);"));
        page->show();
        ui::auth::ChooseUsernameWidget* card = nullptr;
        if (c.login) {
            card = new ui::auth::ChooseUsernameLoginWidget;
        } else {
            auto* signUp = new ui::auth::ChooseUsernameSignUpWidget(c.method);
            signUp->setAccountText(
                c.method == 4 ? QStringLiteral("multi@example.test") : QStringLiteral("Alice Example"));
            signUp->setCanCreateAccount(c.canCreate);
            card = signUp;
        }
        card->setUsernames(c.nicknames);
        card->showOver(page.get());
        QTest::qWait(50);
        EXPECT_FALSE(testsupport::saveShot(page.get(), QString::fromLatin1(c.name)).isEmpty());
        card->reject();
        QTest::qWait(10);
    }
}

TEST(SignInFlowPagesShots, PhoneField)
{
    prepareSignInShot();
    core::Core::init();
    core::Core::Services services;
    services.phoneValidationRepository = std::make_shared<ShotsPhoneNumbers>();
    core::Core::instance()->publish(std::move(services));
    {
        std::unique_ptr<QWidget> page(blueSignInPage());
        auto* field = new ui::auth::PhoneEdit(page.get());
        field->setGeometry(204, 120, 302, 36);
        page->show();
        auto* picker = field->findChild<diduda::ComboBox*>();
        picker->setCurrentIndex(picker->findData(QStringLiteral("us")));
        QTest::keyClicks(field->findChild<diduda::LineEdit*>(), QStringLiteral("4155552671"));
        field->setValidMarkVisible(field->isValid());
        EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("phone-us-valid")).isEmpty());
        picker->setCurrentIndex(picker->findData(QStringLiteral("ad")));
        EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("phone-andorra")).isEmpty());
        if (testsupport::screenShotsAvailable()) {
            picker->showPopup();
            QTest::qWait(300);
            EXPECT_FALSE(testsupport::saveScreenShot(QStringLiteral("phone-country-list-open")).isEmpty());
            picker->hidePopup();
        }
    }
    core::Core::destroy();
}

} // namespace

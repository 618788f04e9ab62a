// Pictures of the connecting page (messages, trouble text with "Retry Now"), the oops page, the flow
// footer in both looks and the phone field (./dev shots).

#include "core/Core.h"
#include "diduda/ComboBox.h"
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
#include <QDir>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

// Digits in, "415-555-2671" style out; enough to show a formatted number with its tick.
class AuthShotsPhoneNumbers : public brevont::domain::PhoneValidationRepository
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

void prepareAuthPagesShot()
{
    overrideDisplayMetrics(96, 96, 1.0);
    testsupport::registerBundledFonts();
}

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

TEST(AuthPagesShots, OopsPage)
{
    prepareAuthPagesShot();
    std::unique_ptr<QWidget> page(authShotsBluePage());
    auto* oops = new ui::auth::AuthPageOops(page.get());
    oops->setGeometry(page->rect());
    oops->setTitle(QStringLiteral("Oops! Something went wrong"));
    oops->setMessage(QStringLiteral("We are having issues on our end when trying to log you in."));
    page->show();
    EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("oops")).isEmpty());
}

TEST(AuthPagesShots, FlowFooterInBothLooks)
{
    prepareAuthPagesShot();
    ui::auth::AuthFlowController flow;
    std::unique_ptr<QWidget> page(authShotsBluePage());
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

TEST(AuthPagesShots, EmailSignUpPageBusyAndWithAnError)
{
    prepareAuthPagesShot();
    std::unique_ptr<QWidget> page(authShotsBluePage());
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

TEST(AuthPagesShots, CodeAddressPageTabsAndSignUp)
{
    prepareAuthPagesShot();
    core::Core::init();
    core::Core::Services services;
    services.phoneValidationRepository = std::make_shared<AuthShotsPhoneNumbers>();
    core::Core::instance()->publish(std::move(services));
    {
        std::unique_ptr<QWidget> page(authShotsBluePage());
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

TEST(AuthPagesShots, NicknameChoosersOverTheDimmer)
{
    prepareAuthPagesShot();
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
        std::unique_ptr<QWidget> page(authShotsBluePage());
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

// Every text three times as long, and the same pages right to left.
class AuthShotsLongTranslator : public QTranslator
{
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        const QString text = QString::fromUtf8(source);
        if (text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('%')))
            return QStringLiteral("[\u00c9\u00e9] ") + text;
        return QStringLiteral("[\u00c9\u00e9 %1 \u00f1 %1 \u00fc %1]").arg(text);
    }
    bool isEmpty() const override { return false; }
};

TEST(AuthPagesShots, LongPseudoTranslationAndRightToLeft)
{
    prepareAuthPagesShot();
    AuthShotsLongTranslator translator;
    QCoreApplication::installTranslator(&translator);
    for (bool rightToLeft : { false, true }) {
        if (rightToLeft)
            QApplication::setLayoutDirection(Qt::RightToLeft);
        const QString suffix = rightToLeft ? QStringLiteral("rtl") : QStringLiteral("long");
        {
            std::unique_ptr<QWidget> page(authShotsBluePage());
            auto* oops = new ui::auth::AuthPageOops(page.get());
            oops->setGeometry(page->rect());
            oops->setTitle(QStringLiteral("Oops! Something went wrong"));
            oops->setMessage(QStringLiteral("We are having issues on our end when trying to log you in."));
            page->show();
            QTest::qWait(30);
            EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("oops-") + suffix).isEmpty());
        }
        {
            std::unique_ptr<QWidget> page(authShotsBluePage());
            auto* signUp = new ui::auth::AuthPageRegisterEmail(page.get());
            signUp->setGeometry(page->rect());
            signUp->setBusy(false);
            page->show();
            QTest::qWait(30);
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
            flow.setSignUpFlow();
            page->show();
            QTest::qWait(30);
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
            QTest::qWait(30);
            EXPECT_FALSE(testsupport::saveShot(page.get(), QStringLiteral("chooser-") + suffix).isEmpty());
            card->reject();
            QTest::qWait(10);
        }
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QCoreApplication::removeTranslator(&translator);
}

TEST(AuthPagesShots, PhoneField)
{
    prepareAuthPagesShot();
    core::Core::init();
    core::Core::Services services;
    services.phoneValidationRepository = std::make_shared<AuthShotsPhoneNumbers>();
    core::Core::instance()->publish(std::move(services));
    {
        std::unique_ptr<QWidget> page(authShotsBluePage());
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

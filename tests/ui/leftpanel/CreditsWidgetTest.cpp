// The credits strip: its look, the balance from the own-user information, the multi-window margins,
// the "BUY NOW" tool tip for translations that do not fit, and the purchase page.

#include "ui/leftpanel/CreditsWidget.h"
#include "core/languages/Languages.h"
#include "core/session/MyUserInfo.h"
#include "diduda/FlatButton.h"
#include "domain/session/MyUserInfoData.h"
#include "support/NullSessionSettings.h"
#include "support/QtPrinters.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingServerGateway.h"
#include "support/ShellServices.h"
#include "support/UrlOpenRecorder.h"
#include "ui/gifts/GiftStoreController.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// Answers "BUY NOW" with the given text, as a loaded language file would.
class CreditsBuyNowTranslator : public QTranslator
{
public:
    // Taken by value and moved into the member, so a temporary such as QString::fromLatin1(c.text)
    // is not copied again.
    explicit CreditsBuyNowTranslator(QString text)
        : text_(std::move(text))
    {
    }
    // A QTranslator that has loaded no file reports itself empty, and installTranslator() then
    // sends no LanguageChange event, so the widgets would keep their old texts. This override
    // makes the installation count.
    bool isEmpty() const override { return false; }
    // Both the context and the source text have to match: "BUY NOW" looked up under another
    // context than "General" comes back as "XX" and fails the button text checks.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "General") == 0 && qstrcmp(sourceText, "BUY NOW") == 0)
            return text_;
        // Anything else would be translated too, to prove the balance format is not.
        return QStringLiteral("XX");
    }

private:
    QString text_;
};

// Balances reach the strip the way they do at run time: giveCredits() emits on the gateway,
// MyUserInfo takes the data in, and the strip shows what MyUserInfo reports. The strip gets no
// gift store here, so these tests must not click the button; the purchase test below builds its
// own strip with one.
class CreditsWidgetTest : public ::testing::Test
{
protected:
    // The member order matters. Members are destroyed in reverse, so the strip goes first, while
    // the MyUserInfo it was given as a bare pointer still exists.
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo myUserInfo { gateway, std::make_shared<testsupport::NullSessionSettings>() };
    std::unique_ptr<ui::widgets::CreditsWidget> strip;

    void SetUp() override
    {
        strip = std::make_unique<ui::widgets::CreditsWidget>(nullptr, 23, nullptr, &myUserInfo);
        // The right edge expected for the button is worked out from this width, so the two numbers
        // must change together.
        strip->setFixedWidth(245);
        strip->show();
        // A fatal failure in SetUp() keeps the test body from running, so no geometry or pixel is
        // read from a strip that was never laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(strip.get()));
        // The tool tip check runs on the next turn of the loop.
        QCoreApplication::processEvents();
    }

    // Emits in the test's own thread, and callers read balanceText() straight afterwards without
    // turning the event loop; the update therefore has to be finished when this returns.
    void giveCredits(int credits)
    {
        brevont::domain::MyUserInfoData data;
        data.nickname = QStringLiteral("alice");
        data.credits = credits;
        emit gateway->myInfoChanged(data);
    }

    diduda::FlatButton* buyButton() const
    {
        return strip->findChild<diduda::FlatButton*>(QStringLiteral("CreditsWidget_BuyNowButton"));
    }
    QWidget* icon() const { return strip->findChild<QWidget*>(QStringLiteral("CreditsWidget_Icon")); }
};

TEST_F(CreditsWidgetTest, TheStripHasItsSizesAndColours)
{
    EXPECT_EQ(strip->objectName(), QStringLiteral("CreditsWidget"));
    EXPECT_EQ(strip->height(), 36);
    ASSERT_NE(icon(), nullptr);
    ASSERT_NE(buyButton(), nullptr);
    EXPECT_EQ(icon()->geometry(), QRect(17, 7, 20, 20)) << "docked: 14 px right, 1 px bottom margin";
    EXPECT_EQ(buyButton()->height(), 19);
    EXPECT_GE(buyButton()->width(), 70);
    // QRect::right() is left + width - 1. With 16 px free at the right of a 245 px strip, the last
    // column of the button is 228.
    EXPECT_EQ(buyButton()->geometry().right(), 245 - 16 - 1);
    EXPECT_EQ(buyButton()->text(), QStringLiteral("BUY NOW"));

    const QImage picture = strip->grab().toImage();
    // The point (2, 2) lies above and to the left of the coin, whose rectangle starts at (17, 7),
    // so this is plain background.
    EXPECT_EQ(QColor(picture.pixel(2, 2)), QColor("#F7F7F7"));
    const QPoint buttonCentre = buyButton()->geometry().center();
    // Left of the text, inside the rounded body.
    EXPECT_EQ(QColor(picture.pixel(buyButton()->geometry().left() + 8, buttonCentre.y())), QColor("#FF8400"));
    // The coin is drawn.
    EXPECT_NE(QColor(picture.pixel(icon()->geometry().center())), QColor("#F7F7F7"));
}

TEST_F(CreditsWidgetTest, TheBalanceFollowsTheOwnUserInformationAndIsNeverTranslated)
{
    EXPECT_EQ(strip->balanceText(), QStringLiteral("0 Credit(s)"));
    CreditsBuyNowTranslator translator(QStringLiteral("KAUFEN"));
    QCoreApplication::installTranslator(&translator);
    // The zero after 250 checks that a balance can fall back to nothing, and 1000000 that no
    // grouping separators are put in.
    struct Step
    {
        int credits;
        const char* shown;
    };
    // The first information is "loaded", every later one "reloaded".
    const Step steps[] = { { 1, "1 Credit(s)" }, { 250, "250 Credit(s)" }, { 0, "0 Credit(s)" },
        { 1000000, "1000000 Credit(s)" } };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.credits);
        giveCredits(s.credits);
        EXPECT_EQ(strip->balanceText(), QString::fromLatin1(s.shown));
    }
    // Taken out before the second strip is made, so that one is built without the translator.
    QCoreApplication::removeTranslator(&translator);

    // A strip made after the information arrived shows the balance at once.
    ui::widgets::CreditsWidget late(nullptr, 23, nullptr, &myUserInfo);
    // The late strip is neither shown nor given an event, so the text must be set during
    // construction from what MyUserInfo already holds, here the last step's 1000000.
    EXPECT_EQ(late.balanceText(), QStringLiteral("1000000 Credit(s)"));
}

// The balance's digits turn with the language, there and back.
TEST_F(CreditsWidgetTest, TheBalancesDigitsFollowTheLanguageThereAndBack)
{
    giveCredits(1250);
    // The current language is global to the process. It is put back at the end, and the checks in
    // the loop are non-fatal so that the restoring line is reached even when one fails.
    const int before = core::currentLanguage();
    struct Turn
    {
        int language;
        const char* shown;
    };
    // Each digit is replaced by its Arabic-Indic counterpart in the same order: 1250 becomes
    // U+0661, U+0662, U+0665, U+0660. The words around the number stay as they are.
    const Turn turns[] = { { core::Arabic, "\u0661\u0662\u0665\u0660 Credit(s)" }, { core::English, "1250 Credit(s)" } };
    for (const Turn& t : turns) {
        core::setCurrentLanguage(t.language);
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once, so the balance can be read on the next line without
        // turning the event loop.
        QCoreApplication::sendEvent(strip.get(), &change);
        EXPECT_EQ(strip->balanceText(), QString::fromUtf8(t.shown)) << t.language;
    }
    core::setCurrentLanguage(before);
}

TEST_F(CreditsWidgetTest, MultiWindowModeMovesOnlyTheCoinsRightMargin)
{
    struct Step
    {
        bool multiWindow;
        QMargins margins;
    };
    // Each mode is set twice in a row to show that repeating it changes nothing, for instance that
    // the 14 px are not added or taken away a second time. The bottom margin stays 1 throughout.
    const Step steps[] = {
        { true, QMargins(0, 0, 0, 1) },
        { true, QMargins(0, 0, 0, 1) },
        { false, QMargins(0, 0, 14, 1) },
        { false, QMargins(0, 0, 14, 1) },
        { true, QMargins(0, 0, 0, 1) },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.multiWindow);
        strip->setMultiWindowMode(s.multiWindow);
        EXPECT_EQ(strip->isMultiWindowMode(), s.multiWindow);
        EXPECT_EQ(strip->iconMargins(), s.margins);
    }
}

TEST_F(CreditsWidgetTest, ABuyNowTextThatDoesNotFitGetsATooltip)
{
    EXPECT_TRUE(buyButton()->toolTip().isEmpty());
    struct Case
    {
        const char* text;
        bool tooltip;
    };
    // The short text comes second on purpose: a tool tip left over from the long one would fail
    // its check.
    const Case cases[] = {
        { "JETZT KAUFEN UND SOFORT SEHR VIELE MUENZEN ERHALTEN", true },
        { "KAUF", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CreditsBuyNowTranslator translator(QString::fromLatin1(c.text));
        QCoreApplication::installTranslator(&translator);
        // The tool tip is decided on the next turn, once the layout has sized the button.
        QCoreApplication::processEvents();
        // Installing a translator makes Qt post LanguageChange to the top-level widgets. The first
        // turn delivers it and the strip takes the new text; the second leaves room for the check
        // that this delivery queued.
        QCoreApplication::processEvents();
        EXPECT_EQ(buyButton()->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(buyButton()->toolTip(), c.tooltip ? QString::fromLatin1(c.text) : QString());
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(buyButton()->text(), QStringLiteral("BUY NOW"));
    EXPECT_TRUE(buyButton()->toolTip().isEmpty());
}

TEST(CreditsWidgetPurchase, BuyNowOpensTheConfiguredPurchasePageInTheBrowser)
{
    // The analytics recorder keeps a pointer to this list, so the list is declared before the
    // services and outlives them.
    QStringList events;
    testsupport::ShellServices services([&events](core::Core::Services& s) {
        s.analytics = std::make_shared<testsupport::RecordingAnalytics>(&events);
    });
    services.bootstrap(QJsonObject {
        { QStringLiteral("buy_credits_url"), QStringLiteral("https://shop.brevont.test/credits?lk=[LK]") } });
    testsupport::UrlOpenRecorder browser({ QStringLiteral("http"), QStringLiteral("https") });
    auto store = std::make_shared<ui::gifts::GiftStoreController>();
    ui::widgets::CreditsWidget strip(store, 23);
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));

    QTest::mouseClick(
        strip.findChild<QWidget*>(QStringLiteral("CreditsWidget_BuyNowButton")), Qt::LeftButton);
    // Fatal, because the lines below index the first entry.
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0].host(), QStringLiteral("shop.brevont.test"));
    EXPECT_EQ(browser.opened[0].path(), QStringLiteral("/credits"));
    EXPECT_FALSE(browser.opened[0].query().contains(QStringLiteral("[LK]"))) << "placeholders are filled";
    // The 23 given to the strip's constructor has to travel through the store into the analytics
    // event.
    EXPECT_EQ(events, QStringList { QStringLiteral("buyCreditsOpened(23)") });

    // A page of another scheme is not handed to the desktop.
    services.bootstrap(
        QJsonObject { { QStringLiteral("buy_credits_url"), QStringLiteral("file:///etc/passwd") } });
    // Listens for the file scheme, so an address that was handed over after all would be seen
    // here.
    testsupport::UrlOpenRecorder files({ QStringLiteral("file") });
    // Calls the store directly, without the strip. Had it kept the first address, the browser
    // recorder would hold two entries, so the count of 1 below also shows that the new
    // configuration is in force.
    store->openBuyCredits(23);
    EXPECT_TRUE(files.opened.isEmpty());
    EXPECT_EQ(browser.opened.size(), 1);
}

} // namespace

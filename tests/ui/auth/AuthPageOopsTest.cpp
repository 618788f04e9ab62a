// The oops page: caller's title and message, the website link, retry and back, and a language
// change that keeps the caller's texts.

#include "ui/auth/AuthPageOops.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "support/PseudoTranslator.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

// Puts "[xx] " before every text of the contexts the page uses.
class OopsPseudoTranslator : public QTranslator
{
public:
    // Puts the context into the answer as well: "Try again" in the context "General" comes back as
    // "[xx] General Try again". A check can thus tell which context a text was looked up in. The
    // disambiguation and the plural number are ignored.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QStringLiteral("[xx] %1 %2").arg(QLatin1String(context), QString::fromUtf8(source));
    }
    // A QTranslator without a loaded file counts as empty, and installing an empty one sends no
    // language change. The page would then keep its old texts.
    bool isEmpty() const override { return false; }
};

// Gives the page's texts by position: title, message, then the line with the website link.
// PlainText widgets nested deeper, inside other children, are skipped because they would shift
// these positions.
QStringList oopsTexts(ui::auth::AuthPageOops& page)
{
    QStringList texts;
    for (auto* text : page.findChildren<diduda::PlainText*>()) {
        if (text->parentWidget() == &page)
            texts << text->text();
    }
    // Added last whatever its place among the children, so the link line is at index 2 after the
    // two caller's texts.
    texts << page.findChild<QLabel*>()->text();
    return texts;
}

TEST(AuthPageOopsTest, ButtonsAndTheWebsiteLinkReportOnlyTheirOwnSignal)
{
    ui::auth::AuthPageOops page;
    page.resize(710, 500);
    page.show();
    QSignalSpy back(&page, &ui::auth::AuthPageOops::backRequested);
    QSignalSpy retry(&page, &ui::auth::AuthPageOops::retryRequested);
    QSignalSpy website(&page, &ui::auth::AuthPageOops::websiteRequested);

    auto* label = page.findChild<QLabel*>();
    // Emits the label's own signal, which spares the test from finding the link's pixels for a
    // real click.
    emit label->linkActivated(QStringLiteral("show_website"));
    // Any other link address must be ignored: after two activations the count is still 1.
    emit label->linkActivated(QStringLiteral("https://example.test/"));
    EXPECT_EQ(website.count(), 1);

    auto* retryButton = page.findChild<diduda::FlatButton*>(QStringLiteral("LoginSignUpButton"));
    ASSERT_TRUE(retryButton);
    QTest::mouseClick(retryButton, Qt::LeftButton);
    // The back button is recognised by its accessible name. The count of 1 checked below means
    // that exactly one click was reported as back, so a missing button would fail there.
    for (auto* button : page.findChildren<diduda::FlatButton*>()) {
        if (button != retryButton && button->accessibleName() == QLatin1String("Back (Text & Arrow)"))
            QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_EQ(retry.count(), 1);
    EXPECT_EQ(back.count(), 1);
    // Checked again after the button clicks, as neither of them may report the website.
    EXPECT_EQ(website.count(), 1);
}

TEST(AuthPageOopsTest, ALanguageChangeKeepsTheCallersTextsAndRetranslatesTheFixedOnes)
{
    ui::auth::AuthPageOops page;
    // Before the caller sets anything, title and message are empty while the link line already has
    // its text.
    QStringList empty = oopsTexts(page);
    EXPECT_TRUE(empty.at(0).isEmpty());
    EXPECT_TRUE(empty.at(1).isEmpty());
    EXPECT_TRUE(empty.at(2).contains("show_website"));

    page.setTitle(QStringLiteral("Oops! Something went wrong"));
    page.setMessage(QStringLiteral("<b>server</b> text"));
    OopsPseudoTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The application posts the language change to its windows, so the page changes its texts only
    // when posted events are delivered.
    QCoreApplication::sendPostedEvents();
    const QStringList translated = oopsTexts(page);
    QCoreApplication::removeTranslator(&translator);
    // Brings the page back to the source language. The accessible name checked below must start
    // with "Retry Now", without the "[xx] " that the translator puts in front.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(translated.at(0), "Oops! Something went wrong");
    // The tags come back unchanged, as the caller's text is neither translated nor stripped of
    // markup.
    EXPECT_EQ(translated.at(1), "<b>server</b> text");
    EXPECT_TRUE(translated.at(2).startsWith("[xx] General Try again"));
    EXPECT_TRUE(page.findChild<diduda::FlatButton*>(QStringLiteral("LoginSignUpButton"))
                    ->accessibleName()
                    .startsWith("Retry Now"));
    // The service's words stay plain text.
    for (auto* text : page.findChildren<diduda::PlainText*>())
        EXPECT_EQ(text->textFormat(), Qt::PlainText);
}

TEST(AuthPageOopsTest, TheWebsiteLineShowsWhollyAndALongTranslationWrapsWithinTheWindow)
{
    // The same checks run with the English texts and with long ones. The trace names the round
    // that failed.
    for (const bool translated : { false, true }) {
        SCOPED_TRACE(translated ? "long" : "English");
        testsupport::PseudoTranslator translator(testsupport::PseudoTranslator::Long);
        if (translated) {
            // Installed before the page is made, so the page is built with the long texts from the
            // start.
            QCoreApplication::installTranslator(&translator);
            QCoreApplication::sendPostedEvents();
        }
        ui::auth::AuthPageOops page;
        page.setTitle(QStringLiteral("Oops! Something went wrong"));
        page.setMessage(QStringLiteral("We are having issues on our end when trying to log you in."));
        // A line that did not wrap would push the page's minimum width beyond the window's 710
        // pixels.
        EXPECT_LE(page.minimumSizeHint().width(), 710);
        page.resize(710, 500);
        page.show();
        // Settles the geometry now, otherwise the label's height and width could still be those
        // from before the resize.
        page.layout()->activate();
        auto* line = page.findChild<QLabel*>();
        // Every line of the link's text has its room: none is cut off below.
        EXPECT_GE(line->height(), line->heightForWidth(line->width()));
        if (translated) {
            // Removed within the round, so that neither the next round nor a later test runs with
            // long texts.
            QCoreApplication::removeTranslator(&translator);
            QCoreApplication::sendPostedEvents();
        }
    }
}

} // namespace

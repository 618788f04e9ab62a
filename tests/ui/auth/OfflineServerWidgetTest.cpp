// The offline-server page: both wordings, the service's text as plain text in a scroll area that
// grows with it, Retry Now, and the texts after a language change.

#include "ui/auth/OfflineServerWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/Scroll.h"
#include "diduda/ScrollArea.h"
#include "support/PseudoTranslator.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

// Each test gets a new page, shown at 710 by 500, so sizes, visibility and painted pixels belong
// to a real window. The helpers find children by object name or return null, and the tests use the
// result unchecked: renaming a child in the widget means renaming it here too.
class OfflineServerWidgetTest : public ::testing::Test
{
protected:
    ui::auth::OfflineServerWidget page;

    void SetUp() override
    {
        page.resize(710, 500);
        page.show();
        // A failure here ends the set-up, and GoogleTest then skips the test body, so no geometry
        // is read from a window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }

    diduda::PlainText* text(const char* name) const
    {
        return page.findChild<diduda::PlainText*>(QLatin1String(name));
    }
    QWidget* block() const { return page.findChild<QWidget*>(QStringLiteral("OfflineTextBlock")); }
    diduda::ScrollArea* area() const
    {
        return page.findChild<diduda::ScrollArea*>(QStringLiteral("OfflineScrollArea"));
    }
    diduda::FlatButton* retry() const
    {
        return page.findChild<diduda::FlatButton*>(QStringLiteral("ServerOfflineRetryButton"));
    }
};

TEST_F(OfflineServerWidgetTest, BothWordingsAndTheServiceTextAsPlainText)
{
    EXPECT_EQ(page.objectName(), QStringLiteral("OfflineWidget"));
    // Nothing but the button has a text before the first message.
    EXPECT_TRUE(text("OfflineTitle")->text().isEmpty());
    EXPECT_TRUE(text("OfflineHint")->text().isEmpty());
    EXPECT_EQ(retry()->text(), QStringLiteral("Retry Now"));

    page.setMaintenanceText(QStringLiteral("<b>Back</b> at 10:00 UTC."));
    EXPECT_TRUE(page.isMaintenance());
    // The tags must come back as characters. The format check after it pins that they are also
    // drawn that way and not turned into bold type.
    EXPECT_EQ(text("OfflineMessage")->text(), QStringLiteral("<b>Back</b> at 10:00 UTC."));
    EXPECT_EQ(text("OfflineMessage")->textFormat(), Qt::PlainText);
    EXPECT_EQ(text("OfflineTitle")->text(), QStringLiteral("Brevont is currently offline\nfor maintenance."));
    EXPECT_EQ(text("OfflineTitle")->font().pointSize(), 28);
    EXPECT_EQ(text("OfflineHint")->text(),
        QStringLiteral(
            "Keep this window open or minimized and you will be auto\nlogged on as soon as Brevont is "
            "back online."));

    page.setConnectionProblem();
    EXPECT_FALSE(page.isMaintenance());
    EXPECT_EQ(text("OfflineTitle")->text(), QStringLiteral("We're having trouble reaching Brevont"));
    // The two wordings differ in type size as well, 28 points against 24, so a switch has to set
    // the font along with the text.
    EXPECT_EQ(text("OfflineTitle")->font().pointSize(), 24);
    EXPECT_EQ(text("OfflineHint")->text(),
        QStringLiteral(
            "Keep this window open or minimized and you will be auto\nlogged on as soon as a connection "
            "can be made."));
    // The message stays until the next one.
    EXPECT_EQ(page.maintenanceText(), QStringLiteral("<b>Back</b> at 10:00 UTC."));
}

TEST_F(OfflineServerWidgetTest, TheTextBlockGrowsWithTheMessageAndScrollsWhenItDoesNotFit)
{
    page.setMaintenanceText(QStringLiteral("Back soon."));
    // Lets queued layout work finish before any height is read.
    QCoreApplication::processEvents();
    const int shortHeight = block()->height();
    EXPECT_EQ(block()->width(), 572 - 80);
    // 202 divides the two halves of this test: the short message must stay within it without a
    // scroll bar, the long one must exceed it and bring the bar up.
    EXPECT_LE(shortHeight, 202);
    EXPECT_FALSE(area()->verticalScroll()->isVisible());

    QString longText;
    for (int i = 0; i < 30; ++i)
        longText += QStringLiteral("We are upgrading the rooms and the chat servers, line %1. ").arg(i);
    page.setMaintenanceText(longText);
    QCoreApplication::processEvents();
    EXPECT_GT(block()->height(), 202);
    // The block is exactly its three labels plus 30 for the space around them: labels of 60, 400
    // and 40 need a block of 530.
    EXPECT_EQ(block()->height(),
        text("OfflineTitle")->height() + text("OfflineMessage")->height() + text("OfflineHint")->height()
            + 30);
    EXPECT_TRUE(area()->verticalScroll()->isVisible());
    // Every line of the message is inside its label.
    EXPECT_GE(text("OfflineMessage")->height(),
        text("OfflineMessage")->heightForWidth(text("OfflineMessage")->width()));

    // Scrolled to the end, the block has moved up by just the part that does not fit: 530 high in
    // an area of 300 gives a y of -230. A maximum left over from the shorter message would fail
    // here.
    area()->verticalScroll()->setPosition(area()->verticalScroll()->maximum());
    EXPECT_EQ(block()->y(), -(block()->height() - area()->height()));
}

TEST_F(OfflineServerWidgetTest, RetryNowAsksEveryTime)
{
    // A spy records only what is emitted after it is built, so it has to stand before the first
    // click.
    QSignalSpy retried(&page, &ui::auth::OfflineServerWidget::retryClicked);
    QTest::mouseClick(retry(), Qt::LeftButton);
    QTest::mouseClick(retry(), Qt::LeftButton);
    // The page never drops a click: the session controller decides about retries close together.
    EXPECT_EQ(retried.count(), 2);
    EXPECT_EQ(retry()->height(), 37);
    EXPECT_GE(retry()->width(), 128);
    EXPECT_LE(retry()->width(), 256);
}

TEST_F(OfflineServerWidgetTest, ALanguageChangeReTextsAndResizesTheBlock)
{
    page.setMaintenanceText(QStringLiteral("Back soon."));
    // No event loop runs in this test, so the block must have its new height as soon as
    // setMaintenanceText or the event handler returns.
    const int before = block()->height();
    testsupport::PseudoTranslator translator(testsupport::PseudoTranslator::Long);
    QCoreApplication::installTranslator(&translator);
    QEvent change(QEvent::LanguageChange);
    // Sent directly, the event is handled before the next line, with no wait for the loop to
    // deliver one.
    QCoreApplication::sendEvent(&page, &change);
    const auto longText = [](const char* source) {
        return testsupport::PseudoTranslator::pseudo(
            testsupport::PseudoTranslator::Long, QString::fromUtf8(source));
    };
    EXPECT_EQ(text("OfflineTitle")->text(), longText("Brevont is currently offline\nfor maintenance."));
    EXPECT_EQ(retry()->text(), longText("Retry Now"));
    EXPECT_GT(block()->height(), before);
    // The server's words are never translated.
    EXPECT_EQ(text("OfflineMessage")->text(), QStringLiteral("Back soon."));
    // With the translator gone, the same event must bring back the exact former height, which
    // shows that the block shrinks as well as grows.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendEvent(&page, &change);
    EXPECT_EQ(block()->height(), before);
}

TEST_F(OfflineServerWidgetTest, PaintsBlueUnderTheFadedTopBand)
{
    const QImage picture = page.grab().toImage();
    // Both points lie two pixels from the left edge, one at the very top and one well below the
    // band, and must have the same blue.
    EXPECT_EQ(picture.pixelColor(2, 2), QColor(QStringLiteral("#1795D2")));
    EXPECT_EQ(picture.pixelColor(2, 200), QColor(QStringLiteral("#1795D2")));
}

} // namespace

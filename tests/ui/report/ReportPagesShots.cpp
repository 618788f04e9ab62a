// The report pages over a window, for comparing with their designs.

#include "diduda/Popup.h"
#include "diduda/RadioButton.h"
#include "support/Shots.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/report/ErrorWidget.h"
#include "ui/report/ListItem.h"
#include "ui/report/ReportWidget.h"
#include "ui/report/ScreenshotWidget.h"
#include "ui/report/TellMoreWidget.h"
#include "ui/report/ThankYouWidget.h"
#include "ui/report/WidgetWatcher.h"
#include "ui/zez/LayeredBackground.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window with something to see behind the tint.
std::unique_ptr<QWidget> reportShotHost()
{
    auto host = std::make_unique<QWidget>();
    host->resize(1000, 720);
    host->setAutoFillBackground(true);
    QPalette palette = host->palette();
    palette.setColor(QPalette::Window, QColor("#3B6EA5"));
    host->setPalette(palette);
    auto* label = new QLabel(QStringLiteral("Lounge"), host.get());
    label->setStyleSheet(QStringLiteral("color: white; font-size: 40px;"));
    label->move(30, 20);
    host->show();
    return host;
}

TEST(ReportPagesShots, ReasonDetailsScreenshotThanksAndError)
{
    testsupport::registerBundledFonts();
    auto host = reportShotHost();

    auto* reasons = new ui::report::ReportWidget(QStringLiteral("Lounge"), true);
    reasons->showOver(host.get());
    // The chosen row drawn in its final look, not a frame of its 100 ms fade.
    reasons->rows()[2]->radioButton()->setAnimationDuration(0);
    reasons->selectReason(2);
    QCoreApplication::processEvents();
    EXPECT_FALSE(testsupport::saveShot(host.get(), QStringLiteral("reason")).isEmpty());
    ui::report::ListItem* row = reasons->rows()[2];
    row->showDescriptionPopup();
    ASSERT_TRUE(row->descriptionPopup());
    QCoreApplication::processEvents();
    EXPECT_FALSE(testsupport::saveShot(row->descriptionPopup()->frame(), QStringLiteral("reason-popup")).isEmpty());
    reasons->reject();
    // The next page alone, once this one has faded out.
    QTRY_VERIFY(ui::zez::LayeredWidget::allLayeredWidgets().isEmpty());
    QTRY_VERIFY(host->findChildren<ui::zez::LayeredBackground*>().isEmpty());

    auto* details = new ui::report::TellMoreWidget(false);
    details->showOver(host.get());
    QTest::keyClicks(details->editor(), "He posts shop links every minute and insults people who ask him to stop");
    QCoreApplication::processEvents();
    EXPECT_FALSE(testsupport::saveShot(host.get(), QStringLiteral("details")).isEmpty());
    details->reject();
    // The next page alone, once this one has faded out.
    QTRY_VERIFY(ui::zez::LayeredWidget::allLayeredWidgets().isEmpty());
    QTRY_VERIFY(host->findChildren<ui::zez::LayeredBackground*>().isEmpty());

    QPixmap capture = host->grab();
    auto* screenshot = new ui::report::ScreenshotWidget(capture);
    screenshot->setFixedSize(int(host->width() * 0.8), int(host->height() * 0.89));
    new ui::report::WidgetWatcher(host.get(), screenshot, screenshot);
    screenshot->showOver(host.get());
    QCoreApplication::processEvents();
    EXPECT_FALSE(testsupport::saveShot(host.get(), QStringLiteral("screenshot")).isEmpty());
    screenshot->reject();
    // The next page alone, once this one has faded out.
    QTRY_VERIFY(ui::zez::LayeredWidget::allLayeredWidgets().isEmpty());
    QTRY_VERIFY(host->findChildren<ui::zez::LayeredBackground*>().isEmpty());

    auto* thanks = new ui::report::ThankYouWidget();
    thanks->showOver(host.get());
    QCoreApplication::processEvents();
    EXPECT_FALSE(testsupport::saveShot(host.get(), QStringLiteral("thanks")).isEmpty());
    thanks->reject();
    // The next page alone, once this one has faded out.
    QTRY_VERIFY(ui::zez::LayeredWidget::allLayeredWidgets().isEmpty());
    QTRY_VERIFY(host->findChildren<ui::zez::LayeredBackground*>().isEmpty());

    auto* error = new ui::report::ErrorWidget(QStringLiteral(
        "It looks like something went wrong on our end when trying to report.\nTry again in a few moments."));
    error->showOver(host.get());
    QCoreApplication::processEvents();
    EXPECT_FALSE(testsupport::saveShot(host.get(), QStringLiteral("error")).isEmpty());
    error->reject();
    // The next page alone, once this one has faded out.
    QTRY_VERIFY(ui::zez::LayeredWidget::allLayeredWidgets().isEmpty());
    QTRY_VERIFY(host->findChildren<ui::zez::LayeredBackground*>().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The size classes a host's resizes fall into, and the compiled-in house-ad pages: one picture of
// the slot's exact size per page, opening the marker host when clicked.

#include "ui/ads/AdsNotifierComponent.h"
#include "ui/ads/HouseAd.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QWidget>

namespace {

// Returns the size class the notifier holds after a resize event to `size`. sendEvent delivers
// synchronously, so adSize() is already up to date on return. The event alone carries the new
// size; the host's own geometry stays as it was, so code that read host.size() would miss the
// change.
int adSizeClassAfter(ui::ads::AdsNotifierComponent& notifier, QWidget& host, QSize size)
{
    QResizeEvent event(size, host.size());
    QCoreApplication::sendEvent(&host, &event);
    return notifier.adSize();
}

TEST(AdsNotifierComponentTest, SizeClassesAtTheThresholds)
{
    QWidget host;
    ui::ads::AdsNotifierComponent notifier(&host);
    EXPECT_EQ(notifier.adSize(), 0) << "before the first resize";
    // Each threshold is tried from both sides: 1021 and 1022 wide, 718 and 719 high, 1161 and 1162
    // wide. Class 2 needs both width 1022 and height 719, so 1022x718 stays in class 1. The rows
    // share one notifier, and the last drops from class 3 straight to 1.
    const struct
    {
        QSize size;
        int adSize;
    } rows[] = {
        { { 1021, 800 }, 1 },
        { { 1022, 718 }, 1 },
        { { 1022, 719 }, 2 },
        { { 1161, 900 }, 2 },
        { { 1162, 719 }, 3 },
        { { 400, 300 }, 1 },
    };
    for (const auto& row : rows)
        EXPECT_EQ(adSizeClassAfter(notifier, host, row.size), row.adSize)
            << row.size.width() << "x" << row.size.height();
}

TEST(AdsNotifierComponentTest, ReportsOnlyCrossings)
{
    QWidget host;
    // The host owns the notifier as its child and deletes it at the end of the test.
    auto* notifier = new ui::ads::AdsNotifierComponent(&host);
    QSignalSpy changed(notifier, &ui::ads::AdsNotifierComponent::adSizeChanged);
    adSizeClassAfter(*notifier, host, { 900, 600 });
    adSizeClassAfter(*notifier, host, { 950, 650 });
    EXPECT_EQ(changed.count(), 1) << "within one class";
    // The classes run 0 to 1, 1 to 1, then 2, 1 and 2. Four of the five resizes cross a boundary,
    // the first one included, which gives the final count of 4.
    adSizeClassAfter(*notifier, host, { 1100, 800 });
    adSizeClassAfter(*notifier, host, { 900, 800 });
    adSizeClassAfter(*notifier, host, { 1100, 800 });
    EXPECT_EQ(changed.count(), 4);
    // The filter is called directly here because its return value is under test: true would stop
    // the event before the host saw it.
    QResizeEvent event({ 1300, 900 }, host.size());
    EXPECT_FALSE(notifier->eventFilter(&host, &event)) << "the host still gets its resize";
}

TEST(HouseAdPagesTest, EachPageHoldsOnePictureOfItsSlotSize)
{
    const struct
    {
        int kind;
        QSize size;
    } pages[] = { { 1, { 728, 90 } }, { 2, { 160, 600 } }, { 3, { 300, 600 } } };
    for (const auto& slot : pages) {
        SCOPED_TRACE(slot.kind);
        const QUrl url = ui::ads::houseAdUrl(slot.kind);
        ASSERT_EQ(url.scheme(), QStringLiteral("qrc"));
        // QFile reads compiled-in resources under a ":" prefix, while the page URL uses the qrc
        // scheme, so the URL's path is moved from one form to the other.
        QFile page(QLatin1Char(':') + url.path());
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << url.toString().toStdString();
        const QString html = QString::fromUtf8(page.readAll());
        EXPECT_EQ(html.count(QStringLiteral("<img")), 1);
        EXPECT_TRUE(html.contains(QStringLiteral("window.open('http://housead.invalid')")));
        EXPECT_TRUE(html.contains(QStringLiteral("draggable=\"false\"")));
        EXPECT_TRUE(html.contains(QStringLiteral("overflow:hidden")));
        const QRegularExpressionMatch data
            = QRegularExpression(QStringLiteral("src=\"data:image/jpeg;base64,([A-Za-z0-9+/=]+)\""))
                  .match(html);
        ASSERT_TRUE(data.hasMatch());
        // Data that does not decode as JPEG gives a null image of size 0x0, so the size check also
        // catches a broken picture.
        const QImage picture = QImage::fromData(QByteArray::fromBase64(data.captured(1).toLatin1()), "JPEG");
        EXPECT_EQ(picture.size(), slot.size);
    }
}

} // namespace

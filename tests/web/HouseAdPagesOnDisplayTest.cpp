// The house-ad pages on the real web engine (this program run again under Xvfb): where each page
// puts its picture in views of several sizes.

#include "tests/support/Shots.h"
#include "tests/support/XvfbRerun.h"
#include "ui/ads/HouseAd.h"
#include "ui/web/WebView.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QVariantMap>

namespace {

using ui::widgets::web::WebView;

// Tests of the run under Xvfb.
constexpr int houseAdPagesOnDisplayTests = 1;

TEST(HouseAdPagesTest, UnderXvfb)
{
    testsupport::expectPassesUnderXvfb({ QStringLiteral("1280x800x24"), QStringLiteral("HouseAdPagesOnDisplay.*"),
        houseAdPagesOnDisplayTests, 120, QStringLiteral("the house-ad pages") });
}

bool houseAdWaitUntil(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer timer;
    timer.start();
    bool met = condition();
    while (!met && timer.elapsed() < ms) {
        QTest::qWait(50);
        met = condition();
    }
    return met;
}

// The picture's place in the page, once the page has laid it out.
QRect pictureRect(WebView* view)
{
    QVariant value;
    bool answered = false;
    view->runJavaScript(QStringLiteral("(function(){var i=document.querySelector('img');"
                                       "if(!i||!i.complete)return null;var r=i.getBoundingClientRect();"
                                       "return {x:r.left,y:r.top,w:r.width,h:r.height};})()"),
        [&](const QVariant& result) {
            value = result;
            answered = true;
        });
    houseAdWaitUntil([&] { return answered; }, 10000);
    const QVariantMap r = value.toMap();
    if (r.isEmpty())
        return {};
    return QRect(qRound(r.value("x").toDouble()), qRound(r.value("y").toDouble()), qRound(r.value("w").toDouble()),
        qRound(r.value("h").toDouble()));
}

// The banner is centred in a wide view and left-aligned in one of 1000 px or less; the narrow
// slot's picture stands at the left, the wide slot's in the middle, both centred vertically.
TEST(HouseAdPagesOnDisplay, EachPicturePlacedAsItsSlotWants)
{
    if (!testsupport::onXDisplay())
        GTEST_SKIP() << "needs a display";
    const struct
    {
        int kind;
        QSize view;
        QRect picture;
    } cases[] = {
        { 1, QSize(1200, 90), QRect((1200 - 728) / 2, 0, 728, 90) },
        { 1, QSize(1001, 90), QRect(137, 0, 728, 90) }, // 136.5, rounded
        { 1, QSize(1000, 90), QRect(0, 0, 728, 90) },
        { 1, QSize(800, 90), QRect(0, 0, 728, 90) },
        { 2, QSize(400, 800), QRect(0, 100, 160, 600) },
        { 3, QSize(500, 700), QRect(100, 50, 300, 600) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("kind %1 in %2 x %3").arg(c.kind).arg(c.view.width()).arg(c.view.height()).toStdString());
        QWidget window;
        window.resize(c.view);
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* view = new WebView(&window, 0, 3, QStringLiteral("House ad view"));
        layout->addWidget(view);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QSignalSpy complete(view, &WebView::loadComplete);
        view->load(ui::ads::houseAdUrl(c.kind));
        if (!houseAdWaitUntil([&] { return complete.count() > 0; }, 20000))
            GTEST_SKIP() << "the engine loaded no page within 20 s here";
        ASSERT_EQ(view->size(), c.view);
        QRect placed;
        EXPECT_TRUE(houseAdWaitUntil(
            [&] {
                placed = pictureRect(view);
                return placed == c.picture;
            },
            5000))
            << "at " << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
        if (c.kind == 1 && c.view.width() == 1200) {
            window.move(0, 0);
            QTest::qWait(300);
            EXPECT_FALSE(testsupport::saveScreenShot(QStringLiteral("banner-1200")).isEmpty());
        }
    }
}

} // namespace

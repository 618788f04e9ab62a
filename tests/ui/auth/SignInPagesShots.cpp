// Pictures of the sign-in window's pages at 96 DPI for comparison with their designs: the loading
// page on the sign-in background, with the secret-question panel over it, and the offline page in
// both wordings and with a text that needs scrolling.

#include "ui/auth/AuthPageLoading.h"
#include "ui/auth/AuthSlider.h"
#include "ui/auth/AuthWidget.h"
#include "ui/auth/OfflineServerWidget.h"

#include "support/QtPrinters.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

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

} // namespace

// The directory's advertisements: a banner above the pages or a skyscraper beside them by the
// directory's size class, only for users shown ads, only while the directory is shown, and none
// after sign-out.

#include "core/session/MyUserInfo.h"
#include "diduda/Separator.h"
#include "domain/session/MyUserInfoData.h"
#include "support/FakePageViews.h"
#include "support/NullSessionSettings.h"
#include "support/ShellServices.h"
#include "support/Shots.h"
#include "ui/ads/Manager.h"
#include "ui/ads/ViewWidget.h"
#include "ui/rooms/browser/RoomBrowserWidget.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {

using ui::ads::ViewWidget;
using ui::widgets::RoomBrowserWidget;

// Runs the room directory against a recording gateway and checks which advertisement it shows as
// size, sign-in and the user's own information change. The information travels from setOwnInfo
// through the gateway's signal to myInfo_, which the services hand on to the directory. The
// advertisement manager has to be set up before the directory is built and shut down only after it
// is gone. Views are counted after deferred deletes have run, so one that has just been replaced
// does not count.
class RoomBrowserAds : public ::testing::Test
{
protected:
    RoomBrowserAds()
        : services_([this](core::Core::Services& s) { s.myUserInfo = &myInfo_; })
    {
        // The manager is given the addresses of parts of services_, which as a member is complete
        // before this body starts.
        ui::ads::Manager::init(&services_.state, &services_.router);
        browser_ = std::make_unique<RoomBrowserWidget>();
        topSeparator_
            = browser_->findChild<diduda::Separator*>(QStringLiteral("RoomsBrowser_TopAdSeparator"));
        rightSeparator_
            = browser_->findChild<diduda::Separator*>(QStringLiteral("RoomsBrowser_RightAdSeparator"));
    }
    ~RoomBrowserAds() override
    {
        // Reset by hand, because members are destroyed only after this body: the directory would
        // otherwise still be alive when the manager shuts down.
        browser_.reset();
        ui::ads::Manager::shutdown();
    }

    // Plays the server's answer about the user. It may come before or after the sign-in, and the
    // tests use both orders.
    void setOwnInfo(bool ads)
    {
        brevont::domain::MyUserInfoData data;
        data.uid = 7;
        data.nickname = QStringLiteral("alice");
        // The one field that differs between the tests; it decides whether the user is shown
        // advertisements.
        data.roomDirectoryFlag = ads;
        emit gateway_->myInfoChanged(data);
    }

    void resizeAndSettle(int width, int height)
    {
        browser_->resize(width, height);
        // The wait lets the layout follow the new size; the line after it removes views that the
        // resize has replaced.
        QTest::qWait(10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Counts at every depth below the directory, so a banner and a skyscraper alive together would
    // give two.
    int adViewCount() const { return browser_->findChildren<ViewWidget*>().size(); }

    // The order of the members matters: myInfo_ is built from the gateway, and the services take
    // the address of myInfo_. On the way out they go in reverse.
    std::shared_ptr<testsupport::RecordingServerGateway> gateway_
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo myInfo_ { gateway_, std::make_shared<testsupport::NullSessionSettings>() };
    testsupport::ShellServices services_;
    testsupport::FakePageViews views_;
    std::unique_ptr<RoomBrowserWidget> browser_;
    // Both separators belong to the directory; the pointers are invalid once it is reset.
    diduda::Separator* topSeparator_ = nullptr;
    diduda::Separator* rightSeparator_ = nullptr;
};

TEST_F(RoomBrowserAds, BannerOrSkyscraperBySizeAndNoneWhileHiddenOrSignedOut)
{
    ASSERT_TRUE(topSeparator_ && rightSeparator_);
    setOwnInfo(true);
    services_.signIn();
    browser_->resize(900, 700);
    browser_->show();
    resizeAndSettle(900, 700);
    // A guarded pointer, so that the loop below can tell when the banner has been deleted.
    QPointer<ViewWidget> top = browser_->topAdView();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->adSize(), 1);
    EXPECT_EQ(browser_->rightAdView(), nullptr);
    EXPECT_TRUE(topSeparator_->isVisible());
    EXPECT_FALSE(rightSeparator_->isVisible());
    const QWidget* stack = browser_->findChild<QStackedWidget*>();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(top->height(), 90);
    // bottom() is the last row inside the banner: with 90 rows starting at 0 it is 89, the
    // separator takes row 90 and the pages start at 91.
    EXPECT_EQ(stack->geometry().top(), top->geometry().bottom() + 2) << "above the pages and the separator";

    // Both sizes lie beyond the banner's class, and the second step goes from one skyscraper to
    // another, so that a view is replaced on the same side too.
    const struct
    {
        QSize size;
        int adSize;
    } skyscrapers[] = { { { 1100, 800 }, 2 }, { { 1200, 800 }, 3 } };
    for (const auto& row : skyscrapers) {
        SCOPED_TRACE(row.adSize);
        resizeAndSettle(row.size.width(), row.size.height());
        EXPECT_TRUE(top.isNull()) << "one view at a time";
        ASSERT_NE(browser_->rightAdView(), nullptr);
        EXPECT_EQ(browser_->rightAdView()->adSize(), row.adSize);
        // The last column of the directory, so the skyscraper touches its right edge.
        EXPECT_EQ(browser_->rightAdView()->geometry().right(), browser_->width() - 1) << "beside the pages";
        EXPECT_TRUE(rightSeparator_->isVisible());
        EXPECT_FALSE(topSeparator_->isVisible());
        EXPECT_EQ(adViewCount(), 1);
    }

    browser_->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(adViewCount(), 0) << "hidden";
    browser_->show();
    // The view has to be there as soon as show() returns, with no wait and no resize.
    EXPECT_NE(browser_->rightAdView(), nullptr) << "shown again";
    services_.signOut();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(adViewCount(), 0) << "signed out";
    // The separator goes with its view; no line is left beside the pages.
    EXPECT_FALSE(rightSeparator_->isVisible());
}

TEST_F(RoomBrowserAds, UsersWithoutAdsGetNoViews)
{
    setOwnInfo(false);
    services_.signIn();
    browser_->show();
    // The same classes of size that bring a banner or a skyscraper to users with advertisements.
    for (const QSize size : { QSize(900, 700), QSize(1100, 800), QSize(1300, 900) }) {
        resizeAndSettle(size.width(), size.height());
        EXPECT_EQ(adViewCount(), 0);
    }
    EXPECT_FALSE(topSeparator_->isVisible());
    EXPECT_FALSE(rightSeparator_->isVisible());
}

TEST_F(RoomBrowserAds, OwnInformationAfterTheSignInBringsTheViews)
{
    services_.signIn();
    browser_->show();
    resizeAndSettle(1100, 800);
    EXPECT_EQ(adViewCount(), 0) << "not known yet whether ads are shown";
    setOwnInfo(true);
    // The information alone brings the view, in the class of the present size; no resize is
    // needed.
    ASSERT_NE(browser_->rightAdView(), nullptr);
    EXPECT_EQ(browser_->rightAdView()->adSize(), 2);
    services_.signOut();
    services_.signIn();
    // Going down to the banner's size and back up makes the directory swap views twice, which
    // would leave extra ones if a sign-in had added its own.
    resizeAndSettle(900, 700);
    resizeAndSettle(1100, 800);
    EXPECT_EQ(adViewCount(), 1) << "one view after sign-ins and resizes";
}

// Adds nothing to its base; the separate name lets the picture test be selected or left out by
// itself.
class RoomBrowserAdsShots : public RoomBrowserAds
{
};

TEST_F(RoomBrowserAdsShots, BannerAboveAndSkyscraperBeside)
{
    setOwnInfo(true);
    services_.signIn();
    browser_->show();
    const struct
    {
        QSize size;
        int adSize;
        QSize view; // -1: follows the directory
    } rows[] = {
        { { 1000, 700 }, 1, { -1, 90 } },
        { { 1100, 800 }, 2, { 160, -1 } },
        { { 1300, 800 }, 3, { 300, -1 } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.adSize);
        resizeAndSettle(row.size.width(), row.size.height());
        const QWidget* stack = browser_->findChild<QStackedWidget*>();
        ASSERT_NE(stack, nullptr);
        // Size 1 is the banner above the pages; the other two stand on the right.
        ViewWidget* view = row.adSize == 1 ? browser_->topAdView() : browser_->rightAdView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->adSize(), row.adSize);
        EXPECT_TRUE(testsupport::waitUntilStill(browser_.get()));
        if (row.adSize == 1) {
            // The same step of two rows as from the last row of the banner, over the separator, to
            // the first row of the pages.
            EXPECT_EQ(view->geometry().bottom() + 2, stack->geometry().top()) << "the banner stands above";
            EXPECT_EQ(view->height(), row.view.height());
            EXPECT_EQ(view->width(), browser_->width());
        } else {
            EXPECT_EQ(view->width(), row.view.width());
            EXPECT_EQ(view->geometry().right(), browser_->width() - 1) << "the skyscraper stands beside";
            // Strictly greater, so the skyscraper and the pages do not share a column.
            EXPECT_GT(view->geometry().left(), stack->geometry().right());
            // A centre is rounded to a whole pixel, so an odd and an even height may differ by
            // one.
            EXPECT_NEAR(view->geometry().center().y(), stack->geometry().center().y(), 1)
                << "in the middle of the column beside the pages";
        }
        auto* remove = view->findChild<QWidget*>(QStringLiteral("Room_AdsRemoveButton"));
        ASSERT_NE(remove, nullptr);
        EXPECT_TRUE(remove->isVisible());
        if (row.adSize != 1) {
            // The banner's button is left out, as it is not expected to span the banner.
            EXPECT_EQ(remove->width(), row.view.width()) << "the skyscraper's button spans it";
        }
        EXPECT_TRUE(testsupport::showsInOrder(browser_.get(),
            { QStringLiteral("Featured"), QStringLiteral("All Rooms"), QStringLiteral("My Rooms"),
                QStringLiteral("Remove Ads") }));
        // The size goes into the name, as in directory_ads_1000x700, so the three pictures do not
        // overwrite each other.
        const QString name = QStringLiteral("directory_ads_%1x%2").arg(row.size.width()).arg(row.size.height());
        const QImage shot = testsupport::loadShot(testsupport::saveShot(browser_.get(), name));
        ASSERT_FALSE(shot.isNull());
        // Sampled near the button's lower left corner and counted from the button itself, so the
        // same point serves for the banner and for both skyscrapers.
        EXPECT_TRUE(testsupport::sameColour(
            testsupport::shotPixel(shot, browser_.get(), remove, { 6, remove->height() - 4 }), QColor("#ff8400")))
            << "the remove-ads button's orange";
    }
}

} // namespace

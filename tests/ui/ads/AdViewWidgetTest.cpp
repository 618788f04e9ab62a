// The ad view's sizes per slot kind, its Remove Ads button, centring with room to spare, and its
// registration with the ads manager while shown.

#include "ui/ads/ViewWidget.h"

#include "diduda/FlatButton.h"
#include "support/ShellServices.h"
#include "support/Shots.h"
#include "support/UrlOpenRecorder.h"
#include "ui/ads/Manager.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

namespace {

using ui::ads::ViewWidget;

// Finds the button by object name among all descendants, so the name is part of what these tests
// rely on. findChild gives null when nothing matches; the size tests use the result directly,
// while the shot test asserts it first.
diduda::FlatButton* removeAdsButtonOf(const ViewWidget& view)
{
    return view.findChild<diduda::FlatButton*>(QStringLiteral("Room_AdsRemoveButton"));
}

TEST(AdViewWidgetTest, SizesPerSlotKind)
{
    // QWIDGETSIZE_MAX is Qt's value for no upper limit. The top kind thus has a fixed height of 90
    // and a free width from 136 up, while the two right kinds have a fixed width and a free height
    // from 600 up.
    const struct
    {
        int placement;
        int kind;
        QSize minimum;
        QSize maximum;
        QSize button;
    } rows[] = {
        // The banner may narrow below 728: its button always fits.
        { ViewWidget::Top, 1, QSize(136, 90), QSize(QWIDGETSIZE_MAX, 90), QSize(110, 32) },
        { ViewWidget::Right, 2, QSize(160, 600), QSize(160, QWIDGETSIZE_MAX), QSize(160, 33) },
        { ViewWidget::Right, 3, QSize(300, 600), QSize(300, QWIDGETSIZE_MAX), QSize(300, 33) },
    };
    for (const auto& row : rows) {
        ViewWidget view(row.placement, QStringLiteral("Sizes"));
        // The size before a kind is set differs from the sizes in the table, so the later button
        // check cannot pass unless setAdSize resized it.
        EXPECT_EQ(removeAdsButtonOf(view)->size(), QSize(110, 30));
        QSignalSpy changed(&view, &ViewWidget::adSizeChanged);
        // Called twice with the same kind on purpose: the signal must come for both calls, so
        // listeners cannot take it as proof that the kind differs.
        view.setAdSize(row.kind);
        view.setAdSize(row.kind);
        EXPECT_EQ(changed.count(), 2) << "also for the same kind";
        EXPECT_EQ(view.minimumSize(), row.minimum) << row.kind;
        EXPECT_EQ(view.maximumSize(), row.maximum) << row.kind;
        EXPECT_EQ(removeAdsButtonOf(view)->size(), row.button) << row.kind;
        EXPECT_EQ(view.adSize(), row.kind);
    }
}

TEST(AdViewWidgetTest, TopBannerCentresOnlyWithRoomToSpare)
{
    ViewWidget view(ViewWidget::Top, QStringLiteral("Centring"));
    view.setAdSize(1);
    // 2 * 110 + 767 = 987 is the widest view that still has no spacers, 110 being the button's
    // width for kind 1. One pixel more, 988, must show both.
    view.resize(2 * 110 + 767, 90);
    // isVisible is false for children of a hidden parent, so the view has to be shown before
    // anything is counted.
    view.show();
    QWidget* container = removeAdsButtonOf(view)->parentWidget()->findChildren<QWidget*>().value(0);
    Q_UNUSED(container)
    const QList<QWidget*> spacers = view.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Counts over a list of direct children taken once, so the spacers must exist already, hidden,
    // at the narrow width. Comparing two counts keeps the test independent of how many other
    // children are visible.
    auto visibleChildren = [&] {
        int n = 0;
        for (QWidget* w : spacers)
            n += w->isVisible();
        return n;
    };
    const int atLimit = visibleChildren();
    view.resize(2 * 110 + 767 + 1, 90);
    EXPECT_EQ(visibleChildren(), atLimit + 2) << "both spacers appear past twice the button plus 767";
    view.hide();
}

TEST(AdViewWidgetTest, RegistersWhileShownAndPassesItsButtonOn)
{
    // Declared outside the inner block because the manager is given pointers into it and must be
    // shut down before it goes.
    testsupport::ShellServices services;
    ui::ads::Manager::init(&services.state, &services.router);
    {
        ViewWidget view(ViewWidget::Right, QStringLiteral("Registration"));
        view.setAdSize(2);
        view.show();
        EXPECT_FALSE(view.url().isEmpty()) << "registration gave it its house ad";
        QSignalSpy clicked(&view, &ViewWidget::removeAdsButtonClicked);
        QTest::mouseClick(removeAdsButtonOf(view), Qt::LeftButton);
        EXPECT_EQ(clicked.count(), 1);
        view.hide();
        // Emptied after hiding, so that an address set by a manager still following the view would
        // show up after the size change below.
        view.setUrl(QUrl());
        view.setAdSize(3);
        EXPECT_TRUE(view.url().isEmpty()) << "hidden: no longer registered";
        // Shown again so that the view is destroyed while visible, with the manager still alive;
        // the block ends before shutdown for that reason.
        view.show();
    }
    ui::ads::Manager::shutdown();
    // Showing and hiding must also work with no manager, although Manager::instance() throws
    // outside its life. There is nothing to expect here beyond getting through both calls.
    ViewWidget orphan(ViewWidget::Top, QStringLiteral("No manager"));
    orphan.show();
    orphan.hide();
}

TEST(AdViewWidgetShots, TopAndRightViews)
{
    QWidget sheet;
    sheet.setAutoFillBackground(true);
    QPalette palette = sheet.palette();
    palette.setColor(QPalette::Window, QColor("#F2F2F2"));
    sheet.setPalette(palette);
    auto* row = new QHBoxLayout(&sheet);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    auto* top = new ViewWidget(ViewWidget::Top, QStringLiteral("Shot top view"), &sheet);
    top->setAdSize(1);
    auto* right = new ViewWidget(ViewWidget::Right, QStringLiteral("Shot right view"), &sheet);
    right->setAdSize(2);
    row->addWidget(top, 0, Qt::AlignTop);
    row->addWidget(right);
    sheet.resize(1100, 700);
    sheet.show();
    // Delivers the pending layout requests now, as no event loop runs here; the sizes and
    // positions read below depend on a settled layout.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&sheet, QStringLiteral("ad_views")));
    ASSERT_FALSE(shot.isNull());
    // The banner: 90 high, its orange "Remove Ads" 110 x 32 beside it; the skyscraper: 160 wide, its
    // button 160 x 33 below it; both slots white on the page.
    EXPECT_EQ(top->height(), 90);
    EXPECT_EQ(right->width(), 160);
    diduda::FlatButton* topButton = removeAdsButtonOf(*top);
    diduda::FlatButton* rightButton = removeAdsButtonOf(*right);
    ASSERT_TRUE(topButton && rightButton);
    EXPECT_EQ(topButton->size(), QSize(110, 32));
    EXPECT_EQ(rightButton->size(), QSize(160, 33));
    EXPECT_EQ(topButton->text(), QStringLiteral("Remove Ads"));
    // Maps the button's top left corner into the view: a y of 600 or more puts it under the slot
    // rather than over it.
    EXPECT_GE(rightButton->mapTo(right, QPoint()).y(), 600) << "below the 600 px slot";
    for (diduda::FlatButton* button : { topButton, rightButton }) {
        int orange = 0;
        for (int y = 0; y < button->height(); ++y)
            for (int x = 0; x < button->width(); ++x) {
                const QColor c = testsupport::shotPixel(shot, &sheet, button, { x, y });
                // Adds 0 or 1 for each pixel. More than half must be orange, that is over 1760 of
                // 3520 for the banner's button and over 2640 of 5280 for the other, which leaves
                // room for the label.
                orange += c.hsvSaturation() > 150 && c.hsvHue() > 20 && c.hsvHue() < 40;
            }
        EXPECT_GT(orange, button->width() * button->height() / 2) << "orange";
    }
    // The sheet is painted #F2F2F2, so a white pixel here comes from the slot and not from the
    // page showing through.
    EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &sheet, top, { 20, 20 }), Qt::white));
    EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &sheet, right, { 20, 20 }), Qt::white));
}

} // namespace

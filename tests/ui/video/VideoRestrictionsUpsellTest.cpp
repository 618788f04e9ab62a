// The upsell panel after a refused video action: its badge, looks and texts, and its controller's
// one-panel rule, the upgrade road and the tier-to-badge table.
#include "ui/video/VideoRestrictionsUpsellController.h"
#include "ui/video/VideoRestrictionsUpsellWidget.h"

#include "core/session/MyUserInfo.h"
#include "core/session/SettingsRepositorySessionSettings.h"
#include "domain/session/MyUserInfoData.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "domain/analytics/Analytics.h"
#include "support/PseudoTranslator.h"
#include "support/ShellServices.h"
#include "support/Shots.h"
#include "support/UrlOpenRecorder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QJsonObject>
#include <QPointer>
#include <QTest>
#include <QUrlQuery>

#include <memory>

namespace {

using ui::upsell::VideoRestrictionsUpsellController;
using ui::upsell::VideoRestrictionsUpsellWidget;

// Exercises the upsell panel on its own first, giving it levels, sizes, clicks and a translator
// and reading back its badge path, texts and pixels, then through a controller built over
// bootstrapped services. There the fixture sends a tier through the gateway's signal into the user
// info, and the controller's new panel is checked for the matching badge. A closed panel is
// deleted a little later, so the controller tests hold panels in a QPointer and wait for it to
// turn null. The last test saves pictures of both modes and checks that they differ.
QString badgeFile(const QString& name)
{
    return QStringLiteral(":/resources/images/common/subscription_levels/%1.svg").arg(name);
}

// Takes the first IconedButton that findChild meets, or null if there is none; another such button
// on the panel could change which one the tests click.
diduda::IconedButton* upsellCross(VideoRestrictionsUpsellWidget& panel)
{
    return panel.findChild<diduda::IconedButton*>();
}

// Plain texts come first, then button labels, each in child order, so two lists taken from one
// panel can be compared index by index.
QStringList upsellTexts(VideoRestrictionsUpsellWidget& panel)
{
    QStringList texts;
    for (auto* text : panel.findChildren<diduda::PlainText*>())
        texts << text->text();
    for (auto* button : panel.findChildren<diduda::FlatButton*>())
        texts << button->text();
    return texts;
}

TEST(VideoRestrictionsUpsellWidgetTest, BadgeFollowsLevelsZeroToFiveOnly)
{
    VideoRestrictionsUpsellWidget panel;
    EXPECT_EQ(panel.subscriptionBadgeSource(), badgeFile("basic"));
    panel.setSubscriptionLevel(0);
    EXPECT_EQ(panel.subscriptionLevel(), 0);
    EXPECT_EQ(panel.subscriptionBadgeSource(), badgeFile("basic"));
    panel.setSubscriptionLevel(3);
    EXPECT_EQ(panel.subscriptionBadgeSource(), badgeFile("plus"));
    // Out of range: stored, the badge stays; going back to 0 shows the basic badge again.
    panel.setSubscriptionLevel(0);
    panel.setSubscriptionLevel(6);
    EXPECT_EQ(panel.subscriptionLevel(), 6);
    EXPECT_EQ(panel.subscriptionBadgeSource(), badgeFile("basic"));
    panel.setSubscriptionLevel(5);
    EXPECT_EQ(panel.subscriptionBadgeSource(), badgeFile("vip"));
    // Coming from level 5 shows that a level out of range keeps the last valid badge; after level
    // 0, keeping it and falling back to basic would look the same.
    panel.setSubscriptionLevel(-1);
    EXPECT_EQ(panel.subscriptionBadgeSource(), badgeFile("vip"));
    panel.setSubscriptionLevel(0);
    EXPECT_EQ(panel.subscriptionBadgeSource(), badgeFile("basic"));
}

TEST(VideoRestrictionsUpsellWidgetTest, CrossKeepsItsCornerAndHidesInMultiWindowMode)
{
    VideoRestrictionsUpsellWidget panel;
    panel.resize(panel.sizeHint());
    // A child counts as visible only while its window is shown, so the isVisible checks below need
    // this.
    panel.show();
    auto* cross = upsellCross(panel);
    ASSERT_TRUE(cross);
    // The second, wider pass proves that the cross follows the right edge and is not placed just
    // once.
    for (int width : { panel.width(), panel.width() + 120 }) {
        panel.resize(width, panel.height());
        // QRect::right() is the last column inside the rectangle, hence the + 1: in a panel 500
        // wide the cross must end at 481, leaving 19 free columns.
        EXPECT_EQ(cross->geometry().right() + 1, width - 19) << width;
        EXPECT_EQ(cross->y(), 19);
    }
    EXPECT_TRUE(cross->isVisible());
    panel.setMultiWindowMode(true);
    EXPECT_FALSE(cross->isVisible());
    EXPECT_TRUE(panel.isMultiWindowMode());

    // Square corners in multi-window mode, rounded ones otherwise: the very corner pixel tells.
    const QImage square = panel.grab().toImage();
    EXPECT_EQ(square.pixelColor(0, 0), QColor(QStringLiteral("#1895D2")));
    panel.setMultiWindowMode(false);
    EXPECT_TRUE(cross->isVisible());
    const QImage rounded = panel.grab().toImage();
    EXPECT_NE(rounded.pixelColor(0, 0), QColor(QStringLiteral("#1895D2")));
    // Blue above the badge, white from just below it.
    EXPECT_EQ(rounded.pixelColor(rounded.width() / 2, 40), QColor(QStringLiteral("#1895D2")));
    EXPECT_EQ(rounded.pixelColor(3, rounded.height() - 12), QColor(Qt::white));
}

TEST(VideoRestrictionsUpsellWidgetTest, CardsAreAsTallAsTheTallestAndSignalsReport)
{
    VideoRestrictionsUpsellWidget panel;
    const auto items = panel.items();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[3]->text(), QStringLiteral("POP VIDEOS OUTSIDE OF THE GRID"));
    int tallest = 0;
    for (auto* item : items)
        tallest = qMax(tallest, item->sizeHint().height());
    // Equal minimum and maximum pin the height, so a card with a short text stays level with its
    // neighbours.
    for (auto* item : items) {
        EXPECT_EQ(item->minimumHeight(), tallest);
        EXPECT_EQ(item->maximumHeight(), tallest);
    }

    // All three signals write to one list, so a signal that is missing, doubled or fired by the
    // wrong control shows up in the final comparison.
    QStringList order;
    QObject::connect(&panel, &VideoRestrictionsUpsellWidget::upgradeClicked, [&] { order << "upgrade"; });
    QObject::connect(&panel, &VideoRestrictionsUpsellWidget::maybeLaterClicked, [&] { order << "later"; });
    QObject::connect(&panel, &VideoRestrictionsUpsellWidget::crossClicked, [&] { order << "cross"; });
    panel.resize(panel.sizeHint());
    panel.show();
    QTest::mouseClick(panel.findChild<diduda::FlatButton*>(), Qt::LeftButton);
    // The link has no type of its own, so it is found by its words; contains() is used because the
    // text also carries underline tags.
    diduda::PlainText* link = nullptr;
    for (auto* text : panel.findChildren<diduda::PlainText*>())
        if (text->text().contains(QStringLiteral("Maybe Later")))
            link = text;
    ASSERT_TRUE(link);
    EXPECT_EQ(link->text(), QStringLiteral("<u>Maybe Later</u>"));
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(upsellCross(panel), Qt::LeftButton);
    EXPECT_EQ(order, QStringList({ "upgrade", "later", "cross" }));
}

TEST(VideoRestrictionsUpsellWidgetTest, LanguageChangeSetsEveryTextAgain)
{
    VideoRestrictionsUpsellWidget panel;
    const QStringList before = upsellTexts(panel);
    EXPECT_TRUE(before.contains(QStringLiteral("YOUR CURRENT SUBSCRIPTION:")));
    testsupport::PseudoTranslator translator(testsupport::PseudoTranslator::Long);
    QCoreApplication::installTranslator(&translator);
    // The language change reaches the widget as a posted event.
    QTRY_VERIFY(upsellTexts(panel) != before);
    // Read while the translator is still installed, since removing it brings the first texts back.
    const QStringList after = upsellTexts(panel);
    QCoreApplication::removeTranslator(&translator);
    ASSERT_EQ(after.size(), before.size());
    // The wait above ends as soon as one text differs; this loop demands it of each, naming the
    // one that stayed.
    for (int i = 0; i < before.size(); ++i)
        EXPECT_NE(after[i], before[i]) << before[i].toStdString();
    QTRY_COMPARE(upsellTexts(panel), before);
}

class VideoRestrictionsUpsellControllerTest : public ::testing::Test
{
protected:
    class UpsellAnalytics : public brevont::domain::analytics::Analytics
    {
    public:
        // The source number goes into the text, so one comparison checks both how often the page
        // was reported and from where, as in "upgrade 45".
        void upgradePageOpened(int source) override { events << QStringLiteral("upgrade %1").arg(source); }
        QStringList events;
    };

    VideoRestrictionsUpsellControllerTest()
        : shell([this](core::Core::Services& s) {
            s.myUserInfo = &info;
            s.analytics = analytics;
        })
    {
        // The upgrade address reaches the services as bootstrap data; its https scheme is the one
        // the recorder in the upgrade test is set up for.
        shell.bootstrap(QJsonObject {
            { QStringLiteral("upgrade_subscription_url"), QStringLiteral("https://sim.invalid/upgrade") } });
    }

    // Goes in through the gateway's signal instead of setting the user info directly, so the way
    // from the account data to serviceTier() is tested too.
    void setTier(int tier)
    {
        brevont::domain::MyUserInfoData data;
        data.uid = 1001;
        data.subscriptionLevel = tier;
        emit shell.gateway->myInfoChanged(data);
    }

    // The order of these members matters: analytics must exist before the callback given to shell
    // copies it, and sessionSettings and info are built from parts of shell. The callback only
    // takes the address of info, which is constructed last.
    std::shared_ptr<UpsellAnalytics> analytics = std::make_shared<UpsellAnalytics>();
    testsupport::ShellServices shell;
    std::shared_ptr<core::SessionSettings> sessionSettings
        = std::make_shared<core::SettingsRepositorySessionSettings>(shell.settings);
    core::MyUserInfo info { shell.gateway, sessionSettings };
};

TEST_F(VideoRestrictionsUpsellControllerTest, OnePanelAtATime)
{
    VideoRestrictionsUpsellController controller;
    EXPECT_FALSE(controller.isWidgetShown());
    // The first call to widget() makes the panel and later calls return the same one until it
    // closes; isWidgetShown() is already true before show().
    QPointer<VideoRestrictionsUpsellWidget> first = controller.widget();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(controller.isWidgetShown());
    EXPECT_EQ(controller.widget(), first.data());
    first->show();
    QTest::mouseClick(upsellCross(*first), Qt::LeftButton);
    QTRY_VERIFY(first.isNull());
    EXPECT_FALSE(controller.isWidgetShown());

    QPointer<VideoRestrictionsUpsellWidget> second = controller.widget();
    ASSERT_TRUE(second);
    EXPECT_TRUE(controller.isWidgetShown());
    // Emitted directly on a panel that was never shown: closing must not depend on its being
    // visible.
    emit second->maybeLaterClicked();
    QTRY_VERIFY(second.isNull());
    EXPECT_TRUE(analytics->events.isEmpty());

    // Another room window's controller has a panel of its own.
    VideoRestrictionsUpsellController other;
    QPointer<VideoRestrictionsUpsellWidget> mine = controller.widget();
    EXPECT_NE(other.widget(), mine.data());
    EXPECT_TRUE(other.isWidgetShown());

    // A room window that goes takes its open panel with it.
    {
        // The controller dies at the end of this block with its panel still open; mine now follows
        // that panel, no longer the one compared above.
        VideoRestrictionsUpsellController closing;
        mine = closing.widget();
        mine->show();
    }
    QTRY_VERIFY(mine.isNull());
}

TEST_F(VideoRestrictionsUpsellControllerTest, UpgradeOpensThePageThenClosesThenReports)
{
    testsupport::UrlOpenRecorder browser({ QStringLiteral("https") });
    VideoRestrictionsUpsellController controller;
    QPointer<VideoRestrictionsUpsellWidget> panel = controller.widget();
    // Starts as true so that the test also fails if finished never arrives; the handler makes it
    // false only when the page has already been opened.
    bool finishedWhenOpened = true;
    QObject::connect(panel.data(), &ui::zez::LayeredWidget::finished, [&] {
        finishedWhenOpened = browser.opened.isEmpty();
    });
    bool openWhenReported = true;
    emit panel->upgradeClicked();
    // Read as soon as emit returns, with no event loop in between, so the panel has to be finished
    // within the signal itself; only its deletion may come later.
    openWhenReported = !panel.isNull() && !panel->isFinished();
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(QUrlQuery(browser.opened[0]).queryItemValue(QStringLiteral("ref")), QStringLiteral("kvvideofeaturesupsell"));
    EXPECT_FALSE(finishedWhenOpened);
    EXPECT_FALSE(openWhenReported);
    EXPECT_EQ(analytics->events, QStringList({ QStringLiteral("upgrade 45") }));
    QTRY_VERIFY(panel.isNull());
    EXPECT_FALSE(controller.isWidgetShown());
}

TEST_F(VideoRestrictionsUpsellControllerTest, BadgeFromServiceTierAndModeFromSettings)
{
    struct Case
    {
        int tier;
        const char* badge;
    };
    // Service tiers are not the panel's own levels: tier 2 gives the plus badge, which the panel
    // shows for level 3, and tier 4 gives vip, its level 5. Tiers outside 0 to 5 give basic.
    const Case cases[] = { { 0, "basic" }, { 1, "adfree" }, { 2, "plus" }, { 3, "extreme" }, { 4, "vip" },
        { 5, "rorav" }, { 6, "basic" }, { -3, "basic" } };
    for (const Case& c : cases) {
        setTier(c.tier);
        // Makes sure the tier has arrived, so that a wrong badge below points to the mapping and
        // not to the delivery.
        ASSERT_EQ(info.serviceTier(), c.tier);
        // A new controller for each tier means a new panel, so no badge is left over from the pass
        // before.
        VideoRestrictionsUpsellController controller;
        EXPECT_EQ(controller.widget()->subscriptionBadgeSource(), badgeFile(c.badge)) << c.tier;
    }
    // Set before the controller and its panel are made, so the panel has to come up in this mode.
    shell.settings->multiWindow = true;
    VideoRestrictionsUpsellController controller;
    EXPECT_TRUE(controller.widget()->isMultiWindowMode());
}

TEST(VideoRestrictionsUpsellShots, NormalAndMultiWindow)
{
    testsupport::registerBundledFonts();
    QWidget backdrop;
    backdrop.setStyleSheet(QStringLiteral("background: #5a5a5a"));
    auto* panel = new VideoRestrictionsUpsellWidget();
    // The backdrop now owns the panel and deletes it; as the panel joins before backdrop.show(),
    // it is shown along with it.
    panel->setParent(&backdrop);
    panel->setSubscriptionLevel(0);
    const QSize size = panel->sizeHint();
    panel->resize(size);
    panel->move(20, 20);
    // Leaves 20 pixels on each side, matching the move to (20, 20).
    backdrop.resize(size + QSize(40, 40));
    backdrop.show();
    const QImage normal(testsupport::saveShot(&backdrop, QStringLiteral("upsell")));
    panel->setMultiWindowMode(true);
    panel->setSubscriptionLevel(3);
    panel->update();
    const QImage multiWindow(testsupport::saveShot(&backdrop, QStringLiteral("upsell_multi_window")));
    ASSERT_FALSE(normal.isNull() || multiWindow.isNull());
    EXPECT_NE(normal, multiWindow) << "the multi-window mode and the level change what it shows";
}

} // namespace

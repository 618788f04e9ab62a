// The badge pop-up of big spenders' names: the hover and leave timings, its placement, texts and
// the learn-more link; the two name factories.

#include "ui/widgets/UsernameWidgetWatcher.h"

#include "diduda/FlatButton.h"
#include "diduda/Popup.h"
#include "diduda/base/Translucency.h"
#include "domain/gifts/BigSpenderAssetsRepository.h"
#include "support/ShellServices.h"
#include "support/Shots.h"
#include "support/UrlOpenRecorder.h"
#include "ui/widgets/CreateUsernameWidget.h"
#include "ui/widgets/UsernameWidget.h"
#include "ui/widgets/UsernameWidgetPopup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using brevont::domain::BigSpenderAssets;
using brevont::domain::BigSpenderTier;
using ui::widgets::UsernameWidget;
using ui::widgets::UsernameWidgetWatcher;

class WatcherBigSpenderRepository : public brevont::domain::BigSpenderAssetsRepository
{
public:
    bool isLoaded() const override { return true; }
    std::optional<QString> leftAdornmentImageUrl(BigSpenderTier) const override { return std::nullopt; }
    std::optional<QString> rightAdornmentImageUrl(BigSpenderTier) const override { return std::nullopt; }
    std::optional<BigSpenderAssets> assets(BigSpenderTier tier) const override
    {
        if (tier.value() != 3)
            return std::nullopt;
        BigSpenderAssets assets;
        assets.backgroundColors = QStringList { "#7F00FF", "#E100FF" };
        assets.frameColors = QStringList { "#FFD86F" };
        assets.friendlyName = QStringLiteral("Emperor");
        return assets;
    }
};

void watcherEnter(QWidget* widget, const QPoint& global)
{
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(global));
    QCoreApplication::sendEvent(widget, &enter);
}

void watcherLeave(QWidget* widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

class UsernameWidgetWatcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        services.bootstrap(
            QJsonObject { { "big_spenders_learn_more_url", "https://www.brevont.invalid/big-spenders" } });
        anchor.setGeometry(100, 100, 600, 300);
        name = ui::widgets::createUsernameWidget(&anchor);
        name->setUsername(QStringLiteral("alice"));
        name->setGeometry(200, 40, 80, 20);
        anchor.show();
        watcher = name->findChild<UsernameWidgetWatcher*>();
        ASSERT_NE(watcher, nullptr);
    }

    // Hovers the name and waits for the pop-up.
    diduda::Popup* hoverUntilShown(const QPoint& global)
    {
        watcherEnter(name, global);
        (void)QTest::qWaitFor([this] { return watcher->badgePopup() != nullptr; }, 5000);
        diduda::Popup* popup = watcher->badgePopup();
        EXPECT_NE(popup, nullptr);
        return popup;
    }

    std::shared_ptr<WatcherBigSpenderRepository> repository = std::make_shared<WatcherBigSpenderRepository>();
    testsupport::ShellServices services { [this](core::Core::Services& s) {
        s.bigSpenderAssetsRepository = repository;
    } };
    QWidget anchor;
    UsernameWidget* name = nullptr;
    UsernameWidgetWatcher* watcher = nullptr;
};

TEST_F(UsernameWidgetWatcherTest, NameWithoutTierNeverShowsThePopup)
{
    EXPECT_EQ(name->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(name->hasMouseTracking());
    watcherEnter(name, QPoint(340, 150));
    QTest::qWait(1300); // nothing may open: only a wait past the second shows that
    EXPECT_EQ(watcher->badgePopup(), nullptr);
}

TEST_F(UsernameWidgetWatcherTest, OpensAfterASecondOfHoverAndLeavingEarlierCancels)
{
    name->setBigSpenderTier(BigSpenderTier(3));
    // Time passes between entering and leaving with no event handled, so the second cannot run out
    // in between however loaded the machine is.
    watcherEnter(name, QPoint(340, 150));
    QTest::qSleep(700);
    watcherLeave(name);
    QTest::qWait(1100); // nothing may open: only a wait past the second shows that
    EXPECT_EQ(watcher->badgePopup(), nullptr) << "left before the second was over";

    QElapsedTimer hovered;
    hovered.start();
    diduda::Popup* popup = hoverUntilShown(QPoint(340, 150));
    // Coarse timers may come up to 5% early.
    EXPECT_GE(hovered.elapsed(), 900) << "not before 1000 ms";
    EXPECT_TRUE(popup->isVisible());
    auto* content = qobject_cast<ui::widgets::UsernameWidgetPopup*>(popup->widget());
    ASSERT_NE(content, nullptr);
    auto* badge = content->findChild<UsernameWidget*>("badgeName");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->username(), "Emperor Badge");
    EXPECT_TRUE(badge->isBigSpender());
    EXPECT_TRUE(badge->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(content->findChild<QLabel*>("badgeSentence")->text(),
        QString::fromUtf8("This user has achieved Emperor - they are one of Brevont’s top supporters!"));
    EXPECT_EQ(content->width(), 258);
}

TEST_F(UsernameWidgetWatcherTest, SitsUnderTheNameCentredOnThePointer)
{
    name->setBigSpenderTier(BigSpenderTier(3));
    diduda::Popup* popup = hoverUntilShown(QPoint(340, 150));
    const int width = popup->widget()->width();
    // Name bottom-left at global (300, 159): 18 px below its bottom row.
    EXPECT_EQ(popup->widget()->mapToGlobal(QPoint(0, 0)), QPoint(340 - width / 2, 159 + 18));
    EXPECT_TRUE(popup->isArrowVisible());

    watcher->hideBadgePopup();
    QTRY_VERIFY(watcher->badgePopup() == nullptr);
    // Near the anchor's right edge (global 699): kept 36 px inside it.
    popup = hoverUntilShown(QPoint(690, 150));
    EXPECT_EQ(popup->widget()->mapToGlobal(QPoint(0, 0)).x(), 699 - width - 36);
    watcher->hideBadgePopup();
    QTRY_VERIFY(watcher->badgePopup() == nullptr);
    // Near the left edge: at least 36.
    popup = hoverUntilShown(QPoint(40, 150));
    EXPECT_EQ(popup->widget()->mapToGlobal(QPoint(0, 0)).x(), 36);
}

TEST_F(UsernameWidgetWatcherTest, NearTheScreenBottomIsLiftedWithoutArrow)
{
    name->setBigSpenderTier(BigSpenderTier(3));
    const int screenBottom = anchor.screen()->availableGeometry().bottom();
    anchor.move(100, screenBottom - 100);
    name->move(200, 40);
    diduda::Popup* popup = hoverUntilShown(QPoint(340, screenBottom - 50));
    const QRect card(popup->widget()->mapToGlobal(QPoint(0, 0)), popup->widget()->size());
    EXPECT_LE(card.top(), screenBottom - 20 - 45 - 36) << "lifted at least by the rule";
    EXPECT_LE(card.bottom(), screenBottom) << "and whole on the screen";
    EXPECT_FALSE(popup->isArrowVisible());
}

// Over a window narrower than the card at the screen's left edge (the launcher of the
// multi-window mode), the card still shows whole on the screen.
TEST_F(UsernameWidgetWatcherTest, OverANarrowWindowAtTheScreensEdgeStaysWholeOnTheScreen)
{
    name->setBigSpenderTier(BigSpenderTier(3));
    const QRect screen = anchor.screen()->availableGeometry();
    anchor.setGeometry(QRect(screen.topLeft(), QSize(245, 300)));
    name->move(40, 40);
    diduda::Popup* popup = hoverUntilShown(screen.topLeft() + QPoint(60, 50));
    const QRect card(popup->widget()->mapToGlobal(QPoint(0, 0)), popup->widget()->size());
    ASSERT_GT(card.width(), 245 - 2 * 36) << "wider than the window leaves room for";
    EXPECT_GE(card.left(), screen.left()) << card.left();
    EXPECT_LE(card.right(), screen.right());
}

TEST_F(UsernameWidgetWatcherTest, TierWithoutAssetsShowsAnEmptyBadgeName)
{
    name->setBigSpenderTier(BigSpenderTier(4));
    EXPECT_FALSE(name->isBigSpender()) << "no plate without assets";
    diduda::Popup* popup = hoverUntilShown(QPoint(340, 150));
    EXPECT_EQ(popup->widget()->findChild<UsernameWidget*>("badgeName")->username(), " Badge");
}

TEST_F(UsernameWidgetWatcherTest, LeavingHidesAfterFourHundredMillisecondsUnlessThePopupIsEntered)
{
    name->setBigSpenderTier(BigSpenderTier(3));
    hoverUntilShown(QPoint(340, 150));
    QWidget* content = watcher->badgePopup()->widget();
    // No event is handled between leaving and entering, so the 400 ms cannot run out in between.
    watcherLeave(name);
    QTest::qSleep(150);
    watcherEnter(content, QPoint(340, 200));
    QTest::qWait(600); // nothing may hide it: only a wait past the 400 ms shows that
    ASSERT_NE(watcher->badgePopup(), nullptr) << "entering the pop-up keeps it";

    QElapsedTimer left;
    watcherLeave(content);
    left.start();
    EXPECT_NE(watcher->badgePopup(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return watcher->badgePopup() == nullptr; }, 5000));
    // Coarse timers may come up to 5% early.
    EXPECT_GE(left.elapsed(), 360);
}

TEST_F(UsernameWidgetWatcherTest, RightButtonReleaseOnTheNameCloses)
{
    name->setBigSpenderTier(BigSpenderTier(3));
    hoverUntilShown(QPoint(340, 150));
    QTest::mouseRelease(name, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(watcher->badgePopup()->isVisible());
    QTest::mouseRelease(name, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(watcher->badgePopup() && watcher->badgePopup()->isVisible());
    QTRY_VERIFY(watcher->badgePopup() == nullptr);
}

// The card is a tool-tip window above every other: it must not outlive the name as shown.
TEST_F(UsernameWidgetWatcherTest, GoesWhenTheNamesWindowHidesOrDeactivatesOrItsMenuOpens)
{
    name->setBigSpenderTier(BigSpenderTier(3));
    const std::pair<const char*, std::function<void()>> rows[] = {
        { "the window hides", [this] { anchor.hide(); } },
        { "the window deactivates",
            [this] {
                QEvent deactivate(QEvent::WindowDeactivate);
                QCoreApplication::sendEvent(name, &deactivate);
            } },
        // The menu opens on the press and takes the release.
        { "a right-click opens the menu", [this] { QTest::mousePress(name, Qt::RightButton, {}, QPoint(5, 5)); } },
    };
    for (const auto& [what, act] : rows) {
        anchor.show();
        QPointer<diduda::Popup> popup = hoverUntilShown(QPoint(340, 150));
        ASSERT_TRUE(popup) << what;
        act();
        EXPECT_TRUE(QTest::qWaitFor([&] { return popup == nullptr; }, 5000)) << what;
        EXPECT_EQ(watcher->badgePopup(), nullptr) << what;
    }
    // A press of the left button keeps it.
    anchor.show();
    hoverUntilShown(QPoint(340, 150));
    QTest::mousePress(name, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(watcher->badgePopup() && watcher->badgePopup()->isVisible());
}

TEST_F(UsernameWidgetWatcherTest, NoCardOpensOverAMenuOrForANameHiddenMeanwhile)
{
    name->setBigSpenderTier(BigSpenderTier(3));
    // Hovered, then right-clicked before the second is over: the menu is up when the second runs out.
    watcherEnter(name, QPoint(340, 150));
    QMenu menu;
    menu.addAction(QStringLiteral("Send IM"));
    menu.popup(QPoint(340, 160));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == &menu; }, 5000));
    QTest::qWait(1300); // nothing may open: only a wait past the second shows that
    EXPECT_EQ(watcher->badgePopup(), nullptr) << "not over the menu";
    menu.close();

    watcherEnter(name, QPoint(340, 150));
    name->hide();
    QTest::qWait(1300); // nothing may open: only a wait past the second shows that
    EXPECT_EQ(watcher->badgePopup(), nullptr) << "the name is gone";
}

TEST_F(UsernameWidgetWatcherTest, LearnMoreOpensOnlyAWebAddress)
{
    name->setBigSpenderTier(BigSpenderTier(3));
    testsupport::UrlOpenRecorder browser(
        { QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file") });
    hoverUntilShown(QPoint(340, 150));
    watcher->badgePopup()->widget()->findChild<diduda::FlatButton*>("learnMoreButton")->click();
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0], QUrl("https://www.brevont.invalid/big-spenders"));
    QTRY_VERIFY(watcher->badgePopup() == nullptr);

    services.bootstrap(QJsonObject { { "big_spenders_learn_more_url", "file:///etc/passwd" } });
    hoverUntilShown(QPoint(340, 150));
    watcher->badgePopup()->widget()->findChild<diduda::FlatButton*>("learnMoreButton")->click();
    EXPECT_EQ(browser.opened.size(), 1);
    QTRY_VERIFY(watcher->badgePopup() == nullptr);
}

TEST_F(UsernameWidgetWatcherTest, PlainFactoryAddsNoWatcher)
{
    UsernameWidget* plain = ui::widgets::createPlainUsernameWidget(&anchor);
    EXPECT_EQ(plain->parentWidget(), &anchor);
    EXPECT_EQ(plain->findChild<UsernameWidgetWatcher*>(), nullptr);
    EXPECT_EQ(name->parentWidget(), &anchor);
}

TEST_F(UsernameWidgetWatcherTest, PopupGoesWithItsName)
{
    name->setBigSpenderTier(BigSpenderTier(3));
    QPointer<diduda::Popup> popup = hoverUntilShown(QPoint(340, 150));
    delete name;
    QTRY_VERIFY(popup.isNull());
}

// The arrow is drawn only where pop-ups can be see-through; the shots show that look on any display.
class UsernameWidgetWatcherShots : public UsernameWidgetWatcherTest
{
protected:
    void SetUp() override
    {
        diduda::base::overrideTranslucentWindows(true);
        UsernameWidgetWatcherTest::SetUp();
    }
    void TearDown() override
    {
        UsernameWidgetWatcherTest::TearDown();
        diduda::base::overrideTranslucentWindows(std::nullopt);
    }
};

TEST_F(UsernameWidgetWatcherShots, BadgePopup)
{
    testsupport::registerBundledFonts();
    name->setBigSpenderTier(BigSpenderTier(3));
    diduda::Popup* popup = hoverUntilShown(QPoint(340, 150));
    testsupport::saveShot(popup->frame(), QStringLiteral("badge-popup"));
    // The arrow pokes into the frame's top margin over the middle of the body.
    const QImage image = popup->frame()->grab().toImage();
    const int bodyTop = popup->widget()->mapTo(popup->frame(), QPoint(0, 0)).y();
    const int arrowMiddle
        = popup->widget()->mapTo(popup->frame(), QPoint(popup->widget()->width() / 2, 0)).x();
    EXPECT_GT(qAlpha(image.pixel(arrowMiddle, bodyTop - 3)), 200);
    EXPECT_LT(qAlpha(image.pixel(arrowMiddle - 30, bodyTop - 3)), 200) << "only the arrow";
}

} // namespace

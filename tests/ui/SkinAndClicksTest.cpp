// The skin follows the window mode; skin colours follow the skin; click notifiers turn left
// clicks on any widget into signals.

#include "support/NullSettingsRepository.h"
#include "support/TestNames.h"
#include "ui/style/SkinManager.h"
#include "ui/widgets/ClickNotifier.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

class SkinModeSettings : public testsupport::NullSettingsRepository
{
public:
    bool multiWindowMode() const override { return multiWindow; }

    void switchMode(bool on)
    {
        // Set before the signal: a directly connected slot runs inside the emit and would
        // otherwise read the old mode.
        multiWindow = on;
        emit multiWindowModeChanged();
    }

    // Public so that a test can change the mode without emitting multiWindowModeChanged.
    bool multiWindow = false;
};

TEST(SkinManagerTest, FollowsTheWindowModeAndAnnouncesOnlyChanges)
{
    SkinModeSettings settings;
    // Set before the manager exists, so its first skin has to come from reading the settings, not
    // from a signal.
    settings.multiWindow = true;
    ui::style::SkinManager skins(nullptr, &settings);
    EXPECT_EQ(skins.skin(), ui::style::MultiWindowSkin);

    QSignalSpy changed(&skins, &ui::style::SkinManager::skinChanged);
    // Another user's settings with the same mode: nothing to announce.
    emit settings.currentUserSpecified();
    EXPECT_EQ(changed.count(), 0);

    settings.switchMode(false);
    EXPECT_EQ(skins.skin(), ui::style::SingleWindowSkin);
    EXPECT_EQ(changed.count(), 1);

    // Written directly, not through switchMode: currentUserSpecified alone must make the manager
    // read the mode again, which takes the count from 1 to 2.
    settings.multiWindow = true;
    emit settings.currentUserSpecified();
    EXPECT_EQ(skins.skin(), ui::style::MultiWindowSkin);
    EXPECT_EQ(changed.count(), 2);
}

TEST(SkinManagerTest, AccentColourTakesTheValueOfEachSkinAndAnnouncesEveryComputation)
{
    SkinModeSettings settings;
    ui::style::SkinManager skins(nullptr, &settings);
    ui::style::SkinDependentColor accent(ui::style::SkinDependentColor::Accent, &skins);
    // Role 1 has no colour in either skin, so its colour stays invalid across the switch.
    ui::style::SkinDependentColor unknownRole(1, &skins);
    EXPECT_EQ(accent.color(), QColor("#1795D2"));
    EXPECT_FALSE(unknownRole.color().isValid());

    QSignalSpy accentChanged(&accent, &ui::style::SkinDependentColor::changed);
    QSignalSpy unknownChanged(&unknownRole, &ui::style::SkinDependentColor::changed);
    settings.switchMode(true);
    // An assertion that stops the test, because at(0) below needs a recorded signal.
    ASSERT_EQ(accentChanged.count(), 1);
    EXPECT_EQ(accentChanged.at(0).at(0).value<QColor>(), QColor("#366190"));
    EXPECT_EQ(accent.color(), QColor("#366190"));
    // Announced although the colour was invalid before and after: the signal marks a computation,
    // not a different value.
    EXPECT_EQ(unknownChanged.count(), 1);
    EXPECT_FALSE(unknownRole.color().isValid());

    settings.switchMode(false);
    EXPECT_EQ(accent.color(), QColor("#1795D2"));
    EXPECT_EQ(accentChanged.count(), 2);
}

TEST(SkinManagerTest, WithoutAnApplicationTheColourKeepsTheSingleWindowValue)
{
    ui::style::SkinDependentColor accent(ui::style::SkinDependentColor::Accent);
    EXPECT_EQ(accent.color(), QColor("#1795D2"));
}

// Records which mouse events the widget itself still sees.
class ClickTarget : public QWidget
{
public:
    // Kept in order of arrival with duplicates, so a test can count repeats.
    QList<QEvent::Type> seen;

protected:
    void mousePressEvent(QMouseEvent*) override { seen << QEvent::MouseButtonPress; }
    void mouseReleaseEvent(QMouseEvent*) override { seen << QEvent::MouseButtonRelease; }
    void mouseDoubleClickEvent(QMouseEvent*) override { seen << QEvent::MouseButtonDblClick; }
};

void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint pos)
{
    // Qt's buttons argument is the state after the event, so a release no longer lists the button
    // that went up.
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    // Delivery is synchronous, so the event can live on the stack and the spies are up to date on
    // return. No hit test takes place: a release at a point outside still reaches this widget.
    QCoreApplication::sendEvent(widget, &event);
}

struct ClickRow
{
    const char* label;
    bool propagate;
    Qt::MouseButton button;
    // In the widget's own coordinates; the press is always at (10, 10).
    QPoint releaseAt;
    int clicks;
    bool widgetSeesRelease;
};

class ClickNotifierTest : public ::testing::TestWithParam<ClickRow>
{
};

TEST_P(ClickNotifierTest, SignalsLeftReleasesInsideAndConsumesOnlyWhenAsked)
{
    const ClickRow& row = GetParam();
    ClickTarget target;
    // With a width of 40, a release at x = 20 is inside and one at x = 60 is past the right edge.
    target.resize(40, 30);
    // Owned by the target as its parent, so it is not deleted here.
    auto* notifier = new ui::widgets::ClickNotifier(&target);
    notifier->setPropagateEvents(row.propagate);
    QSignalSpy clicked(notifier, &ui::widgets::ClickNotifier::clicked);

    sendMouse(&target, QEvent::MouseButtonPress, row.button, QPoint(10, 10));
    sendMouse(&target, QEvent::MouseButtonRelease, row.button, row.releaseAt);
    EXPECT_EQ(clicked.count(), row.clicks);
    EXPECT_EQ(target.seen.contains(QEvent::MouseButtonRelease), row.widgetSeesRelease);
    EXPECT_TRUE(target.seen.contains(QEvent::MouseButtonPress)) << "presses always pass";
}

// With propagation off, a left release is withheld from the widget even when it lands outside and
// gives no click, while a right release still gets through.
INSTANTIATE_TEST_SUITE_P(Clicks, ClickNotifierTest,
    ::testing::Values(ClickRow { "left inside", true, Qt::LeftButton, { 20, 20 }, 1, true },
        ClickRow { "left released outside", true, Qt::LeftButton, { 60, 20 }, 0, true },
        ClickRow { "right inside", false, Qt::RightButton, { 20, 20 }, 0, true },
        ClickRow { "left inside consumed", false, Qt::LeftButton, { 20, 20 }, 1, false },
        ClickRow { "left outside consumed", false, Qt::LeftButton, { 60, 20 }, 0, false }),
    testsupport::rowNamedBy(&ClickRow::label));

TEST(ClickNotifierDoubleClickTest, SignalsLeftDoubleClicksAndGoesWithTheWidget)
{
    auto target = std::make_unique<ClickTarget>();
    // QPointer turns null when the notifier is destroyed, which the last check relies on.
    QPointer<ui::widgets::ClickNotifier> notifier = new ui::widgets::ClickNotifier(target.get());
    QSignalSpy doubleClicked(notifier.data(), &ui::widgets::ClickNotifier::doubleClicked);
    sendMouse(target.get(), QEvent::MouseButtonDblClick, Qt::RightButton, QPoint(5, 5));
    EXPECT_EQ(doubleClicked.count(), 0);
    sendMouse(target.get(), QEvent::MouseButtonDblClick, Qt::LeftButton, QPoint(5, 5));
    EXPECT_EQ(doubleClicked.count(), 1);
    notifier->setPropagateEvents(false);
    sendMouse(target.get(), QEvent::MouseButtonDblClick, Qt::LeftButton, QPoint(5, 5));
    // Three were sent: the right one and the first left one reached the widget, the left one after
    // propagation was switched off did not.
    EXPECT_EQ(target->seen.count(QEvent::MouseButtonDblClick), 2) << "the last one was consumed";
    target.reset();
    EXPECT_TRUE(notifier.isNull());
}

} // namespace

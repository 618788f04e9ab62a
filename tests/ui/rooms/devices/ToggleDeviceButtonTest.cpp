// The split device buttons: level variants, states, the right half mirroring the left half, the
// disabled arrow and right clicks.

#include "ui/rooms/devices/ToggleDeviceButton.h"

#include "diduda/BaseButton.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <functional>

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using ui::rooms::ToggleDeviceButton;
using ui::rooms::ToggleMicButton;

// The cast is unchecked, so pass nothing but a half returned by leftPart() or rightPart(). The
// tests handle the halves as QWidget and need this step to reach variant() and state().
diduda::BaseButton* togglePart(QWidget* part)
{
    return static_cast<diduda::BaseButton*>(part);
}

TEST(ToggleMicButton, LevelVariants)
{
    std::unique_ptr<ToggleMicButton> button(ui::rooms::createTopMicToggleButton());
    // One button runs through all the rows, so every row but the first also checks a change from
    // the level before it. 0.3 still gives variant 2 while 0.31 gives 3, so the upper end belongs
    // to the lower step. Exactly 0 has variant 1 to itself in this table; a negative level such as
    // -0.5 gets 2, the same as 0.3.
    const std::pair<double, int> rows[]
        = { { 0, 1 }, { 0.3, 2 }, { 0.31, 3 }, { 0.7, 3 }, { 0.9, 4 }, { 0.95, 5 }, { -0.5, 2 } };
    for (const auto& [level, variant] : rows) {
        button->setMicLevel(level);
        EXPECT_EQ(togglePart(button->leftPart())->variant(), variant) << level;
    }
    button->setMicOn(false);
    EXPECT_TRUE(button->isMicOff());
    // A new level ends the off state by itself, with no setMicOn(true) in between.
    button->setMicLevel(0.5);
    EXPECT_FALSE(button->isMicOff());
    EXPECT_EQ(button->size(), QSize(53, 36));
}

TEST(ToggleDeviceButton, StateAndClicks)
{
    std::unique_ptr<ToggleDeviceButton> button(ui::rooms::createTopCameraToggleButton());
    button->show();
    EXPECT_EQ(togglePart(button->leftPart())->variant(), 0);
    // State and variant are different numbers: deviceState() keeps the 2 as it was set, while the
    // left half is drawn with variant 1.
    button->setDeviceState(2);
    EXPECT_EQ(button->deviceState(), 2);
    EXPECT_EQ(togglePart(button->leftPart())->variant(), 1);

    QSignalSpy clicked(button.get(), &ToggleDeviceButton::clicked);
    QSignalSpy menu(button.get(), &ToggleDeviceButton::menuClicked);
    QSignalSpy context(button.get(), &QWidget::customContextMenuRequested);
    QTest::mouseClick(button->leftPart(), Qt::LeftButton);
    QTest::mouseClick(button->rightPart(), Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(menu.count(), 1);
    EXPECT_EQ(button->deviceState(), 2) << "a click does not change the look";

    for (QWidget* part : { button->leftPart(), button->rightPart() }) {
        // The event is sent to the half itself, but the spy listens on the whole button.
        // QApplication passes a context menu event that a widget does not accept on to its parent.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), part->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(part, &event);
    }
    EXPECT_EQ(context.count(), 2);
    // The counts run on from the left clicks above, so still 1 means that neither right click was
    // taken for a click.
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(menu.count(), 1);
}

TEST(ToggleDeviceButton, RightHalfMirrorsTheLeftHalfOnly)
{
    std::unique_ptr<ToggleDeviceButton> button(ui::rooms::createBottomSpeakerToggleButton());
    button->show();
    const auto mode = [](QWidget* part) { return togglePart(part)->state().mode(); };
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button->leftPart(), &enter);
    EXPECT_EQ(mode(button->leftPart()), diduda::base::VisualState::Hover);
    EXPECT_EQ(mode(button->rightPart()), diduda::base::VisualState::Hover);
    // The left half has to get its Leave before the right half gets its Enter, or it would still
    // be hovered from the step above and the Normal check below would fail.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button->leftPart(), &leave);
    QApplication::sendEvent(button->rightPart(), &enter);
    EXPECT_EQ(mode(button->rightPart()), diduda::base::VisualState::Hover);
    EXPECT_EQ(mode(button->leftPart()), diduda::base::VisualState::Normal);

    // Set on the whole button; the arrow in the right half has to follow at once, in both
    // directions, as no events are processed in between.
    button->setEnabled(false);
    EXPECT_EQ(ui::rooms::toggleArrowKind(button->rightPart()), QStringLiteral("disabled"));
    button->setEnabled(true);
    EXPECT_EQ(ui::rooms::toggleArrowKind(button->rightPart()), QStringLiteral("normal"));
}

TEST(ToggleDeviceButtonShots, TopAndBottom)
{
    QWidget dark;
    dark.setObjectName(QStringLiteral("dark"));
    dark.setStyleSheet(QStringLiteral("QWidget#dark { background: #1795D2 }"));
    auto* top = new QHBoxLayout(&dark);
    // Created without a parent: addWidget() on the layout of dark makes the buttons its children,
    // and dark, which lives on the stack, deletes them.
    auto* camera = ui::rooms::createTopCameraToggleButton();
    auto* speaker = ui::rooms::createTopSpeakerToggleButton();
    speaker->setDeviceState(1);
    auto* mic = ui::rooms::createTopMicToggleButton();
    mic->setMicLevel(0.8);
    auto* disabled = ui::rooms::createTopCameraToggleButton();
    disabled->setEnabled(false);
    // A braced list in a range-for needs one element type, hence the casts to QWidget*.
    for (QWidget* w : { static_cast<QWidget*>(camera), static_cast<QWidget*>(speaker),
             static_cast<QWidget*>(mic), static_cast<QWidget*>(disabled) })
        top->addWidget(w);
    dark.show();
    EXPECT_TRUE(testsupport::waitUntilStill(&dark));
    const QImage topShot = testsupport::loadShot(testsupport::saveShot(&dark, QStringLiteral("top_panel_toggles")));
    ASSERT_FALSE(topShot.isNull());
    // On the panel's blue: the camera in white, the speaker switched off in red, the microphone at
    // 0.8 in green, the disabled camera pale with the disabled arrow.
    const auto count = [](const QImage& shot, QWidget* root, QWidget* part, const std::function<bool(const QColor&)>& match) {
        // Walks the part in its own coordinates and adds each match as 0 or 1; root goes along so
        // that the part can be placed within the picture of the whole window.
        int n = 0;
        for (int y = 0; y < part->height(); ++y)
            for (int x = 0; x < part->width(); ++x)
                n += match(testsupport::shotPixel(shot, root, part, { x, y }));
        return n;
    };
    const auto white = [](const QColor& c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; };
    // Red lies at both ends of the hue circle, so 5 and 350 both match. The saturation test is
    // needed too, since hsvHue() is -1 for white and greys and would pass as below 15. The panel's
    // #1795D2 is well saturated but has a hue near 200, so neither red nor green counts it.
    const auto red = [](const QColor& c) { return c.hsvSaturation() > 90 && (c.hsvHue() < 15 || c.hsvHue() > 340); };
    const auto green = [](const QColor& c) { return c.hsvSaturation() > 90 && c.hsvHue() > 80 && c.hsvHue() < 150; };
    EXPECT_GT(count(topShot, &dark, camera->leftPart(), white), 10);
    EXPECT_GT(count(topShot, &dark, speaker->leftPart(), red), 10);
    EXPECT_EQ(togglePart(speaker->leftPart())->variant(), 1);
    EXPECT_GT(count(topShot, &dark, mic->leftPart(), green), 10);
    // Made by the same factory as camera, which must show more than 10 such pixels, so the
    // difference comes from setEnabled(false).
    EXPECT_EQ(count(topShot, &dark, disabled->leftPart(), white), 0) << "disabled: no full white";
    EXPECT_EQ(ui::rooms::toggleArrowKind(disabled->rightPart()), QStringLiteral("disabled"));
    EXPECT_EQ(ui::rooms::toggleArrowKind(camera->rightPart()), QStringLiteral("normal"));

    QWidget light;
    light.setObjectName(QStringLiteral("light"));
    light.setStyleSheet(QStringLiteral("QWidget#light { background: white }"));
    auto* bottom = new QHBoxLayout(&light);
    auto* cam = ui::rooms::createBottomCameraToggleButton();
    auto* bmic = ui::rooms::createBottomMicToggleButton();
    bmic->setDeviceState(1);
    auto* spk = ui::rooms::createBottomSpeakerToggleButton();
    for (QWidget* w : { static_cast<QWidget*>(cam), static_cast<QWidget*>(bmic), static_cast<QWidget*>(spk) })
        bottom->addWidget(w);
    light.show();
    EXPECT_TRUE(testsupport::waitUntilStill(&light));
    const QImage bottomShot = testsupport::loadShot(testsupport::saveShot(&light, QStringLiteral("private_panel_toggles")));
    ASSERT_FALSE(bottomShot.isNull());
    // On white: the switched-off microphone in red, the others without red.
    EXPECT_GT(count(bottomShot, &light, bmic->leftPart(), red), 10);
    // White has saturation 0, so the background adds nothing to the red count.
    EXPECT_EQ(count(bottomShot, &light, cam->leftPart(), red), 0);
    EXPECT_EQ(count(bottomShot, &light, spk->leftPart(), red), 0);
}

} // namespace

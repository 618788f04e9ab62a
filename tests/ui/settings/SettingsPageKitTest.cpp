/*
 * Builds settings controls through the ui::settings factories and checks what a user would see:
 * sizes, margins, emitted signals and single pixels of grabbed widgets. The tests share no state;
 * each creates its own widgets and drops them at the end of its scope. Where layout matters, a
 * test resizes and then runs the event loop before it measures. Where a change must show without
 * an animation, it grabs the widget straight after the call.
 */
#include "diduda/CheckBox.h"
#include "diduda/ComboBox.h"
#include "diduda/ComboBoxPopup.h"
#include "diduda/FlatButton.h"
#include "diduda/RadioButton.h"
#include "diduda/ScrollArea.h"
#include "support/Shots.h"
#include "ui/settings/SettingsControls.h"
#include "ui/settings/SettingsPageKit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

TEST(SettingsPageKit, PageContentFollowsTheAreaUpTo876)
{
    auto* body = new QWidget();
    std::unique_ptr<diduda::ScrollArea> area(ui::settings::createPageScrollArea(body));
    area->show();
    // The widths straddle the limit: 876 is the last that the content follows, 877 the first that
    // it does not. At 600 the body gets 600 - 2 × 40 = 520 px, at 1400 it stays at 876 - 80 = 796.
    for (int width : { 600, 675, 876, 877, 1400 }) {
        area->resize(width, 500);
        QApplication::processEvents();
        EXPECT_EQ(area->widget()->width(), qMin(width, 876)) << width;
        EXPECT_EQ(body->x(), 40) << width;
        // QRect::right() is x + width - 1, hence the extra 1: a 796 px body at x 40 ends at 835,
        // and 876 - 835 - 1 = 40.
        EXPECT_EQ(area->widget()->width() - body->geometry().right() - 1, 40) << width;
    }
}

// The settings' drop-down list keeps its shadow as close as the room window's menus do.
TEST(SettingsPageKit, ComboBoxListShadowMargins)
{
    std::unique_ptr<diduda::ComboBox> combo(ui::settings::createComboBox(nullptr));
    auto* popup = combo->findChild<diduda::ComboBoxPopup*>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->shadowMargins(), QMargins(5, 4, 5, 6));
    EXPECT_EQ(combo->height(), 44);
}

// The open list over a white page: its shadow hugs the list 5 px at the sides, 4 above, 6 below.
TEST(SettingsPageKitShots, OpenDropDownList)
{
    testsupport::registerBundledFonts();
    QWidget page;
    page.setAutoFillBackground(true);
    page.resize(420, 300);
    // Both the page as parent and the unique_ptr hold the box. Declared after the page, it is
    // destroyed first and leaves the page's child list, so it is not deleted twice.
    std::unique_ptr<diduda::ComboBox> combo(ui::settings::createComboBox(&page));
    combo->addItem(QStringLiteral("Built-in Camera"));
    combo->addItem(QStringLiteral("USB Camera"));
    combo->setGeometry(20, 20, 380, 44);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    combo->showPopup();
    auto* popup = combo->findChild<diduda::ComboBoxPopup*>();
    ASSERT_TRUE(popup && popup->frame());
    QTRY_VERIFY(popup->frame()->isVisible());
    ASSERT_TRUE(popup->widget());
    EXPECT_GE(popup->widget()->width(), combo->width() - 2) << "the list is as wide as its box";
    EXPECT_FALSE(testsupport::saveShot(popup->frame(), QStringLiteral("settings_drop_down_open")).isEmpty());
    if (testsupport::screenShotsAvailable()) {
        // The shadow is translucent: only the screen shows it over the page.
        QCoreApplication::processEvents();
        // Takes 10 px more on every side, so that the picture includes the page around the list.
        const QRect area = popup->frame()->frameGeometry().adjusted(-10, -10, 10, 10);
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        EXPECT_TRUE(screen.save(testsupport::shotsFolder() + QStringLiteral("/settings_drop_down_on_screen.png")));
    }
    combo->hidePopup();
}

TEST(SettingsPageKit, CheckedAtOnceJumpsAndKeepsTheTransition)
{
    std::unique_ptr<diduda::CheckBox> box(ui::settings::createSettingsCheckBox());
    // A duration set here shows below whether the jump, which must not animate, puts the old value
    // back.
    box->setAnimationDuration(150);
    QSignalSpy toggled(box.get(), &diduda::BaseButton::toggled);
    struct Step
    {
        bool value;
        int emitted;
    };
    // The first call on a new box tells its state even when unchanged; later ones only changes.
    const Step steps[] = { { false, 1 }, { false, 0 }, { true, 1 }, { true, 0 }, { false, 1 } };
    for (const Step& s : steps) {
        // Cleared each round, so the count belongs to this one call.
        toggled.clear();
        ui::settings::setCheckedAtOnce(box.get(), s.value);
        EXPECT_EQ(toggled.count(), s.emitted) << s.value;
        EXPECT_EQ(box->isChecked(), s.value);
        EXPECT_EQ(box->animationDuration(), 150);
    }
    ui::settings::setEnabledAtOnce(box.get(), false);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->animationDuration(), 150);
}

TEST(SettingsPageKit, CategoryButtonsStayDarkWhileCheckedAndJumpBack)
{
    QWidget window;
    window.resize(300, 100);
    diduda::FlatButton* button = ui::settings::createCategoryButton(&window);
    button->move(10, 10);
    window.show();
    // Samples near the middle of the 204 × 38 button; each call paints it anew, so the colour is
    // the one of that moment.
    auto centreColour = [button] { return button->grab().toImage().pixelColor(100, 19); };
    EXPECT_EQ(button->size(), QSize(204, 38));
    EXPECT_EQ(centreColour(), QColor(243, 245, 246));
    button->setChecked(true);
    EXPECT_EQ(centreColour(), QColor(207, 208, 209));
    QTest::mouseMove(button, button->rect().center());
    QApplication::processEvents();
    EXPECT_EQ(centreColour(), QColor(207, 208, 209)) << "hovered";
    button->setChecked(false);
    // No events run between the uncheck and the grab, so a fade would still show its starting
    // colour, the checked one. The pointer is still over the button, so the exact colour is left
    // open.
    EXPECT_NE(centreColour(), QColor(207, 208, 209)) << "unchecked: no fade";
}

TEST(SettingsControls, RadioRowsShowTheirStateInTheirPoint)
{
    QWidget window;
    window.resize(400, 60);
    diduda::RadioButton* radio = ui::settings::createSettingsRadioButton(&window);
    radio->setText(QStringLiteral("All"));
    radio->setFixedWidth(380);
    window.show();
    EXPECT_EQ(radio->height(), 44);
    // The point is recognised by its 20 × 20 size alone. Without such a child the colour is
    // invalid, which fails the comparison with blue below.
    auto pointCentre = [radio] {
        QWidget* p = nullptr;
        for (QWidget* child : radio->findChildren<QWidget*>()) {
            if (child->size() == QSize(20, 20))
                p = child;
        }
        return p ? p->grab().toImage().pixelColor(10, 10) : QColor();
    };
    const QColor before = pointCentre();
    radio->setChecked(true);
    QApplication::processEvents();
    EXPECT_EQ(pointCentre(), QColor(0x18, 0x95, 0xD2)) << "checked: a blue dot at once";
    EXPECT_NE(before, QColor(0x18, 0x95, 0xD2));
}

} // namespace

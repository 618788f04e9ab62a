#include "support/Shots.h"

#include "diduda/AnimationClock.h"
#include "diduda/GalleryPage.h"

#include "diduda/CheckBox.h"
#include "diduda/Checkmark.h"
#include "diduda/RadioButton.h"
#include "diduda/Switcher.h"

#include <gtest/gtest.h>

// Check boxes, radio buttons and switchers in every state, to compare with the design.

namespace {

class CheckablesShots : public ::testing::Test
{
protected:
    QWidget* settled(testdiduda::GalleryPage& page)
    {
        clock_.advance(1000);
        clock_.advance(1000);
        return page.settle();
    }

    testdiduda::ManualAnimationClock clock_;
};

// The control shown in `mode`, checked or not; disabled for real so the text greys too.
template <typename Control>
Control* checkableInMode(Control* control, bool checked, diduda::base::VisualState mode)
{
    control->setChecked(checked);
    control->setState(diduda::ButtonState(checked ? 1 : 0, mode));
    if (mode == diduda::base::VisualState::Disabled)
        control->setEnabled(false);
    control->setFixedSize(control->sizeHint().expandedTo(QSize(130, 20)));
    return control;
}

TEST_F(CheckablesShots, CheckBoxesAndRadioButtons)
{
    testdiduda::GalleryPage page(820);
    page.add(new QLabel(QStringLiteral("normal / hover / pressed / disabled")));
    for (const bool checked : { false, true }) {
        const QString suffix = checked ? QStringLiteral(", checked") : QString();
        page.add(testdiduda::galleryModeRow(
            QStringLiteral("check box") + suffix,
            [checked](diduda::base::VisualState mode) {
                auto* box = new diduda::CheckBox();
                box->setText(QStringLiteral("Remember me"));
                return checkableInMode(box, checked, mode);
            },
            140));
        page.add(testdiduda::galleryModeRow(
            QStringLiteral("with check mark") + suffix,
            [checked](diduda::base::VisualState mode) {
                auto* box = new diduda::CheckBox();
                box->setIndicator(new diduda::Checkmark());
                box->setText(QStringLiteral("Show again"));
                return checkableInMode(box, checked, mode);
            },
            140));
        page.add(testdiduda::galleryModeRow(
            QStringLiteral("radio button") + suffix,
            [checked](diduda::base::VisualState mode) {
                auto* radio = new diduda::RadioButton();
                radio->setText(QStringLiteral("Medium"));
                return checkableInMode(radio, checked, mode);
            },
            140));
    }
    testsupport::saveShot(settled(page), QStringLiteral("checkables"));
}

TEST_F(CheckablesShots, Switchers)
{
    testdiduda::GalleryPage page(520);
    page.add(new QLabel(QStringLiteral("off / on, normal and hover; 40 x 24 with shadow; knob width 30")));
    auto* row = new QWidget();
    auto* layout = new QHBoxLayout(row);
    layout->setSpacing(16);
    const struct
    {
        int variant;
        diduda::base::VisualState mode;
        QSize size;
        bool shadow;
        qreal knobWidth;
    } looks[] = {
        { 0, diduda::base::VisualState::Normal, { 20, 12 }, false, 0 },
        { 1, diduda::base::VisualState::Normal, { 20, 12 }, false, 0 },
        { 0, diduda::base::VisualState::Hover, { 20, 12 }, false, 0 },
        { 1, diduda::base::VisualState::Hover, { 20, 12 }, false, 0 },
        { 0, diduda::base::VisualState::Normal, { 40, 24 }, true, 0 },
        { 1, diduda::base::VisualState::Normal, { 40, 24 }, true, 0 },
        { 1, diduda::base::VisualState::Normal, { 60, 24 }, true, 30 },
    };
    for (const auto& look : looks) {
        auto* switcher = new diduda::Switcher();
        switcher->setFixedSize(look.size);
        switcher->setShadowVisible(look.shadow);
        switcher->setKnobWidth(look.knobWidth);
        switcher->setState(diduda::ButtonState(look.variant, look.mode), 0);
        layout->addWidget(switcher, 0, Qt::AlignVCenter);
    }
    layout->addStretch();
    page.add(row);
    testsupport::saveShot(settled(page), QStringLiteral("switchers"));
}

} // namespace

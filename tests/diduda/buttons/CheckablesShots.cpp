/*
 * Builds gallery pages of controls put into fixed states, lets their fades run out, saves a
 * picture of the page and reads single pixels back from it. Controls are kept in arrays indexed
 * [checked][mode], in the same order as the colour tables, so one pair of indexes finds both a
 * control and its expected colour. States and sizes have to be set before the page is settled, and
 * the page settled before the picture is taken.
 */
#include "support/Shots.h"

#include "diduda/AnimationClock.h"
#include "diduda/GalleryPage.h"

#include "diduda/CheckBox.h"
#include "diduda/Checkmark.h"
#include "diduda/DefaultRadioButtonPoint.h"
#include "diduda/RadioButton.h"
#include "diduda/Switcher.h"

#include <gtest/gtest.h>

#include <vector>

// Check boxes, radio buttons and switchers in every state, to compare with the design.

namespace {

class CheckablesShots : public ::testing::Test
{
protected:
    // Call this once the page is complete: the clock runs far past the fades, so the picture shows
    // end colours and end positions. The widget returned is both what is pictured and the origin
    // that pixel positions are mapped from.
    QWidget* settled(testdiduda::GalleryPage& page)
    {
        clock_.advance(1000);
        clock_.advance(1000);
        return page.settle();
    }

    // As a fixture member it exists before a test makes its first control and outlives the page,
    // and time passes for the fades through advance().
    testdiduda::ManualAnimationClock clock_;
};

// Black at `alpha` over the white page.
QColor blackOverWhite(int alpha)
{
    // Blending black at alpha a over 255 leaves 255 - a in every channel, so alpha 51 gives the
    // opaque grey 204, which is what a pixel of the finished picture holds.
    return QColor(255 - alpha, 255 - alpha, 255 - alpha);
}

// Colours of the preset tables, normal / hover / pressed / disabled, unchecked then checked.
const QColor kTrack[2][4] = { { blackOverWhite(51), blackOverWhite(102), blackOverWhite(102), blackOverWhite(26) },
    { QColor("#6BDA3A"), QColor("#6ff137"), QColor("#6ff137"), blackOverWhite(26) } };
// Unlike the track, the point is already green when pressed unchecked, and it keeps its normal
// green when disabled while checked.
const QColor kRadioPoint[2][4]
    = { { blackOverWhite(51), blackOverWhite(102), QColor("#74d747"), blackOverWhite(26) },
          { QColor("#6bda3a"), QColor("#6ff137"), QColor("#51b227"), QColor("#6bda3a") } };

// The control shown in `mode`, checked or not; disabled for real so the text greys too.
template <typename Control>
Control* checkableInMode(Control* control, bool checked, diduda::base::VisualState mode)
{
    control->setChecked(checked);
    // The state is set after the checked flag, so the requested variant and mode replace whatever
    // state setChecked() left.
    control->setState(diduda::ButtonState(checked ? 1 : 0, mode));
    if (mode == diduda::base::VisualState::Disabled)
        control->setEnabled(false);
    // The size hint depends on the text and the indicator, so callers set both before they come
    // here. A hint of 90 x 24 becomes 130 x 24, as each dimension takes the larger value.
    control->setFixedSize(control->sizeHint().expandedTo(QSize(130, 20)));
    return control;
}

TEST_F(CheckablesShots, CheckBoxesAndRadioButtons)
{
    testdiduda::GalleryPage page(820);
    page.add(new QLabel(QStringLiteral("normal / hover / pressed / disabled")));
    // [checked][mode]
    diduda::CheckBox* switchBoxes[2][4] = {};
    diduda::CheckBox* markBoxes[2][4] = {};
    diduda::RadioButton* radios[2][4] = {};
    for (const bool checked : { false, true }) {
        const QString suffix = checked ? QStringLiteral(", checked") : QString();
        // Column of the next control in its row. The factories capture it by reference and count
        // it up, so galleryModeRow has to call them in the order normal, hover, pressed, disabled,
        // at most four times, and before it returns.
        int m = 0;
        page.add(testdiduda::galleryModeRow(
            QStringLiteral("check box") + suffix,
            [&, checked](diduda::base::VisualState mode) {
                auto* box = new diduda::CheckBox();
                box->setText(QStringLiteral("Remember me"));
                switchBoxes[checked][m++] = box;
                return checkableInMode(box, checked, mode);
            },
            140));
        // Without this reset the next row would start at column 4, past the end of its array.
        m = 0;
        page.add(testdiduda::galleryModeRow(
            QStringLiteral("with check mark") + suffix,
            [&, checked](diduda::base::VisualState mode) {
                auto* box = new diduda::CheckBox();
                // This takes the place of the switcher a check box starts with, and becomes a
                // child that findChild() finds further down.
                box->setIndicator(new diduda::Checkmark());
                box->setText(QStringLiteral("Show again"));
                markBoxes[checked][m++] = box;
                return checkableInMode(box, checked, mode);
            },
            140));
        m = 0;
        page.add(testdiduda::galleryModeRow(
            QStringLiteral("radio button") + suffix,
            [&, checked](diduda::base::VisualState mode) {
                auto* radio = new diduda::RadioButton();
                radio->setText(QStringLiteral("Medium"));
                radios[checked][m++] = radio;
                return checkableInMode(radio, checked, mode);
            },
            140));
    }
    QWidget* root = settled(page);
    // The checks read the saved picture back, so they judge the same pixels that are compared with
    // the design.
    const QImage shot = testsupport::loadShot(testsupport::saveShot(root, QStringLiteral("checkables")));
    ASSERT_FALSE(shot.isNull());

    for (int checked = 0; checked < 2; ++checked) {
        for (int mode = 0; mode < 4; ++mode) {
            const std::string where = std::string(checked ? "checked" : "unchecked") + ", mode " + std::to_string(mode);
            // The arrays start out null, so a slot that no factory call filled stops the test
            // here, before it is dereferenced.
            ASSERT_TRUE(switchBoxes[checked][mode] && markBoxes[checked][mode] && radios[checked][mode]);
            EXPECT_EQ(switchBoxes[checked][mode]->isChecked(), checked == 1) << where;
            EXPECT_EQ(radios[checked][mode]->isEnabled(), mode != 3) << where;
            // The switcher: 20 x 12, the knob (white) at the left when off, at the right when on;
            // the track shows on the other side.
            const auto* switcher = switchBoxes[checked][mode]->findChild<diduda::Switcher*>();
            ASSERT_TRUE(switcher) << where;
            EXPECT_EQ(switcher->size(), QSize(20, 12)) << where;
            // The knob is centred half the height from its end: x 6 when off, 20 - 6 = 14 when on.
            // The track is probed near the opposite end, at x 17 or x 2, clear of the knob and its
            // soft edge.
            const QPoint knob = checked ? QPoint(14, 6) : QPoint(6, 6);
            const QPoint track = checked ? QPoint(2, 6) : QPoint(17, 6);
            EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, root, switcher, knob), Qt::white)) << where;
            EXPECT_TRUE(
                testsupport::sameColour(testsupport::shotPixel(shot, root, switcher, track), kTrack[checked][mode]))
                << where;
            // The radio point: a 12 x 12 dot in its table's colour.
            const auto* point = radios[checked][mode]->findChild<diduda::DefaultRadioButtonPoint*>();
            ASSERT_TRUE(point) << where;
            EXPECT_EQ(point->size(), QSize(12, 12)) << where;
            EXPECT_TRUE(testsupport::sameColour(
                testsupport::shotPixel(shot, root, point, { 6, 6 }), kRadioPoint[checked][mode]))
                << where;
        }
        // The check mark's box changes with the checked flag.
        const QWidget* offMark = markBoxes[0][0]->findChild<diduda::Checkmark*>();
        const QWidget* onMark = markBoxes[1][0]->findChild<diduda::Checkmark*>();
        ASSERT_TRUE(offMark && onMark);
        // Both marks are in normal mode, so the checked flag is the one difference in their state.
        // Mapping their top left corners to the root gives the part of the picture each one
        // covers.
        EXPECT_NE(shot.copy(QRect(offMark->mapTo(root, QPoint()), offMark->size())),
            shot.copy(QRect(onMark->mapTo(root, QPoint()), onMark->size())));
    }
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
        // Length of the knob in pixels; 0 in the rows that show the round knob.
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
        // Duration 0 puts knob and colours in place at once, without a fade.
        switcher->setState(diduda::ButtonState(look.variant, look.mode), 0);
        layout->addWidget(switcher, 0, Qt::AlignVCenter);
    }
    // The stretch takes the spare width, so the fixed-size switchers stay side by side at the
    // left.
    layout->addStretch();
    page.add(row);
    QWidget* root = settled(page);
    const QImage shot = testsupport::loadShot(testsupport::saveShot(root, QStringLiteral("switchers")));
    ASSERT_FALSE(shot.isNull());

    // Knob white at its end (with a stretched knob it reaches 30 px long), track in the table's
    // colour on the other side.
    const auto switchers = row->findChildren<diduda::Switcher*>();
    // The switchers were added in the order of `looks`, so index i means the same entry in both
    // lists. A different count would break that pairing.
    ASSERT_EQ(switchers.size(), 7);
    for (int i = 0; i < switchers.size(); ++i) {
        const diduda::Switcher* switcher = switchers.at(i);
        const bool on = looks[i].variant == 1;
        // The probes scale with the size. At 40 x 24, r is 12: an on knob is probed at x 28 and
        // its track at x 6, an off knob at x 12 and its track at x 34.
        const int r = switcher->height() / 2;
        const int w = switcher->width();
        const int mode = looks[i].mode == diduda::base::VisualState::Hover ? 1 : 0;
        EXPECT_EQ(switcher->size(), looks[i].size) << i;
        EXPECT_TRUE(testsupport::sameColour(
            testsupport::shotPixel(shot, root, switcher, { on ? w - r : r, r + 1 }), Qt::white))
            << i;
        EXPECT_TRUE(testsupport::sameColour(
            testsupport::shotPixel(shot, root, switcher, { on ? r / 2 : w - r / 2, r + 1 }), kTrack[on][mode]))
            << i;
    }
    // The 30 px knob covers from 30 px before the right end to the right end; left of it, the track.
    const diduda::Switcher* wide = switchers.at(6);
    // x 32 is white only because the knob is stretched: it starts at 60 - 30 = 30, while a round
    // one 24 px long would start at 36. x 18 lies left of both.
    EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, root, wide, { 60 - 28, 12 }), Qt::white));
    EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, root, wide, { 60 - 42, 12 }), kTrack[1][0]));
}

} // namespace

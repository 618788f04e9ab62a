// The overlay button factories: one look per kind of button, whichever overlay asks.

#include "ui/video/OverlayButtons.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/DisplayScale.h"
#include "ui/video/OverlayToolTips.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

using namespace ui::video::overlay;

// One row of the table below: a factory and what the widget it returns must look like. The rows
// are filled by position, so a field added or moved here has to be added or moved in each row too.
struct FactoryCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores. Its beginning also decides which cursor the test expects.
    const char* name;
    std::function<QWidget*(QWidget*)> create;
    // The {} of the Close row gives QSize(-1, -1), for which isValid() is false, so that row skips
    // both size checks.
    QSize size; // invalid: not fixed by the factory
    const char* toolTip;
    bool instantToolTip;
    // In the order left, top, right, bottom: { 1, 0, 0, 0 } is one pixel on the left only.
    QMargins contentsMargins;
};

// GoogleTest finds this by the argument's type and uses it to name the case in a failure; without
// it the struct would be printed as raw bytes.
void PrintTo(const FactoryCase& kind, std::ostream* out)
{
    *out << kind.name;
}

class OverlayButtonFactories : public ::testing::TestWithParam<FactoryCase>
{
protected:
    // At 96 dpi and scale 1.0 the table's sizes and margins hold as plain pixels, whatever display
    // the tests run on.
    void SetUp() override { overrideDisplayMetrics(96, 96, 1.0); }
    // The override is set through a free function and so outlives the fixture; it has to be taken
    // back after each case.
    void TearDown() override { resetDisplayMetrics(); }
};

TEST_P(OverlayButtonFactories, EachKindHasItsSizeToolTipAndCursor)
{
    const FactoryCase& kind = GetParam();
    QWidget parent;
    // The button is a child of the parent on the stack and is deleted with it.
    QWidget* button = kind.create(&parent);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->parent(), &parent);
    if (kind.size.isValid()) {
        // A fixed size is a minimum equal to the maximum; checking one of them alone would miss a
        // button that a layout can still stretch or squeeze.
        EXPECT_EQ(button->minimumSize(), kind.size);
        EXPECT_EQ(button->maximumSize(), kind.size);
    }
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(kind.toolTip));
    // The painter declares no meta-object of its own: found by its type, not by findChild.
    bool instant = false;
    // Only direct children are searched, and one match is enough to keep the flag set.
    for (QObject* child : button->children())
        instant = instant || dynamic_cast<ui::video::OverlayInstantToolTipPainter*>(child);
    EXPECT_EQ(instant, kind.instantToolTip);
    // The mute badge is no button: it keeps the pointer as it is.
    const bool isButton = !QString::fromUtf8(kind.name).startsWith(QLatin1String("MuteIndicator"));
    EXPECT_EQ(button->cursor().shape(), isButton ? Qt::PointingHandCursor : Qt::ArrowCursor);
    EXPECT_EQ(button->contentsMargins(), kind.contentsMargins);
}

// The factories match the create signature as they are, except createMuteIndicator, whose extra
// flag is bound by a lambda. The last argument turns each row's name into the test's name, such as
// one ending in /SendGift.
INSTANTIATE_TEST_SUITE_P(Kinds, OverlayButtonFactories,
    ::testing::Values(FactoryCase { "SendGift", createSendGiftButton, { 40, 40 }, "", false, {} },
        FactoryCase { "SmallGift", createSmallGiftButton, { 33, 33 }, "", false, { 1, 1, 0, 0 } },
        FactoryCase { "Bounce", createBounceButton, { 33, 33 }, "Bounce User", true, {} },
        FactoryCase { "NextVideo", createNextVideoButton, { 33, 33 }, "View next video", false, {} },
        FactoryCase { "Profile", createProfileButton, { 33, 33 }, "View profile", false, { 1, 1, 0, 0 } },
        FactoryCase { "Restrict", createRestrictButton, { 33, 33 }, "Restrict User", true, {} },
        FactoryCase { "SelectPresenter", createSelectPresenterButton, { 33, 33 }, "Select another presenter", false, {} },
        FactoryCase { "Broadcasters", createBroadcastersButton, { 33, 33 },
            "List of members broadcasting live in this chat room", false, {} },
        FactoryCase { "SendMessage", createSendMessageButton, { 33, 33 }, "Send Message", true, {} },
        FactoryCase { "VideoSettings", createVideoSettingsButton, { 33, 33 }, "Video settings", false, { 1, 1, 0, 0 } },
        FactoryCase { "StopVideo", createStopVideoButton, { 33, 33 }, "Stop your video", false, { 1, 0, 0, 0 } },
        FactoryCase { "Unrestrict", createUnrestrictButton, { 33, 33 }, "Unrestrict User", true, {} },
        FactoryCase { "Reattach", createReattachButton, { 14, 14 }, "Reattach video in the Chat Room", false, {} },
        FactoryCase { "OptionsDark", createOptionsButtonDark, { 25, 25 }, "", false, {} },
        FactoryCase { "Detach", createDetachButton, { 16, 16 }, "Detach this video", false, {} },
        FactoryCase { "Expand", createExpandButton, { 16, 16 }, "Make this video larger", false, {} },
        FactoryCase { "Shrink", createShrinkButton, { 16, 16 }, "Make this video smaller", false, {} },
        FactoryCase { "Close", createCloseButton, {}, "Close this video", false, {} },
        FactoryCase { "MoreOptions", createMoreOptionsButton, { 25, 25 }, "More options", false, {} },
        FactoryCase { "MuteIndicatorOwn", [](QWidget* p) { return createMuteIndicator(true, p); }, { 22, 22 },
            "Your microphone is currently muted", false, {} },
        FactoryCase { "MuteIndicatorOthers", [](QWidget* p) { return createMuteIndicator(false, p); }, { 22, 22 },
            "This user muted their mic", false, {} }),
    [](const ::testing::TestParamInfo<FactoryCase>& info) { return std::string(info.param.name); });

// The widget drawn alone on a transparent image: what its own background leaves there.
QImage drawnAlone(QWidget* widget)
{
    // The image takes the widget's present size, so a widget without a fixed size must be resized
    // before the call.
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out DrawWindowBackground, which would first fill the image with
    // the window's colour. The alpha read from a pixel is then the widget's own.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST(OverlayButtonLooks, ADisabledRoundButtonIsDrawnInItsSetsDisabledColour)
{
    // There is no fixture here to undo the override. The checks before the reset at the end are
    // all EXPECTs, since a failing ASSERT would return early and leave it set for later tests.
    overrideDisplayMetrics(96, 96, 1.0);
    struct Case
    {
        const char* name;
        std::function<QWidget*(QWidget*)> create;
        // Alphas are out of 255: the dark set goes from 204 (80 %) to 153 (60 %), the green one
        // from 229 to 178.
        int enabledAlpha;
        int disabledAlpha;
    };
    for (const Case& kind : { Case { "dark", createNextVideoButton, 204, 153 },
             Case { "green", createSmallGiftButton, 229, 178 } }) {
        QWidget parent;
        QWidget* button = kind.create(&parent);
        // Polishing normally comes with the first show, which this button never gets.
        button->ensurePolished();
        // Inside the rounded square, clear of the icon in its middle.
        const QPoint edge(button->width() / 2, 3);
        EXPECT_EQ(qAlpha(drawnAlone(button).pixel(edge)), kind.enabledAlpha) << kind.name;
        // The button is drawn again with no event loop in between, so the disabled colour has to
        // be there at once and not only after a fade.
        button->setEnabled(false);
        EXPECT_EQ(qAlpha(drawnAlone(button).pixel(edge)), kind.disabledAlpha) << kind.name;
    }
    // The pixels above show what is drawn; these two lines ask the colour sets themselves, so a
    // failure tells whether the set or the drawing is off.
    EXPECT_EQ(darkButtonColors().color(diduda::ButtonState(0, diduda::base::VisualState::Disabled)).alpha(), 153);
    EXPECT_EQ(greenButtonColors().color(diduda::ButtonState(0, diduda::base::VisualState::Disabled)).alpha(), 178);
    resetDisplayMetrics();
}

TEST(OverlayButtonLooks, TheOptionsButtonAndTheChipAreClearUntilThePointerIsOverThem)
{
    overrideDisplayMetrics(96, 96, 1.0);
    QWidget parent;
    // A static_cast checks nothing at run time: both factories must go on returning a FlatButton
    // for the calls below to be valid.
    auto* options = static_cast<diduda::FlatButton*>(createMoreOptionsButton(&parent));
    auto* chip = static_cast<diduda::FlatButton*>(createChipButton(QString(), &parent));
    // The chip has no text here, so it is given a width; the sampled column is then 30, well away
    // from its rounded ends.
    chip->resize(60, chip->height());
    for (diduda::FlatButton* button : { options, chip }) {
        const QImage rest = drawnAlone(button);
        // Inside the rounded shape along its top edge, clear of the icon.
        EXPECT_EQ(qAlpha(rest.pixel(button->width() / 2, 1)), 0) << "no background at rest";
        // The hover colour is read from the button's colour set, not from a picture, so no pointer
        // has to be moved.
        EXPECT_GT(button->backgroundColors().color(diduda::ButtonState(0, diduda::base::VisualState::Hover)).alpha(), 0)
            << "one under the pointer";
    }
    EXPECT_EQ(options->backgroundColors().color(diduda::ButtonState(0, diduda::base::VisualState::Hover)),
        QColor(82, 82, 82, 204));
    EXPECT_EQ(chip->backgroundColors().color(diduda::ButtonState(0, diduda::base::VisualState::Hover)),
        QColor(255, 255, 255, 76));
    EXPECT_EQ(chip->height(), 18);
    resetDisplayMetrics();
}

TEST(OverlayButtonLooks, TheMuteIndicatorsDifferOnlyInTheirToolTips)
{
    // The display metrics are not pinned: the two indicators are compared with each other, and
    // scaling affects both alike.
    QWidget parent;
    QWidget* own = createMuteIndicator(true, &parent);
    QWidget* others = createMuteIndicator(false, &parent);
    EXPECT_NE(own->toolTip(), others->toolTip());
    EXPECT_EQ(own->size(), others->size());
    // QImage compares the contents, so one differing pixel is enough to fail.
    EXPECT_EQ(drawnAlone(own), drawnAlone(others));
    EXPECT_EQ(own->palette().color(QPalette::Window), QColor(0, 0, 0, 76));
}

} // namespace

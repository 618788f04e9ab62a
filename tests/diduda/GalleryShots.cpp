#include "support/Shots.h"

#include "diduda/Popup.h"
#include "diduda/base/Translucency.h"

#include <QLabel>
#include <gtest/gtest.h>

// The gallery: every control of the library in each of its states, saved as pictures to compare
// with the design (./dev shots lists them).

namespace {

class GalleryShots : public ::testing::Test
{
protected:
    // The designed look; a test that shows the look without a compositor says so itself.
    void SetUp() override { diduda::base::overrideTranslucentWindows(true); }
    void TearDown() override { diduda::base::overrideTranslucentWindows(std::nullopt); }
};

TEST_F(GalleryShots, PopupFrames)
{
    const struct
    {
        const char* name;
        bool shadow;
        bool arrow;
        diduda::Popup::ArrowSide side;
        int radius;
    } looks[] = {
        { "popup-shadow", true, false, diduda::Popup::Top, 0 },
        { "popup-shadow-radius-8", true, false, diduda::Popup::Top, 8 },
        { "popup-arrow-left", true, true, diduda::Popup::Left, 4 },
        { "popup-arrow-top", true, true, diduda::Popup::Top, 4 },
        { "popup-arrow-right", true, true, diduda::Popup::Right, 4 },
        { "popup-arrow-bottom", true, true, diduda::Popup::Bottom, 4 },
        { "popup-arrow-top-no-shadow", false, true, diduda::Popup::Top, 4 },
        { "popup-plain", false, false, diduda::Popup::Top, 0 },
    };
    for (const auto& look : looks) {
        diduda::Popup popup;
        auto* label = new QLabel(QString::fromLatin1(look.name));
        label->setAlignment(Qt::AlignCenter);
        popup.setWidget(label);
        popup.setShadowVisible(look.shadow);
        popup.setArrowVisible(look.arrow);
        popup.setArrowPosition(look.side, 20);
        popup.setBorderRadius(look.radius);
        popup.setContentSize(QSize(160, 60));
        popup.showAt(QPoint(200, 200));
        testsupport::saveShot(popup.frame(), QString::fromLatin1(look.name));
    }

    // An X11 screen without a compositor: no shadow, no margins.
    diduda::base::overrideTranslucentWindows(false);
    diduda::Popup popup;
    popup.setArrowVisible(true);
    popup.setContentSize(QSize(160, 60));
    popup.showAt(QPoint(200, 200));
    EXPECT_EQ(popup.frame()->geometry(), QRect(200, 200, 160, 60));
    testsupport::saveShot(popup.frame(), QStringLiteral("popup-without-compositor"));
}

} // namespace

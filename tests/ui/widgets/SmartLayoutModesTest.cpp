// The name row's layout when it runs short: mode-1 parts are hidden first in list order, mode-0
// parts narrowed down to 33 pixels, and parts of any other mode left as they are.

#include "ui/widgets/SmartLayout.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

using ui::widgets::SmartLayout;

class SmartLayoutPart : public QWidget
{
public:
    SmartLayoutPart(int width, QWidget* parent)
        : QWidget(parent)
        , width_(width)
    {
    }
    QSize sizeHint() const override { return QSize(width_, 20); }

private:
    int width_;
};

struct SmartModeRow
{
    const char* label;
    int rowWidth;
    int firstMode;
    int secondMode;
    // Widths after the layout; 0 when hidden.
    int firstWidth;
    int secondWidth;
};

class SmartLayoutModes : public ::testing::TestWithParam<SmartModeRow>
{
};

TEST_P(SmartLayoutModes, GiveWayByMode)
{
    const SmartModeRow& row = GetParam();
    QWidget host;
    auto* layout = new SmartLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The first part gives way first; both are 100 wide, with a fixed 50 after them.
    auto* first = new SmartLayoutPart(100, &host);
    auto* second = new SmartLayoutPart(100, &host);
    auto* fixed = new SmartLayoutPart(50, &host);
    layout->insertWidget(0, first);
    layout->insertWidget(1, second);
    layout->insertWidget(2, fixed);
    layout->setItemModes({ { first, row.firstMode }, { second, row.secondMode } });
    host.resize(row.rowWidth, 20);
    host.show();
    layout->setGeometry(QRect(0, 0, row.rowWidth, 20));
    layout->relayout();
    EXPECT_EQ(first->isHidden() ? 0 : first->width(), row.firstWidth);
    EXPECT_EQ(second->isHidden() ? 0 : second->width(), row.secondWidth);
    EXPECT_EQ(fixed->width(), 50);
}

// New geometries are laid out on the next turn, once, in the latest of them.
TEST(SmartLayoutScheduling, GeometriesOfOneTurnGiveOneRelayoutAfterIt)
{
    QWidget host;
    host.resize(140, 20);
    auto* layout = new SmartLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* first = new SmartLayoutPart(100, &host);
    auto* second = new SmartLayoutPart(100, &host);
    auto* fixed = new SmartLayoutPart(50, &host);
    layout->insertWidget(0, first);
    layout->insertWidget(1, second);
    layout->insertWidget(2, fixed);
    QSignalSpy changed(layout, &SmartLayout::changed);
    layout->setItemModes({ { first, SmartLayout::Hidden }, { second, SmartLayout::Narrowed } });
    layout->setGeometry(QRect(0, 0, 400, 20));
    layout->setGeometry(QRect(0, 0, 250, 20));
    layout->setGeometry(QRect(0, 0, 140, 20));
    EXPECT_EQ(changed.count(), 0) << "nothing is laid out at once";
    EXPECT_FALSE(first->isHidden());

    QTRY_COMPARE(changed.count(), 1);
    EXPECT_TRUE(first->isHidden());
    EXPECT_EQ(second->width(), 90);
    EXPECT_EQ(fixed->x(), 90);

    // Room again: the hidden part comes back at its natural width.
    layout->setGeometry(QRect(0, 0, 250, 20));
    QTRY_VERIFY(!first->isHidden());
    EXPECT_EQ(first->width(), 100);
    EXPECT_EQ(second->width(), 100);
}

INSTANTIATE_TEST_SUITE_P(Rows, SmartLayoutModes,
    ::testing::Values(SmartModeRow { "Fits", 250, 0, 0, 100, 100 },
        SmartModeRow { "ShortByTenNarrows", 240, 0, 0, 90, 100 },
        SmartModeRow { "ShortByMoreStopsAt33", 150, 0, 0, 33, 67 },
        SmartModeRow { "HiddenFirstThenNarrowed", 140, 1, 0, 0, 90 },
        SmartModeRow { "HidingIsEnough", 160, 1, 0, 0, 100 },
        SmartModeRow { "OtherModeUnchanged", 200, 2, 0, 100, 50 },
        SmartModeRow { "BothOtherModes", 100, 7, -1, 100, 100 }),
    [](const ::testing::TestParamInfo<SmartModeRow>& info) { return std::string(info.param.label); });

} // namespace

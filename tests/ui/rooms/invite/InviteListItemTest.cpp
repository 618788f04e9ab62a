// The invitation row's look by tick, lock and pointer, its press rule, and its badges following the
// contact.

#include "ui/rooms/invite/InviteList.h"

#include "core/IZul.h"
#include "diduda/MultiStateImageWidget.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/FlairWidget.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

using brevont::domain::UserId;
using ui::rooms::itr::Item;

// A contact whose badges a test can swap while a row is showing it. It owns its data and needs no
// contact manager; its role stays Buddy throughout.
class InviteRowZul : public core::IZul
{
public:
    InviteRowZul(UserId id, QString nickname)
        : id_(id)
        , nickname_(std::move(nickname))
    {
    }
    UserId userId() const override { return id_; }
    QString nickname() const override { return nickname_; }
    int roles() const override { return Buddy; }
    brevont::domain::Achievement achievement() const override { return achievement_; }
    QString flairIconName() const override { return flair_; }

    // Both values are stored before the signal goes out, because a listener that reads the contact
    // back inside its handler must find the new badges.
    void setBadges(int achievement, const QString& flair)
    {
        achievement_ = brevont::domain::Achievement(achievement);
        flair_ = flair;
        emit changed(id_);
    }

private:
    UserId id_;
    QString nickname_;
    brevont::domain::Achievement achievement_;
    QString flair_;
};

// Reads the row's own fill from one pixel. The image starts white, so a row that paints nothing
// gives #ffffff. For a 300 by 22 row the pixel is (298, 11), close to the right edge at half
// height.
QColor rowFill(Item& row)
{
    QImage shot(row.size(), QImage::Format_ARGB32);
    shot.fill(Qt::white);
    // Without the window background, so only what the row fills shows.
    row.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    return shot.pixelColor(row.width() - 2, row.height() / 2);
}

// One combination of tick, lock and pointer with the look it must give. The name becomes the
// test's name, so it has to be unique and made of letters, digits or underscores.
struct LookCase
{
    const char* name;
    bool checked;
    bool selectable;
    bool hovered;
    const char* fill; // white: nothing painted
    int variant;
};

class InviteRowLook : public ::testing::TestWithParam<LookCase>
{
};

TEST_P(InviteRowLook, FillAndIconFollowTheRule)
{
    const LookCase& c = GetParam();
    Item row(QSharedPointer<InviteRowZul>::create(7, QStringLiteral("dave")));
    row.resize(300, row.height());
    // The lock is set before the tick on purpose: in CheckedAndLockedStaysTicked the row is
    // already locked when it gets highlighted, and it must still show the tick.
    row.setSelectable(c.selectable);
    row.setHighlighted(c.checked);
    if (c.hovered) {
        // The event is sent by hand, so the result does not depend on where the real pointer is.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&row, &enter);
    }
    EXPECT_EQ(rowFill(row), QColor(QString::fromLatin1(c.fill)));
    EXPECT_EQ(row.findChild<diduda::MultiStateImageWidget*>()->state().variant(), c.variant);
}

// A tick decides the icon (2) whatever the pointer does, and the pointer only changes its fill
// from #e2f1f8 to #dbf0fa. Without a tick the pointer counts only on a selectable row: HoveredOnly
// gives variant 1, LockedUnderThePointer stays white with variant 0.
INSTANTIATE_TEST_SUITE_P(Cases, InviteRowLook,
    ::testing::Values(LookCase { "CheckedUnderThePointer", true, true, true, "#dbf0fa", 2 },
        LookCase { "CheckedElsewhere", true, true, false, "#e2f1f8", 2 },
        LookCase { "CheckedAndLockedStaysTicked", true, false, false, "#e2f1f8", 2 },
        LookCase { "LockedUnderThePointer", false, false, true, "#ffffff", 0 },
        LookCase { "HoveredOnly", false, true, true, "#dbf0fa", 1 },
        LookCase { "Plain", false, true, false, "#ffffff", 0 }),
    [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

TEST(InviteRow, APressTogglesOnlyASelectableRow)
{
    Item row(QSharedPointer<InviteRowZul>::create(7, QStringLiteral("dave")));
    row.resize(300, row.height());
    EXPECT_EQ(row.height(), 22);
    QTest::mouseClick(&row, Qt::LeftButton);
    EXPECT_TRUE(row.isChecked());
    QTest::mouseClick(&row, Qt::LeftButton);
    EXPECT_FALSE(row.isChecked());
    row.setSelectable(false);
    // The list's own flag is the row's: a locked row is not selectable for the list either.
    EXPECT_FALSE(static_cast<diduda::ListItem&>(row).isSelectable());
    QTest::mouseClick(&row, Qt::LeftButton);
    EXPECT_FALSE(row.isChecked());
}

// The row is not shown here, so the badges are checked with isHidden(): isVisible() would be false
// for them before and after the change. The markup in the nickname must come back as plain
// characters.
TEST(InviteRow, BadgesFollowTheContact)
{
    auto zul = QSharedPointer<InviteRowZul>::create(7, QStringLiteral("<b>dave</b>"));
    Item row(zul);
    EXPECT_EQ(row.nickname(), QStringLiteral("<b>dave</b>"));
    auto* achievement = row.findChild<ui::widgets::AchievementWidget*>();
    auto* flair = row.findChild<ui::widgets::FlairWidget*>();
    EXPECT_TRUE(achievement->isHidden());
    EXPECT_TRUE(flair->isHidden());
    zul->setBadges(3, QStringLiteral("star"));
    EXPECT_FALSE(achievement->isHidden());
    EXPECT_EQ(achievement->achievement(), 3);
    EXPECT_FALSE(flair->isHidden());
    EXPECT_EQ(flair->flair(), QStringLiteral("star"));
}

} // namespace

// The presenter's card and the disconnected placeholder.

#include "ui/rooms/presenter/PresenterWidgets.h"
#include "core/video/Viewer.h"
#include "diduda/FlatButton.h"
#include "support/Shots.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/FlairWidget.h"
#include "ui/widgets/UsernameWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

using ui::rooms::PresenterDisconnectedPlaceholder;
using ui::rooms::PresenterInfoWidget;

TEST(PresenterInfoWidget, BadgesShowByTheirValues)
{
    PresenterInfoWidget card;
    card.show();
    EXPECT_EQ(card.height(), 143);
    EXPECT_EQ(PresenterInfoWidget::avatarSize(), QSize(67, 67));
    auto* badge = card.findChild<ui::widgets::AchievementWidget*>();
    auto* flair = card.findChild<ui::widgets::FlairWidget*>();
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(flair, nullptr);
    EXPECT_TRUE(badge->isHidden());
    card.setAchievementId(7);
    EXPECT_FALSE(badge->isHidden()) << "shown before its image has loaded";
    card.setAchievementId(0);
    EXPECT_TRUE(badge->isHidden());
    card.setFlairIcon(QStringLiteral("star"));
    EXPECT_FALSE(flair->isHidden());
    card.setFlairIcon(QString());
    EXPECT_TRUE(flair->isHidden());

    auto* name = card.findChild<ui::widgets::UsernameWidget*>();
    ASSERT_NE(name, nullptr);
    card.setUsername(QStringLiteral("<b>bob</b>"));
    EXPECT_EQ(name->username(), QStringLiteral("<b>bob</b>"));
    card.setNameColor(QColor(QStringLiteral("#FF0000")));
    EXPECT_EQ(name->font().second, QColor(QStringLiteral("#FF0000")));
    EXPECT_EQ(name->font().first.weight(), 75) << "the font stays";
}

TEST(PresenterDisconnectedPlaceholder, IconNeedsRoomAndButtonReports)
{
    PresenterDisconnectedPlaceholder placeholder;
    placeholder.resize(400, 300);
    placeholder.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&placeholder));
    EXPECT_TRUE(placeholder.isIconShown());
    placeholder.resize(400, 120);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !placeholder.isIconShown(); }, 10000));
    placeholder.resize(400, 300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return placeholder.isIconShown(); }, 10000));

    auto* button = placeholder.findChild<diduda::FlatButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Select another presenter"));
    EXPECT_EQ(placeholder.selectButtonGlobalRect(), QRect(button->mapToGlobal(QPoint()), button->size()));
    QSignalSpy clicked(&placeholder, &PresenterDisconnectedPlaceholder::selectPresenterButtonClicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    placeholder.setSelectButtonVisible(false);
    EXPECT_TRUE(button->isHidden());

    const QImage image = placeholder.grab().toImage();
    EXPECT_EQ(image.pixelColor(1, 1), QColor(QStringLiteral("#1D1D1D")));
    EXPECT_EQ(image.pixelColor(3, 150), QColor(QStringLiteral("#282828")));
}

TEST(PresenterVideoWidget, OverlayFollowsHoverAndBlurAndIsDeletedWhenForgotten)
{
    int made = 0;
    ui::rooms::PresenterVideoWidget video([&made](const std::shared_ptr<core::video::Viewer>&) {
        ++made;
        return new QWidget;
    });
    video.resize(320, 180);
    video.show();
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&video, &enter);
    EXPECT_EQ(video.overlay(), nullptr) << "no viewer, no overlay";
    QApplication::sendEvent(&video, &leave);

    auto viewer = std::make_shared<core::video::Viewer>(core::rooms::Id(), 7);
    video.setViewer(viewer);
    EXPECT_EQ(video.overlay(), nullptr);
    QApplication::sendEvent(&video, &enter);
    QPointer<QWidget> hoverOverlay = video.overlay();
    ASSERT_FALSE(hoverOverlay.isNull());
    EXPECT_EQ(hoverOverlay->size(), QSize(320, 180));
    EXPECT_EQ(made, 1);

    viewer->setBlurred(true);
    EXPECT_EQ(made, 2) << "each blur change makes the overlay again";
    QTRY_VERIFY(hoverOverlay.isNull());
    QApplication::sendEvent(&video, &leave);
    QPointer<QWidget> blurOverlay = video.overlay();
    ASSERT_FALSE(blurOverlay.isNull()) << "blurred: the overlay stays when the mouse leaves";
    viewer->setBlurred(false);
    EXPECT_EQ(video.overlay(), nullptr);
    QTRY_VERIFY(blurOverlay.isNull());

    video.clearViewer();
    viewer->setBlurred(true);
    EXPECT_EQ(video.overlay(), nullptr) << "a cleared viewer no longer drives the overlay";
}

TEST(PresenterWidgetsShots, CardAndPlaceholder)
{
    testsupport::registerBundledFonts();
    PresenterInfoWidget card;
    card.resize(260, 143);
    QPixmap avatar(67, 67);
    avatar.fill(QColor("#9B51E0"));
    card.setAvatar(avatar);
    card.setUsername(QStringLiteral("bob"));
    card.setGiftIconVisible(true);
    card.setSubtitle(QStringLiteral("PRESENTER"));
    card.show();
    EXPECT_TRUE(testsupport::waitUntilStill(&card));
    const QImage cardShot = testsupport::loadShot(testsupport::saveShot(&card, QStringLiteral("presenter_card")));
    ASSERT_FALSE(cardShot.isNull());
    // The picture in the middle above the name with the gift badge, then the subtitle.
    EXPECT_TRUE(testsupport::sameColour(cardShot.pixelColor(card.width() / 2, 40), QColor("#9B51E0")));
    const QStringList cardTexts = testsupport::shownTexts(&card);
    EXPECT_TRUE(cardTexts.contains(QStringLiteral("bob"))) << cardTexts.join('|').toStdString();
    EXPECT_TRUE(cardTexts.contains(QStringLiteral("PRESENTER"))) << cardTexts.join('|').toStdString();

    PresenterDisconnectedPlaceholder placeholder;
    placeholder.resize(480, 300);
    placeholder.show();
    EXPECT_TRUE(testsupport::waitUntilStill(&placeholder));
    EXPECT_FALSE(testsupport::saveShot(&placeholder, QStringLiteral("presenter_disconnected")).isEmpty());
    const QStringList placeholderTexts = testsupport::shownTexts(&placeholder);
    EXPECT_TRUE(placeholderTexts.contains(QStringLiteral("The presenter got disconnected")))
        << placeholderTexts.join('|').toStdString();
    EXPECT_TRUE(placeholderTexts.contains(QStringLiteral("Select another presenter")))
        << placeholderTexts.join('|').toStdString();

    ui::rooms::PresenterVideoWidget video(
        [](const std::shared_ptr<core::video::Viewer>&) { return nullptr; });
    video.resize(480, 270);
    video.setViewer(std::make_shared<core::video::Viewer>(core::rooms::Id(), 7));
    video.show();
    EXPECT_FALSE(testsupport::saveShot(&video, QStringLiteral("presenter_video_connecting")).isEmpty());
    // No frame yet: the loading overlay.
    const QStringList videoTexts = testsupport::shownTexts(&video);
    EXPECT_TRUE(videoTexts.contains(QStringLiteral("Loading Video"))) << videoTexts.join('|').toStdString();
}

} // namespace

/*
 * Checks the privacy page's widgets: the level slider with its card of answers, the going-live
 * switch and the list of blocked members. The slider and switch tests drive the widgets with mouse
 * and keys and watch their signals, telling user changes, which are reported, from setter calls,
 * which are not. The blocked-member tests go through the core instead: a recording gateway emits
 * server events, a shared BlockedUsers takes them in, and the list controller turns them into
 * rows. What the user does on a row comes back as a call recorded by the gateway.
 */
#include "core/BlockedUsers.h"
#include "core/Core.h"
#include "diduda/CheckBox.h"
#include "diduda/FocusFrame.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "tests/support/RecordingServerGateway.h"
#include "ui/settings/BlockedUsersList.h"
#include "ui/settings/PrivacyLevelWidget.h"
#include "ui/settings/PrivacyPage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QPointer>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

#include <memory>

namespace {

using brevont::domain::PrivacyLevel;

// The row must have a label, 0 to 3 for this card, because the result of findChild is used
// unchecked.
QString privacyAnswer(QWidget* widget, int row)
{
    return widget->findChild<diduda::PlainText*>(QStringLiteral("Settings_Privacy_Answer%1").arg(row))->text();
}

// Answers of the card as a four-letter string, Z for "Only Zuls", A for "Anyone".
QString privacyAnswers(QWidget* widget)
{
    QString answers;
    for (int row = 0; row < 4; ++row)
        answers += privacyAnswer(widget, row) == QStringLiteral("Only Zuls") ? QLatin1Char('Z') : QLatin1Char('A');
    return answers;
}

TEST(PrivacyLevelWidget, DraggingUpReportsEachLevelAndTheCardFollows)
{
    ui::settings::PrivacyLevelWidget widget;
    widget.resize(700, 206);
    widget.show();
    auto* slider = widget.findChild<QWidget*>(QStringLiteral("Settings_Privacy_LevelSlider"));
    ASSERT_NE(slider, nullptr);
    QSignalSpy levels(&widget, &ui::settings::PrivacyLevelWidget::privacyLevelChanged);
    EXPECT_EQ(privacyAnswers(&widget), QStringLiteral("AAAA"));

    // The press lands 4 px above the lower edge, on the starting level, and must not add a report:
    // the whole drag is allowed three.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(16, slider->height() - 4));
    // The cards for Low, Medium and High in the order an upward drag meets them. The third answer
    // narrows first, the first answer last.
    const char* const expected[] = { "AAZA", "AZZZ", "ZZZZ" };
    int seen = 0;
    // Steps of 4 px are small enough to meet the levels one by one, so the card can be compared
    // right after each report, before the next level changes it.
    for (int y = slider->height() - 4; y >= 0; y -= 4) {
        // A move event has no button of its own; the left button in the held state is what makes
        // it a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(16, y), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
        if (levels.count() > seen) {
            EXPECT_EQ(privacyAnswers(&widget), QLatin1String(expected[seen])) << seen;
            ++seen;
        }
    }
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(16, 0));
    ASSERT_EQ(levels.count(), 3);
    // The reports must be 1, 2 and 3 in that order, with no level skipped or repeated.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(levels.at(i).at(0).value<PrivacyLevel>(), static_cast<PrivacyLevel>(i + 1));

    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(16, 2));
    EXPECT_EQ(levels.count(), 3) << "already High";
    widget.setPrivacyLevel(PrivacyLevel::Low);
    EXPECT_EQ(widget.privacyLevel(), PrivacyLevel::Low);
    EXPECT_EQ(privacyAnswers(&widget), QStringLiteral("AAZA"));
    EXPECT_EQ(levels.count(), 3) << "shown, not reported";
}

TEST(PrivacyLevelWidget, TheTrackFillsUpToTheLevel)
{
    ui::settings::PrivacyLevelSlider slider;
    slider.show();
    // Renders the slider and reads the pixel at x 16, the given fraction of the height down from
    // the top. Widget coordinates serve as image coordinates, which holds at a device pixel ratio
    // of 1.
    auto trackColourAt = [&slider](double fraction) {
        return slider.grab().toImage().pixelColor(16, int(slider.height() * fraction));
    };
    slider.setPrivacyLevel(PrivacyLevel::Medium);
    // Medium's stop lies between the two heights, so one level shows both colours: 0.6 is below it
    // and 0.1 above.
    EXPECT_EQ(trackColourAt(0.6), QColor(24, 149, 210)) << "below Medium: filled";
    EXPECT_EQ(trackColourAt(0.1), QColor(221, 221, 222)) << "above: track";
    slider.setPrivacyLevel(PrivacyLevel::Open);
    EXPECT_EQ(trackColourAt(0.6), QColor(221, 221, 222));
}

// The slider is reached by Tab and moved by the arrow keys a stop at a time, ringed when reached
// so; a click gives it the keyboard without a ring.
TEST(PrivacyLevelWidget, TabReachesTheSliderAndTheArrowsMoveItRinged)
{
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* widget = new ui::settings::PrivacyLevelWidget(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(widget);
    window.resize(700, 260);
    window.show();
    // Widgets get keyboard focus only in the active window, so the test waits for activation
    // before it looks at hasFocus.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* slider = widget->findChild<ui::settings::PrivacyLevelSlider*>(QStringLiteral("Settings_Privacy_LevelSlider"));
    ASSERT_NE(slider, nullptr);
    QSignalSpy levels(widget, &ui::settings::PrivacyLevelWidget::privacyLevelChanged);
    // Focus starts on the field before the slider, so that the slider is entered by a real Tab
    // key, the kind of focus that shows a ring.
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(slider->hasFocus());
    const auto ringed = [slider] {
        const auto rings = slider->findChildren<diduda::FocusFrame*>();
        return std::any_of(rings.begin(), rings.end(), [](QWidget* ring) { return ring->isVisible(); });
    };
    EXPECT_TRUE(ringed());
    // From Open, two Ups give Low and Medium, End gives High and Down gives Medium again: four
    // changes and so four reports.
    QTest::keyClick(slider, Qt::Key_Up);
    QTest::keyClick(slider, Qt::Key_Up);
    EXPECT_EQ(widget->privacyLevel(), PrivacyLevel::Medium);
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(widget->privacyLevel(), PrivacyLevel::High);
    QTest::keyClick(slider, Qt::Key_Down);
    EXPECT_EQ(widget->privacyLevel(), PrivacyLevel::Medium);
    ASSERT_EQ(levels.count(), 4);

    // The focus has to leave the slider first; otherwise the next click would find it focused by
    // Tab and still ringed.
    QTest::mouseClick(before, Qt::LeftButton);
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(16, slider->height() - 4));
    EXPECT_TRUE(slider->hasFocus());
    EXPECT_FALSE(ringed()) << "a click shows no ring";
}

TEST(PrivacyPage, TheSwitchReportsClicksAndSettersNothing)
{
    ui::settings::PrivacyPage page(nullptr);
    page.resize(900, 900);
    page.show();
    QSignalSpy levels(&page, &ui::settings::PrivacyPage::privacyLevelChanged);
    QSignalSpy goingLive(&page, &ui::settings::PrivacyPage::notifyMyZulsAboutGoingLiveChanged);
    auto* box = page.findChild<diduda::CheckBox*>(QStringLiteral("Settings_Privacy_NotifyMyZulsAboutGoingLive"));
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    ASSERT_EQ(goingLive.count(), 1);
    EXPECT_TRUE(goingLive.first().at(0).toBool());
    // The click left the box on, so this is a real change and the missing signal means something.
    page.setNotifyMyZulsAboutGoingLive(false);
    page.setPrivacyLevel(PrivacyLevel::High);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(page.privacyLevel(), PrivacyLevel::High);
    EXPECT_EQ(goingLive.count(), 1);
    EXPECT_EQ(levels.count(), 0);
}

// Publishes one BlockedUsers in the locator and keeps the gateway beneath it, so a test can speak
// as the server and read the calls sent back. Controllers are made inside the tests, after the
// services are published.
class BlockedMembersTest : public ::testing::Test
{
protected:
    BlockedMembersTest()
    {
        core::Core::init();
        core::Core::Services services;
        services.blockedUsers = blocked;
        core::Core::instance()->publish(services);
    }
    ~BlockedMembersTest() override { core::Core::destroy(); }

    // Plays the server's list of blocked users. A second list adds its users to the rows of the
    // first, as RowsFollowTheBlockListAndNewOnesComeFirst shows.
    void serverList(std::vector<std::pair<brevont::domain::UserId, QString>> users)
    {
        emit gateway->blockedUsersListReceived(users);
    }
    QStringList rows(QWidget* widget)
    {
        QStringList names;
        // findChildren follows the object tree, which need not match the screen, and a row's own y
        // is relative to its parent. Mapping to the list makes the positions comparable.
        QList<ui::settings::BlockedUserListItem*> items = widget->findChildren<ui::settings::BlockedUserListItem*>();
        // In the order they stand on screen.
        std::sort(items.begin(), items.end(),
            [widget](QWidget* a, QWidget* b) { return a->mapTo(widget, QPoint()).y() < b->mapTo(widget, QPoint()).y(); });
        for (auto* item : items)
            names << item->findChild<diduda::PlainText*>()->text();
        return names;
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway = std::make_shared<testsupport::RecordingServerGateway>();
    std::shared_ptr<core::BlockedUsers> blocked = std::make_shared<core::BlockedUsers>(gateway);
};

TEST_F(BlockedMembersTest, EmptyListSaysSoAndIsThreeRowsHigh)
{
    ui::settings::BlockedUsersListController controller;
    QWidget* widget = controller.listWidget();
    widget->resize(600, widget->height());
    widget->show();
    auto* empty = widget->findChild<diduda::PlainText*>();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->text(), QStringLiteral("You haven\u2019t blocked any members"));
    // Three rows of 44 px and 2 px more make 134, the least height, which a list of two members
    // keeps as well.
    EXPECT_EQ(widget->height(), 3 * 44 + 2);
}

TEST_F(BlockedMembersTest, RowsFollowTheBlockListAndNewOnesComeFirst)
{
    // The ids come out of order and one nickname holds HTML tags, to test the sorting and that the
    // tags are shown as typed.
    serverList({ { 30, "carol" }, { 10, "<b>amy</b>" } });
    ui::settings::BlockedUsersListController controller;
    QWidget* widget = controller.listWidget();
    widget->resize(600, widget->height());
    widget->show();
    QApplication::processEvents();
    EXPECT_EQ(rows(widget), (QStringList { "<b>amy</b>", "carol" })) << "ascending ids, nicknames as plain text";
    EXPECT_EQ(widget->height(), 3 * 44 + 2);

    serverList({ { 20, "bob" }, { 40, "dan" }, { 50, "eve" } });
    QApplication::processEvents();
    // Members known when the controller was made stand in ascending id. Later ones go above them,
    // highest id first: 50, 40, 20, then 10 and 30.
    EXPECT_EQ(rows(widget), (QStringList { "eve", "dan", "bob", "<b>amy</b>", "carol" }));
    EXPECT_EQ(widget->height(), 5 * 44 + 2);

    // A QPointer turns null when its object is destroyed, so it tells a deleted row from one that
    // is merely hidden.
    QPointer<ui::settings::BlockedUserListItem> carol;
    for (auto* item : widget->findChildren<ui::settings::BlockedUserListItem*>()) {
        if (item->userId() == 30)
            carol = item;
    }
    ASSERT_TRUE(carol);
    emit gateway->userUnblocked(30);
    QApplication::processEvents();
    EXPECT_TRUE(carol.isNull()) << "exactly the one row goes";
    EXPECT_EQ(rows(widget), (QStringList { "eve", "dan", "bob", "<b>amy</b>" }));
}

TEST_F(BlockedMembersTest, TheCrossShowsOnHoverAndUnblocksAtOnce)
{
    serverList({ { 7, "gus" } });
    ui::settings::BlockedUsersListController controller;
    QWidget* widget = controller.listWidget();
    widget->resize(600, widget->height());
    widget->show();
    QApplication::processEvents();
    auto* row = widget->findChild<ui::settings::BlockedUserListItem*>();
    ASSERT_NE(row, nullptr);
    auto* cross = row->findChild<diduda::IconedButton*>();
    ASSERT_NE(cross, nullptr);
    EXPECT_FALSE(cross->isVisible());
    // Enter and Leave are sent straight to the row, so the test doesn't depend on where the real
    // pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(row, &enter);
    EXPECT_TRUE(cross->isVisible());
    // Drops what was recorded so far, so that the comparison below sees the click's call alone.
    gateway->calls.clear();
    QTest::mouseClick(cross, Qt::LeftButton, {}, cross->rect().center());
    // The click just sends the request. The row is still there to take the Leave event, and goes
    // when the gateway reports the unblocking.
    EXPECT_EQ(gateway->calls, QStringList { "removeBlock" });
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(row, &leave);
    EXPECT_FALSE(cross->isVisible());

    emit gateway->userUnblocked(7);
    QApplication::processEvents();
    EXPECT_EQ(widget->findChildren<ui::settings::BlockedUserListItem*>().size(), 0);
    // Rows hold name labels of the same type; looking at direct children alone finds the
    // empty-list text and not a name.
    EXPECT_TRUE(widget->findChild<diduda::PlainText*>(QString(), Qt::FindDirectChildrenOnly)->isVisible());
}

// The keys reach each blocked member: the row shows its cross and its ring, and Delete unblocks.
TEST_F(BlockedMembersTest, TabReachesAMemberAndDeleteUnblocks)
{
    serverList({ { 7, "gus" } });
    ui::settings::BlockedUsersListController controller;
    // Declared after the controller and so destroyed first, taking the list widget with it. The
    // controller has to bear that, which the last test checks by itself.
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(controller.listWidget());
    window.resize(600, 300);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* row = window.findChild<ui::settings::BlockedUserListItem*>();
    ASSERT_NE(row, nullptr);
    auto* cross = row->findChild<diduda::IconedButton*>();
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(row->hasFocus());
    EXPECT_TRUE(cross->isVisible());
    const auto rings = row->findChildren<diduda::FocusFrame*>();
    EXPECT_TRUE(std::any_of(rings.begin(), rings.end(), [](QWidget* ring) { return ring->isVisible(); }));
    gateway->calls.clear();
    QTest::keyClick(row, Qt::Key_Delete);
    EXPECT_EQ(gateway->calls, QStringList { "removeBlock" });
}

TEST_F(BlockedMembersTest, TheListOutlivedByItsControllerIsLeftAlone)
{
    auto controller = std::make_unique<ui::settings::BlockedUsersListController>();
    // The widget goes while its controller still listens to BlockedUsers. The list arriving next
    // must not touch the deleted widget, and listWidget() has to answer null.
    delete controller->listWidget();
    serverList({ { 3, "hal" } });
    EXPECT_EQ(controller->listWidget(), nullptr);
}

} // namespace

/*
 * Tests the live notification settings from the inside out: the list, a single row, the section
 * with its select button, and last the controller that joins them to a live manager. In the
 * controller tests a recording gateway stands at both ends: its signals feed members in, and the
 * requests caused by clicks are read back from its call list. Core must be initialised and its
 * services published before the controller is created, which the fixture does in its constructor.
 */
#include "tests/support/RecordingServerGateway.h"

#include "core/Core.h"
#include "core/live/Manager.h"
#include "core/managers/ZulManager.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "ui/helpers/Dpi.h"
#include "ui/settings/LiveNotifications.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using ui::settings::live::NotificationListItem;
using ui::settings::live::NotificationListWidget;
using ui::settings::live::NotificationWidget;
using ui::settings::live::NotificationWidgetController;

TEST(LiveNotificationList, AtLeastThreeRowsHighAndTheEmptyTextWithoutRows)
{
    NotificationListWidget list;
    list.resize(600, 200);
    list.show();
    const int row = ui::helpers::dpiScaledY(44);
    // The list sets its own height whatever resize() asked for: the larger of three rows and the
    // actual row count, plus 2. With an unscaled row of 44 that is 3 * 44 + 2 = 134 when empty and
    // 5 * 44 + 2 = 222 with five members.
    EXPECT_EQ(list.height(), 3 * row + 2);
    auto* empty = list.findChild<diduda::PlainText*>();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->text(), QStringLiteral("You haven't followed any members"));
    EXPECT_TRUE(empty->isVisible());

    QVector<core::live::Followee> five;
    for (int i = 0; i < 5; ++i)
        five.append({ 100 + i, QStringLiteral("member%1").arg(i), i % 2 == 0 });
    list.insertItems(0, five);
    EXPECT_EQ(list.height(), 5 * row + 2);
    EXPECT_FALSE(empty->isVisible());
    list.insertItems(9, { { 200, QStringLiteral("late"), true } });
    EXPECT_EQ(list.count(), 5) << "an index past the end is ignored";
    // Index 0 is removed five times because the remaining rows move up after each removal.
    for (int i = 0; i < 5; ++i)
        list.removeItem(0);
    EXPECT_EQ(list.height(), 3 * row + 2);
    EXPECT_TRUE(empty->isVisible());
}

TEST(LiveNotificationItem, APressAnywhereOnTheRowFlipsItsSwitchOnce)
{
    // The name contains markup to prove that it is used literally, both as the visible text and
    // inside the object name.
    NotificationListItem row(7, QStringLiteral("<b>bob</b>"), false);
    row.resize(500, 44);
    row.show();
    QSignalSpy changes(&row, &NotificationListItem::notificationChanged);
    // The click goes to the row widget itself and not to its check box. It must still flip the
    // switch, and only once, with the member's id and the new state as arguments.
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(400, 22));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 7);
    EXPECT_TRUE(changes.at(0).at(1).toBool());
    row.setChecked(true);
    EXPECT_EQ(changes.count(), 1) << "the same state again says nothing";
    auto* box = row.findChild<diduda::CheckBox*>();
    EXPECT_EQ(box->text(), QStringLiteral("<b>bob</b>"));
    EXPECT_EQ(box->objectName(), QStringLiteral("Settings_VideoAudio_LiveNotificationItem_<b>bob</b>"));
}

TEST(LiveNotificationWidget, TheSelectButtonAlternatesAndALanguageChangeResetsIt)
{
    NotificationWidget section(new NotificationListWidget());
    section.resize(800, 600);
    section.show();
    auto* button = section.findChild<diduda::FlatButton*>(QStringLiteral("Settings_VideoAudio_LiveSelectDeselectAll"));
    ASSERT_NE(button, nullptr);
    QSignalSpy selects(&section, &NotificationWidget::selectAllButtonClicked);
    QSignalSpy deselects(&section, &NotificationWidget::deselectAllButtonClicked);
    EXPECT_EQ(button->text(), QStringLiteral("DESELECT ALL ZULS"));
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_EQ(deselects.count(), 1);
    EXPECT_EQ(button->text(), QStringLiteral("SELECT ALL ZULS"));
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_EQ(selects.count(), 1);
    // The text alternates with each click, so this third one leaves it on SELECT ALL. Without it
    // the button would already read DESELECT ALL and the reset by the language change couldn't be
    // seen.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_EQ(button->text(), QStringLiteral("SELECT ALL ZULS"));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&section, &change);
    EXPECT_EQ(button->text(), QStringLiteral("DESELECT ALL ZULS"));
}

// The controller over a live manager fed by a recording gateway.
class LiveNotificationsControllerTest : public ::testing::Test
{
protected:
    // The two members are announced before any controller exists, so the rows that open() shows
    // must come from what the manager already holds.
    LiveNotificationsControllerTest()
    {
        core::Core::init();
        core::Core::Services services;
        services.liveManager = manager;
        core::Core::instance()->publish(services);
        emit gateway->zulsAdded({ { 20, QStringLiteral("bob") }, { 21, QStringLiteral("Alice") } });
    }
    ~LiveNotificationsControllerTest() override
    {
        // The controller goes before Core is destroyed, since it was created against the services
        // published there.
        controller.reset();
        core::Core::destroy();
    }

    // Separate from the constructor so that a test can set up the manager first. section becomes
    // the owner of the widget, and resetting it destroys the widget while the controller lives on.
    void open()
    {
        controller = std::make_unique<NotificationWidgetController>();
        section.reset(controller->widget());
        section->resize(800, 700);
        section->show();
    }
    // filter() matches substrings, so the name must not be part of another request's name.
    // "updateLiveNotification" is not contained in "updateAllLiveNotifications" or
    // "updateMasterLiveNotificationsSwitch", which keeps the counts apart.
    QStringList calls(const QString& name) const { return gateway->calls.filter(name); }
    // value() gives null for an index past the end instead of asserting.
    NotificationListItem* row(int index) const { return section->findChildren<NotificationListItem*>().value(index); }
    diduda::FlatButton* selectButton() const
    {
        return section->findChild<diduda::FlatButton*>(QStringLiteral("Settings_VideoAudio_LiveSelectDeselectAll"));
    }

    // The declaration order is needed: zuls and manager are built from the gateway, and manager is
    // given a pointer to zuls, so it must be destroyed before zuls.
    std::shared_ptr<testsupport::RecordingServerGateway> gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::managers::ZulManager zuls { gateway, nullptr };
    std::shared_ptr<core::live::Manager> manager = std::make_shared<core::live::Manager>(nullptr, nullptr, &zuls, gateway);
    std::unique_ptr<NotificationWidgetController> controller;
    std::unique_ptr<NotificationWidget> section;
};

TEST_F(LiveNotificationsControllerTest, RowsFollowTheManagerAndClicksSendOneRequestEach)
{
    manager->setReceiveNotificationsSwitch(true);
    open();
    ASSERT_EQ(section->findChildren<NotificationListItem*>().size(), 2);
    EXPECT_TRUE(row(0)->isEnabled());
    EXPECT_TRUE(selectButton()->isVisible());
    // Drops the requests made during setup, so the counts below cover only the clicks.
    gateway->calls.clear();

    const bool before = row(0)->isChecked();
    QTest::mouseClick(row(0), Qt::LeftButton, {}, QPoint(300, 22));
    EXPECT_EQ(calls(QStringLiteral("updateLiveNotification")).size(), 1) << "the answer sends nothing more";
    EXPECT_EQ(row(0)->isChecked(), !before);

    // The button starts as the deselect action, so its first click switches both rows off with one
    // request for all instead of one per row.
    QTest::mouseClick(selectButton(), Qt::LeftButton, {}, selectButton()->rect().center());
    EXPECT_EQ(calls(QStringLiteral("updateAllLiveNotifications")).size(), 1);
    EXPECT_FALSE(row(0)->isChecked());
    EXPECT_FALSE(row(1)->isChecked());

    auto* master = section->findChild<diduda::CheckBox*>(QStringLiteral("Settings_VideoAudio_LiveNotifyAboutAll"));
    // The master switch was turned on at the start, so this click turns it off.
    QTest::mouseClick(master, Qt::LeftButton, {}, master->rect().center());
    EXPECT_EQ(calls(QStringLiteral("updateMasterLiveNotificationsSwitch")).size(), 1);
    EXPECT_FALSE(row(0)->isEnabled()) << "rows are off with the master switch";
    EXPECT_FALSE(selectButton()->isVisible());

    emit gateway->zulsAdded({ { 22, QStringLiteral("carol") } });
    ASSERT_EQ(section->findChildren<NotificationListItem*>().size(), 3);
    EXPECT_FALSE(section->findChildren<NotificationListItem*>().at(2)->isEnabled()) << "new rows follow the switch";
    // Id 20 is one of the two members from the constructor; of the three rows exactly one must go.
    emit gateway->zulRemoved(20);
    EXPECT_EQ(section->findChildren<NotificationListItem*>().size(), 2);
}

TEST_F(LiveNotificationsControllerTest, TheSectionMayGoFirst)
{
    open();
    // Destroys the widget under a living controller. The signals and the switch change after it
    // still reach the manager, and the controller must not touch the deleted section.
    section.reset();
    emit gateway->zulsAdded({ { 23, QStringLiteral("dave") } });
    manager->setReceiveNotificationsSwitch(true);
    emit gateway->zulRemoved(21);
    EXPECT_EQ(controller->widget(), nullptr);
}

} // namespace

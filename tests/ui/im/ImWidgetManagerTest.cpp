#include "ui/im/ImWidgetManager.h"
#include "support/ShellServices.h"

#include "ui/im/ImWidgetController.h"
#include "ui/im/ImWidgetDataStorage.h"
#include "ui/im/ImNotificationFilter.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QWidget>

namespace {

// The area holds the docked conversation and the docked console side by side, both hidden until a
// conversation is opened; without a session nothing is bound and nothing is found.
TEST(ImWidgetManagerTest, TheAreaHoldsBothHiddenHostsAndFindsNothingUnbound)
{
    testsupport::ShellServices services;
    ui::ImWidgetManager manager(nullptr, nullptr, nullptr, nullptr);
    QWidget* area = manager.widget();
    ASSERT_TRUE(area);
    auto* layout = qobject_cast<QHBoxLayout*>(area->layout());
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->count(), 2);
    EXPECT_EQ(layout->contentsMargins(), QMargins());
    EXPECT_EQ(layout->spacing(), 0);
    for (int i = 0; i < layout->count(); ++i)
        EXPECT_TRUE(layout->itemAt(i)->widget()->isHidden());
    EXPECT_FALSE(manager.attachedPeerUserId().has_value());
    EXPECT_EQ(manager.imWidgetController(7), nullptr);
    EXPECT_FALSE(manager.hasDetachedWindow(7));
    EXPECT_NE(manager.coachPopupInfo(), nullptr);

    // An unknown peer gets no window of its own.
    manager.openDetached(4242);
    EXPECT_FALSE(manager.hasDetachedWindow(4242));
}

// Sign-out empties the per-peer window data and the mute set.
TEST(ImWidgetManagerTest, SigningOutEmptiesTheStorageAndTheMuteSet)
{
    testsupport::ShellServices services;
    ui::ImWidgetManager manager(nullptr, nullptr, nullptr, nullptr);
    ui::im::ImWidgetData data;
    data.text = QStringLiteral("draft");
    manager.dataStorage()->setData(5, data);
    manager.notificationFilter()->muteUser(5);

    services.signOut();
    EXPECT_TRUE(manager.dataStorage()->data(5).text.isEmpty());
    EXPECT_TRUE(manager.notificationFilter()->isNotificationAllowed(5));
}

} // namespace

#include "ui/im/ImWidgetManager.h"
#include "support/ShellServices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

QWidget* detachedImWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("ImWidget") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Closing a conversation's own window deletes it once and forgets the conversation.
TEST(ImWidgetManagerTest, ClosingADetachedWindowForgetsTheConversation)
{
    ui::ImWidgetManager manager(nullptr, nullptr, nullptr, nullptr);
    manager.showDetachedIm(4242);
    ASSERT_TRUE(manager.isDetachedIm(4242));
    QPointer<QWidget> window = detachedImWindow();
    ASSERT_TRUE(window);

    window->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 2000));
    EXPECT_FALSE(manager.isDetachedIm(4242));

    manager.showDetachedIm(4242);
    EXPECT_TRUE(manager.isDetachedIm(4242));
}

// A conversation of the account signing out must not be there for the next one.
TEST(ImWidgetManagerTest, SigningOutClosesEveryConversation)
{
    testsupport::ShellServices services;
    ui::ImWidgetManager manager(nullptr, nullptr, nullptr, nullptr);
    manager.showAttachedIm(7);
    manager.showDetachedIm(4242);
    QPointer<QWidget> window = detachedImWindow();
    ASSERT_TRUE(window);
    QSignalSpy attachedClosed(&manager, &ui::ImWidgetManager::attachedImClosed);

    services.signOut();
    EXPECT_FALSE(window && window->isVisible());
    EXPECT_FALSE(manager.isDetachedIm(4242));
    EXPECT_FALSE(manager.attachedPeerUserId().has_value());
    EXPECT_FALSE(manager.isAttachedConversationShown());
    EXPECT_EQ(attachedClosed.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 2000));
}

} // namespace

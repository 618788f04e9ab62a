// Pictures of the system menu with each of its submenus open, and of the tray menu, to compare with
// their design (./dev shots lists them).

#include "core/session/MyUserInfo.h"
#include "domain/session/MyUserInfoData.h"
#include "support/NullSessionSettings.h"
#include "support/NullSettingsRepository.h"
#include "support/RecordingServerGateway.h"
#include "support/Shots.h"
#include "ui/helpers/AdminLevel.h"
#include "ui/system_menu/SystemMenuWin.h"
#include "ui/tray/TrayMenuWin.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

class SystemMenuShots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        brevont::domain::MyUserInfoData data;
        data.nickname = QStringLiteral("alice");
        data.myRoomId = brevont::domain::RoomId::fromTableId(2003);
        emit gateway_->myInfoChanged(data);
        emit gateway_->onlineStatusChanged(brevont::domain::UserOnlineStatus::Away);
    }

    void showMenu(QMenu* menu, const QPoint& at)
    {
        menu->popup(at);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::qWait(50);
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway_
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo myUserInfo_ { gateway_, std::make_shared<testsupport::NullSessionSettings>() };
    testsupport::NullSettingsRepository settings_;
};

// The top left of the screen, where the menus open: the composed scene of the menu and its submenus.
void saveMenuScene(const QString& name)
{
    if (!testsupport::screenShotsAvailable())
        return;
    const QString folder = testsupport::shotsFolder();
    QDir().mkpath(folder);
    const QPixmap scene = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 600, 420);
    EXPECT_TRUE(scene.save(QDir(folder).filePath(name + QStringLiteral(".png")))) << qPrintable(name);
}

QString shotName(const QString& title)
{
    return QStringLiteral("system-menu-") + title.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
}

TEST_F(SystemMenuShots, RootAndEverySubmenu)
{
    QWidget mainWindow;
    ui::SystemMenuWin::Services services;
    services.settings = &settings_;
    services.myUserInfo = &myUserInfo_;
    services.mainWindow = [&mainWindow] { return &mainWindow; };
    ui::SystemMenuWin systemMenu(services);
    systemMenu.setAdminConsoleEnabled(true);
    // The check marks follow changes after the menu exists.
    emit gateway_->onlineStatusChanged(brevont::domain::UserOnlineStatus::Away);
    QMenu* root = systemMenu.menu();

    showMenu(root, QPoint(40, 40));
    QStringList titles;
    for (QAction* action : root->actions())
        if (!action->isSeparator() && action->isVisible())
            titles << action->text();
    EXPECT_EQ(titles, QStringList({ "App", "File", "Edit", "View", "Zuls", "Discover", "Admin", "My Brevont", "Help" }));
    testsupport::saveShot(root, QStringLiteral("system-menu"));
    saveMenuScene(QStringLiteral("system-menu-on-screen"));

    for (QAction* action : root->actions()) {
        QMenu* submenu = action->menu();
        if (!submenu)
            continue;
        root->setActiveAction(action);
        showMenu(submenu, root->mapToGlobal(root->actionGeometry(action).topRight()));
        testsupport::saveShot(submenu, shotName(action->text()));
        if (action->text() == QLatin1String("File")) {
            QAction* status = submenu->actions().last();
            submenu->setActiveAction(status);
            showMenu(status->menu(), submenu->mapToGlobal(submenu->actionGeometry(status).topRight()));
            testsupport::saveShot(status->menu(), QStringLiteral("system-menu-change-status"));
            saveMenuScene(QStringLiteral("system-menu-file-change-status-on-screen"));
            status->menu()->hide();
        } else {
            saveMenuScene(shotName(action->text()) + QStringLiteral("-on-screen"));
        }
        submenu->hide();
    }
    root->hide();
}

TEST_F(SystemMenuShots, TrayMenuWithTheWindowShown)
{
    ui::TrayMenuWin tray(&myUserInfo_);
    tray.setApplicationVisible(true);
    showMenu(tray.menu(), QPoint(40, 40));
    QStringList items;
    for (QAction* action : tray.menu()->actions())
        if (!action->isSeparator() && action->isVisible())
            items << action->text();
    EXPECT_TRUE(items.contains(QStringLiteral("Hide Brevont"))) << items.join('|').toStdString();
    EXPECT_FALSE(items.contains(QStringLiteral("Show Brevont"))) << "the window is shown";
    EXPECT_TRUE(items.contains(QStringLiteral("My Account")));
    testsupport::saveShot(tray.menu(), QStringLiteral("tray-menu"));
    saveMenuScene(QStringLiteral("tray-menu-on-screen"));
    tray.menu()->hide();
}

// The room admin badges at their size, each with its tooltip text beside it.
TEST_F(SystemMenuShots, AdminLevelBadges)
{
    QWidget sheet;
    sheet.setAutoFillBackground(true);
    QPalette palette = sheet.palette();
    palette.setColor(QPalette::Window, Qt::white);
    sheet.setPalette(palette);
    auto* rows = new QVBoxLayout(&sheet);
    for (int level : { 1, 2, 3, 10 }) {
        auto* row = new QHBoxLayout;
        auto* badge = new QLabel;
        badge->setPixmap(ui::helpers::adminLevelIcon(level));
        EXPECT_FALSE(badge->pixmap(Qt::ReturnByValue).isNull()) << level;
        EXPECT_FALSE(ui::helpers::adminLevelDescription(level).isEmpty()) << level;
        row->addWidget(badge);
        row->addWidget(new QLabel(ui::helpers::adminLevelDescription(level)));
        row->addStretch();
        rows->addLayout(row);
    }
    sheet.show();
    testsupport::saveShot(&sheet, QStringLiteral("admin-level-badges"));
}

} // namespace

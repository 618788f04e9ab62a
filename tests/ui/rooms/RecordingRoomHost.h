/*
 * Stands in for the application around a room window, so that a test can trigger an action there
 * and then read what was asked for. Calls that open settings, addresses or the two video upgrade
 * pages append to public lists in call order; the remaining overrides do nothing or return null.
 * No window, browser or request is started, and code run against it has to cope with null replies,
 * a null main window and a null skin manager.
 */
#pragma once

#include "ui/rooms/RoomHost.h"

#include <QList>
#include <QStringList>
#include <QUrl>

namespace testsupport {

// What the room windows ask of their host, recorded: the settings pages, the upgrade offers and
// the addresses opened.
class RecordingRoomHost : public ui::rooms::RoomHost
{
public:
    // Just the page number is kept; the two flags are dropped.
    void openSettings(int page, bool, bool) override { settingsPages << page; }
    duzi::base::Reply<bool>* openIm(brevont::domain::UserId, std::optional<int>) override { return nullptr; }
    void startCall(brevont::domain::UserId) override { }
    void watchUser(brevont::domain::UserId) override { }
    void openAddZul() override { }
    duzi::base::Reply<bool>* blockUserWithConfirmation(brevont::domain::UserId, const QString&, QWidget*) override
    {
        return nullptr;
    }
    duzi::base::Reply<bool>* unblockUserWithConfirmation(brevont::domain::UserId, const QString&, QWidget*) override
    {
        return nullptr;
    }
    void removeZulWithConfirmation(brevont::domain::UserId, QWidget*) override { }
    void openUrl(const QUrl& url) override { opened << url; }
    // Shares one list with openUrl, so a test cannot tell from it which of the two ways an address
    // took.
    void openUrlWithLinkChecker(const QUrl& url, QWidget*) override { opened << url; }
    void openVideoUpgradePage() override { upgradePages << QStringLiteral("video"); }
    void openBlurredVideoUpgradePage() override { upgradePages << QStringLiteral("blurred video"); }
    void openRoomChatlogUpgradePage() override { }
    QWidget* mainWindow() const override { return nullptr; }
    ui::style::SkinManager* skinManager() const override { return nullptr; }

    QList<QUrl> opened;
    QList<int> settingsPages;
    QStringList upgradePages;
};

} // namespace testsupport

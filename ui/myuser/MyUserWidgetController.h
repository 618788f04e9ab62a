#pragma once

#include "ui/menu_events/Listener.h"

#include <QMetaObject>
#include <QObject>
#include <QPixmap>
#include <QUrl>

#include <functional>
#include <memory>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain
namespace core {
class MyUserInfo;
class SessionState;
} // namespace core
namespace core::rooms {
class Manager;
} // namespace core::rooms
namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace ui::widgets {
class MyUserWidget;
} // namespace ui::widgets

namespace ui {

class MyUserWidgetControllerPrivate;

struct MyUserServices
{
    core::MyUserInfo* myUserInfo = nullptr;
    core::SessionState* sessionState = nullptr;
    // Its room signals; the counts and names below are read through the functions.
    core::rooms::Manager* roomManager = nullptr;
    std::function<int()> roomCount;
    std::function<QString()> broadcastRoomName;
    brevont::domain::SettingsRepository* settings = nullptr;
    std::function<duzi::base::Reply<QPixmap>*(const QString& flairName, const QSize& logicalSize)>
        requestFlairIcon;
    std::function<QPixmap(int userId, const QString& nickname, const QSize& size)> profilePicture;
    // Calls the function (context: the object) with the user id whenever a profile picture changed.
    std::function<QMetaObject::Connection(QObject* context, std::function<void(int userId)>)>
        subscribeProfilePictureChanged;
    std::function<QUrl(const QString& ref)> upgradeSubscriptionUrl;
    std::function<void(int source)> reportUpgradePageOpened;
    std::function<void(const QUrl&)> openUrl;
};

// Drives the own-user header, its search box and the status pop-up from the own-user information,
// and turns their clicks into status changes and navigation intents.
class MyUserWidgetController : public QObject, public ui::menu_events::IListener
{
    Q_OBJECT

public:
    explicit MyUserWidgetController(MyUserServices services);
    ~MyUserWidgetController() override;

    // Null once the header was deleted.
    widgets::MyUserWidget* widget() const;
    QString searchText() const;
    void closeSearchEdit();
    void updateAvatar();
    void focusSearch();

    void onMenuEvent(ui::menu_events::MenuEvent* event) override;

signals:
    void avatarClicked();
    void settingsButtonClicked();
    void addZulButtonClicked();
    void browseRoomsLinkClicked();
    void enterKeyInSearchEditPressed();
    void searchPatternChanged(const QString& searchPattern);
    void searchEditClosed();

private:
    std::unique_ptr<MyUserWidgetControllerPrivate> d;
};

// The status line of the header (rich text) and the pop-up's text (plain), from the own status.
struct OwnStatusTexts
{
    QString statusLineHtml;
    // The status line as plain text, whole.
    QString statusLineText;
    QString popupText;
};
OwnStatusTexts ownStatusTexts(
    int status, const QString& statusMessage, bool roomBroadcast, const QString& roomName);

} // namespace ui

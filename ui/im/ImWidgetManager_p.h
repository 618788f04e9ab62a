#pragma once

#include "domain/UserId.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QVector>

#include <memory>
#include <unordered_map>

class QWidget;

namespace core::chatlog::messages {
struct Message;
} // namespace core::chatlog::messages
namespace core::managers {
class ZulManager;
} // namespace core::managers
namespace ui {
class TaskbarManager;
namespace widgets {
class ZulContextMenu;
} // namespace widgets
} // namespace ui
namespace ui::gifts {
class GiftStoreController;
} // namespace ui::gifts
namespace ui::sliders {
class Manager;
} // namespace ui::sliders
namespace ui::im {
class ImAdminConsoleWidgetController;
class ImInteractor;
class ImNotificationFilter;
class ImWidgetController;
class ImWidgetDataStorage;
} // namespace ui::im

namespace ui {

class ImWidgetManager;

class ImWidgetManagerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ImWidgetManagerPrivate(ImWidgetManager* owner);

    im::ImInteractor* interactor() const;
    // The docked conversation's controller, and one for a window of its own.
    im::ImWidgetController* createAttachedImController();
    // The conversation and console of the main window's area, made when one is first shown there:
    // most runs open none, and each is a whole chat view.
    im::ImWidgetController* attached();
    im::ImAdminConsoleWidgetController* console();
    im::ImWidgetController* createDetachedImController();
    im::ImWidgetController* createImController();
    // Conversations offer "Report" once someone listens to the manager's reports.
    void passReportsOn(im::ImWidgetController* controller);
    bool reportsListened = false;
    im::ImWidgetController* detachedIm(brevont::domain::UserId userId) const;
    im::ImAdminConsoleWidgetController* detachedConsole(brevont::domain::UserId userId) const;
    void removeDetached(QObject* controller);
    void openIm(brevont::domain::UserId userId, int windowMode);

    void onMessageReceived(
        brevont::domain::UserId userId, QSharedPointer<core::chatlog::messages::Message> message);
    void showMessageSlider(brevont::domain::UserId userId, const core::chatlog::messages::Message& message);
    void playMessageSound(const core::chatlog::messages::Message& message);
    // A message slider for a peer that has none: raised now, or kept until the sliders on screen
    // have been readable long enough (see kSliderReadableMs).
    void raiseOrKeepMessageSlider(brevont::domain::UserId userId, const QString& title, const QString& text);
    void raiseMessageSlider(brevont::domain::UserId userId, const QString& title, const QString& text);
    // Milliseconds until a new slider may push out one of ours; 0 when it may now.
    qint64 msUntilSliderMayRaise() const;
    void raiseKeptSliders();
    void dropKeptSliders(brevont::domain::UserId userId);
    void onSliderActivated(int sliderId, bool activated);
    void onImSessionActivated(brevont::domain::UserId userId);

    ImWidgetManager* owner;
    TaskbarManager* taskbarManager = nullptr;
    std::shared_ptr<gifts::GiftStoreController> giftStoreController;
    core::managers::ZulManager* zulManager = nullptr;
    std::shared_ptr<widgets::ZulContextMenu> contextMenu;
    QPointer<QObject> mainInteractorObject;
    im::ImInteractor* mainInteractor = nullptr;
    std::shared_ptr<sliders::Manager> sliders;
    std::unordered_map<int, brevont::domain::UserId> messageSliders;
    std::unordered_map<int, brevont::domain::UserId> inviteSliders;
    // Message sliders waiting to be raised, oldest first, one per peer, at most a full stack.
    struct KeptSlider
    {
        brevont::domain::UserId userId = 0;
        QString title;
        QString text;
    };
    QVector<KeptSlider> keptSliders;
    std::unordered_map<int, qint64> sliderRaisedAt; // message slider id -> ms on sliderClock
    QElapsedTimer sliderClock;
    QTimer keptSlidersTimer;
    std::shared_ptr<im::ImWidgetDataStorage> dataStorage;
    std::shared_ptr<im::ImNotificationFilter> notificationFilter;
    QPointer<QWidget> container;
    im::ImWidgetController* attachedIm = nullptr;
    QVector<im::ImWidgetController*> detachedIms;
    im::ImAdminConsoleWidgetController* attachedConsole = nullptr;
    QVector<im::ImAdminConsoleWidgetController*> detachedConsoles;
    bool attachedShown = false;
    // The window mode last seen, so that only leaving the multi-window mode docks conversations.
    bool multiWindowMode = false;
    void onWindowModeChanged();
};

} // namespace ui

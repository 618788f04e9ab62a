/*
 * Builds the room browser page: a header with tabs, a search box and two switches above a stack of
 * pages, with places for an ad above and beside them. The widget is a thin shell around a private
 * object, which holds the state and takes in clicks, bus events, menu events and edit commands.
 * Page changes go through showPage, which keeps the current section, the tab marks and the stack
 * index in step; showTab then loads the page. Section numbers are also stack indexes, so pages
 * must be added in section order. Questions to the user are answered later through replies, and
 * the context menu runs its own event loop.
 */
#include "ui/rooms/browser/RoomBrowserWidget.h"

#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/events/CopyQuickJoinRoomCodeEvent.h"
#include "core/events/MainWindowEvents.h"
#include "core/events/RoomBrowserContextMenuRequested.h"
#include "core/rooms/IFilter.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/unlisted/PrivateRoomsApi.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "core/utils/DeferredCall.h"
#include "core/utils/EventSpy.h"
#include "core/web/WebEventsListener.h"
#include "diduda/EditEventListener.h"
#include "diduda/FocusOrder.h"
#include "diduda/Separator.h"
#include "diduda/TabScroller.h"
#include "diduda/TabScrollerButton.h"
#include "diduda/menu/Menu.h"
#include "diduda/menu/TextAction.h"
#include "domain/analytics/Analytics.h"
#include "domain/gateway/PrivateRoomRecords.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/ads/AdsNotifierComponent.h"
#include "ui/ads/Manager.h"
#include "ui/ads/ViewWidget.h"
#include "ui/controls/CheckBox18Plus.h"
#include "ui/helpers/Dpi.h"
#include "ui/menu_events/Listener.h"
#include "ui/menu_events/MenuEvent.h"
#include "ui/pages/PageTopBar.h"
#include "ui/pages/web/PageWebViewController.h"
#include "ui/rooms/browser/AllRoomsBrowserController.h"
#include "ui/rooms/browser/AllRoomsBrowserWidget.h"
#include "ui/rooms/browser/CreatePrivateRoomWidgetController.h"
#include "ui/rooms/browser/MyRoomsBrowserController.h"
#include "ui/rooms/browser/PrivateRoomOwnerAction.h"
#include "ui/rooms/browser/RoomsView.h"
#include "ui/style/Presets.h"
#include "ui/widgets/SearchEditWidget.h"
#include "ui/zez/MessageBoxes.h"
#include "ui/zez/ZezInfoMessage.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace ui::widgets {

namespace {

// The search box's width, and the least it gives up to the tabs beside it.
constexpr int kSearchWidth = 234;
constexpr int kSearchLeastWidth = 150;
// Used both as the scroller's spacing and in the sum made by fitSearchBeside; the two have to
// agree.
constexpr int kTabSpacing = 29;

} // namespace

// Held by a unique_ptr instead of a Qt parent, so it is destroyed before the QWidget base deletes
// the child widgets. Objects parented to it, such as the wizard's controller and the menu's
// entries, go with it, and so do the connections that name it as their context.
class RoomBrowserWidgetPrivate : public QObject,
                                 public menu_events::IListener,
                                 public diduda::EditEventListener
{
public:
    explicit RoomBrowserWidgetPrivate(RoomBrowserWidget* q)
        : q(q)
    {
        // Without a bus at this moment nothing is subscribed, and customEvent gets no bus events
        // later either. The destructor asks again, so it does not call a bus that is gone by then.
        if (core::events::Bus::isInitialized())
            core::events::Bus::subscribe(this);
    }

    ~RoomBrowserWidgetPrivate()
    {
        if (core::events::Bus::isInitialized())
            core::events::Bus::unsubscribe(this);
        // The views are children of the widget and still exist here, so the manager can let go of
        // them before they are deleted. instance() can throw std::logic_error; an exception
        // leaving a destructor would end the program, so it is caught and the step is skipped.
        ads::Manager* manager = nullptr;
        try {
            manager = ads::Manager::instance();
        } catch (const std::logic_error&) {
        }
        if (manager) {
            manager->removeView(rightAd);
            manager->removeView(topAd);
        }
    }

    // False while there is no locator or no user info, so updateAds does nothing until both are
    // there.
    static bool adsEnabled()
    {
        core::Core* locator = core::Core::instance();
        return locator && locator->myUserInfo() && locator->myUserInfo()->adsEnabled();
    }

    // At most one view after each update: a banner above the pages for class 1, a skyscraper
    // beside them for classes 2 and 3, none while hidden.
    void updateAds()
    {
        if (!adsEnabled())
            return;
        const int adSize = adsNotifier->adSize();
        // showEvent and hideEvent both call updateAds. Qt has already changed isVisible when it
        // sends either event, so a hide ends here with the views dropped, while a show goes on to
        // the switch.
        if (!q->isVisible()) {
            removeAds();
            return;
        }
        switch (adSize) {
        case 1:
            // In each case showAd must come before setAdSize, because the pointer is null until
            // the view has been made. Going from class 3 to class 1 closes the right view and its
            // line and then creates the top one. Going from 2 to 3 keeps the right view and only
            // tells it the new size.
            dropAdView(rightAd, rightAdSeparator);
            showAd(topAd, ads::ViewWidget::Top, topAdLayout, topAdSeparator);
            topAd->setAdSize(1);
            break;
        case 2:
        case 3:
            showAd(rightAd, ads::ViewWidget::Right, rightAdLayout, rightAdSeparator);
            dropAdView(topAd, topAdSeparator);
            rightAd->setAdSize(adSize);
            break;
        default:
            removeAds();
            break;
        }
    }

    // The pointer is taken by reference, so the member itself is set. A view that exists is used
    // again, and the layout gets an item only when a new one is made. The separator is shown in
    // both cases.
    void showAd(
        QPointer<ads::ViewWidget>& view, int placement, QHBoxLayout* layout, diduda::Separator* separator)
    {
        if (!view) {
            const QString name = placement == ads::ViewWidget::Top
                ? QStringLiteral("Room Browser Widget top view")
                : QStringLiteral("Room Browser Widget right view");
            view = new ads::ViewWidget(placement, name, q);
            layout->addWidget(view, 0, Qt::AlignVCenter);
        }
        separator->setVisible(true);
    }

    static void dropAdView(QPointer<ads::ViewWidget>& view, diduda::Separator* separator)
    {
        if (view) {
            // close() takes the view off the screen now, while deleteLater leaves the deletion to
            // the event loop, so the view is not deleted inside a call of its own. The pointer is
            // cleared at once, and a showAd that follows builds a fresh view instead of using the
            // dying one.
            view->close();
            view->deleteLater();
            view = nullptr;
        }
        separator->setVisible(false);
    }

    void removeAds()
    {
        dropAdView(rightAd, rightAdSeparator);
        dropAdView(topAd, topAdSeparator);
    }

    // A signed-out user keeps no page of the service; a running menu is let finish first.
    void closeFeaturedWebViewAfterMenu()
    {
        // Drops a close still waiting from an earlier sign-out, so that at most one is pending.
        QObject::disconnect(pendingFeaturedClose);
        if (contextMenu && contextMenu->menu()->isVisible()) {
            // showContextMenu sends contextMenuClosed after the menu's loop has returned, and the
            // queued connection puts the close after that call has unwound. The slot disconnects
            // itself first; otherwise each later menu would close the page again.
            pendingFeaturedClose = QObject::connect(
                q, &RoomBrowserWidget::contextMenuClosed, this,
                [this] {
                    QObject::disconnect(pendingFeaturedClose);
                    featured->closeWidget();
                },
                Qt::QueuedConnection);
        } else {
            featured->closeWidget();
        }
    }

    // Runs at the end of building the widgets and again on each language change, so the tabs, the
    // search box and the adult switch must exist. The tab widths come from the new texts, which is
    // why fitTabButtons follows the three setText calls.
    void retranslate()
    {
        featuredTab->setText(QCoreApplication::translate("General", "Featured"));
        allRoomsTab->setText(QCoreApplication::translate("General", "All Rooms"));
        myRoomsTab->setText(QCoreApplication::translate("General", "My Rooms"));
        fitTabButtons();
        featuredTab->setToolTip(
            QCoreApplication::translate("General", "View our most popular and interesting chat rooms"));
        allRoomsTab->setToolTip(QCoreApplication::translate("General", "Browse all chat rooms by category"));
        myRoomsTab->setToolTip(
            QCoreApplication::translate("General", "View chat rooms you Admin and Follow"));
        search->setPlaceholderText(QCoreApplication::translate("General", "Search Room"));
        search->setToolTip(QCoreApplication::translate("General", "Search for chat rooms using keywords"));
        updateAdultSwitch();
    }

    // Each tab is as wide as its text in its own font, plus a little air.
    void fitTabButtons()
    {
        // A text 60 pixels wide gives a tab of 70. fitSearchBeside adds up these widths, so it has
        // to run after the loop.
        for (diduda::TabScrollerButton* tab : { featuredTab, allRoomsTab, myRoomsTab })
            tab->setFixedWidth(QFontMetrics(tab->font()).horizontalAdvance(tab->text()) + 10);
        fitSearchBeside();
    }

    // The tabs are read before the search box: in a narrow window, or a language with longer
    // names, the box gives up width (down to its least) before the last tab fades out, and takes it
    // back when there is room again.
    void fitSearchBeside()
    {
        // A scroller that has not been laid out may have no width, and counting with it would
        // press the box down to its least. The resize that brings a real width calls this again
        // through eventFilter.
        if (!search || !tabScroller || tabScroller->width() <= 0)
            return;
        // The row: the tabs, the spacing between them and the frame's margins.
        int tabs = 0;
        int shown = 0;
        for (diduda::TabScrollerButton* tab : { featuredTab, allRoomsTab, myRoomsTab }) {
            if (!tab->isHidden()) {
                tabs += tab->width();
                ++shown;
            }
        }
        // Spacing lies only between tabs: three shown tabs have two gaps, and max keeps the count
        // from becoming -1 when none is shown. The 2 + 2 repeats the left and right frame margins
        // set in the constructor and has to change with them.
        tabs
            += std::max(0, shown - 1) * ui::helpers::dpiScaledX(kTabSpacing) + ui::helpers::dpiScaledX(2 + 2);
        // What is left over, negative when the tabs lack space. At a scale of 1, tabs needing 317
        // pixels in a scroller of 300 give -17, and a box of 234 shrinks to 217. When the scroller
        // later gets 400, room is 83, and 217 + 83 = 300 is cut back to 234.
        const int room = tabScroller->width() - tabs;
        const int width = std::clamp(search->width() + room, ui::helpers::dpiScaledX(kSearchLeastWidth),
            ui::helpers::dpiScaledX(kSearchWidth));
        // A new box width can resize the scroller, which leads back here through eventFilter. Once
        // the tabs fit exactly, room is 0, the width stays the same and the round ends.
        if (width != search->width())
            search->setFixedWidth(width);
    }

    // The plain widget and controller pointers are set in the widget's constructor and owned
    // through Qt parents. The ad views and the menu are held by QPointer instead, since they are
    // made on demand and can go while the page lives.
    pages::PageTopBar* header = nullptr;
    QLabel* icon = nullptr;
    brevont::utils::DeferredCall* pageReports = nullptr;
    diduda::TabScroller* tabScroller = nullptr;
    diduda::TabScrollerButton* featuredTab = nullptr;
    diduda::TabScrollerButton* allRoomsTab = nullptr;
    diduda::TabScrollerButton* myRoomsTab = nullptr;
    SearchEditWidget* search = nullptr;
    // The all-rooms page shows the results of a search, not a category.
    bool showingSearch = false;
    QCheckBox* joinInvisible = nullptr;
    controls::CheckBox18Plus* adultSwitch = nullptr;
    web::PageWebViewController* featured = nullptr;
    QStackedWidget* stack = nullptr;
    // Agrees with the page the stack shows first. After that only showPage writes it.
    int current = RoomBrowserWidget::Featured;
    RoomBrowserWidget* q = nullptr;
    QHBoxLayout* topAdLayout = nullptr;
    QPointer<ads::ViewWidget> topAd;
    diduda::Separator* topAdSeparator = nullptr;
    QHBoxLayout* rightAdLayout = nullptr;
    QPointer<ads::ViewWidget> rightAd;
    diduda::Separator* rightAdSeparator = nullptr;
    ads::AdsNotifierComponent* adsNotifier = nullptr;
    rooms::AllRoomsBrowserController* allRooms = nullptr;
    rooms::MyRoomsBrowserController* myRooms = nullptr;
    rooms::CreatePrivateRoomWidgetController* createPrivateRoom = nullptr;
    QPointer<diduda::menu::Menu> contextMenu;
    // The rows of the menu's last showing that the menu does not own; they go with the next one.
    QPointer<QObject> contextMenuEntries;
    // Set only by a sign-out that finds the context menu open, and cut again when that menu
    // closes.
    QMetaObject::Connection pendingFeaturedClose;

    // Looked up on each call instead of being kept, so callers have to check for null each time.
    static core::rooms::RoomBrowser* roomBrowser()
    {
        core::Core* locator = core::Core::instance();
        return locator ? locator->roomBrowser() : nullptr;
    }

    static core::rooms::IFilter* adultFilter()
    {
        core::rooms::RoomBrowser* browser = roomBrowser();
        return browser ? browser->adultFilter() : nullptr;
    }

    // Checked while adult rooms are shown; offered only to users allowed them.
    void updateAdultSwitch()
    {
        core::rooms::IFilter* filter = adultFilter();
        core::Core* locator = core::Core::instance();
        // The filter hides adult rooms while it is enabled, so the switch shows its opposite:
        // filter on, switch unchecked. Without a filter the switch is unchecked and hidden. The
        // tool tip is chosen last because it reads the state set here.
        adultSwitch->setChecked(filter && !filter->isEnabled());
        const bool allowed = locator && locator->myUserInfo() && locator->myUserInfo()->adultRoomsAllowed();
        const bool disabled = locator && locator->router() && locator->router()->isAdultContentDisabled();
        adultSwitch->setVisible(filter && allowed && !disabled);
        adultSwitch->setToolTip(adultSwitch->isChecked()
                ? QCoreApplication::translate(
                    "General", "18+ Rooms are currently shown.\nClick to hide all 18+ Rooms")
                : QCoreApplication::translate(
                    "General", "18+ rooms are currently hidden.\nClick to show 18+ rooms"));
    }

    // The switch follows every answer, a dismissed box included: the button flipped itself already.
    duzi::base::Reply<bool>* showAdultContentWarning()
    {
        auto* reply = zez::showAdultContentWarning(q);
        QObject::connect(reply, &duzi::base::BaseReply::ready, this, [this, reply] {
            // A yes calls setEnabled(false), which lets adult rooms through, and a no calls
            // setEnabled(true). A reply without a value leaves the filter as it was.
            if (reply->hasValue()) {
                if (core::rooms::IFilter* filter = adultFilter())
                    filter->setEnabled(!reply->value());
            }
            updateAdultSwitch();
        });
        return reply;
    }

    void onAdultSwitchClicked()
    {
        core::rooms::IFilter* filter = adultFilter();
        if (!filter)
            return;
        // Hiding adult rooms needs no question; only turning the filter off goes through the
        // warning.
        if (filter->isEnabled())
            showAdultContentWarning();
        else
            filter->setEnabled(true);
    }

    void onAllowAdultContentRequested(int categoryId, int subcategoryId)
    {
        core::rooms::IFilter* filter = adultFilter();
        // With no filter, or one already off, there is nothing to ask, and the category is shown
        // at once.
        if (!filter || !filter->isEnabled()) {
            allRooms->showCategory(categoryId, subcategoryId);
            return;
        }
        auto* reply = showAdultContentWarning();
        // Qt runs slots in the order they were connected, and showAdultContentWarning connected
        // its own first. The filter is therefore already off when the category is asked for here.
        QObject::connect(
            reply, &duzi::base::BaseReply::ready, this, [this, reply, categoryId, subcategoryId] {
                if (reply->hasValue() && reply->value())
                    allRooms->showCategory(categoryId, subcategoryId);
            });
    }

    void updateJoinInvisible(bool value)
    {
        core::Core* locator = core::Core::instance();
        joinInvisible->setVisible(
            locator && locator->myUserInfo() && locator->myUserInfo()->isServiceStaff());
        // setChecked does not send clicked, the signal that writes to the room manager, so
        // mirroring the flag here does not send it back.
        joinInvisible->setChecked(value);
    }

    static int myUid()
    {
        core::Core* locator = core::Core::instance();
        return locator && locator->myUserInfo() ? locator->myUserInfo()->uid() : 0;
    }

    diduda::menu::TextAction* createNotificationLevelAction(const QString& text, QObject* parent)
    {
        // The check mark needs the menu's icon column.
        auto* action = new diduda::menu::TextAction(text, ui::helpers::dpiScaledX(14), parent);
        action->setContentsMargins(ui::helpers::dpiScaledMargins(QMargins(10, 5, 10, 5)));
        action->setCheckable(true);
        return action;
    }

    void showContextMenu(const core::rooms::Id& roomId)
    {
        core::rooms::RoomBrowser* browser = roomBrowser();
        // A request while the menu runs (a bus event, say) would clear it under its own loop.
        if (!browser || (contextMenu && contextMenu->menu()->isVisible()))
            return;
        // exec below runs an event loop in which the page itself can be destroyed. This guard
        // tells afterwards whether the members may still be used.
        QPointer<RoomBrowserWidgetPrivate> alive(this);
        if (!contextMenu)
            contextMenu = new diduda::menu::Menu(q);
        // The menu is emptied before the old entries object and the rows under it are deleted, so
        // it is not left holding rows that are gone. The new object is a child of this one, so the
        // rows of the last showing do not outlive the page.
        contextMenu->clear();
        delete contextMenuEntries.data();
        contextMenuEntries = new QObject(this);
        QObject* entries = contextMenuEntries;

        QAction* copyCode
            = contextMenu->addTextAction(QCoreApplication::translate("General", "Copy Room Quick Join Code"));
        QObject::connect(copyCode, &QAction::triggered, this,
            [roomId] { core::events::Bus::send(new core::events::CopyQuickJoinRoomCodeEvent(roomId)); });
        const bool followed = browser->isFollowedFavorite(roomId);
        if (followed) {
            QAction* unfollow = contextMenu->addTextAction(
                QCoreApplication::translate("ContactList", "Unfollow Chat Room"));
            // The id is captured by value and the browser is looked up when the slot runs, so the
            // slot depends neither on the caller's reference nor on a pointer fetched before the
            // menu opened.
            QObject::connect(unfollow, &QAction::triggered, this, [roomId] {
                if (auto* browser = roomBrowser())
                    browser->removeFavorite(roomId);
            });
        } else {
            QAction* follow
                = contextMenu->addTextAction(QCoreApplication::translate("ContactList", "Follow Chat Room"));
            QObject::connect(follow, &QAction::triggered, this, [roomId] {
                if (auto* browser = roomBrowser())
                    browser->addFavorite(roomId);
            });
        }
        // Other rooms get a null pointer here, which leaves out the delete row.
        const QSharedPointer<core::rooms::IInfo> info
            = roomId.isPrivate() ? browser->roomInfo(roomId) : nullptr;
        // myUid() is 0 when there is no user info. Equal ids alone would then match a room whose
        // owner id is 0 as well, hence the second test.
        if (info && info->ownerUserId() == myUid() && myUid() != 0) {
            QAction* remove
                = contextMenu->addTextAction(QCoreApplication::translate("RoomsBrowser", "Delete this room"));
            QObject::connect(remove, &QAction::triggered, this, [this, roomId] { deleteRoom(roomId); });
        }
        auto* muted
            = createNotificationLevelAction(QCoreApplication::translate("General", "None (muted)"), entries);
        auto* mentions
            = createNotificationLevelAction(QCoreApplication::translate("General", "All Mentions"), entries);
        // The exclusive group allows one check mark at a time. It is a child of the entries
        // object, like the two rows, and is deleted with them.
        auto* group = new QActionGroup(entries);
        group->setExclusive(true);
        group->addAction(muted);
        group->addAction(mentions);
        QObject::connect(
            muted, &QAction::triggered, this, [this, roomId] { setNotificationLevel(roomId, 0); });
        QObject::connect(
            mentions, &QAction::triggered, this, [this, roomId] { setNotificationLevel(roomId, 1); });
        // Level 0 checks the muted row and level 1 the mentions row; for another level, or a room
        // that is not followed, neither is checked. setChecked does not send triggered, so marking
        // the present level does not call setNotificationLevel.
        if (followed) {
            const int level = browser->notificationLevel(roomId);
            muted->setChecked(level == 0);
            mentions->setChecked(level == 1);
        }
        contextMenu->addSeparator();
        contextMenu->addSeparatorTitle(QCoreApplication::translate("General", "Room Notifications"));
        contextMenu->addAction(muted);
        contextMenu->addAction(mentions);
        core::Core* locator = core::Core::instance();
        if (locator && locator->myUserInfo() && locator->myUserInfo()->isServiceStaff()) {
            contextMenu->addSeparator();
            QAction* copyGid = contextMenu->addTextAction(QStringLiteral("Copy GID"));
            QObject::connect(copyGid, &QAction::triggered, this, [roomId] {
                // The row is there for every room, but without a group id a click leaves the
                // clipboard as it was.
                if (roomId.hasGroupId())
                    QGuiApplication::clipboard()->setText(
                        QString::number(roomId.groupId()), QClipboard::Clipboard);
            });
        }
        if (roomId.isPrivate()) {
            const QSharedPointer<core::rooms::IInfo> owner = browser->roomInfo(roomId);
            contextMenu->addSeparator();
            contextMenu->addAction(
                new rooms::PrivateRoomOwnerAction(owner ? owner->ownerName() : QString(), entries));
        }
        // Returns only when the menu has closed. Until alive has been checked, nothing of this
        // object may be touched. The signal below also releases a close of the web page that
        // waited for the menu.
        contextMenu->exec(QCursor::pos());
        if (alive)
            emit q->contextMenuClosed();
    }

    void setNotificationLevel(const core::rooms::Id& roomId, int level)
    {
        core::rooms::RoomBrowser* browser = roomBrowser();
        if (!browser)
            return;
        if (browser->isFollowedFavorite(roomId)) {
            browser->setNotificationLevel(roomId, level);
            return;
        }
        // Following comes first for a room that is not yet a favorite. A no, or a reply without a
        // value, changes nothing.
        zez::confirmFollowRoom(q)->subscribe(this, [roomId](duzi::base::Reply<bool>* reply) {
            if (reply->hasValue() && reply->value()) {
                if (auto* browser = roomBrowser())
                    browser->addFavorite(roomId);
            }
        });
    }

    void showDeleteFailure(const std::optional<QString>& error)
    {
        auto* message = new zez::ZezInfoMessage();
        message->setTitle(QCoreApplication::translate("RoomsBrowser", "Failed to delete private room"));
        // An absent text and an empty one are treated alike: both give the general wording. The
        // optional is tested before it is read.
        message->setText(error && !error->isEmpty()
                ? *error
                : QCoreApplication::translate("RoomsBrowser", "Unknown error"));
        message->showOver(q);
    }

    void deleteRoom(const core::rooms::Id& roomId)
    {
        // Two answers follow each other here, the user's and then the service's. The join token is
        // looked up only after the yes, so it is the one known at the time the deletion is sent.
        zez::confirmDeleteRoom(q)->subscribe(this, [this, roomId](duzi::base::Reply<bool>* reply) {
            if (!reply->hasValue() || !reply->value())
                return;
            core::Core* locator = core::Core::instance();
            core::rooms::RoomBrowser* browser = roomBrowser();
            // A missing browser or private id gives an empty token, which the test below turns
            // into the failure message.
            const QString token
                = browser && roomId.hasPrivateId() ? browser->joinToken(roomId.privateId()) : QString();
            // Without the room's token there is nothing the service could delete.
            if (token.isEmpty() || !locator || !locator->privateRoomsApi()) {
                qWarning("Room browser: no join token to delete private room %d", roomId.privateId());
                showDeleteFailure(std::nullopt);
                return;
            }
            auto* deleting = locator->privateRoomsApi()->deleteRoom(token);
            QObject::connect(deleting, &duzi::base::BaseReply::ready, this, [this, deleting] {
                // Success needs both a value and its success flag, and then nothing more is done
                // here. A reply without a value has no text from the service, so the message falls
                // back to its general wording.
                if (deleting->hasValue() && deleting->value().success)
                    return;
                showDeleteFailure(deleting->hasValue() ? deleting->value().errorMessage : std::nullopt);
            });
        });
    }

    // Featured gives up its web content whenever a section is chosen, the same one included.
    void showPage(int section)
    {
        // This happens on the way to Featured too, so a load of the web page has to come after
        // showPage, as showTab does it.
        featured->closeWidget();
        current = section;
        // Each tab is set from the section, not from the click. A click that toggled the current
        // tab off is put right, and the wizard's section leaves all three unchecked.
        featuredTab->setChecked(section == RoomBrowserWidget::Featured);
        allRoomsTab->setChecked(section == RoomBrowserWidget::AllRooms);
        myRoomsTab->setChecked(section == RoomBrowserWidget::MyRooms);
        stack->setCurrentIndex(section);
    }

    // The section a search starts from decides the source it is reported with.
    int searchSource() const
    {
        // Reads current, so it must be asked before showPage moves on to All Rooms. The wizard
        // counts as part of My Rooms.
        switch (current) {
        case RoomBrowserWidget::Featured:
            return 26;
        case RoomBrowserWidget::AllRooms:
            return 24;
        case RoomBrowserWidget::MyRooms:
        case RoomBrowserWidget::CreatePrivateRoom:
            return 25;
        default:
            return 49;
        }
    }

    void showTabClearingSearch(int section)
    {
        // Serves the requests from the bus and the application menu. A click on a tab calls
        // showTab directly and so does not empty the box.
        search->clear();
        q->showTab(section);
    }

    void showMyRoomsReloaded()
    {
        // Unlike showTabClearingSearch this leaves the search text alone.
        showPage(RoomBrowserWidget::MyRooms);
        myRooms->reload();
    }

    // While the page exists, a later request only brings it back.
    void showCreatePrivateRoomWizard()
    {
        // The constructor adds the three lasting pages and the wizard comes after them, so the
        // count tells whether it is there already.
        if (stack->count() <= RoomBrowserWidget::CreatePrivateRoom) {
            QWidget* page = createPrivateRoom->widget(q);
            stack->addWidget(page);
            // The page is the context of this connection, which therefore ends with it; the next
            // wizard page gets its own. My Rooms is shown before the page is taken out, so the
            // stack does not have to choose a replacement for its current page.
            QObject::connect(
                createPrivateRoom, &rooms::CreatePrivateRoomWidgetController::finished, page, [this, page] {
                    showMyRoomsReloaded();
                    page->close();
                    stack->removeWidget(page);
                    page->deleteLater();
                });
        }
        showPage(RoomBrowserWidget::CreatePrivateRoom);
    }

    void joinCreatedPrivateRoom(int privateId)
    {
        core::Core* locator = core::Core::instance();
        if (!locator || !locator->roomManager())
            return;
        const core::rooms::Id roomId = core::rooms::Id::fromPrivateId(privateId);
        const auto* settings = locator->applicationSettingsRepository();
        // Missing settings count as the preference being off and lead to the plain join.
        if (settings && settings->privateRoomsAlwaysShowVideoPreview())
            locator->roomManager()->joinRoomDeferred(roomId, RoomBrowserWidget::kJoinSourceCreatedRoom);
        else
            locator->roomManager()->joinRoom(roomId, RoomBrowserWidget::kJoinSourceCreatedRoom);
    }

    void customEvent(QEvent* event) override
    {
        switch (int(event->type())) {
        case core::events::CreateRoomRequested::kType:
            // My Rooms is shown and reloaded in either case; the wizard opens over it only when
            // the event carries 1.
            showMyRoomsReloaded();
            if (static_cast<core::events::CreateRoomRequested*>(event)->openCreateDialog() == 1)
                showCreatePrivateRoomWizard();
            break;
        case core::events::RoomBrowserContextMenuRequested::kType:
            // Queued for the same reason as the views' requests: the menu's loop must not run
            // inside the sender's delivery.
            QMetaObject::invokeMethod(
                this,
                [this,
                    roomId = static_cast<core::events::RoomBrowserContextMenuRequested*>(event)->roomId()] {
                    // The id was copied into the queued call, because the event may be gone by the
                    // time this runs.
                    showContextMenu(roomId);
                },
                Qt::QueuedConnection);
            break;
        case core::events::types::ShowDiscover:
            showTabClearingSearch(RoomBrowserWidget::Featured);
            break;
        case core::events::types::ShowAllRooms:
            showTabClearingSearch(RoomBrowserWidget::AllRooms);
            break;
        case core::events::ShowAllRoomsSubcategory::kType:
            if (auto* show = dynamic_cast<core::events::ShowAllRoomsSubcategory*>(event)) {
                // showPage is used here instead of showTab, whose reload would come on top of the
                // category just asked for.
                allRooms->loadCategories(show->categoryId(), show->subcategoryId());
                search->clear();
                showPage(RoomBrowserWidget::AllRooms);
            }
            break;
        case core::events::types::ShowMyRooms:
            showTabClearingSearch(RoomBrowserWidget::MyRooms);
            break;
        default:
            break;
        }
    }

    // Only the page shown last within a second is reported, once the second has passed.
    void watchPageShown(QWidget* page, int section)
    {
        // Qt also sends Show to the current page when the whole browser appears again, so coming
        // back to the browser can be reported without a tab being clicked.
        auto* spy = new brevont::utils::EventSpy(page, QEvent::Show, this);
        QObject::connect(spy, &brevont::utils::EventSpy::received, this,
            [this, section] { pageReports->call([section] { reportPage(section); }); });
    }

    // Static and given the section by value, so the delayed call needs nothing from the page. The
    // locator and analytics are fetched when it runs, and without them nothing is reported.
    static void reportPage(int section)
    {
        core::Core* locator = core::Core::instance();
        const std::shared_ptr<brevont::domain::analytics::Analytics> analytics
            = locator ? locator->analytics() : nullptr;
        if (!analytics)
            return;
        switch (section) {
        case RoomBrowserWidget::Featured: {
            const auto* settings = locator->applicationSettingsRepository();
            const QString variant = settings ? settings->dcvr() : QString();
            // A user without a variant is reported as Default instead of with an empty name.
            analytics->discoverTabOpened(variant.isEmpty() ? QStringLiteral("Default") : variant);
            break;
        }
        case RoomBrowserWidget::AllRooms:
            analytics->allRoomsTabOpened();
            break;
        case RoomBrowserWidget::MyRooms:
            analytics->myRoomsTabOpened();
            break;
        default:
            break;
        }
    }

    // Only while the box itself has the focus: while its line edit has it, the line edit is the one
    // listener that acts. Delete leaves the clipboard alone.
    void onEditCommand(const diduda::EditCommand& command) override
    {
        if (!search->hasFocus())
            return;
        QLineEdit* edit = search->lineEdit();
        switch (command) {
        case diduda::EditCommand::Copy:
            edit->copy();
            break;
        case diduda::EditCommand::Paste:
            edit->paste();
            break;
        case diduda::EditCommand::Cut:
            edit->cut();
            break;
        case diduda::EditCommand::Delete:
            // Removes the selection or, when nothing is selected, the character to the right of
            // the cursor.
            edit->del();
            break;
        case diduda::EditCommand::SelectAll:
            edit->selectAll();
            break;
        }
    }

    // Not accepted: the window controllers above hear the same commands.
    void onMenuEvent(menu_events::MenuEvent* event) override
    {
        switch (event->type()) {
        case menu_events::FeaturedRooms:
            showTabClearingSearch(RoomBrowserWidget::Featured);
            break;
        case menu_events::AllRooms:
            showTabClearingSearch(RoomBrowserWidget::AllRooms);
            break;
        case menu_events::MyRooms:
            showTabClearingSearch(RoomBrowserWidget::MyRooms);
            break;
        case menu_events::CreatePrivateRoom:
            // The same path as a CreateRoomRequested event that carries 1.
            showMyRoomsReloaded();
            showCreatePrivateRoomWizard();
            break;
        default:
            break;
        }
    }

    // Down from the search box goes on into the results below it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning false lets the scroller go on to handle its own resize.
        if (watched == tabScroller && event->type() == QEvent::Resize) {
            fitSearchBeside();
            return false;
        }
        // The type is tested before the cast, since only then is the event known to be a
        // QKeyEvent. Returning true keeps the key from the line edit; in the other sections it
        // takes its normal way.
        if (watched == search->lineEdit() && event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && current == RoomBrowserWidget::AllRooms
            && allRooms->widget()) {
            allRooms->widget()->roomsView()->setFocus(Qt::TabFocusReason);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

    void startSearch()
    {
        const QString text = search->text();
        if (text.isEmpty())
            return;
        // Taken before showPage changes current. A search begun on Featured is reported with 26;
        // asked one line later it would give 24.
        const int source = searchSource();
        showPage(RoomBrowserWidget::AllRooms);
        allRooms->search(text, source);
        showingSearch = true;
    }

    // The user emptied the box: the results of the old text go, the category comes back.
    void leaveSearch()
    {
        // Called for textEdited, which QLineEdit sends when the user types but not for setText or
        // clear. Deleting "jazz" down to "j" does nothing, and deleting the last letter brings the
        // category back. The flag keeps a box that was filled but never searched from loading the
        // category again.
        if (!showingSearch || !search->text().isEmpty())
            return;
        showingSearch = false;
        allRooms->showCategory(allRooms->currentCategoryId(), allRooms->currentSubcategoryId());
    }
};

namespace {

// The English text goes only into the accessible name and description, which therefore do not
// follow the language. The visible text starts empty and is filled in by retranslate. The id given
// to the scroller is the section number.
diduda::TabScrollerButton* makeDirectoryTab(
    diduda::TabScroller* scroller, int id, const char* objectName, const char* englishText)
{
    auto* tab = new diduda::TabScrollerButton(QString(), scroller);
    tab->setObjectName(QLatin1String(objectName));
    tab->setAccessibleName(QLatin1String(englishText));
    tab->setAccessibleDescription(QLatin1String(englishText));
    tab->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
    tab->setCheckable(true);
    tab->setFocusPolicy(Qt::TabFocus);
    tab->setMinimumHeight(ui::helpers::dpiScaledY(40));
    tab->setFont(robotoNormalFontPt(12));
    tab->setContentAlignment(Qt::AlignLeft | Qt::AlignBottom);
    tab->setTextContentsMargins(ui::helpers::dpiScaledMargins(QMargins(0, 0, 0, 11)));
    diduda::StateColors colors;
    // Set 0 colours an unchecked tab and set 1 the checked one.
    colors.setColors(0, QColor(QStringLiteral("#c0e2f3")), QColor(QStringLiteral("#ffffff")),
        QColor(QStringLiteral("#ffffff")), QColor(QStringLiteral("#b5d5e6")));
    colors.setColors(1, QColor(QStringLiteral("#ffffff")), QColor(QStringLiteral("#ffffff")),
        QColor(QStringLiteral("#ffffff")), QColor(QStringLiteral("#b5d5e6")));
    tab->setTextColors(colors);
    tab->setBackgroundVisible(false);
    tab->setBorderVisible(false);
    // Connected before the constructor marks the first tab, so that mark already switches the
    // colours.
    QObject::connect(
        tab, &diduda::BaseButton::toggled, tab, [tab](bool checked) { tab->setVariant(checked ? 1 : 0); });
    scroller->addButton(tab, id);
    return tab;
}

// The page learns which variant of itself the user was last given.
QUrl directoryDiscoverUrl()
{
    core::Core* locator = core::Core::instance();
    QUrl url = locator && locator->router() ? locator->router()->discoverUrl() : QUrl();
    const auto* settings = locator ? locator->applicationSettingsRepository() : nullptr;
    const QString variant = settings ? settings->dcvr() : QString();
    // An empty address is returned as it is, so it does not become a lone query. Items already in
    // the query are kept: with the variant B, "?a=1" becomes "?a=1&dcvr=B".
    if (url.isEmpty() || variant.isEmpty())
        return url;
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("dcvr"), variant);
    url.setQuery(query);
    return url;
}

web::PageWebViewOptions featuredPageOptions()
{
    web::PageWebViewOptions options;
    options.mode = 1;
    options.refreshPageType = core::web::WebEventsListener::Discover;
    options.bridged = true;
    options.setsClientGlobals = true;
    return options;
}

} // namespace

// The private object gets a pointer to a widget that is still being built, so its constructor only
// stores it and subscribes. Its fields are filled in here, and methods such as updateAdultSwitch
// and retranslate may be called only once the widgets they use exist.
RoomBrowserWidget::RoomBrowserWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<RoomBrowserWidgetPrivate>(this))
{
    setObjectName(QStringLiteral("ROOM_BROWSER_WIDGET"));
    setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    setAutoFillBackground(true);
    d->header = new pages::PageTopBar(this);
    d->icon = new QLabel(d->header);
    d->icon->setFixedSize(ui::helpers::dpiScaledSize(QSize(26, 26)));
    d->icon->setObjectName(QStringLiteral("RoomBrowser_BrevontIcon"));
    d->icon->setPixmap(cachedSvgPixmap(
        QStringLiteral(":/resources/images/common/discover-top-icon.svg"), d->icon->size(), Qt::transparent));
    d->pageReports = new brevont::utils::DeferredCall(1000, d.get());
    d->tabScroller = new diduda::TabScroller(d->header->color(), d->header);
    d->tabScroller->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    d->tabScroller->setMinimumHeight(ui::helpers::dpiScaledY(40));
    d->tabScroller->setArrowButtonsMargins(QMargins(0, 0, 0, 0));
    d->tabScroller->setFrameMargins(ui::helpers::dpiScaledMargins(QMargins(2, 0, 2, 0)));
    d->tabScroller->setTabsContentsMargins(QMargins(0, 0, 0, 0));
    d->tabScroller->setSpacing(ui::helpers::dpiScaledX(kTabSpacing));
    d->tabScroller->setFadeWidth(ui::helpers::dpiScaledX(30));
    d->tabScroller->setScrollDuration(100);
    d->tabScroller->setIndicatorColor(QColor(QStringLiteral("#0ae5fe")));
    d->tabScroller->setIndicatorHeight(ui::helpers::dpiScaledY(2));
    d->tabScroller->setIndicatorOffset(ui::helpers::dpiScaledY(10));
    d->featuredTab = makeDirectoryTab(d->tabScroller, Featured, "RoomsBrowser_DiscoverTab", "Featured");
    d->allRoomsTab = makeDirectoryTab(d->tabScroller, AllRooms, "RoomsBrowser_AllRoomsTab", "All Rooms");
    d->myRoomsTab = makeDirectoryTab(d->tabScroller, MyRooms, "RoomsBrowser_FollowedTab", "My Rooms");
    // The colour passed when the scroller was made is only the first one; this keeps the fade
    // matched to the header afterwards.
    connect(d->header, &pages::PageTopBar::colorChanged, d->tabScroller, &diduda::TabScroller::setFadeColor);
    d->search = new SearchEditWidget(d->header);
    d->search->setObjectName(QStringLiteral("RoomsBrowser_SearchEdit"));
    d->search->setAttribute(Qt::WA_MacShowFocusRect, false);
    d->search->setFont(robotoNormalFontPt(8));
    d->search->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    d->search->setMinimumHeight(ui::helpers::dpiScaledY(28));
    d->search->setFixedWidth(ui::helpers::dpiScaledX(kSearchWidth));
    d->search->setEditContentsMargins(ui::helpers::dpiScaledMargins(QMargins(10, 2, 0, 0)));
    d->search->setMaxLength(core::Router::roomSearchMaxLength());
    d->search->setEditAccessibleName(QStringLiteral("Search Room"));
    d->search->setSearchButtonAccessibleName(QCoreApplication::translate("General", "Start Search"));
    // Both filters are installed after the search box and the scroller have been set, because
    // eventFilter uses the search box without a null check.
    d->search->lineEdit()->installEventFilter(d.get());
    d->tabScroller->installEventFilter(d.get());

    auto* headerLayout = new QHBoxLayout(d->header);
    headerLayout->setContentsMargins(ui::helpers::dpiScaledMargins(QMargins(14, 0, 0, 8)));
    headerLayout->setSpacing(ui::helpers::dpiScaledX(10));
    headerLayout->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    d->joinInvisible = new QCheckBox(QStringLiteral("Join invisible"), d->header);
    d->joinInvisible->setObjectName(QStringLiteral("RoomsBrowser_JoinInvisible"));
    QPalette invisiblePalette = d->joinInvisible->palette();
    invisiblePalette.setColor(QPalette::WindowText, QColor(QStringLiteral("#c0e2f3")));
    d->joinInvisible->setPalette(invisiblePalette);

    auto* controls = new QHBoxLayout();
    controls->setSpacing(ui::helpers::dpiScaledX(11));
    controls->setSizeConstraint(QLayout::SetMaximumSize);
    controls->addWidget(d->joinInvisible);
    controls->addWidget(d->search);
    d->adultSwitch = new controls::CheckBox18Plus(d->header);
    d->adultSwitch->setFocusPolicy(Qt::TabFocus);
    controls->addWidget(d->adultSwitch);
    // Shows the present state at once. Later changes arrive through the signals of the filter and
    // the user info connected further down.
    d->updateAdultSwitch();
    connect(d->adultSwitch, &diduda::BaseButton::clicked, d.get(), [this] { d->onAdultSwitchClicked(); });
    headerLayout->addWidget(d->icon, 0, Qt::AlignBottom);
    headerLayout->addSpacing(ui::helpers::dpiScaledX(3));
    headerLayout->addWidget(d->tabScroller, 0, Qt::AlignBottom);
    headerLayout->addItem(
        new QSpacerItem(0, ui::helpers::dpiScaledY(10), QSizePolicy::Minimum, QSizePolicy::Minimum));
    headerLayout->addLayout(controls);
    headerLayout->setAlignment(controls, Qt::AlignBottom);
    headerLayout->addItem(
        new QSpacerItem(ui::helpers::dpiScaledX(10), 0, QSizePolicy::Fixed, QSizePolicy::Fixed));

    d->featured = new web::PageWebViewController(
        directoryDiscoverUrl, QStringLiteral("Discover"), featuredPageOptions(), this);
    // The pages go in by section number, Featured, All Rooms, My Rooms, since showPage uses the
    // number as the index. The wizard's page is added only when it is asked for.
    d->stack = new QStackedWidget(this);
    d->stack->addWidget(d->featured->containerWidget(d->stack));
    d->allRooms = new rooms::AllRoomsBrowserController(this);
    d->stack->addWidget(d->allRooms->createWidget(d->stack));
    d->myRooms = new rooms::MyRoomsBrowserController(this);
    d->stack->addWidget(d->myRooms->widget(d->stack));
    // Covers the three lasting pages, so the wizard's page is not reported.
    for (int section = Featured; section <= MyRooms; ++section)
        d->watchPageShown(d->stack->widget(section), section);
    // A child of the private object, unlike the controllers above, so it is deleted before the
    // page's child widgets.
    d->createPrivateRoom = new rooms::CreatePrivateRoomWidgetController(d.get());
    connect(d->myRooms, &rooms::MyRoomsBrowserController::createPrivateRoomWizardRequested, d.get(),
        [this] { d->showCreatePrivateRoomWizard(); });
    connect(d->createPrivateRoom, &rooms::CreatePrivateRoomWidgetController::roomCreated, d.get(),
        [this](int privateId) { d->joinCreatedPrivateRoom(privateId); });
    connect(d->allRooms, &rooms::AllRoomsBrowserController::allowAdultContentRequested, d.get(),
        [this](int categoryId, int subcategoryId) {
            d->onAllowAdultContentRequested(categoryId, subcategoryId);
        });
    // Queued: the menu's own loop must not run inside the press of a tile it may outlive.
    connect(
        d->allRooms, &rooms::AllRoomsBrowserController::contextMenuRequested, d.get(),
        [this](const core::rooms::Id& roomId) { d->showContextMenu(roomId); }, Qt::QueuedConnection);
    connect(
        d->myRooms, &rooms::MyRoomsBrowserController::contextMenuRequested, d.get(),
        [this](const core::rooms::Id& roomId) { d->showContextMenu(roomId); }, Qt::QueuedConnection);
    // The room browser has to exist before this widget is built for the switch to follow its
    // filter and for level errors to be shown.
    if (core::rooms::RoomBrowser* browser = RoomBrowserWidgetPrivate::roomBrowser()) {
        if (browser->adultFilter())
            connect(browser->adultFilter(), &core::rooms::IFilter::changed, d.get(),
                [this] { d->updateAdultSwitch(); });
        connect(browser, &core::rooms::RoomBrowser::roomUpdateNotificationLevelError, d.get(),
            [this](const std::optional<QString>& error) {
                zez::showRoomNotificationLevelError(error, window());
            });
    }

    // Both ad layouts stay empty until showAd puts a view into them, and the separators start
    // hidden, so a page without ads shows no line.
    d->topAdLayout = new QHBoxLayout();
    d->topAdLayout->setContentsMargins(0, 0, 0, 0);
    d->rightAdLayout = new QHBoxLayout();
    d->rightAdLayout->setContentsMargins(0, 0, 0, 0);
    d->topAdSeparator = new diduda::Separator(this);
    d->topAdSeparator->setObjectName(QStringLiteral("RoomsBrowser_TopAdSeparator"));
    d->topAdSeparator->setFixedHeight(1);
    d->topAdSeparator->setColor(ui::style::separatorColor());
    d->topAdSeparator->hide();
    d->rightAdSeparator = new diduda::Separator(this);
    d->rightAdSeparator->setObjectName(QStringLiteral("RoomsBrowser_RightAdSeparator"));
    d->rightAdSeparator->setFixedWidth(1);
    d->rightAdSeparator->setColor(ui::style::separatorColor());
    d->rightAdSeparator->hide();

    auto* pages = new QVBoxLayout();
    pages->setContentsMargins(0, 0, 0, 0);
    pages->addWidget(d->stack);
    auto* body = new QHBoxLayout();
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addLayout(pages);
    body->addWidget(d->rightAdSeparator);
    body->addLayout(d->rightAdLayout);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->header);
    layout->addLayout(d->topAdLayout);
    layout->addWidget(d->topAdSeparator);
    layout->addLayout(body);
    // As the directory reads: the header's tabs and fields, the ad strip, the list, the ad column.
    // The ads come and go after the lists are made.
    diduda::keepFocusOrder(this, [d = d.get()] {
        // The pointers are read each time the function is called, so it gives the ad view that
        // exists then, or null when there is none.
        return QList<QWidget*> { d->header, d->topAd.data(), d->stack, d->rightAd.data() };
    });

    // Has to wait until the tabs, the search box and the adult switch have been made.
    d->retranslate();
    // Marks the tab only, in step with the initial value of current. The web page's load is called
    // from showTab.
    d->featuredTab->setChecked(true);
    connect(d->featuredTab, &diduda::BaseButton::clicked, this, [this] { showTab(Featured); });
    connect(d->allRoomsTab, &diduda::BaseButton::clicked, this, [this] { showTab(AllRooms); });
    connect(d->myRoomsTab, &diduda::BaseButton::clicked, this, [this] { showTab(MyRooms); });
    connect(d->search, &SearchEditWidget::searchStarted, this, [this] { d->startSearch(); });
    connect(d->search->lineEdit(), &QLineEdit::textEdited, this, [this] { d->leaveSearch(); });

    d->adsNotifier = new ads::AdsNotifierComponent(this);
    // Connected once: updateAds itself asks whether the user is shown ads, which is known only
    // once the own information has arrived, sometimes after the sign-in.
    connect(d->adsNotifier, &ads::AdsNotifierComponent::adSizeChanged, this, [this] { d->updateAds(); });
    if (core::Core* locator = core::Core::instance()) {
        if (core::SessionState* session = locator->sessionState()) {
            connect(session, &core::SessionState::loggedIn, this, [this] { d->updateAds(); });
            connect(session, &core::SessionState::loggedOut, this, [this] {
                // updateAds returns early for a user who is not shown ads and would leave the
                // views where they are, so they are removed directly.
                d->removeAds();
                d->closeFeaturedWebViewAfterMenu();
            });
        }
        if (core::MyUserInfo* me = locator->myUserInfo()) {
            connect(me, &core::MyUserInfo::loaded, this, [this] { d->updateAds(); });
            connect(
                me, &core::MyUserInfo::adultRoomsAllowedChanged, d.get(), [this] { d->updateAdultSwitch(); });
        }
        // Staff only; the box mirrors the room manager's flag, and only a click changes it.
        if (core::rooms::Manager* manager = locator->roomManager()) {
            // A click goes to the manager, and the manager's change signal sets the box. The
            // manager is the receiver, so the connection ends with it.
            connect(d->joinInvisible, &QAbstractButton::clicked, manager,
                &core::rooms::Manager::setJoinAsInvisible);
            connect(manager, &core::rooms::Manager::joinAsInvisibleChanged, this,
                [this](bool value) { d->updateJoinInvisible(value); });
            d->updateJoinInvisible(manager->joinAsInvisible());
        } else {
            // With no manager there is no flag to mirror, but the call is still needed to hide the
            // box from users who are not staff.
            d->updateJoinInvisible(false);
        }
    } else {
        d->updateJoinInvisible(false);
    }
}

QCheckBox* RoomBrowserWidget::joinInvisibleBox() const
{
    return d->joinInvisible;
}

diduda::BaseButton* RoomBrowserWidget::adultSwitch() const
{
    return d->adultSwitch;
}

// Defined here because the unique_ptr needs the complete private class to delete it.
RoomBrowserWidget::~RoomBrowserWidget() = default;

void RoomBrowserWidget::showTab(int section)
{
    // Unknown numbers fall back to Featured, and so does the wizard's section, which is opened
    // only through showCreatePrivateRoomWizard.
    if (section != AllRooms && section != MyRooms)
        section = Featured;
    d->showPage(section);
    // Loading must follow showPage, which closes the web content; the other way round, a load of
    // Featured would be closed at once. Choosing the section already shown loads it again.
    if (section == Featured)
        d->featured->load();
    else if (section == AllRooms)
        d->allRooms->reload();
    else
        d->myRooms->reload();
}

int RoomBrowserWidget::currentSection() const
{
    return d->current;
}

void RoomBrowserWidget::reloadFeatured()
{
    // Going through showTab closes the old content before it is loaded again. In another section
    // nothing is done, as Featured is loaded when it is next chosen.
    if (d->current == Featured)
        showTab(Featured);
}

void RoomBrowserWidget::closeFeaturedContent()
{
    // In the other sections showPage has already closed the content.
    if (d->current == Featured)
        d->featured->closeWidget();
}

void RoomBrowserWidget::searchRooms(const QString& text)
{
    d->search->setText(text);
    // With an empty text startSearch returns before it changes the page, so the section stays and
    // only the box is emptied and given the focus.
    d->startSearch();
    d->search->focusAtEnd(Qt::OtherFocusReason);
}

rooms::AllRoomsBrowserController* RoomBrowserWidget::allRoomsController() const
{
    return d->allRooms;
}

rooms::MyRoomsBrowserController* RoomBrowserWidget::myRoomsController() const
{
    return d->myRooms;
}

rooms::CreatePrivateRoomWidgetController* RoomBrowserWidget::createPrivateRoomController() const
{
    return d->createPrivateRoom;
}

// Not queued, unlike the requests from the views: this runs the menu's loop and returns only when
// the menu has closed. It returns at once if a menu is already open.
void RoomBrowserWidget::showContextMenu(const core::rooms::Id& roomId)
{
    d->showContextMenu(roomId);
}

void RoomBrowserWidget::clearSearch()
{
    // Goes no further than the box. The page and the results on it are not changed from here.
    d->search->clear();
}

QString RoomBrowserWidget::searchText() const
{
    return d->search->text();
}

diduda::TabScrollerButton* RoomBrowserWidget::allRoomsTab() const
{
    return d->allRoomsTab;
}

SearchEditWidget* RoomBrowserWidget::searchBox() const
{
    return d->search;
}

void RoomBrowserWidget::showEvent(QShowEvent* event)
{
    d->updateAds();
    QWidget::showEvent(event);
}

void RoomBrowserWidget::hideEvent(QHideEvent* event)
{
    // Qt also sends a hide event when the window is minimized, but isVisible stays true then, so
    // the ad views are kept.
    d->updateAds();
    QWidget::hideEvent(event);
}

ads::ViewWidget* RoomBrowserWidget::topAdView() const
{
    // Null while no top view is up, so callers have to check it, and should not keep the pointer
    // beyond the next update of the ads.
    return d->topAd;
}

ads::ViewWidget* RoomBrowserWidget::rightAdView() const
{
    return d->rightAd;
}

void RoomBrowserWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Other changes, such as the palette set in the constructor, end with the base call. The
    // signal is sent last, so its listeners find the new texts in place.
    if (event->type() == QEvent::LanguageChange) {
        d->retranslate();
        emit languageChanged();
    }
}

} // namespace ui::widgets

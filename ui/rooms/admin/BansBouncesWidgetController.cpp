/*
 * Builds the ban page from its two halves and connects them to the room's admin console. Button
 * handlers call the console and leave the rows alone; rows change when the console reports a
 * change and its lists are read again. Search is handed to a separate controller whose page sits
 * inside the left half. One predicate decides for the recents, bounced and search pages whether a
 * ban may be offered. Construction order matters: the pages and the search controller must exist
 * before the left half that holds them, and all widgets before the first fill.
 */
#include "ui/rooms/admin/BansBouncesWidgetController.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "domain/rooms/RoomAdminConsole.h"
#include "ui/rooms/admin/BansBouncesWidgets.h"
#include "ui/rooms/admin/SearchTabWidgetController.h"

#include <QPointer>

namespace ui::rooms::ac {

// Being a QObject, it serves as the context of the widget connections, so those lambdas and the
// raw pointers they capture are dropped together with it.
class BansBouncesWidgetControllerPrivate : public QObject
{
public:
    BansBouncesWidgetController* q = nullptr;
    // Guards the fills: whatever embeds the page may delete it before this controller goes, and
    // the plain pointers below are not reset when that happens.
    QPointer<BansBouncesTab> tab;
    RecentsTabWidget* recentsTab = nullptr;
    BouncedTabWidget* bouncedTab = nullptr;
    std::unique_ptr<SearchTabWidgetController> searchController;
    BansLeftWidget* leftWidget = nullptr;
    BansRightWidget* rightWidget = nullptr;
    std::shared_ptr<brevont::domain::RoomAdminConsole> adminConsole;

    // Compared as unsigned, so a negative maximum turns into a huge number and sets no limit. With
    // 49 banned of 50 a ban is offered, with 50 of 50 it is not.
    bool canBan() const
    {
        return unsigned(adminConsole->banned().size()) < unsigned(adminConsole->maxBanCount());
    }

    void fillBanned()
    {
        if (!tab)
            return;
        const auto banned = adminConsole->banned();
        rightWidget->setBannedCount(int(banned.size()), adminConsole->maxBanCount());
        rightWidget->setBannedUsers(banned);
    }
    void fillRecents()
    {
        if (tab)
            recentsTab->setUsers(adminConsole->recents(), adminConsole->banned());
    }
    void fillBounced()
    {
        if (tab)
            bouncedTab->setUsers(adminConsole->bounced(), adminConsole->banned());
    }
};

BansBouncesWidgetController::BansBouncesWidgetController(
    std::shared_ptr<brevont::domain::RoomAdminConsole> adminConsole, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<BansBouncesWidgetControllerPrivate>())
{
    d->q = this;
    // Must be set before the predicate or the fills run, since they use it unchecked. This share
    // also keeps the raw console pointer taken below valid.
    d->adminConsole = std::move(adminConsole);
    auto* priv = d.get();
    // An admin is never offered a ban of himself.
    const BanPredicate canBan = [priv](const brevont::domain::admin::UserInfo& user) {
        // Looked up on each call, not once at construction. Without a core or user info the own id
        // counts as 0, so for any other id the ban limit alone decides.
        core::Core* c = core::Core::instance();
        const int own = c && c->myUserInfo() ? c->myUserInfo()->uid() : 0;
        return user.userId != own && priv->canBan();
    };
    auto* console = d->adminConsole.get();

    d->recentsTab = new RecentsTabWidget(canBan);
    connect(d->recentsTab, &RecentsTabWidget::deleteRecentRequested, priv,
        [console](int userId) { console->removeRecent(userId); });
    connect(d->recentsTab, &RecentsTabWidget::deleteAllRecentsRequested, priv,
        [console] { console->clearRecents(); });
    connect(d->recentsTab, &RecentsTabWidget::banUserRequested, priv,
        [console](const QString& nickname) { console->banNickname(nickname); });

    d->bouncedTab = new BouncedTabWidget(canBan);
    connect(d->bouncedTab, &BouncedTabWidget::unbounceUserRequested, priv,
        [console](int userId) { console->unbounce(userId); });
    connect(d->bouncedTab, &BouncedTabWidget::unbounceAllUsersRequested, priv,
        [console] { console->unbounceAll(); });
    connect(d->bouncedTab, &BouncedTabWidget::banUserRequested, priv,
        [console](const QString& nickname) { console->banNickname(nickname); });

    d->searchController = std::make_unique<SearchTabWidgetController>(d->adminConsole, canBan);

    d->leftWidget = new BansLeftWidget(d->recentsTab, d->bouncedTab, d->searchController->widget());
    auto* search = d->searchController.get();
    connect(d->leftWidget, &BansLeftWidget::recentsTabClicked, priv,
        [priv] { priv->bouncedTab->hideConfirmation(); });
    // The confirmation is dismissed so that the Bounced tab shows its list when the user comes
    // back, and the results are refreshed before their page appears.
    connect(d->leftWidget, &BansLeftWidget::openSearchClicked, priv, [priv, search] {
        priv->bouncedTab->hideConfirmation();
        search->refresh();
        priv->leftWidget->showSearchPage();
    });
    // Also arrives when a tab is clicked during a search. The left widget has stored the new
    // choice by then, so the newly chosen page is shown.
    connect(d->leftWidget, &BansLeftWidget::closeSearchClicked, priv, [priv, search] {
        search->clear();
        priv->leftWidget->showCurrentTabPage();
    });
    connect(d->leftWidget, &BansLeftWidget::searchPatternChanged, priv,
        [search](const QString& str) { search->setSearchPattern(str); });
    connect(d->leftWidget, &BansLeftWidget::startGlobalSearchRequested, priv,
        [search] { search->startGlobalSearch(); });

    d->rightWidget = new BansRightWidget;
    connect(d->rightWidget, &BansRightWidget::unbanUserRequested, priv,
        [console](int userId) { console->unban(userId); });
    connect(
        d->rightWidget, &BansRightWidget::unbanAllUsersRequested, priv, [console] { console->unbanAll(); });

    d->tab = new BansBouncesTab(d->leftWidget, d->rightWidget);
    d->tab->setObjectName(QStringLiteral("BansBouncesTab"));
    d->leftWidget->setSearchMaxLength(core::Router::nicknameMaxLength());
    d->rightWidget->setSearchMaxLength(core::Router::nicknameMaxLength());

    // First fill from the current lists; the connections below only bring later changes.
    d->fillBanned();
    d->fillRecents();
    d->fillBounced();
    // Banned users are left out of the recents and bounced rows, so a changed ban list refills
    // those as well: someone unbanned who is still in recents reappears there.
    connect(console, &brevont::domain::RoomAdminConsole::changedBanned, this, [priv, search] {
        priv->fillBanned();
        priv->fillRecents();
        priv->fillBounced();
        search->updateBanned();
    });
    connect(
        console, &brevont::domain::RoomAdminConsole::changedRecents, this, [priv] { priv->fillRecents(); });
    connect(
        console, &brevont::domain::RoomAdminConsole::changedBounced, this, [priv] { priv->fillBounced(); });
}

// Defaulted here because unique_ptr needs the complete private class to delete it.
BansBouncesWidgetController::~BansBouncesWidgetController() = default;

// Null once the page has been deleted.
QWidget* BansBouncesWidgetController::widget() const
{
    return d->tab;
}

// Unlike widget(), this and the other widget getters below return plain pointers that are not
// cleared when the page is deleted.
RecentsTabWidget* BansBouncesWidgetController::recentsTab() const
{
    return d->recentsTab;
}

BouncedTabWidget* BansBouncesWidgetController::bouncedTab() const
{
    return d->bouncedTab;
}

BansLeftWidget* BansBouncesWidgetController::leftWidget() const
{
    return d->leftWidget;
}

BansRightWidget* BansBouncesWidgetController::rightWidget() const
{
    return d->rightWidget;
}

SearchTabWidgetController* BansBouncesWidgetController::searchController() const
{
    return d->searchController.get();
}

} // namespace ui::rooms::ac

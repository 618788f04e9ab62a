/*
 * Drives the room browser page: it joins a category model and a room model to the page widget and
 * turns clicks, searches and menu choices into model calls. The private object keeps the current
 * and default category pairs, and category listings pass through its showCategory(), which records
 * the pair, sets the title and loads the rooms. Changes of language or content filter arrive as
 * signals and reselect or reload. The page is optional: until createWidget() has run, the methods
 * skip it and work on the models alone.
 */
#include "ui/rooms/browser/AllRoomsBrowserController.h"

#include "core/Core.h"
#include "core/languages/Languages.h"
#include "core/rooms/IFilter.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/base/Reply.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/browser/AllRoomsBrowserWidget.h"
#include "ui/rooms/models/CategoriesModel.h"
#include "ui/rooms/models/RoomsModel.h"

#include <QDesktopServices>
#include <QPointer>

namespace ui::rooms {

using brevont::domain::RoomSortCriteria;

// A QObject so that it can be the context of the connections below: their lambdas are cut off when
// it is destroyed and can't run on freed state.
class AllRoomsBrowserControllerPrivate : public QObject
{
public:
    // Without a core or one of its services the matching connections are left out, and the filter
    // helpers then answer false. Nothing is loaded here; only the default ids are set, and loading
    // waits for loadCategories() or reload().
    explicit AllRoomsBrowserControllerPrivate(AllRoomsBrowserController* q)
        : roomsModel(core::Core::instance() ? core::Core::instance()->roomProfilePictureRepository() : nullptr)
        , q(q)
    {
        core::Core* locator = core::Core::instance();
        roomBrowser = locator ? locator->roomBrowser() : nullptr;
        connect(&categoriesModel, &models::CategoriesModel::subcategoryRemoved, this,
            [this](int categoryId, int subcategoryId) { onSubcategoryRemoved(categoryId, subcategoryId); });
        if (roomBrowser) {
            connect(roomBrowser->restrictedFilter(), &core::rooms::IFilter::changed, this, [this] { onFilterChanged(); });
            connect(roomBrowser->adultFilter(), &core::rooms::IFilter::changed, this, [this] { onFilterChanged(); });
        }
        if (auto* settings = locator ? locator->applicationSettingsRepository() : nullptr) {
            connect(settings, &brevont::domain::SettingsRepository::languageIdChanged, this,
                [this] { onLanguageChanged(); });
        }
        applyLanguageDefaults();
    }

    // The current pair may be set before the categories have arrived; reselectCurrentCategory()
    // looks it up once they are there.
    int currentCategoryId = 0;
    int currentSubcategoryId = 0;
    int defaultCategoryId = 0;
    int defaultSubcategoryId = 0;
    RoomSortCriteria sortCriteria = RoomSortCriteria::Relevance;
    bool filterEmptyRooms = false;
    models::CategoriesModel categoriesModel;
    models::RoomsModel roomsModel;
    QString title;
    // True from a click on an adult subcategory that needs consent until the next filter change,
    // which onFilterChanged() then treats as the answer.
    bool adultRequestPending = false;
    // Availability of the adult filter when the categories were last requested. onFilterChanged()
    // compares against it to tell whether the category list itself is out of date.
    bool adultFilterAvailable = false;
    core::rooms::RoomBrowser* roomBrowser = nullptr;
    AllRoomsBrowserWidget* widget = nullptr;
    // Becomes null by itself once the deferred deletion from closeFilterMenu() has run, which lets
    // ensureFilterMenu() build a new menu.
    QPointer<FilterMenuWidget> filterMenu;
    AllRoomsBrowserController* q;

    core::rooms::IFilter* adultFilter() const { return roomBrowser ? roomBrowser->adultFilter() : nullptr; }
    bool adultFilterEnabled() const { return adultFilter() && adultFilter()->isEnabled(); }
    bool adultFilterIsAvailable() const { return adultFilter() && adultFilter()->isAvailable(); }

    // The stored setting wins over the core's current language, and the result is mapped to a
    // supported one before the switch in applyLanguageDefaults() sees it.
    static int uiLanguage()
    {
        core::Core* locator = core::Core::instance();
        auto* settings = locator ? locator->applicationSettingsRepository() : nullptr;
        return core::toSupportedLanguage(settings ? settings->language() : core::currentLanguage());
    }

    // Overwrites the current pair too, so a change of language drops the user's selection.
    // Language 19, for example, makes both pairs 2780 and 9000.
    void applyLanguageDefaults()
    {
        switch (uiLanguage()) {
        case 2:
            defaultCategoryId = 2910;
            defaultSubcategoryId = 1180;
            break;
        case 19:
            defaultCategoryId = 2780;
            defaultSubcategoryId = 9000;
            break;
        default:
            defaultCategoryId = 2250;
            defaultSubcategoryId = 400;
            break;
        }
        currentCategoryId = defaultCategoryId;
        currentSubcategoryId = defaultSubcategoryId;
    }

    // A filled category model is not fetched again; a ready-made reply sends that case through the
    // same subscriber. The subscriber reads the pair from the members, not from captures, so if
    // another call comes in before the reply, the later pair is used. The reply's value isn't
    // read: whether the category exists is decided by the lookup in reselectCurrentCategory().
    void loadCategories(int categoryId, int subcategoryId)
    {
        currentCategoryId = categoryId;
        currentSubcategoryId = subcategoryId;
        adultFilterAvailable = adultFilterIsAvailable();
        duzi::base::Reply<bool>* reply = nullptr;
        if (categoriesModel.rowCount() == 0) {
            reply = categoriesModel.load();
        } else {
            reply = new duzi::base::Reply<bool>();
            reply->setValue(true);
            reply->finishLater();
        }
        reply->subscribe(this, [this](duzi::base::Reply<bool>*) {
            reselectCurrentCategory();
            categoriesModel.refreshRoomCounts(defaultCategoryId);
        });
    }

    QModelIndex currentSubcategoryIndex() const
    {
        return categoriesModel.subcategoryIndex(categoriesModel.categoryIndex(currentCategoryId), currentSubcategoryId);
    }

    // If the category isn't in the model, the page and its listing stay as they are. A missing
    // subcategory doesn't stop it: the selection gets an invalid index and the rooms are still
    // requested by id.
    void reselectCurrentCategory()
    {
        const QModelIndex category = categoriesModel.categoryIndex(currentCategoryId);
        if (!category.isValid())
            return;
        const QModelIndex subcategory = categoriesModel.subcategoryIndex(category, currentSubcategoryId);
        if (widget)
            widget->selectCategory(category, subcategory);
        showCategory(currentCategoryId, currentSubcategoryId);
    }

    // The ids have to be stored first, because the title is looked up through them. A subcategory
    // missing from the model gives an empty title. Showing a category also ends search mode on the
    // page.
    void showCategory(int categoryId, int subcategoryId)
    {
        currentCategoryId = categoryId;
        currentSubcategoryId = subcategoryId;
        title = currentSubcategoryIndex().data(models::CategoryNameRole).toString();
        if (widget) {
            widget->setCategoriesVisible(true);
            widget->setSearchVisible(false);
            widget->setTitle(title);
        }
        roomsModel.loadCategory(categoryId, subcategoryId);
        if (widget)
            widget->scrollToTop();
    }

    void onCategoryClicked(const QModelIndex& index)
    {
        // An index without a parent is a top-level category: it gets fresh room counts, but the
        // listing doesn't change.
        if (!index.parent().isValid()) {
            categoriesModel.refreshRoomCounts(index.data(models::CategoryIdRole).toInt());
            return;
        }
        const int categoryId = index.parent().data(models::CategoryIdRole).toInt();
        const int subcategoryId = index.data(models::CategoryIdRole).toInt();
        if (adultFilterEnabled() && index.data(models::CategoryIsAdultRole).toBool()) {
            // Set before the signal, since a directly connected receiver may switch the filter at
            // once, and onFilterChanged() would then run inside the emit. The clicked ids travel
            // with the signal; the current pair is not touched here.
            adultRequestPending = true;
            emit q->allowAdultContentRequested(categoryId, subcategoryId);
            return;
        }
        if (widget)
            widget->selectCategory(index.parent(), index);
        showCategory(categoryId, subcategoryId);
    }

    // Three cases. A pending adult request is settled first and shows the current pair. If
    // availability is the same as at the last category load, only the rooms are reloaded. If it
    // differs, say true then and false now, the categories are cleared and fetched again before
    // the selection is restored.
    void onFilterChanged()
    {
        const bool available = adultFilterIsAvailable();
        if (adultRequestPending) {
            adultRequestPending = false;
            if (adultFilterEnabled() && currentSubcategoryIndex().data(models::CategoryIsAdultRole).toBool())
                reselectCurrentCategory();
            else
                showCategory(currentCategoryId, currentSubcategoryId);
            return;
        }
        if (available == adultFilterAvailable) {
            roomsModel.reload();
            return;
        }
        categoriesModel.clear();
        // Stored before the load, so another change signal during it compares equal and reloads
        // just the rooms instead of fetching the categories twice.
        adultFilterAvailable = available;
        categoriesModel.load()->subscribe(this, [this](duzi::base::Reply<bool>*) { reselectCurrentCategory(); });
    }

    void onLanguageChanged()
    {
        applyLanguageDefaults();
        loadCategories(defaultCategoryId, defaultSubcategoryId);
    }

    void onSubcategoryRemoved(int categoryId, int subcategoryId)
    {
        if (categoryId == currentCategoryId && subcategoryId == currentSubcategoryId)
            reselectCurrentCategory();
    }

    // Called from handlers of the menu's own signals, so the menu can't be deleted on the spot: it
    // would be destroyed while still emitting. deleteLater() waits for the event loop.
    void closeFilterMenu()
    {
        if (filterMenu) {
            filterMenu->close();
            filterMenu->deleteLater();
        }
    }

    // The menu is thrown away after each choice, so the fields here carry the choice over to the
    // next one. They are applied before the signals are connected; otherwise the setters could run
    // the handlers and close the menu at once.
    void ensureFilterMenu()
    {
        if (filterMenu)
            return;
        filterMenu = new FilterMenuWidget();
        filterMenu->setFilterEmptyRoomsEnabled(filterEmptyRooms);
        filterMenu->setSortCriteria(sortCriteria);
        connect(filterMenu, &FilterMenuWidget::sortCriteriaChanged, this, [this](RoomSortCriteria criteria) {
            roomsModel.setSortCriteria(criteria);
            sortCriteria = criteria;
            closeFilterMenu();
        });
        connect(filterMenu, &FilterMenuWidget::filterEmptyRoomsEnabledChanged, this, [this](bool enabled) {
            roomsModel.setFilterEmptyRoomsEnabled(enabled);
            filterEmptyRooms = enabled;
            closeFilterMenu();
        });
    }
};

AllRoomsBrowserController::AllRoomsBrowserController(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<AllRoomsBrowserControllerPrivate>(this))
{
}

// The menu is created without a parent, so no other object deletes it if it is still open.
AllRoomsBrowserController::~AllRoomsBrowserController()
{
    if (d->filterMenu)
        delete d->filterMenu.data();
}

AllRoomsBrowserWidget* AllRoomsBrowserController::createWidget(QWidget* parent)
{
    auto* page = new AllRoomsBrowserWidget(parent);
    d->widget = page;
    page->setLoading(true);
    page->setRoomsModel(&d->roomsModel);
    page->setCategoriesModel(&d->categoriesModel);
    connect(page, &AllRoomsBrowserWidget::roomClicked, d.get(), [this](const core::rooms::Id& roomId) {
        core::Core* locator = core::Core::instance();
        // The join source depends on what the page shows at the moment of the click: a search or a
        // category listing.
        if (locator && locator->roomManager())
            locator->roomManager()->joinRoom(
                roomId, d->widget->isSearchVisible() ? kJoinSourceSearch : kJoinSourceListing);
    });
    connect(page, &AllRoomsBrowserWidget::categoryClicked, d.get(),
        [this](const QModelIndex& index) { d->onCategoryClicked(index); });
    connect(page, &AllRoomsBrowserWidget::sortMenuRequested, d.get(), [this] { showSortMenu(); });
    connect(page, &AllRoomsBrowserWidget::refreshRequested, d.get(), [this] { d->roomsModel.reload(); });
    connect(page, &AllRoomsBrowserWidget::contextMenuRequested, this, &AllRoomsBrowserController::contextMenuRequested);
    connect(page, &AllRoomsBrowserWidget::createRoomClicked, d.get(), [] {
        core::Core* locator = core::Core::instance();
        if (!locator || !locator->router())
            return;
        // The address may come from the service's settings: only a web page is opened.
        const QUrl url = locator->router()->createMyRoomUrl();
        if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
            QDesktopServices::openUrl(url);
    });
    connect(page, &AllRoomsBrowserWidget::listingPageClicked, d.get(), [this] { reload(); });
    // With the page as context, these connections end when it is deleted, so the captured pointer
    // isn't used afterwards. showRooms() comes first, so a new load switches the page back to the
    // rooms.
    connect(&d->roomsModel, &models::RoomsModel::loadingStarted, page, [page] {
        page->showRooms();
        page->setLoading(true);
    });
    connect(&d->roomsModel, &models::RoomsModel::loadingFinished, page, [page] { page->setLoading(false); });
    connect(&d->roomsModel, &models::RoomsModel::searchError, page, &AllRoomsBrowserWidget::showSearchError);
    // The list model reports an empty search as a failed list; a search shown says which it was.
    connect(&d->roomsModel, &models::RoomsModel::loadError, page, [this, page] {
        if (page->isSearchVisible()) {
            page->showSearchError();
            return;
        }
        page->showLoadError();
        // Only the record goes back to the defaults; nothing is requested until the user or the
        // owner acts.
        d->currentCategoryId = d->defaultCategoryId;
        d->currentSubcategoryId = d->defaultSubcategoryId;
    });
    if (core::Core* locator = core::Core::instance()) {
        // An empty category model makes the next loadCategories() fetch the list anew rather than
        // reuse the one from the ended session.
        if (core::SessionState* session = locator->sessionState())
            connect(session, &core::SessionState::loggedOut, d.get(), [this] { d->categoriesModel.clear(); });
    }
    return page;
}

// Unlike reselectCurrentCategory(), this goes on when the category is unknown: the selection is
// left alone and the rooms are requested by id.
void AllRoomsBrowserController::showCategory(int categoryId, int subcategoryId)
{
    const QModelIndex category = d->categoriesModel.categoryIndex(categoryId);
    if (category.isValid() && d->widget)
        d->widget->selectCategory(category, d->categoriesModel.subcategoryIndex(category, subcategoryId));
    d->showCategory(categoryId, subcategoryId);
}

// The current pair is not changed, so currentCategoryId() still names the category recorded before
// the search.
void AllRoomsBrowserController::search(const QString& text, int source)
{
    if (d->widget) {
        d->widget->setSearchText(text);
        d->widget->setCategoriesVisible(false);
        d->widget->setSearchVisible(true);
    }
    d->roomsModel.search(text, source);
    if (d->widget)
        d->widget->scrollToTop();
}

// Returns to the default pair, not the current one. The page's refresh request is different: it
// reloads the room model and keeps the selection.
void AllRoomsBrowserController::reload()
{
    d->loadCategories(d->defaultCategoryId, d->defaultSubcategoryId);
}

void AllRoomsBrowserController::loadCategories(int categoryId, int subcategoryId)
{
    d->loadCategories(categoryId, subcategoryId);
}

int AllRoomsBrowserController::currentCategoryId() const
{
    return d->currentCategoryId;
}

int AllRoomsBrowserController::currentSubcategoryId() const
{
    return d->currentSubcategoryId;
}

int AllRoomsBrowserController::defaultCategoryId() const
{
    return d->defaultCategoryId;
}

int AllRoomsBrowserController::defaultSubcategoryId() const
{
    return d->defaultSubcategoryId;
}

models::CategoriesModel* AllRoomsBrowserController::categoriesModel() const
{
    return &d->categoriesModel;
}

models::RoomsModel* AllRoomsBrowserController::roomsModel() const
{
    return &d->roomsModel;
}

AllRoomsBrowserWidget* AllRoomsBrowserController::widget() const
{
    return d->widget;
}

// Null before the first showSortMenu() and again once a choice has closed the menu and it has been
// deleted.
FilterMenuWidget* AllRoomsBrowserController::filterMenu() const
{
    return d->filterMenu;
}

// The menu is shown before it is moved because its width is needed, and a widget that has never
// been shown may not have its final size. At scale 1, with the page's corner at x 1000 and a menu
// 200 wide, it lands at 1000 - 20 - 200 = 780, and 46 below the top. Without a page it is shown
// but not placed.
void AllRoomsBrowserController::showSortMenu()
{
    d->ensureFilterMenu();
    d->filterMenu->show();
    if (!d->widget)
        return;
    const QPoint shift = helpers::dpiScaledPoint(QPoint(-20, 46));
    const QPoint corner = d->widget->mapToGlobal(d->widget->rect().topRight());
    d->filterMenu->move(corner.x() + shift.x() - d->filterMenu->width(), corner.y() + shift.y());
}

} // namespace ui::rooms

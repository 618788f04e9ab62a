/*
 * Builds a tab widget that follows the joined rooms, with a fixed page of two switches in front of
 * the room pages. The constructor makes the widgets, loads the switches from the developer
 * repository, adds pages for sessions that already exist and then connects to the room manager.
 * From there onRoomJoined and onRoomExited keep the pages vector and the tabs in step. A click on
 * a switch goes to the repository, whose change signal loads the stored state back into both
 * boxes.
 */
#include "ui/devconsole/DeveloperConsoleRoomsWidget.h"

#include "core/Core.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "diduda/menu/TextAction.h"
#include "domain/developer/DeveloperRepository.h"
#include "ui/devconsole/DeveloperConsoleRoomPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVector>

namespace ui::widgets {

namespace {
Q_LOGGING_CATEGORY(lcDeveloperConsoleRooms, "ui.devconsole.rooms")
} // namespace

// A QObject so that it can be the context of the connections: they end when the widget's
// unique_ptr deletes it.
class DeveloperConsoleRoomsWidgetPrivate : public QObject
{
public:
    struct RoomPageEntry
    {
        core::rooms::Id roomId;
        // Turns null by itself if the page is deleted elsewhere, so onRoomExited can still drop
        // the entry.
        QPointer<DeveloperConsoleRoomPage> page;
    };

    DeveloperConsoleRoomsWidget* tab = nullptr;
    QTabWidget* tabs = nullptr;
    QVector<RoomPageEntry> pages;
    QCheckBox* tableIdCheckBox = nullptr;
    QCheckBox* serviceToolsCheckBox = nullptr;
    // Stays null without a Core; the click handlers and refreshCheckBoxes then do nothing.
    std::shared_ptr<brevont::domain::developer::DeveloperRepository> repository;

    void setupUi();
    QWidget* createCommonPage();
    void addExistingRooms();
    void onRoomJoined(const core::rooms::Id& roomId);
    void onRoomExited(const core::rooms::Id& roomId);
    void refreshCheckBoxes();
};

void DeveloperConsoleRoomsWidgetPrivate::setupUi()
{
    tabs = new QTabWidget(tab);
    tabs->setObjectName(QStringLiteral("roomsTabs"));
    // Has to be the first tab: onRoomExited falls back to index 0.
    tabs->addTab(createCommonPage(), QStringLiteral("Common"));
    auto* layout = new QHBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tabs);
}

QWidget* DeveloperConsoleRoomsWidgetPrivate::createCommonPage()
{
    auto* page = new QWidget(tab);
    tableIdCheckBox = new QCheckBox(QStringLiteral("Show table id in the room browser"), page);
    tableIdCheckBox->setObjectName(QStringLiteral("showTableIdInRoomBrowser"));
    serviceToolsCheckBox = new QCheckBox(QStringLiteral("Show service tools in member menu"), page);
    serviceToolsCheckBox->setObjectName(QStringLiteral("serviceToolsInMemberMenu"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(tableIdCheckBox);
    layout->addWidget(serviceToolsCheckBox);
    layout->addStretch();
    // setChecked does not emit clicked, so refreshCheckBoxes can load the stored state without
    // writing it back to the repository.
    connect(tableIdCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
        if (repository)
            repository->setNeedToShowTableIdInRoomBrowser(checked);
    });
    connect(serviceToolsCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
        if (repository)
            repository->setRoomMemberContextMenuServiceToolsEnabled(checked);
    });
    return page;
}

void DeveloperConsoleRoomsWidgetPrivate::addExistingRooms()
{
    core::Core* c = core::Core::instance();
    core::rooms::Manager* manager = c ? c->roomManager() : nullptr;
    if (!manager)
        return;
    // Goes through the join handler, so a room announced again later is recognised by its id and
    // gets no second page.
    for (const QSharedPointer<core::rooms::Session>& session : manager->sessions())
        onRoomJoined(session->info()->id());
}

void DeveloperConsoleRoomsWidgetPrivate::onRoomJoined(const core::rooms::Id& roomId)
{
    // A rejoin after a lost connection announces the room again: it keeps its page.
    for (const RoomPageEntry& entry : qAsConst(pages)) {
        if (entry.roomId == roomId)
            return;
    }
    core::Core* c = core::Core::instance();
    core::rooms::Manager* manager = c ? c->roomManager() : nullptr;
    const QSharedPointer<core::rooms::Session> session = manager ? manager->findSession(roomId) : nullptr;
    // No entry is recorded here, so a later announcement of the same room can still create its
    // page.
    if (!session) {
        qCWarning(lcDeveloperConsoleRooms) << "No session for the joined room" << roomId.toString();
        return;
    }
    auto* page = new DeveloperConsoleRoomPage(roomId, tab);
    const QSharedPointer<core::rooms::Info> info = session->info();
    // Room names are the service's text: shown as typed, never a tab shortcut.
    tabs->addTab(page, diduda::menu::TextAction::literalText(info->name()));
    pages.append({ roomId, page });
    // A room announced before its join answer has no name yet: the title follows it.
    connect(info.data(), &core::rooms::IInfo::nameChanged, page, [this, page, info = info.data()] {
        // The index is looked up at each change because tabs shift: with rooms at 1 and 2, closing
        // the first moves the second to 1. It is -1 once the tab is removed but the page still
        // awaits deletion.
        const int index = tabs->indexOf(page);
        if (index >= 0)
            tabs->setTabText(index, diduda::menu::TextAction::literalText(info->name()));
    });
}

void DeveloperConsoleRoomsWidgetPrivate::onRoomExited(const core::rooms::Id& roomId)
{
    const auto found = std::find_if(
        pages.begin(), pages.end(), [&roomId](const RoomPageEntry& entry) { return entry.roomId == roomId; });
    if (found == pages.end())
        return;
    // Copied before the erase, which invalidates the iterator.
    const QPointer<DeveloperConsoleRoomPage> page = found->page;
    pages.erase(found);
    if (!page)
        return;
    const int index = tabs->indexOf(page);
    if (index >= 0) {
        // Selects the common page first; otherwise the tab widget would pick a neighbouring room
        // by itself.
        if (tabs->currentIndex() == index)
            tabs->setCurrentIndex(0);
        // Takes the page out of the tabs without deleting it, so the deletion below has to be
        // explicit.
        tabs->removeTab(index);
    }
    // The page may hold the session's last reference while the session is still emitting.
    page->hide();
    page->deleteLater();
}

void DeveloperConsoleRoomsWidgetPrivate::refreshCheckBoxes()
{
    if (!repository)
        return;
    tableIdCheckBox->setChecked(repository->needToShowTableIdInRoomBrowser());
    serviceToolsCheckBox->setChecked(repository->roomMemberContextMenuServiceToolsEnabled());
}

DeveloperConsoleRoomsWidget::DeveloperConsoleRoomsWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<DeveloperConsoleRoomsWidgetPrivate>())
{
    // Set before setupUi, which uses it as the parent of the widgets. setupUi in turn comes before
    // the two calls after it, which use the check boxes and the tabs.
    d->tab = this;
    if (core::Core* c = core::Core::instance())
        d->repository = c->developerRepository();
    d->setupUi();
    d->refreshCheckBoxes();
    d->addExistingRooms();
    core::Core* c = core::Core::instance();
    if (core::rooms::Manager* manager = c ? c->roomManager() : nullptr) {
        QObject::connect(manager, &core::rooms::Manager::roomJoined, d.get(),
            [p = d.get()](const core::rooms::Id& id) { p->onRoomJoined(id); });
        QObject::connect(manager, &core::rooms::Manager::roomExited, d.get(),
            [p = d.get()](const core::rooms::Id& id) { p->onRoomExited(id); });
    }
    if (d->repository)
        QObject::connect(d->repository.get(),
            &brevont::domain::developer::DeveloperRepository::runtimeOverrideContentsChanged, d.get(),
            [p = d.get()] { p->refreshCheckBoxes(); });
}

// Defined here because unique_ptr needs the complete private class to delete it.
DeveloperConsoleRoomsWidget::~DeveloperConsoleRoomsWidget() = default;

} // namespace ui::widgets

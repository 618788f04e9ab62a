#include "ui/contacts/ContactListWidgetController.h"

#include "core/Core.h"
#include "core/managers/ZulManager.h"
#include "ui/main/MainInteractor.h"
#include "ui/widgets/ZulContextMenu.h"

#include <QListWidget>

namespace ui::contact_list {

class ContactListWidgetControllerPrivate
{
public:
    core::managers::ZulManager* zuls() const
    {
        auto* core = core::Core::instance();
        return core ? core->zulManager() : nullptr;
    }

    void refill()
    {
        if (!list)
            return;
        list->clear();
        if (!zuls())
            return;
        for (const auto& zul : zuls()->users()) {
            if (!pattern.isEmpty() && !zul->nickname().contains(pattern, Qt::CaseInsensitive))
                continue;
            auto* item = new QListWidgetItem(zul->nickname(), list);
            item->setData(Qt::UserRole, zul->userId());
        }
        list->sortItems();
    }

    QPointer<QListWidget> list;
    QString pattern;
    bool searchingDirectory = false;
    QPointer<MainInteractor> interactor;
    std::shared_ptr<ImWidgetManager> imWidgetManager;
    std::shared_ptr<widgets::ZulContextMenu> contextMenu;
};

ContactListWidgetController::ContactListWidgetController(
    std::shared_ptr<ImWidgetManager> imWidgetManager, std::shared_ptr<widgets::ZulContextMenu> contextMenu)
    : d(std::make_unique<ContactListWidgetControllerPrivate>())
{
    d->imWidgetManager = std::move(imWidgetManager);
    d->contextMenu = std::move(contextMenu);
    d->list = new QListWidget();
    d->list->setObjectName(QStringLiteral("ContactList"));
    d->list->setFrameShape(QFrame::NoFrame);
    connect(d->list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const int userId = item->data(Qt::UserRole).toInt();
        const auto zul = d->zuls() ? d->zuls()->findZul(userId) : nullptr;
        if (d->interactor)
            d->interactor->openIm(userId);
        if (zul && zul->isSearchResult())
            emit userFromSearchDoubleClicked();
    });
    // A right click offers the contact menu, whose choices the composition root routes.
    d->list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(d->list, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        QListWidgetItem* item = d->list ? d->list->itemAt(position) : nullptr;
        const auto zul = item && d->zuls() ? d->zuls()->findZul(item->data(Qt::UserRole).toInt()) : nullptr;
        if (!zul || !d->contextMenu)
            return;
        // The menu keeps the record while it runs; the manager's own reference stays the owner.
        QSharedPointer<core::IZul> contact(zul.get(), [keep = zul](core::IZul*) {});
        QPointer<QListWidget> list = d->list;
        d->contextMenu->showForContact(contact, list->viewport()->mapToGlobal(position), list);
    });
    if (auto* zuls = d->zuls()) {
        connect(zuls, &core::managers::ZulManager::buddiesAdded, this, [this] { d->refill(); });
        connect(zuls, &core::managers::ZulManager::buddyRemoved, this, [this] { d->refill(); });
    }
    d->refill();
}

ContactListWidgetController::~ContactListWidgetController()
{
    if (d->list && !d->list->parent())
        delete d->list;
}

QWidget* ContactListWidgetController::widget() const
{
    return d->list;
}

void ContactListWidgetController::setMainInteractor(QPointer<MainInteractor> interactor)
{
    d->interactor = std::move(interactor);
}

QPointer<MainInteractor> ContactListWidgetController::mainInteractor() const
{
    return d->interactor;
}

void ContactListWidgetController::setSearchPattern(const QString& pattern)
{
    d->pattern = pattern;
    if (pattern.isEmpty())
        d->searchingDirectory = false;
    d->refill();
}

QString ContactListWidgetController::searchPattern() const
{
    return d->pattern;
}

void ContactListWidgetController::startDirectorySearch()
{
    emit searchBrevontDirectoryStarted();
    d->searchingDirectory = true;
    if (!d->pattern.isEmpty() && d->zuls())
        d->zuls()->searchUsers(d->pattern);
}

bool ContactListWidgetController::isSearchingDirectory() const
{
    return d->searchingDirectory;
}

QStringList ContactListWidgetController::shownNames() const
{
    QStringList names;
    if (d->list) {
        for (int i = 0; i < d->list->count(); ++i)
            names << d->list->item(i)->text();
    }
    return names;
}

} // namespace ui::contact_list

#pragma once

#include "domain/UserId.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

namespace ui {
class ImWidgetManager;
class MainInteractor;
} // namespace ui
namespace ui::widgets {
class ZulContextMenu;
} // namespace ui::widgets

namespace ui::contact_list {

class ContactListWidgetControllerPrivate;

// The contact list of the left panel: the users the contact manager knows, filtered by the own-user
// panel's search pattern; a double click opens the conversation.
class ContactListWidgetController : public QObject
{
    Q_OBJECT

public:
    ContactListWidgetController(std::shared_ptr<ImWidgetManager> imWidgetManager,
        std::shared_ptr<widgets::ZulContextMenu> contextMenu);
    ~ContactListWidgetController() override;

    QWidget* widget() const;
    void setMainInteractor(QPointer<MainInteractor> interactor);
    QPointer<MainInteractor> mainInteractor() const;
    void setSearchPattern(const QString& pattern);
    QString searchPattern() const;
    // Searches the whole service directory for the current pattern.
    void startDirectorySearch();
    bool isSearchingDirectory() const;
    // The nicknames shown, in list order.
    QStringList shownNames() const;

signals:
    void userFromSearchDoubleClicked();
    void searchBrevontDirectoryStarted();

private:
    std::unique_ptr<ContactListWidgetControllerPrivate> d;
};

} // namespace ui::contact_list

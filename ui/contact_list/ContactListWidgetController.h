#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

namespace ui {
class ImWidgetManager;
namespace widgets {
class ZulContextMenu;
} // namespace widgets
} // namespace ui

namespace ui::contact_list {

class ContactListInteractor;
class ContactListWidget;
class ContactListWidgetControllerPrivate;

// The contact list of the main window's left panel: builds the models, the list and its rows, keeps
// them in step with the core and the settings, and turns what the user does on a row into calls on
// the interactor and the core.
class ContactListWidgetController : public QObject
{
    Q_OBJECT

public:
    ContactListWidgetController(std::shared_ptr<ImWidgetManager> imWidgetManager,
        std::shared_ptr<widgets::ZulContextMenu> contextMenu);
    ~ContactListWidgetController() override;

    ContactListWidget* widget() const;
    // The interactor is a QObject; once it is gone the list acts as without one.
    void setInteractor(ContactListInteractor* interactor);
    ContactListInteractor* interactor() const;
    // Search results while the text is not empty, the contact list otherwise.
    void setSearchText(const QString& text);
    QString searchText() const;
    // Enter in the search box: the directory search for the current text.
    void startDirectorySearch();
    bool isSearchingDirectory() const;
    // The shown rows' nicknames and texts, in list order (for tests and automation).
    QStringList shownNames() const;

signals:
    void userFromSearchDoubleClicked();
    void searchBrevontDirectoryStarted();

private:
    std::unique_ptr<ContactListWidgetControllerPrivate> d;
    friend class ContactListWidgetControllerPrivate;
};

} // namespace ui::contact_list

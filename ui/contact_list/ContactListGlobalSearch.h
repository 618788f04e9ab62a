#pragma once

#include "domain/UserId.h"

#include <QObject>
#include <QSet>

#include <memory>

namespace core::managers {
class ZulManager;
} // namespace core::managers

namespace ui::contact_list {

class ContactListGlobalSearchPrivate;

// The directory search of the contact list: idle until asked, then every change of the text searches
// again a second after the last one; reports the users it found as they come and go.
class ContactListGlobalSearch : public QObject
{
    Q_OBJECT

public:
    explicit ContactListGlobalSearch(core::managers::ZulManager* zulManager);
    ~ContactListGlobalSearch() override;

    void setSearchText(const QString& text);
    void searchInDirectory();
    bool isActive() const;
    QSet<brevont::domain::UserId> results() const;

signals:
    void searchInBrevontDirectoryStarted();
    void searchInBrevontDirectoryFinished();
    void globalSearchResultsAdded(const QSet<brevont::domain::UserId>& users);
    void globalSearchResultsRemoved(const QSet<brevont::domain::UserId>& users);

private:
    std::unique_ptr<ContactListGlobalSearchPrivate> d;
};

} // namespace ui::contact_list

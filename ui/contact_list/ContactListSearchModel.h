#pragma once

#include "domain/UserId.h"

#include <QAbstractListModel>
#include <QSet>

#include <memory>

namespace brevont::domain {
class RoomProfilePictureRepository;
class UserProfilePictureRepository;
} // namespace brevont::domain
namespace brevont::domain::im {
class UnreadConversations;
} // namespace brevont::domain::im
namespace core::managers {
class ZulManager;
} // namespace core::managers

namespace ui::contact_list {

class ContactListSearchModelPrivate;

// The rows shown while a search text is entered: contacts whose nickname starts with the text, the two
// search buttons, and the directory search's busy row, results and no-results row.
class ContactListSearchModel : public QAbstractListModel
{
    Q_OBJECT

public:
    ContactListSearchModel(core::managers::ZulManager* zulManager,
        std::shared_ptr<brevont::domain::RoomProfilePictureRepository> roomPictures,
        std::shared_ptr<brevont::domain::UserProfilePictureRepository> userPictures,
        std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations);
    ~ContactListSearchModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void setSearchText(const QString& text);
    void addGlobalSearchResults(const QSet<brevont::domain::UserId>& users);
    void removeGlobalSearchResults(const QSet<brevont::domain::UserId>& users);
    void onDirectorySearchStarted();
    void onDirectorySearchFinished();

    void selectUser(brevont::domain::UserId userId);
    void clearSelection();
    void setContextMenuShown(const QModelIndex& index);
    void clearContextMenuShown();

    void setCompactMode(bool compact);
    void reset();

private:
    std::unique_ptr<ContactListSearchModelPrivate> d;
    friend class ContactListSearchModelPrivate;
};

} // namespace ui::contact_list

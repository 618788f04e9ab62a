#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"

#include <optional>

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace ui::contact_list {

// What the contact list asks of the main window when a row is chosen. Declared here so that the
// list needs no view of the window that composes it; the main window's interactor is one.
class ContactListInteractor
{
public:
    virtual void searchRooms() = 0;
    virtual duzi::base::Reply<bool>* openIm(
        brevont::domain::UserId userId, std::optional<int> windowMode = std::nullopt)
        = 0;
    virtual void removeFromRecents(brevont::domain::UserId userId) = 0;
    virtual void watchUser(brevont::domain::UserId userId) = 0;
    virtual void joinRoom(const brevont::domain::RoomId& roomId, int source) = 0;
    virtual void leaveRoom(const brevont::domain::RoomId& roomId) = 0;
    virtual void openRoomProfilePage(const brevont::domain::RoomId& roomId) = 0;
    virtual void openAddZul() = 0;

protected:
    ~ContactListInteractor() = default;
};

} // namespace ui::contact_list

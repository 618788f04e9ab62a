#pragma once

#include "domain/calls/Call.h"

#include <functional>
#include <memory>
#include <optional>

namespace core {
class IZul;
namespace managers {
class ZulManager;
} // namespace managers
} // namespace core

// The call windows' record of a contact: nickname, flair, colour and badges as the contact list has them.
brevont::domain::calls::CallPeer callPeerOfContact(const core::IZul& contact);

// Looks users up in the contact list for the call repository; none for a user it does not know, or once
// the list is gone (the repository may outlive it at shutdown).
std::function<std::optional<brevont::domain::calls::CallPeer>(brevont::domain::UserId)> callPeersFromContacts(
    std::weak_ptr<core::managers::ZulManager> contacts);

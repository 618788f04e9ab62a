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

// The call windows' record of a contact: nickname, icon, colour and levels as the contact list has them.
brevont::domain::calls::CallUserInfo callPeerOfContact(const core::IZul& contact);

// Looks users up in the contact list for the call repository; none for a user it does not know, or once
// the list is gone (the repository may outlive it at shutdown).
std::function<std::optional<brevont::domain::calls::CallUserInfo>(brevont::domain::UserId)> callPeersFromContacts(
    std::weak_ptr<core::managers::ZulManager> contacts);

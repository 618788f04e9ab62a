#include "app/CallPeers.h"

#include "core/IZul.h"
#include "core/managers/ZulManager.h"

brevont::domain::calls::CallPeer callPeerOfContact(const core::IZul& contact)
{
    brevont::domain::calls::CallPeer peer;
    peer.userId = contact.userId();
    peer.nickname = contact.nickname();
    peer.flair = contact.flairIconName();
    peer.nameColor = contact.color();
    peer.achievement = contact.achievement().value();
    peer.bigSpenderTier = contact.bigSpenderTier();
    return peer;
}

std::function<std::optional<brevont::domain::calls::CallPeer>(brevont::domain::UserId)> callPeersFromContacts(
    std::weak_ptr<core::managers::ZulManager> contacts)
{
    return [contacts = std::move(contacts)](
               brevont::domain::UserId userId) -> std::optional<brevont::domain::calls::CallPeer> {
        const std::shared_ptr<core::managers::ZulManager> manager = contacts.lock();
        if (!manager)
            return std::nullopt;
        const QSharedPointer<core::IZul> contact = manager->findZul(userId);
        if (!contact)
            return std::nullopt;
        return callPeerOfContact(*contact);
    };
}

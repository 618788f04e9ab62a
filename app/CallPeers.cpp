/*
 * Turns contact-list entries into the call code's user records: the look-up finds a contact by id
 * and hands it to the converter, which fills a fresh record.
 */
#include "app/CallPeers.h"

#include "core/IZul.h"
#include "core/managers/ZulManager.h"

brevont::domain::calls::CallUserInfo callPeerOfContact(const core::IZul& contact)
{
    brevont::domain::calls::CallUserInfo peer;
    peer.userId = contact.userId();
    peer.nickname = contact.nickname();
    peer.iconName = contact.flairIconName();
    peer.nicknameColor = contact.color();
    peer.crownLevel = contact.achievement().value();
    peer.bigSpenderLevel = contact.bigSpenderTier().value();
    return peer;
}

std::function<std::optional<brevont::domain::calls::CallUserInfo>(brevont::domain::UserId)> callPeersFromContacts(
    std::weak_ptr<core::managers::ZulManager> contacts)
{
    // The capture is weak, so a stored look-up does not keep the manager alive.
    return [contacts = std::move(contacts)](
               brevont::domain::UserId userId) -> std::optional<brevont::domain::calls::CallUserInfo> {
        // Holds the manager until this call returns, even if its other owners let go meanwhile.
        const std::shared_ptr<core::managers::ZulManager> manager = contacts.lock();
        if (!manager)
            return std::nullopt;
        const QSharedPointer<core::IZul> contact = manager->findZul(userId);
        // The converter takes a reference, so a null contact must stop here.
        if (!contact)
            return std::nullopt;
        return callPeerOfContact(*contact);
    };
}

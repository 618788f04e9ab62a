#pragma once

#include "sim/core/GiftStore.h"

#include <QString>

#include <memory>

namespace httplib {
class Server;
} // namespace httplib

namespace sim {

class PageServicePrivate;
class World;

// Marks a page that waits for its user's clicks (the buy-credits page): the service's stand-in
// browser shows such a page instead of only visiting it.
inline constexpr char kPageWaitsForUserHeader[] = "X-Sim-Waits-For-User";

// The service's web pages and the daily check-in: GET /pages/<name> answers one generic page for
// every page key of the configuration (home, leaderboard, rewards, discover, check-in, upgrade
// ...); GET /rewards/api/wallet/streak/dailyCheckIn answers whether the signed-in user's check-in of
// today is still locked, the check-in card's page shows that user's streak, and its POST
// /rewards/api/wallet/streak/checkIn pays the day's credits into the user's balance; the store pages
// (vgifts, get_sticker_self, received_vgift_info) sell the catalogue's gifts and give its sticker
// packs through POST /pages/vgifts/send and /pages/stickers/get; the buy-credits page adds packs of
// credits to the balance through POST /pages/buy_credits/buy.
// Requests are recorded by the REST server.
class PageService
{
public:
    // Users and their login keys come from `world`.
    explicit PageService(const World& world);
    ~PageService();
    PageService(const PageService&) = delete;
    PageService& operator=(const PageService&) = delete;

    void installRoutes(httplib::Server& server);
    // The control word "checkin MODE": "locked" (the start: each user's own day, {"dayUnlocked":false}
    // until the user checks in), "unlocked" ({"dayUnlocked":true} for everybody), "absent" ({}), "500"
    // (HTTP 500); "again" undoes today's check-ins and takes their credits back, so the card comes once more.
    // What it did, or "error: ...".
    QString setCheckInMode(const QString& mode);
    // What the store pages ask of the chat service.
    void setStoreActions(StoreActions actions);

private:
    std::unique_ptr<PageServicePrivate> d;
};

} // namespace sim

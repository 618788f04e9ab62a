#pragma once

#include "core/gifts/GiftRecords.h"

#include <QObject>

#include <functional>
#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace core::gifts {

class ListenerPrivate;

// Turns the chat service's four gift events into one stream of gift records. This form only
// converts; the gift icon expiry, animations and analytics come with the gifts subsystem.
class Listener : public QObject
{
    Q_OBJECT

public:
    explicit Listener(std::shared_ptr<brevont::domain::ServerGateway> gateway);
    ~Listener() override;

    // Which gift ids the gift catalogue knows; a gift it does not know is handed out unknown.
    void setGiftCatalogue(std::function<bool(int giftId)> knowsGift);

signals:
    void giftReceived(QSharedPointer<core::gifts::BaseGift> gift);

private:
    std::unique_ptr<ListenerPrivate> d;
};

} // namespace core::gifts

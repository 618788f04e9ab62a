#pragma once

#include "core/gifts/GiftRecords.h"

#include <QObject>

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

signals:
    void giftReceived(QSharedPointer<core::gifts::BaseGift> gift);

private:
    std::unique_ptr<ListenerPrivate> d;
};

} // namespace core::gifts

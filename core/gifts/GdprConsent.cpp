#include "core/gifts/GdprConsent.h"

#include "core/web/WebServices.h"

namespace core::gifts {

GdprConsent::GdprConsent(web::WebServices* webServices, QObject* parent)
    : QObject(parent)
    , webServices_(webServices)
{
}

GdprConsent::~GdprConsent() = default;

duzi::base::Reply<bool>* GdprConsent::requestGdprApplies()
{
    duzi::base::Reply<bool>* reply = nullptr;
    if (webServices_) {
        reply = webServices_->isGdprAvailable();
    } else {
        // Without the web services the answer is a failure, which counts as "does not apply".
        reply = new duzi::base::Reply<bool>();
        reply->finishLater();
    }
    reply->subscribe(this, [this](duzi::base::Reply<bool>* answer) {
        applies_ = answer->hasValue() && answer->value();
        known_ = true;
    });
    return reply;
}

void GdprConsent::clearGdprApplies()
{
    known_ = false;
}

void GdprConsent::sendGdprConsent(int userId, bool ageAccepted, bool notificationsAccepted)
{
    if (known_) {
        if (applies_ && webServices_)
            webServices_->sendGdprConsent(userId, ageAccepted, notificationsAccepted);
        return;
    }
    // A context of its own per consent: two consents before the first answer both send.
    auto* waiter = new QObject(this);
    requestGdprApplies()->subscribe(waiter, [this, waiter, userId, ageAccepted, notificationsAccepted](auto* answer) {
        if (answer->hasValue() && answer->value() && webServices_)
            webServices_->sendGdprConsent(userId, ageAccepted, notificationsAccepted);
        waiter->deleteLater();
    });
}

} // namespace core::gifts

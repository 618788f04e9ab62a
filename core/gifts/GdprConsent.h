#pragma once

#include "duzi/base/Reply.h"

#include <QObject>
#include <QPointer>

namespace core::web {
class WebServices;
} // namespace core::web

namespace core::gifts {

// Whether the data-protection consent applies to the person signing up, asked once from the
// web services, and the sending of the consent only where it applies.
class GdprConsent : public QObject
{
    Q_OBJECT

public:
    explicit GdprConsent(web::WebServices* webServices, QObject* parent = nullptr);
    ~GdprConsent() override;

    // Asks the service; the answer is stored when the reply is ready (false after a failure).
    duzi::base::Reply<bool>* requestGdprApplies();
    // Forgets the answer: the next consent asks again.
    void clearGdprApplies();
    // Sends at once when the consent is known to apply, never when it is known not to, and
    // otherwise after asking, only if the answer says it applies.
    void sendGdprConsent(int userId, bool ageAccepted, bool notificationsAccepted);

    bool applies() const { return applies_; }
    bool known() const { return known_; }

private:
    QPointer<web::WebServices> webServices_;
    bool applies_ = false;
    bool known_ = false;
};

} // namespace core::gifts

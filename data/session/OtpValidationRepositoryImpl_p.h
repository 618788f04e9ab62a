#pragma once

#include "data/session/OtpValidationRepositoryImpl.h"

#include <QObject>

namespace brevont::data {

class OtpValidationRepositoryImplPrivate : public QObject
{
public:
    using State = OtpValidationRepositoryImpl::OtpRequestState;

    OtpValidationRepositoryImplPrivate(OtpValidationRepositoryImpl* q,
        std::shared_ptr<domain::ServerGateway> gateway, std::shared_ptr<domain::SettingsRepository> settings);

    void connectGateway();
    void clear();
    // A refused code, or the last one allowed: reported by what was pending.
    void reportRejected(const QString& reason);

    State state = State::Idle;
    QString email;
    QString phone;
    std::shared_ptr<domain::ServerGateway> gateway;
    std::shared_ptr<domain::SettingsRepository> settings;
    bool dontAskAgain = false;
    OtpValidationRepositoryImpl* q;
};

} // namespace brevont::data

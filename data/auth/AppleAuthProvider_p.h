#pragma once

#include <QObject>
#include <QString>

namespace core {
class Router;
} // namespace core

namespace brevont::data {

class AppleAuthProvider;

class AppleAuthProviderPrivate : public QObject
{
    Q_OBJECT

public:
    AppleAuthProviderPrivate(core::Router* router, AppleAuthProvider* q);
    ~AppleAuthProviderPrivate() override;

    bool event(QEvent* event) override;

    QString nonce;
    // The sign-in waiting for its answer; empty when none does.
    QString state;
    core::Router* router;
    AppleAuthProvider* q;
};

} // namespace brevont::data

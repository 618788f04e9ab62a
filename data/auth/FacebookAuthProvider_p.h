#pragma once

#include <QObject>
#include <QString>

namespace core {
class Router;
} // namespace core

namespace brevont::data {

class FacebookAuthProvider;

class FacebookAuthProviderPrivate : public QObject
{
    Q_OBJECT

public:
    FacebookAuthProviderPrivate(core::Router* router, FacebookAuthProvider* q);
    ~FacebookAuthProviderPrivate() override;

    bool event(QEvent* event) override;

    QString state;
    core::Router* router;
    FacebookAuthProvider* q;
};

} // namespace brevont::data

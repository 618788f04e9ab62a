#pragma once

#include "domain/settings/SecretResult.h"

#include <QObject>
#include <QString>

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace brevont::data {

// The system secret store (Secret Service over D-Bus). Every operation is asynchronous and
// answers on the calling thread's event loop; nothing is ever written in the clear when the
// service is missing. Operations run in the order they were asked for.
class PasswordStore : public QObject
{
    Q_OBJECT

public:
    explicit PasswordStore(
        const QString& serviceName = QStringLiteral("Brevont KV"), QObject* parent = nullptr);
    ~PasswordStore() override;

    // Virtual so that a store standing in for the system's can take their place.
    virtual duzi::base::Reply<domain::SecretResult>* read(const QString& account);
    virtual duzi::base::Reply<domain::SecretResult>* write(const QString& account, const QString& secret);
    // NotFound counts as success for a removal.
    virtual duzi::base::Reply<domain::SecretResult>* remove(const QString& account);

    QString serviceName() const { return serviceName_; }

private:
    QString serviceName_;
};

} // namespace brevont::data

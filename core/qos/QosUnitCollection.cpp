#include "core/qos/QosUnitCollection.h"

#include "core/qos/IQosUnit.h"
#include "core/qos/QosLogger.h"

#include <QPointer>

#include <map>
#include <stdexcept>

namespace core::qos {

class QosUnitCollectionPrivate : public QObject
{
public:
    explicit QosUnitCollectionPrivate(QObject* manager)
        : manager(manager)
    {
    }

    ~QosUnitCollectionPrivate() override
    {
        for (auto& [id, unit] : units)
            disconnect(unit.get(), &IQosUnit::message, this, nullptr);
        units.clear();
    }

    void onUnitMessage(const LogMsgData& record)
    {
        // The manager is a QObject and a QoS logger; the result is not looked at.
        if (auto* logger = dynamic_cast<QosLogger*>(manager.data()))
            logger->log(record);
    }

    std::map<int, std::unique_ptr<IQosUnit>> units;
    int lastId = 0;
    QPointer<QObject> manager;
};

QosUnitCollection::QosUnitCollection(QObject* manager)
    : d(std::make_unique<QosUnitCollectionPrivate>(manager))
{
}

QosUnitCollection::~QosUnitCollection() = default;

int QosUnitCollection::addUnit(std::unique_ptr<IQosUnit> unit)
{
    const int id = ++d->lastId;
    const auto it = d->units.emplace(id, std::move(unit)).first;
    if (it->second)
        QObject::connect(it->second.get(), &IQosUnit::message, d.get(),
            [p = d.get()](const LogMsgData& record) { p->onUnitMessage(record); });
    return id;
}

void QosUnitCollection::removeUnit(int id)
{
    auto it = d->units.find(id);
    if (it == d->units.end())
        throw std::out_of_range("no QoS unit with this id");
    if (it->second)
        QObject::disconnect(it->second.get(), &IQosUnit::message, d.get(), nullptr);
    d->units.erase(it);
}

bool QosUnitCollection::tryRemoveUnit(int id)
{
    if (d->units.find(id) == d->units.end())
        return false;
    removeUnit(id);
    return true;
}

QObject* QosUnitCollection::context() const
{
    return d.get();
}

} // namespace core::qos

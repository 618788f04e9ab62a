#pragma once

#include <QObject>

#include <memory>

namespace core::qos {

class IQosUnit;
class QosUnitCollectionPrivate;

// Owns the QoS report units and hands every record they emit to the QoS manager.
class QosUnitCollection
{
public:
    // `manager` receives the records; it must be a QoS logger (or null: records are dropped).
    explicit QosUnitCollection(QObject* manager);
    ~QosUnitCollection();
    QosUnitCollection(const QosUnitCollection&) = delete;
    QosUnitCollection& operator=(const QosUnitCollection&) = delete;

    // Ids start at 1 and are never reused.
    int addUnit(std::unique_ptr<IQosUnit> unit);
    // Destroys the unit. Throws std::out_of_range for an id not (or no longer) registered.
    void removeUnit(int id);
    // The same without the throw: false for an unknown id. For callers inside a destructor.
    bool tryRemoveUnit(int id);
    // Lives as long as the collection: connect removals to it so none reaches a gone collection.
    QObject* context() const;

private:
    std::unique_ptr<QosUnitCollectionPrivate> d;
};

} // namespace core::qos

/*
 * Checks how a collection numbers its units, forwards their records to a logger and owns them. A
 * test unit emits a record as a signal, the collection passes it to the recording manager, and the
 * test reads it there. A counter raised and lowered by the units shows how many are alive. The
 * manager is created before the collection that points to it.
 */
#include "core/qos/IQosUnit.h"
#include "core/qos/QosLogger.h"
#include "core/qos/QosUnitCollection.h"

#include <QObject>

#include <gtest/gtest.h>

#include <stdexcept>

using core::qos::IQosUnit;
using core::qos::LogMsgData;
using core::qos::QosUnitCollection;

namespace {

class RecordingQosManager : public QObject, public core::qos::QosLogger
{
public:
    bool log(const LogMsgData& record) override
    {
        records.push_back(record);
        return false; // an engine that is not loaded: units never learn it
    }
    std::vector<LogMsgData> records;
};

class CountedUnit : public IQosUnit
{
public:
    explicit CountedUnit(int* alive)
        : alive_(alive)
    {
        ++*alive_;
    }
    ~CountedUnit() override { --*alive_; }
    void report(int event) { emit message(LogMsgData(4, 1, event, 16)); }

private:
    int* alive_;
};

} // namespace

TEST(QosUnitCollection, IdsCountUpAndAreNeverReused)
{
    RecordingQosManager manager;
    QosUnitCollection units(&manager);
    int alive = 0;
    EXPECT_EQ(units.addUnit(std::make_unique<CountedUnit>(&alive)), 1);
    EXPECT_EQ(units.addUnit(std::make_unique<CountedUnit>(&alive)), 2);
    units.removeUnit(1);
    // Id 1 is free again and one unit is left, yet numbering continues at 3, so an old id cannot
    // come to mean a newer unit.
    EXPECT_EQ(units.addUnit(std::make_unique<CountedUnit>(&alive)), 3);
    EXPECT_EQ(alive, 2);
}

TEST(QosUnitCollection, RecordsReachTheManagerUntilRemoval)
{
    RecordingQosManager manager;
    QosUnitCollection units(&manager);
    int alive = 0;
    auto owned = std::make_unique<CountedUnit>(&alive);
    // Ownership moves into the collection below; this pointer is valid only until removeUnit
    // destroys the unit.
    CountedUnit* first = owned.get();
    const int firstId = units.addUnit(std::move(owned));
    auto second = std::make_unique<CountedUnit>(&alive);
    CountedUnit* secondRaw = second.get();
    units.addUnit(std::move(second));
    first->report(7); // synchronous: there before report returns
    ASSERT_EQ(manager.records.size(), 1u);
    EXPECT_EQ(manager.records[0].event, 7);
    units.removeUnit(firstId);
    EXPECT_EQ(alive, 1);
    // An id already removed throws just like 99, which was never given out, while tryRemoveUnit
    // reports the same case as false.
    EXPECT_THROW(units.removeUnit(firstId), std::out_of_range);
    EXPECT_FALSE(units.tryRemoveUnit(firstId));
    EXPECT_THROW(units.removeUnit(99), std::out_of_range);
    secondRaw->report(8); // the other unit is still connected
    ASSERT_EQ(manager.records.size(), 2u);
    EXPECT_EQ(manager.records[1].event, 8);
}

TEST(QosUnitCollection, DestroyingTheCollectionDestroysItsUnits)
{
    RecordingQosManager manager;
    int alive = 0;
    {
        QosUnitCollection units(&manager);
        units.addUnit(std::make_unique<CountedUnit>(&alive));
        units.addUnit(std::make_unique<CountedUnit>(&alive));
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(manager.records.empty());
}

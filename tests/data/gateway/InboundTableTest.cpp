// Every handled server event type, through the real wrapper road: the registered rows of all
// areas, each on a fresh gateway, with every signal of the gateway watched.

#include "tests/data/gateway/GatewayHarness.h"

#include "vesk/IMessageListener.h"

#include <gtest/gtest.h>

#include <set>

using namespace gatewaytest;

namespace {

// Calls each registered factory anew, so every caller gets its own freshly built rows and neither
// test depends on what the other did with them.
std::vector<InboundRow> allRows()
{
    std::vector<InboundRow> rows;
    for (InboundRowFactory factory : inboundRowFactories()) {
        std::vector<InboundRow> part = factory();
        rows.insert(rows.end(), part.begin(), part.end());
    }
    return rows;
}

QString joined(const QList<QByteArray>& names)
{
    QStringList out;
    for (const QByteArray& n : names)
        out << QString::fromLatin1(n);
    return out.join(QLatin1Char(','));
}

} // namespace

TEST(GatewayInboundTable, EveryRowEmitsExactlyItsSignals)
{
    const std::vector<InboundRow> rows = allRows();
    for (const InboundRow& row : rows) {
        SCOPED_TRACE(row.label.toStdString());
        GatewayRig rig;
        // Whatever signals the preparation raises are wiped by the clear below, so the order
        // prepare, clear, deliver keeps them out of the comparison.
        if (row.prepare)
            row.prepare(rig);
        rig.recorder.clear();
        rig.deliver(row.bytes);
        QList<QByteArray> got;
        for (const Emission& e : rig.recorder.emissions) {
            got << e.signal;
            EXPECT_TRUE(e.unregisteredTypes.isEmpty())
                << e.signal.constData()
                << " carries types without a meta-type: " << joined(e.unregisteredTypes).toStdString();
        }
        // Joining the names makes order and repeats count: "a,b" differs from "b,a" and from
        // "a,b,b".
        EXPECT_EQ(joined(got).toStdString(), joined(row.expected).toStdString());
        // Row checks index e[0] without testing the size, so they run only once the emitted names
        // match.
        if (row.check && got == row.expected)
            row.check(rig.recorder.emissions);
    }
}

TEST(GatewayInboundTable, EveryHandledTypeHasARow)
{
    GatewayRig rig;
    // The cast goes sideways from QObject to the listener interface, which needs dynamic_cast; it
    // yields null if no child has that object name.
    auto* listener = dynamic_cast<brevont::vesk::bvlib::IMessageListener*>(
        rig.gateway.findChild<QObject*>(QStringLiteral("BvlibGatewayImpl")));
    ASSERT_NE(listener, nullptr);
    std::set<int> covered;
    for (const InboundRow& row : allRows())
        covered.insert(row.type);
    QStringList missing;
    // Only handled types lacking a row are reported, not rows whose type is unhandled.
    for (int type : listener->handledTypes()) {
        if (!covered.count(type))
            missing << QString::number(type);
    }
    EXPECT_TRUE(missing.isEmpty()) << "handled types without a row: " << missing.join(' ').toStdString();
}

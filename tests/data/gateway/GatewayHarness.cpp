/*
 * Feeds serialized events to a gateway and keeps what it emits for later checks. deliver() sends
 * the bytes through EnginePump, then a marker event, and returns once the marker's signal has come
 * out. Meanwhile the recorder, connected to the gateway's signals by meta-object index, appends
 * each one to its emissions from qt_metacall. The row factories of the test files gather in one
 * shared list.
 */
#include "tests/data/gateway/GatewayHarness.h"

#include "ServerEvents.pb.h"

#include <QMetaMethod>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace gatewaytest {

SignalRecorder::SignalRecorder(QObject* gateway)
{
    const QMetaObject* mo = &brevont::domain::ServerGateway::staticMetaObject;
    const int slotBase = QObject::staticMetaObject.methodCount();
    for (int i = QObject::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
        const QMetaMethod method = mo->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        // Slot numbers follow the position in signals_, not the method index, so skipped methods
        // leave no gap: the third signal gets slotBase + 2 and is found at signals_[2].
        const int slot = slotBase + int(signals_.size());
        signals_.push_back(method);
        QMetaObject::connect(gateway, i, this, slot, Qt::DirectConnection);
    }
}

QStringList SignalRecorder::names() const
{
    QStringList out;
    for (const Emission& e : emissions)
        out << QString::fromLatin1(e.signal);
    return out;
}

int SignalRecorder::qt_metacall(QMetaObject::Call call, int id, void** args)
{
    // The base class takes off QObject's own methods, which leaves the index into signals_.
    id = QObject::qt_metacall(call, id, args);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    if (id >= int(signals_.size()))
        return id - int(signals_.size());
    const QMetaMethod& method = signals_[size_t(id)];
    Emission e;
    e.signal = method.name();
    for (int p = 0; p < method.parameterCount(); ++p) {
        const int typeId = method.parameterType(p);
        if (typeId == QMetaType::UnknownType) {
            // The empty variant added with it keeps later arguments at their positions.
            e.unregisteredTypes << method.parameterTypes().value(p);
            e.args << QVariant();
        } else {
            // args[0] is the slot for the return value, so parameter p sits at p + 1.
            e.args << QVariant(typeId, args[p + 1]);
        }
    }
    emissions.push_back(e);
    return -1;
}

GatewayRig::GatewayRig()
    : gateway([this](const std::string& b) { sent.push_back(b); })
    , recorder(&gateway)
{
}

GatewayRig::~GatewayRig() = default;

void GatewayRig::deliver(const std::string& bytes)
{
    // Created before the delivery so that the marker cannot be missed.
    QSignalSpy marker(&gateway, &brevont::data::BvlibGateway::loginRelatedStatusChangesCompleted);
    testkit::EnginePump::engineDelivers(bytes);
    SvrMsg done;
    testkit::EnginePump::engineDelivers(eventBytes(done, Svr_LoginRelatedStatusChangesCompleted));
    ASSERT_TRUE(marker.wait(5000)) << "the marker event never arrived";
    ASSERT_FALSE(recorder.emissions.isEmpty());
    ASSERT_EQ(recorder.emissions.last().signal, QByteArray("loginRelatedStatusChangesCompleted"));
    recorder.emissions.removeLast();
}

std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that D2 gives the indexes 13 and 2 rather than a negative one.
    for (unsigned char c : bytes) {
        if (!out.empty())
            out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::vector<InboundRowFactory>& inboundRowFactories()
{
    // Created on first use, so registration works in whatever order the files' static objects are
    // initialized.
    static std::vector<InboundRowFactory> factories;
    return factories;
}

} // namespace gatewaytest

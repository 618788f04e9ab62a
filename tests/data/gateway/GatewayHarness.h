#pragma once

// Shared fixture for gateway tests: events go in through the engine wrapper's real delivery,
// every signal of the gateway is recorded in order with its arguments, and requests are
// captured as the bytes that would reach the engine.

#include "data/gateway/BvlibGateway.h"
#include "testkit/EnginePump.h"

#include <QByteArray>
#include <QObject>
#include <QVariant>
#include <QVector>

#include <functional>
#include <string>
#include <vector>

namespace gatewaytest {

// One emitted signal: its name and its arguments (converted through their meta-types).
struct Emission
{
    QByteArray signal;
    QVariantList args;
    // Names of parameter types that have no meta-type (a test failure of its own).
    QList<QByteArray> unregisteredTypes;
};

// Records every signal that ServerGateway declares, in emission order.
class SignalRecorder : public QObject
{
public:
    explicit SignalRecorder(QObject* gateway);

    QVector<Emission> emissions;
    QStringList names() const;
    void clear() { emissions.clear(); }

    int qt_metacall(QMetaObject::Call call, int id, void** args) override;

private:
    std::vector<QMetaMethod> signals_;
};

// Bytes as upper-case hexadecimal pairs separated by blanks ("08 65 10 D2"), for byte-exact checks.
std::string hex(const std::string& bytes);

// Serializes a server event after setting its type.
template <typename M, typename T> std::string eventBytes(M message, T type)
{
    message.set_type(type);
    return message.SerializeAsString();
}

// A gateway on the real wrapper road with a request sink and a signal recorder.
class GatewayRig
{
public:
    GatewayRig();
    ~GatewayRig();

    // Hands the bytes to the wrapper as the engine would and waits until everything they
    // caused has been emitted (a marker event is sent after them and waited for; its own
    // signal is removed from the record).
    void deliver(const std::string& bytes);

    testkit::EnginePump pump;
    std::vector<std::string> sent;
    brevont::data::BvlibGateway gateway;
    SignalRecorder recorder;
};

// One row of the inbound table: bytes of one server event of a handled type, the signals it
// must emit (names, in order; empty for none) and a check of their arguments.
struct InboundRow
{
    QString label;
    int type = 0;
    std::string bytes;
    QList<QByteArray> expected;
    std::function<void(const QVector<Emission>&)> check;
    // Runs on the fresh gateway before the event, e.g. to deliver earlier events it needs.
    std::function<void(GatewayRig&)> prepare;
};

using InboundRowFactory = std::vector<InboundRow> (*)();

// Area test files register their rows with a static RegisterInboundRows object; the table
// test runs every row and checks that each handled type has at least one.
std::vector<InboundRowFactory>& inboundRowFactories();

struct RegisterInboundRows
{
    explicit RegisterInboundRows(InboundRowFactory factory) { inboundRowFactories().push_back(factory); }
};

} // namespace gatewaytest

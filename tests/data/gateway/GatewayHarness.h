#pragma once

// Shared fixture for gateway tests: events go in through the engine wrapper's real delivery,
// every signal of the gateway is recorded in order with its arguments, and requests are
// captured as the bytes that would reach the engine.

#include "data/gateway/BvlibGateway.h"
#include "testkit/EnginePump.h"
#include "tests/support/Hex.h"

#include <QByteArray>
#include <QObject>
#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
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

using testsupport::hex;

using Emissions = QVector<Emission>;
// A check of what one event emitted.
using EmissionCheck = std::function<void(const Emissions&)>;
// Search results as the gateway emits them: nickname, user and online status.
using SearchResults
    = std::vector<std::tuple<QString, brevont::domain::UserId, brevont::domain::UserOnlineStatus>>;

// Argument arg of the signal-th emission.
template <typename T> T argOf(const Emissions& e, int signal, int arg)
{
    return e[signal].args[arg].value<T>();
}

// Serializes a server event after setting its type.
template <typename M, typename T> std::string eventBytes(M message, T type)
{
    message.set_type(type);
    return message.SerializeAsString();
}

// An event that may lack required fields, as a faulty server could send it: serialized without
// the completeness check.
template <typename M, typename T> std::string incompleteEventBytes(M message, T type)
{
    message.set_type(type);
    return message.SerializePartialAsString();
}

// A connection status event with the given status and reason codes, and the message when given.
std::string connectionStatusEvent(int status, int reason, const char* message = nullptr);

// Optional values in one line of text: "'text'" or "none", "12" or "none".
inline std::string quotedOrNone(const std::optional<QString>& value)
{
    return value ? "'" + value->toStdString() + "'" : "none";
}

inline std::string numberOrNone(const std::optional<int>& value)
{
    return value ? std::to_string(*value) : "none";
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

// One emission as text, e.g. "signal(argument,argument)".
using EmissionText = QString (*)(const Emission&);

// A row of one event and the single signal it must emit (none when signal is null), whose
// emission describe() turns into description.
InboundRow describedRow(const char* label, int type, std::string bytes, EmissionText describe,
    const char* signal = nullptr, const char* description = nullptr);

inline void PrintTo(const InboundRow& row, std::ostream* os)
{
    *os << row.label.toStdString();
}

using InboundRowFactory = std::vector<InboundRow> (*)();

// Area test files register their rows with a static RegisterInboundRows object; the table
// test runs every row and checks that each handled type has at least one.
std::vector<InboundRowFactory>& inboundRowFactories();

struct RegisterInboundRows
{
    explicit RegisterInboundRows(InboundRowFactory factory) { inboundRowFactories().push_back(factory); }
};

} // namespace gatewaytest

#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

namespace brevont::platform {
class DiagnosticsRunner;
} // namespace brevont::platform

namespace brevont::data::qos {

class DiagnosticsRequestsPrivate;

// The service's requests for diagnostics reports of this machine (chat event 120): each report it
// names runs once, in the order named, and its text goes to the log. Listens from construction to
// destruction.
class DiagnosticsRequests : public QObject
{
public:
    // `runner` runs the reports (the program's own table when null); `inProcessReport` makes the
    // "dxdiag" report, which no program here makes.
    DiagnosticsRequests(std::function<QString()> inProcessReport,
        platform::DiagnosticsRunner* runner = nullptr, QObject* parent = nullptr);
    ~DiagnosticsRequests() override;

    // The reports one request names: split at ";", each compared exactly (case and spaces count),
    // so only "qtdiag" and "dxdiag" are kept, repeats included, in their order.
    static QStringList requestedReports(const QString& requestedItems);

private:
    std::unique_ptr<DiagnosticsRequestsPrivate> d;
};

} // namespace brevont::data::qos

#include "data/qos/DiagnosticsRequests.h"

#include "platform/process/DiagnosticsRunner.h"
#include "vesk/bvlib/BvlibWrapper.h"

#include "ServerEvents.pb.h"

#include <QLoggingCategory>
#include <QPointer>

namespace brevont::data::qos {

namespace {
Q_LOGGING_CATEGORY(lcDiagnostics, "data.diagnostics")

const QString kQtReport = QStringLiteral("qtdiag");
const QString kSystemReport = QStringLiteral("dxdiag");
} // namespace

class DiagnosticsRequestsPrivate : public brevont::vesk::bvlib::IMessageListener
{
public:
    std::unique_ptr<platform::DiagnosticsRunner> ownRunner;
    QPointer<platform::DiagnosticsRunner> runner;

    std::vector<int> handledTypes() override { return { Svr_QosRequestInfo }; }

    void onMessage(int, const unsigned char* data, int size) override
    {
        SvrQosRequestInfo request;
        if (!request.ParseFromArray(data, size) || !request.has_requested_items() || !runner)
            return;
        const QStringList reports
            = DiagnosticsRequests::requestedReports(QString::fromStdString(request.requested_items()));
        qCInfo(lcDiagnostics) << "The service asks for diagnostics reports:" << reports;
        for (const QString& item : reports) {
            runner->run(item, [](const QString& name, const QString& report) {
                qCInfo(lcDiagnostics).noquote()
                    << QStringLiteral("Diagnostics report %1:\n%2").arg(name, report);
            });
        }
    }
};

DiagnosticsRequests::DiagnosticsRequests(
    std::function<QString()> inProcessReport, platform::DiagnosticsRunner* runner, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<DiagnosticsRequestsPrivate>())
{
    if (!runner) {
        d->ownRunner = std::make_unique<platform::DiagnosticsRunner>();
        d->ownRunner->setProgram(kQtReport, platform::DiagnosticsRunner::qtDiagnostics());
        runner = d->ownRunner.get();
    }
    if (inProcessReport && !runner->knows(kSystemReport))
        runner->setInProcessReport(kSystemReport, std::move(inProcessReport));
    d->runner = runner;
    if (auto* wrapper = brevont::vesk::bvlib::BvlibWrapper::instance())
        wrapper->addListener(d.get());
}

DiagnosticsRequests::~DiagnosticsRequests()
{
    if (auto* wrapper = brevont::vesk::bvlib::BvlibWrapper::instance())
        wrapper->removeListener(d.get());
}

QStringList DiagnosticsRequests::requestedReports(const QString& requestedItems)
{
    QStringList reports;
    for (const QString& item : requestedItems.split(QLatin1Char(';'))) {
        if (item == kQtReport || item == kSystemReport)
            reports << item;
    }
    return reports;
}

} // namespace brevont::data::qos

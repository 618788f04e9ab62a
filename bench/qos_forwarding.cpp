// The road of one engine QoS record (type 9001) to the QoS engine while a user is signed in: the
// log sender's parse, the proxy's plan detail, the serialization and the hand-over to the engine
// (a copy into a reused buffer, as the engine wrapper takes it). Baseline in the same run: a bare
// parse and serialize of the same bytes plus one JSON round trip of the record's details.

#include "core/session/MyUserInfo.h"
#include "core/session/SettingsRepositorySessionSettings.h"
#include "data/qos/EngineLogSenders.h"
#include "data/qos/LogMessageProxy.h"
#include "data/qos/Manager.h"
#include "tests/support/ShellServices.h"

#include "QosLogMessage.pb.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string benchEngineRecord()
{
    QosLogMessage m;
    m.set_type(9001);
    m.set_category(2);
    m.set_event(6);
    m.set_severity(8);
    m.set_value(32);
    m.set_text("video viewer reconnect retry 3");
    m.set_room_id(5001);
    m.set_server_host("media.example.test");
    m.set_server_port(30077);
    m.set_details(R"({"details_int_1":3,"details_str_1":"viewer","details_str_2":"640x480"})");
    return m.SerializeAsString();
}

void BM_QosForwardingBaseline(benchmark::State& state)
{
    const std::string bytes = benchEngineRecord();
    std::string out;
    for (auto _ : state) {
        QosLogMessage m;
        m.ParseFromString(bytes);
        QJsonObject details = QJsonDocument::fromJson(QByteArray::fromStdString(m.details())).object();
        details.insert(QStringLiteral("details_str_9"), QStringLiteral("extreme"));
        m.set_details(QJsonDocument(details).toJson(QJsonDocument::Compact).toStdString());
        m.SerializeToString(&out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_QosForwardingBaseline);

void BM_QosForwardingRoad(benchmark::State& state)
{
    std::string engineBuffer;
    brevont::data::qos::Manager manager(
        [&engineBuffer](const std::string& bytes) {
            engineBuffer.assign(bytes);
            return true;
        },
        brevont::data::qos::ManagerEnvironment());
    testsupport::ShellServices shell([&manager](core::Core::Services& s) { s.qosManager = &manager; });
    auto sessionSettings = std::make_shared<core::SettingsRepositorySessionSettings>(shell.settings);
    core::MyUserInfo info(shell.gateway, sessionSettings);
    manager.setLogMessageProxy(std::make_unique<brevont::data::qos::LogMessageProxy>(&shell.state, &info));
    shell.signIn();
    brevont::domain::MyUserInfoData data;
    data.uid = 1001;
    data.subscriptionLevel = 3;
    emit shell.gateway->myInfoChanged(data);
    const std::string bytes = benchEngineRecord();
    const auto* raw = reinterpret_cast<const unsigned char*>(bytes.data());
    for (auto _ : state) {
        brevont::data::qos::forwardEngineQosRecord(raw, int(bytes.size()), false);
        benchmark::DoNotOptimize(engineBuffer.data());
    }
    if (engineBuffer.find("extreme") == std::string::npos)
        state.SkipWithError("the plan detail did not reach the engine");
}
BENCHMARK(BM_QosForwardingRoad);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#pragma once

#include "sim/core/Recorder.h"
#include "sim/core/SimService.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>

#include <memory>

namespace sim::testing {

// Starts the simulated service in-process on free ports, writes the client configuration into
// a temporary folder and points this process at it (BREVONTKV_CONFIG_FILE_PATH,
// BREVONTKV_SIM_ENDPOINT). TearDown fails the test when the service recorded a violation;
// a test that provokes violations on purpose takes them with takeViolations().
class SimFixture : public ::testing::Test
{
public:
    // The fixture file used unless BREVONT_SIM_FIXTURES names another.
    static QString defaultFixturesPath();

protected:
    SimFixture();
    ~SimFixture() override;

    void SetUp() override;
    void TearDown() override;
    // Override to change ports, delay or bots before SetUp starts the service.
    virtual SimOptions simOptions() const;

    SimService& sim() { return *service_; }
    QString configPath() const { return configPath_; }
    QString tempPath() const { return dir_.path(); }
    QVector<Violation> takeViolations();
    // Stops the service, runs `whileDown`, then starts a new one on the same ports, as a service
    // restarted by its operator would be (its world starts afresh). The stopped service's
    // violations fail the test. False when the new one cannot start.
    bool restartService(const std::function<void()>& whileDown = {});

private:
    std::unique_ptr<SimService> service_;
    QTemporaryDir dir_;
    QString configPath_;
    QByteArray savedConfigPath_;
    QByteArray savedEndpoint_;
    bool hadConfigPath_ = false;
    bool hadEndpoint_ = false;
};

} // namespace sim::testing

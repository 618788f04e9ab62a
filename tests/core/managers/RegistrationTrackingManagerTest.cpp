/*
 * Checks that a stored tracking identifier is reported to the server after a registration followed
 * by a successful sign-in. The tests drive the manager through signals of the gateway, controller
 * and state, then read the counters recorded by the gateway double and the identifier left in the
 * settings double. A registration arms the manager if an identifier is stored at that moment, a
 * sign-in then spends it, and a failed sign-in disarms it.
 */
#include "tests/core/session/FakeServerGateway.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/NullSettingsRepository.h"

#include "core/managers/RegistrationTrackingManager.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"

#include <gtest/gtest.h>

namespace {

class TrackingGateway : public sessiontest::FakeServerGateway
{
public:
    void clientStatCounter(const QString& counter) override { counters << counter; }
    QStringList counters;
};

class TrackingSettings : public testsupport::NullSettingsRepository
{
public:
    QString trackingUuid() const override { return uuid; }
    void removeTrackingUuid() override { uuid.clear(); }
    QString uuid;
};

class RegistrationTrackingTest : public ::testing::Test
{
protected:
    void registered() { emit gateway->registrationSucceeded(77, QStringLiteral("newbie")); }
    void signedIn() { emit controller.loggedIn(false, QStringLiteral("newbie")); }
    void signInFailed() { emit state.loggingInFailed(brevont::domain::LoginError {}, QString()); }

    sessiontest::FakeSessionSettings sessionSettings;
    std::shared_ptr<TrackingGateway> gateway = std::make_shared<TrackingGateway>();
    core::SessionController controller { &sessionSettings, nullptr, gateway, nullptr };
    core::SessionState state { &controller };
    TrackingSettings settings;
    core::managers::RegistrationTrackingManager manager { &state, &settings, gateway };
};

TEST_F(RegistrationTrackingTest, TheIdentifierGoesOutOnceAtTheFirstSignInAfterARegistration)
{
    signedIn();
    registered(); // nothing stored yet: not armed
    // Storing an identifier after the registration does not arm the manager, so the sign-in below
    // sends nothing.
    settings.uuid = QStringLiteral("3f2a-77");
    signedIn();
    EXPECT_TRUE(gateway->counters.isEmpty());

    registered();
    // A repeated registration must not double the report: one sign-in still yields one counter.
    registered();
    signedIn();
    EXPECT_EQ(gateway->counters, QStringList({ "uuid=3f2a-77" }));
    EXPECT_TRUE(settings.uuid.isEmpty());
    // Without a new registration, a new identifier stays unsent and the counter list keeps its
    // single entry.
    settings.uuid = QStringLiteral("later");
    signedIn();
    EXPECT_EQ(gateway->counters.size(), 1);
}

TEST_F(RegistrationTrackingTest, AFailedSignInDisarmsAndKeepsTheIdentifier)
{
    settings.uuid = QStringLiteral("3f2a-77");
    registered();
    signInFailed();
    signedIn();
    EXPECT_TRUE(gateway->counters.isEmpty());
    EXPECT_EQ(settings.uuid, QStringLiteral("3f2a-77"));
}

} // namespace

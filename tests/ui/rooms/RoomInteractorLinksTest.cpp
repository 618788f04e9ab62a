// The room's upgrade page leaves the program only as a web page: whatever the configuration names,
// no other kind of address is handed to the desktop.

#include "core/Core.h"
#include "core/router/Router.h"
#include "ui/rooms/RoomHost.h"
#include "ui/rooms/RoomInteractor.h"

#include "support/UrlOpenRecorder.h"

#include <gtest/gtest.h>

#include <QJsonObject>

namespace {

// One configured address and whether the program may hand it to the desktop.
struct UpgradeLinkCase
{
    const char* configured;
    bool opened;
};

// Gives each case a fresh core whose router reads the upgrade address from a runtime override, so
// no configuration is loaded from elsewhere.
class RoomInteractorLinksTest : public ::testing::TestWithParam<UpgradeLinkCase>
{
protected:
    void SetUp() override
    {
        router_ = std::make_unique<core::Router>(nullptr, nullptr, nullptr, nullptr);
        router_->setRuntimeOverride({ { QStringLiteral("bootstrap"),
            QJsonObject {
                { QStringLiteral("upgrade_room_url"), QString::fromLatin1(GetParam().configured) } } } });
        core::Core::init();
        core::Core::Services services;
        // The core gets a plain pointer; the fixture keeps the router alive.
        services.router = router_.get();
        core::Core::instance()->publish(std::move(services));
    }

    void TearDown() override
    {
        // The core goes first, so it never holds a pointer to a router already freed.
        core::Core::destroy();
        router_.reset();
    }

    std::unique_ptr<core::Router> router_;
};

TEST_P(RoomInteractorLinksTest, OnlyWebPagesOpen)
{
    // The refused schemes are registered too: an address wrongly let through is recorded and fails
    // the case instead of going unnoticed.
    testsupport::UrlOpenRecorder desktop({ QStringLiteral("http"), QStringLiteral("https"),
        QStringLiteral("file"), QStringLiteral("ftp"), QStringLiteral("smb") });
    ui::rooms::RoomInteractor interactor(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    interactor.openUpgradeRoomPage(QStringLiteral("admin_console"));
    if (GetParam().opened) {
        ASSERT_EQ(desktop.opened.size(), 1);
        // The start is compared, not the whole, because the page adds its ref to the query.
        EXPECT_TRUE(desktop.opened.front().toString().startsWith(QLatin1String(GetParam().configured)));
        EXPECT_TRUE(desktop.opened.front().query().contains(QLatin1String("ref=admin_console")));
    } else {
        // The streamed text is evaluated on failure alone, so front() is not called on an empty
        // list.
        EXPECT_TRUE(desktop.opened.isEmpty()) << desktop.opened.front().toString().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, RoomInteractorLinksTest,
    ::testing::Values(UpgradeLinkCase { "https://brevont.test/upgrade", true },
        UpgradeLinkCase { "http://brevont.test/upgrade", true },
        UpgradeLinkCase { "file:///etc/passwd", false },
        UpgradeLinkCase { "ftp://brevont.test/upgrade", false },
        UpgradeLinkCase { "smb://brevont.test/share", false }));

} // namespace

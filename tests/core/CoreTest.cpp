/*
 * Takes the global core::Core locator through init, publish and destroy and checks what its
 * getters hand out at each stage. Most services are made-up addresses, because the locator merely
 * passes pointers on. Shared ownership is checked through use counts. The instance is global to
 * the process, so a test that calls init() must end with destroy() or the next init() throws.
 */
#include "core/Core.h"
#include "core/web/WebEventsListener.h"
#include "tests/support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// The result may be compared but never dereferenced or deleted, as no object lives at that
// address.
template <typename T> T* fakeService(quintptr address)
{
    return reinterpret_cast<T*>(address);
}

TEST(Core, LifecycleAndSingleFill)
{
    EXPECT_EQ(core::Core::instance(), nullptr);
    core::Core::init();
    // The failed second call leaves the first instance in place, which the lines below go on
    // using.
    EXPECT_THROW(core::Core::init(), std::runtime_error);
    auto* c = core::Core::instance();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->isPublished());
    EXPECT_EQ(c->emojiFileManager(), nullptr); // nothing before main fills it

    core::Core::Services services;
    services.emojiFileManager = fakeService<duzi::emojione::EmojiStorage>(0x1000);
    c->publish(services);
    // Two getters give out the one pointer published as emojiFileManager.
    EXPECT_EQ(c->emojiStorage(), c->emojiFileManager());
    EXPECT_EQ(c->emojiFileManager(), services.emojiFileManager);
    // Even an empty set is refused: what counts is that something was published before, not which
    // fields were filled.
    EXPECT_THROW(c->publish({}), std::runtime_error);

    core::Core::destroy();
    EXPECT_EQ(core::Core::instance(), nullptr);
    core::Core::init(); // a fresh locator after destroy
    EXPECT_FALSE(core::Core::instance()->isPublished());
    core::Core::destroy();
}

TEST(Core, EveryGetterReturnsWhatWasPublishedAndOnlySharedOnesAreKeptAlive)
{
    core::Core::Services services;
    // The addresses differ from one another, so a getter that returned a neighbour's pointer would
    // fail its comparison.
    services.applicationSettingsRepository = fakeService<brevont::domain::SettingsRepository>(0x10);
    services.autoupdateChecker = fakeService<core::autoupdate::Checker>(0x20);
    services.router = fakeService<core::Router>(0x30);
    services.sessionController = fakeService<core::SessionController>(0x40);
    services.sessionState = fakeService<core::SessionState>(0x50);
    services.myUserInfo = fakeService<core::MyUserInfo>(0x60);
    services.versionChangeChecker = fakeService<core::autologin::VersionChangeChecker>(0x70);
    services.emojiFileManager = fakeService<duzi::emojione::EmojiStorage>(0x80);
    services.clientCapabilitiesSender = fakeService<core::ClientCapabilitiesSender>(0x90);
    // The locator only passes it on: a shared pointer to a stand-in object will do.
    auto owner = std::make_shared<int>(0);
    // The aliasing constructor shares the count of owner but points to the fake address. When the
    // last copy goes, the int is deleted and the fake pointer is left alone.
    const std::shared_ptr<brevont::domain::developer::DeveloperRepository> developer(
        owner, fakeService<brevont::domain::developer::DeveloperRepository>(0xa0));
    services.developerRepository = developer;

    core::Core::init();
    core::Core* c = core::Core::instance();
    c->publish(services);
    EXPECT_EQ(c->applicationSettingsRepository(), services.applicationSettingsRepository);
    EXPECT_EQ(c->autoupdateChecker(), services.autoupdateChecker);
    EXPECT_EQ(c->router(), services.router);
    EXPECT_EQ(c->sessionController(), services.sessionController);
    EXPECT_EQ(c->sessionState(), services.sessionState);
    EXPECT_EQ(c->myUserInfo(), services.myUserInfo);
    EXPECT_EQ(c->versionChangeChecker(), services.versionChangeChecker);
    EXPECT_EQ(c->emojiFileManager(), services.emojiFileManager);
    EXPECT_EQ(c->developerRepository(), developer);

    // The locator shares the developer repository with main and lets go of it when destroyed.
    services.developerRepository.reset();
    EXPECT_EQ(owner.use_count(), 3); // here, as developer and in the locator
    core::Core::destroy();
    EXPECT_EQ(owner.use_count(), 2);
}

TEST(Core, WebEventsListenerIsKeptAndPagesAreAskedForOnlyWhenWanted)
{
    core::Core::Services services;
    // A real object this time, because its use count is followed to the end of the test.
    auto listener = std::make_shared<core::web::WebEventsListener>(
        std::make_shared<testsupport::RecordingServerGateway>());
    services.webEventsListener = listener;
    int asked = 0;
    auto* factory = fakeService<core::web::PageFactory>(0xb0);
    // Published as a function rather than a pointer, so the counter shows when the locator really
    // asks for the factory.
    services.pageFactory = [&asked, factory] {
        ++asked;
        return factory;
    };
    core::Core::init();
    core::Core* c = core::Core::instance();
    // No function has been published yet, so the getter has nothing to ask and answers null.
    EXPECT_EQ(c->pageFactory(), nullptr) << "before start-up fills it";
    c->publish(services);
    EXPECT_EQ(asked, 0) << "filling the locator maps no web engine";
    EXPECT_EQ(c->webEventsListener(), listener.get());
    EXPECT_EQ(c->pageFactory(), factory);
    EXPECT_EQ(asked, 1);
    // Drops this test's copy of the services. The listener is then held by the local pointer and
    // the locator, hence 2, and by the local pointer alone after destroy().
    services = {};
    EXPECT_EQ(listener.use_count(), 2);
    core::Core::destroy();
    EXPECT_EQ(listener.use_count(), 1);
}

} // namespace

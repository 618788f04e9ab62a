#include "core/Core.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Core, LifecycleAndSingleFill)
{
    EXPECT_EQ(core::Core::instance(), nullptr);
    core::Core::init();
    EXPECT_THROW(core::Core::init(), std::runtime_error);
    auto* c = core::Core::instance();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->isPublished());
    EXPECT_EQ(c->emojiFileManager(), nullptr); // nothing before main fills it

    core::Core::Services services;
    services.emojiFileManager = reinterpret_cast<duzi::emojione::EmojiStorage*>(0x1000);
    c->publish(services);
    EXPECT_EQ(c->emojiStorage(), c->emojiFileManager());
    EXPECT_EQ(c->emojiFileManager(), services.emojiFileManager);
    EXPECT_THROW(c->publish({}), std::runtime_error);

    core::Core::destroy();
    EXPECT_EQ(core::Core::instance(), nullptr);
    core::Core::init(); // a fresh locator after destroy
    EXPECT_FALSE(core::Core::instance()->isPublished());
    core::Core::destroy();
}

} // namespace

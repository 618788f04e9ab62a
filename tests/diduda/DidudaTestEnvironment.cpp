#include "support/Shots.h"

#include <gtest/gtest.h>

namespace {

// Widgets measure and draw with Roboto, as the program does after start-up.
class BundledFontsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { testsupport::registerBundledFonts(); }
};

const auto* const bundledFontsEnvironment = ::testing::AddGlobalTestEnvironment(new BundledFontsEnvironment);

} // namespace

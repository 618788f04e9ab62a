#include "support/Shots.h"

#include <gtest/gtest.h>

namespace {

// Widgets measure and draw with Roboto, as the program does after start-up.
class UiBundledFontsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { testsupport::registerBundledFonts(); }
};

const auto* const uiBundledFontsEnvironment
    = ::testing::AddGlobalTestEnvironment(new UiBundledFontsEnvironment);

} // namespace

#pragma once

#include "duzi/display/DisplayScale.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <gtest/gtest.h>

namespace testdisplay {

// Pins the screen values for one test and gives the real ones back afterwards.
class DisplayFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static const bool registered = [] {
            QDirIterator it(":/fonts", { "*.ttf" }, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                QFontDatabase::addApplicationFont(it.next());
            return true;
        }();
        (void)registered;
    }

    void TearDown() override { resetDisplayMetrics(); }

    void useMetrics(int dpiX, int dpiY, double ratio = 1.0) { overrideDisplayMetrics(dpiX, dpiY, ratio); }
};

} // namespace testdisplay

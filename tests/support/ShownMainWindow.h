#pragma once

// A main window shown at a place of the test's choosing on a 1920 x 1080 desktop, registered as
// the application shell's main window for the fixture's lifetime: the windows that belong to it
// are placed over it.

#include "support/DesktopScreenArea.h"
#include "ui/helpers/ApplicationShell.h"

#include <QTest>
#include <QWidget>

namespace testsupport {

class ShownMainWindow : public ui::helpers::ApplicationShell
{
public:
    explicit ShownMainWindow(const QRect& geometry = QRect(150, 120, 1000, 700))
    {
        window.setWindowTitle(QStringLiteral("main window"));
        window.setGeometry(geometry);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
        ui::helpers::setApplicationShell(this);
    }
    ~ShownMainWindow() { ui::helpers::setApplicationShell(nullptr); }
    ShownMainWindow(const ShownMainWindow&) = delete;
    ShownMainWindow& operator=(const ShownMainWindow&) = delete;

    QWidget* mainWindow() const override { return const_cast<QWidget*>(&window); }
    ui::style::SkinManager* skinManager() const override { return nullptr; }
    bool requestQuit() override { return false; }
    void setLanguage(int) override { }

    DesktopScreenArea desktop;
    QWidget window;
    bool exposed = false;
};

} // namespace testsupport

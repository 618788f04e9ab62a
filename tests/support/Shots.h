#pragma once

// Screenshots for UI tests: PNGs a developer opens and compares with the screen's design.
// Files go to <build dir>/shots/<Suite.Test>/<name>.png. Test suites whose name ends in "Shots" are
// labelled `shots` in ctest; `./dev shots` runs just those and lists the files.

#include <QString>

class QWidget;

namespace testsupport {

// Registers every font compiled into ":/fonts" (link brevont_fonts) once per process.
void registerBundledFonts();

// Grabs the widget (for a pop-up, pass its own window) with QWidget::grab(), offscreen too, and
// writes it as <name>.png. Records a test failure and returns an empty path unless the picture is
// comparable with a design at 96 DPI: logical DPI 96, device pixel ratio 1, Roboto available.
QString saveShot(QWidget* widget, const QString& name);

// True on a platform whose screen can be grabbed (an X server such as Xvfb); offscreen grabs are empty.
bool screenShotsAvailable();

// Grabs the whole primary screen; records a failure where screenShotsAvailable() is false.
QString saveScreenShot(const QString& name);

// Folder the shots of the running test go to.
QString shotsFolder();

} // namespace testsupport

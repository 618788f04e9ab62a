#pragma once

// Screenshots for UI tests: PNGs a developer opens and compares with the screen's design.
// Files go to <build dir>/shots/<Suite.Test>/<name>.png. Test suites whose name ends in "Shots" are
// labelled `shots` in ctest; `./dev shots` runs just those and lists the files.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

class QWidget;

namespace testsupport {

// Registers every font compiled into ":/fonts" (link brevont_fonts) once per process.
void registerBundledFonts();

// Grabs the widget (for a pop-up, pass its own window) with QWidget::grab(), offscreen too, and
// writes it as <name>.png. Records a test failure and returns an empty path unless the picture is
// comparable with a design at 96 DPI: logical DPI 96, device pixel ratio 1, Roboto available. Under
// a display condition of ./dev roads (BREVONT_TEST_CONDITION), at the condition's scale, in
// shots/conditions/<condition>/.
QString saveShot(QWidget* widget, const QString& name);

// True on a platform whose screen can be grabbed (an X server such as Xvfb); offscreen grabs are empty.
bool screenShotsAvailable();

// Grabs the whole primary screen; records a failure where screenShotsAvailable() is false.
QString saveScreenShot(const QString& name);

// Folder the shots of the running test go to.
QString shotsFolder();

// The picture a saved shot holds, read back from its file (null where saving failed).
QImage loadShot(const QString& path);

// Colour of the saved picture of `shotRoot` at `point` of `widget`, a widget shown inside shotRoot
// (or shotRoot itself), at the scale it was grabbed at. Invalid when the point falls outside the
// picture.
QColor shotPixel(const QImage& shot, const QWidget* shotRoot, const QWidget* widget, QPoint point);

// The darkest grey of the saved picture of `shotRoot` over `area` of `widget` (255 where nothing is
// drawn on white).
int darkestGrey(const QImage& shot, const QWidget* shotRoot, const QWidget* widget, const QRect& area);

// Waits until two grabs of `widget` a frame apart are the same picture (transitions have ended);
// false when it still moves after `timeoutMs`.
bool waitUntilStill(QWidget* widget, int timeoutMs = 3000);

// The texts the shown labels, plain-text labels and buttons under `root` show, in the order of a
// depth-first walk, rich text turned into what it reads as.
QStringList shownTexts(const QWidget* root);

// Passes when `expected` appear among the shown texts under `root` in the order they stand on the
// screen, top to bottom and then left to right (other texts may stand between them); the message
// lists what is shown.
::testing::AssertionResult showsInOrder(const QWidget* root, const QStringList& expected);

// Sends the layout requests posted so far, so a shot sees the widgets where their layouts put them.
void flushLayouts();

// The colours agree within `tolerance` on each of red, green, blue and alpha (antialiased edges and
// blends round differently).
::testing::AssertionResult sameColour(const QColor& actual, const QColor& expected, int tolerance = 2);

} // namespace testsupport

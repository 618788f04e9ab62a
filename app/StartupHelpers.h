#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class QApplication;
class QMessageBox;
class QString;
class QTimer;

namespace brevont::data::qos {
class NegativeUserIdUnit;
} // namespace brevont::data::qos

// Every process argument decoded as UTF-8, the program path first.
QStringList argumentsToStringList(int argc, char* argv[]);

// Before the application object exists: the first of "--use-software-opengl", "--use-angle",
// "--use-desktop-opengl" on the command line picks the OpenGL back end.
void chooseOpenGlBackend(const QStringList& arguments);

// Before anything converts a local time: without TZ the C library checks the zone file again at
// every local-time conversion. TZ is pointed at the system's zone file once, so the zone is read
// once; a TZ already given is kept.
void pinLocalTimeZone();

// Before the application object exists: accessibility on for the whole process ("QT_ACCESSIBILITY"
// overwritten with "1"), the widget library's accessibility factory installed, then the one of the
// program's own rows.
void switchOnAccessibility();

// Once the loader has applied them, the program's own relocation entries (about a megabyte: the
// vtables' slots into the libraries) are never read again; their pages, read-only pages of the
// program file, go back. The procedure-linkage entries stay: calls bind at their first use.
// Returns how many bytes were given back.
long releaseAppliedRelocations();

// Registers the compiled-in Roboto families and makes "Roboto" 10 pt (no kerning) the application font.
void loadApplicationFonts();

// Starts the program's own executable detached, in the program's directory, with these arguments.
// `program` defaults to the running executable; the result is not looked at by the caller.
bool restartApplication(const QStringList& arguments, const QString& program = QString());

// The application's network proxy: the system's (the proxy environment of the session), for every
// request the program's own network clients make. The configuration names no proxy of its own.
void applyApplicationProxy();

// The periodic update check: `timer` runs from now on with `intervalMs` and calls `check` at each
// period that ends while `signedIn` says so; periods that end signed out pass without a check.
void startPeriodicUpdateChecks(
    QTimer& timer, int intervalMs, std::function<bool()> signedIn, std::function<void()> check);

// The process-wide after-exit action: does nothing until replaced; the last replacement wins.
void setAfterExitAction(std::function<void()> action);
void runAfterExitAction();

// The negative-user-id report: a conversation request from a web page carries the page's address
// without its query, fragment and user part, which may hold the login key.
std::unique_ptr<brevont::data::qos::NegativeUserIdUnit> makeNegativeUserIdUnit();

// The word to the user that the settings file was found damaged and set aside: a box of its own
// that does not hold up the start, closed with OK; it deletes itself when closed.
QMessageBox* showDamagedSettingsNotice(const QString& keptCopy);

#pragma once

#include <QString>

namespace testsupport {

// Points every XDG folder (and the runtime folder) at a fresh temporary directory for the
// lifetime of the test process, so tests never read or write the user's real settings.
// Must run before the QApplication exists.
void useTemporaryHome();

// Root of the temporary home made by useTemporaryHome().
QString temporaryHome();

} // namespace testsupport

#pragma once

// GL widgets need an X display: without one, a bench runs itself again under xvfb-run, once.

#include <QByteArray>
#include <QStandardPaths>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace benchxvfb {

// On an X display, nothing: the bench goes on. Without one, the bench starts again under xvfb-run
// (`rerunVariable` marks the second run) and this is main's exit code; where xvfb-run is missing, or
// the second run has no display either, `name` says it is not measured and the code is 0.
inline std::optional<int> rerunWithoutDisplay(int argc, char** argv, const char* name, const char* rerunVariable)
{
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && !qEnvironmentVariableIsEmpty("DISPLAY"))
        return std::nullopt;
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty() || qEnvironmentVariableIsSet(rerunVariable)) {
        std::printf("%s: needs an X display and xvfb-run is missing; not measured\n", name);
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv(rerunVariable, "1");
    // BREVONT_XVFB_SCREEN gives another screen (WIDTHxHEIGHTxDEPTH), as a high-density one.
    const QByteArray screen = qEnvironmentVariableIsEmpty("BREVONT_XVFB_SCREEN") ? QByteArray("1280x800x24")
                                                                               : qgetenv("BREVONT_XVFB_SCREEN");
    static std::string serverArgs;
    serverArgs = "-screen 0 " + screen.toStdString() + " -dpi 96";
    std::vector<char*> args = { const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
        serverArgs.data() };
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    const QByteArray program = xvfbRun.toLocal8Bit();
    execv(program.constData(), args.data());
    std::perror((std::string(name) + ": xvfb-run").c_str());
    return 1;
}

} // namespace benchxvfb

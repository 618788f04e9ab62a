#pragma once

// Shared by the web view memory programs: the core with a signed-in session of alice, which the
// views' pages read, and their measured programs started on a display of their own.

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "tests/support/RecordingServerGateway.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>

#include <memory>

namespace webviewsbench {

struct SignedIn
{
    SignedIn()
    {
        core::Core::init();
        core::Core::Services services;
        services.router = &router;
        services.sessionController = &controller;
        services.sessionState = &state;
        core::Core::instance()->publish(services);
        emit controller.loggedIn(false, QStringLiteral("alice"));
    }
    ~SignedIn() { core::Core::destroy(); }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::SessionController controller { nullptr, nullptr, gateway, nullptr };
    core::SessionState state { &controller };
    core::Router router { nullptr, nullptr, nullptr, nullptr };
};

// Starts `program` with `arguments` in `child`, under xvfb-run on a 1280 × 1024 screen of its own.
inline void startOnXvfb(QProcess& child, const QString& program, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    child.setProcessEnvironment(environment);
    child.start(QStandardPaths::findExecutable(QStringLiteral("xvfb-run")),
        QStringList { QStringLiteral("-a"), QStringLiteral("-s"),
            QStringLiteral("-screen 0 1280x1024x24 -dpi 96 -nolisten tcp"), program }
            + arguments);
}

} // namespace webviewsbench

#pragma once

#include "duzi/base/Reply.h"

#include <QString>
#include <QStringList>

namespace core {

// Runs the OpenGL probe program and completes with what it printed (trimmed), or without a value
// when it cannot start, fails or outlives `timeoutMs` (it is killed then). The driver is loaded in
// the probe's process, never in ours.
duzi::base::Reply<QString>* runOpenGlProbe(const QString& program, const QStringList& arguments, int timeoutMs);

// The probe program next to ours.
duzi::base::Reply<QString>* runOpenGlProbe();

} // namespace core

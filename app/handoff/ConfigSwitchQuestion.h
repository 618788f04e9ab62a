#pragma once

#include <QString>

class QWidget;

namespace handoff {

// Asks, in an OK/Cancel box, whether the program may restart with the configuration file at path.
// True only for OK. The path is shown as plain text.
bool askToSwitchConfiguration(const QString& path, QWidget* parent = nullptr);

} // namespace handoff

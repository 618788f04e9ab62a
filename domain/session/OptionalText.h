#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

// Texts the server may leave out (a reason for ending a session, ...).
Q_DECLARE_METATYPE(std::optional<QString>)

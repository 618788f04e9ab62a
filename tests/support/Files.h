#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// The bytes of a file; empty when it cannot be read.
QByteArray fileBytes(const QString& path);

// Writes bytes to a file, replacing it and making its folder; a fatal test failure when that fails
// (callers wrap it in ASSERT_NO_FATAL_FAILURE where the rest depends on it).
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace testsupport

#pragma once

#include <QByteArray>
#include <QStringList>

namespace handoff {

// The argument list as a data-stream string list (default stream settings): a big-endian 32-bit
// count, then per string a big-endian 32-bit byte length (FF FF FF FF for a null string) and its
// UTF-16 code units, big-endian.
QByteArray encodeArguments(const QStringList& arguments);

// Reads what encodeArguments wrote. Anything that does not decode completely (data ending early,
// an odd string length, more than maxHandOffArguments strings, a payload over
// maxHandOffPayloadBytes) gives an empty list. Bytes after the last string are ignored.
QStringList decodeArguments(const QByteArray& payload);

} // namespace handoff

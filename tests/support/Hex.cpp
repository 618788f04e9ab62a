/*
 * Converts between raw bytes and their printed hexadecimal form through QByteArray, one function
 * for each direction.
 */
#include "Hex.h"

#include <QByteArray>

namespace testsupport {

std::string hex(const std::string& bytes)
{
    return QByteArray::fromStdString(bytes).toHex(' ').toUpper().toStdString();
}

std::string unhex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text)).toStdString();
}

} // namespace testsupport

#pragma once

#include <QString>

#include <string>

namespace brevont::data {

// Text of the protobuf strings, which carry UTF-8 on the wire.
inline std::string utf8(const QString& s)
{
    return s.toStdString();
}

inline QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace brevont::data

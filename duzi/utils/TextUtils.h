#pragma once

#include <QString>

#include <string>

namespace duzi::utils {

// UTF-8 to a newly allocated, NUL-terminated UTF-16 array (release with delete[]). Stops at the
// first NUL byte; invalid sequences become U+FFFD.
char16_t* utf8ToWideAlloc(const std::string& text);

// A fresh random UUID as 36 lower-case characters in groups 8-4-4-4-12, without braces.
QString newUuidText();

// True for a UUID with or without braces, except the all-zero one.
bool isUuidText(const QString& text);

} // namespace duzi::utils

#pragma once

#include <string>

namespace testsupport {

// Bytes as upper-case hexadecimal pairs separated by blanks ("08 65 10 D2"), for byte-exact checks
// whose failures show where the bytes differ.
std::string hex(const std::string& bytes);

// The bytes written as hexadecimal pairs, in either case; blanks between them are skipped.
std::string unhex(const char* text);

} // namespace testsupport

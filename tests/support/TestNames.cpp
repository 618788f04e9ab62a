/*
 * Turns labels, numbers and raw texts into names gtest accepts for parameterised tests: ASCII
 * letters, digits and underscores, and not empty. Labels that differ only in dropped characters
 * give the same name, which gtest refuses within one suite.
 */
#include "TestNames.h"

namespace testsupport {

namespace {

bool isAlphanumeric(char c)
{
    // Plain ASCII ranges keep the locale out; the bytes of accented letters act as separators.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

std::string testNameOf(const std::string& label)
{
    std::string name;
    bool wordStart = true;
    for (size_t i = 0; i < label.size(); ++i) {
        const char c = label[i];
        const bool afterSeparator = i == 0 || !isAlphanumeric(label[i - 1]);
        // A quoted text is kept as it is, so rows that differ only in its case or blanks differ.
        if (c == '\'' && afterSeparator) {
            const size_t end = label.find('\'', i + 1);
            // The next quote closes the text only if no letter or digit follows it. Otherwise, as
            // in "'tis", the opening quote is dropped like other punctuation; the one in "don't"
            // follows a letter and never opens a text.
            if (end != std::string::npos && (end + 1 == label.size() || !isAlphanumeric(label[end + 1]))) {
                name += '_' + verbatimName(label.substr(i + 1, end - i - 1)) + '_';
                i = end;
                wordStart = true;
                continue;
            }
        }
        // A minus sign before a number is kept as a word.
        if (c == '-' && afterSeparator && i + 1 < label.size() && label[i + 1] >= '0'
            && label[i + 1] <= '9') {
            // "x -5" becomes "XMinus5", but "3-1" becomes "31", since that minus follows a digit.
            name += "Minus";
            wordStart = false;
            continue;
        }
        if (!isAlphanumeric(c)) {
            wordStart = true;
            continue;
        }
        name += (wordStart && c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
        wordStart = false;
    }
    return name.empty() ? std::string("Unnamed") : name;
}

std::string testNameOf(const QString& label)
{
    return testNameOf(label.toStdString());
}

std::string testNameOf(const char* label)
{
    return testNameOf(std::string(label ? label : ""));
}

std::string numberName(long long value)
{
    // Unsigned negation: the smallest value has no positive counterpart.
    const unsigned long long magnitude
        = value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    return (value < 0 ? "Minus" : "") + std::to_string(magnitude);
}

std::string verbatimName(const std::string& text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string name;
    for (char c : text) {
        // Where char is signed, a byte above 127 would give a negative index into digits.
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9')) {
            name += c;
        } else {
            // The underscore itself becomes "_5F", so an underscore in the result always starts an
            // escape.
            name += '_';
            name += digits[b >> 4];
            name += digits[b & 15];
        }
    }
    return name.empty() ? std::string("Empty") : name;
}

} // namespace testsupport

#pragma once

// Text of other people that tries to break what shows it: control characters that draw as boxes
// and a right-to-left override meant to turn the words after it (never shown). shownAsOthersText checks what a
// window title, tool tip or menu row ended up holding.

#include <gtest/gtest.h>

#include <algorithm>

#include <QPair>
#include <QString>
#include <QVector>

namespace testsupport {

struct HostileText
{
    const char* label;
    QString text;
    QString visible; // what a reader must still see of it
};

inline QVector<HostileText> hostileTexts()
{
    return {
        { "bell", QString::fromUtf16(u"a\u0007b"), QStringLiteral("ab") },
        { "override", QString::fromUtf16(u"\u202Eevil"), QStringLiteral("evil") },
        { "noncharacter", QString::fromUtf16(u"x\uFFFFy\uFDD0z"), QStringLiteral("xyz") },
        { "c1 control and escape", QString::fromUtf16(u"e\u0085s\u001bc"), QStringLiteral("esc") },
        { "override and bell", QString::fromUtf16(u"\u202Eevil\u0007bob"), QStringLiteral("evilbob") },
        { "markup", QStringLiteral("<b>x</b>&amp;"), QStringLiteral("<b>x</b>&amp;") },
    };
}

namespace othersTextDetail {

inline bool mustNotShow(char32_t c, bool oneLine)
{
    if (c == U'\t' || c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029)
        return oneLine;
    // The direction overrides: they would make the name read backwards.
    if (c == 0x202d || c == 0x202e)
        return true;
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || (c >= 0xfdd0 && c <= 0xfdef) || (c & 0xfffe) == 0xfffe;
}

} // namespace othersTextDetail

// True when `shown` reads as `sentence` with %1 replaced by `visible` once the invisible format
// characters and the marks of pictures are left out, holds no character that draws as a box (nor a line break or tab where
// `oneLine`), leaves no embedding or override open at the end of a line, and lets no override
// reach the sentence's own words around the name.
inline ::testing::AssertionResult shownAsOthersText(
    const QString& shown, const QString& sentence, const QString& visible, bool oneLine = false)
{
    const QString expected = QString(sentence).replace(QLatin1String("%1"), visible);
    QVector<QPair<int, int>> names; // where the name stands in `expected`, [from, to)
    for (int at = sentence.indexOf(QLatin1String("%1")); at >= 0;
         at = sentence.indexOf(QLatin1String("%1"), at + 2)) {
        const int from = at + names.size() * (visible.size() - 2);
        names.append({ from, from + int(visible.size()) });
    }
    QString letters;
    QVector<char> stack; // 'E' embedding or override, 'I' isolate
    const QVector<uint> codePoints = shown.toUcs4();
    const auto lineEnds = [&]() -> ::testing::AssertionResult {
        if (stack.contains('E'))
            return ::testing::AssertionFailure()
                << "an override is left open in \"" << shown.toStdString() << "\"";
        stack.clear();
        return ::testing::AssertionSuccess();
    };
    for (const uint c : codePoints) {
        if (othersTextDetail::mustNotShow(c, oneLine))
            return ::testing::AssertionFailure() << "U+" << QString::number(c, 16).toStdString()
                                                 << " shown in \"" << shown.toStdString() << "\"";
        switch (c) {
        case 0x202a:
        case 0x202b:
        case 0x202d:
        case 0x202e:
            stack.append('E');
            continue;
        case 0x202c:
            if (!stack.isEmpty() && stack.last() == 'E')
                stack.removeLast();
            continue;
        case 0x2066:
        case 0x2067:
        case 0x2068:
            stack.append('I');
            continue;
        case 0x2069:
            if (stack.contains('I')) {
                while (stack.takeLast() != 'I') { }
            }
            continue;
        case U'\n':
        case U'\r':
        case 0x2029: {
            const auto ended = lineEnds();
            if (!ended)
                return ended;
            break;
        }
        default:
            // Format characters draw nothing; an object mark stands for a picture (emoji, icons).
            if (QChar::category(c) == QChar::Other_Format || c == QChar::ObjectReplacementCharacter)
                continue;
            break;
        }
        const int at = letters.size();
        const bool aroundTheName = std::none_of(names.cbegin(), names.cend(),
            [at](const QPair<int, int>& name) { return at >= name.first && at < name.second; });
        if (aroundTheName && stack.contains('E'))
            return ::testing::AssertionFailure() << "an override turns \"" << expected.mid(at).toStdString()
                                                 << "\" in \"" << shown.toStdString() << "\"";
        letters.append(QString::fromUcs4(&c, 1));
    }
    const auto ended = lineEnds();
    if (!ended)
        return ended;
    if (letters != expected)
        return ::testing::AssertionFailure()
            << "reads \"" << letters.toStdString() << "\" instead of \"" << expected.toStdString() << "\"";
    return ::testing::AssertionSuccess();
}

} // namespace testsupport

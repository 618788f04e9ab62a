/*
 * Converts text, makes and checks UUIDs, and prepares text from other people for display. The
 * display part works line by line: displayedLineEdits only decides what to drop and how to isolate
 * a line, and displayedText carries that out while copying. Surrogate pairs are joined before a
 * character is judged, so both halves stay or go together. Positions and lengths count UTF-16
 * units, not characters.
 */
#include "duzi/utils/TextUtils.h"

#include <QUuid>

#include <algorithm>

namespace duzi::utils {

char16_t* utf8ToWideAlloc(const std::string& text)
{
    const QString converted = QString::fromUtf8(text.c_str());
    // One more for the NUL that utf16() ends with: "abc" needs 4 units.
    const int units = converted.size() + 1;
    char16_t* buffer = new char16_t[units];
    std::copy_n(reinterpret_cast<const char16_t*>(converted.utf16()), units, buffer);
    return buffer;
}

QString newUuidText()
{
    return QUuid::createUuid().toString().remove(QLatin1Char('{')).remove(QLatin1Char('}'));
}

bool isUuidText(const QString& text)
{
    // Text that cannot be parsed gives the null UUID as well, so one test turns away both cases.
    return !QUuid::fromString(text).isNull();
}

bool isHiddenFromDisplay(char32_t codePoint)
{
    if (codePoint < 0x20)
        return codePoint != U'\t' && codePoint != U'\n' && codePoint != U'\r';
    if (codePoint >= 0x7f && codePoint <= 0x9f)
        return true;
    // The left-to-right and right-to-left overrides: they make a name or address read backwards.
    if (codePoint == 0x202d || codePoint == 0x202e)
        return true;
    // The mask finds the last two code points of each plane: 0x1FFFE and 0x1FFFF both give 0xFFFE.
    return (codePoint >= 0xfdd0 && codePoint <= 0xfdef) || (codePoint & 0xfffe) == 0xfffe;
}

namespace {

constexpr char16_t firstStrongIsolate = 0x2068;
constexpr char16_t popDirectionalIsolate = 0x2069;

bool opensIsolate(char16_t unit)
{
    return unit >= 0x2066 && unit <= 0x2068;
}

bool endsLine(char16_t unit)
{
    return unit == u'\n' || unit == u'\r' || unit == 0x2028 || unit == 0x2029;
}

// Characters that can reorder what stands next to them: right-to-left letters and the explicit
// direction marks. A line of only left-to-right and neutral characters looks the same isolated or
// not, so it is left as it is.
bool turnsDirection(uint codePoint)
{
    switch (QChar::direction(codePoint)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

} // namespace

DisplayedLineEdits displayedLineEdits(const QString& text, int from, int to)
{
    DisplayedLineEdits edits;
    int openIsolates = 0;
    for (int i = from; i < to; ++i) {
        const QChar unit = text.at(i);
        uint codePoint = unit.unicode();
        int length = 1;
        // A pair counts only when both halves lie before the end of the range; a lone half is
        // judged by itself.
        if (unit.isHighSurrogate() && i + 1 < to && text.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(unit, text.at(i + 1));
            length = 2;
        }
        bool drop = isHiddenFromDisplay(codePoint);
        // Counts isolates still open. With a closing mark followed by an opening one, the first is
        // dropped at count 0 and the second leaves 1 open, so the line ends with two closing
        // marks: one for it and one for the line's own isolate.
        if (!drop && opensIsolate(unit.unicode())) {
            ++openIsolates;
        } else if (!drop && unit.unicode() == popDirectionalIsolate) {
            // A closing mark without its opening one would end the line's isolate early.
            drop = openIsolates == 0;
            if (!drop)
                --openIsolates;
        }
        if (drop) {
            edits.dropped.append({ i, length });
        } else {
            // Only kept characters count, so a line whose sole direction mark is a dropped
            // override is not wrapped.
            edits.isolated = edits.isolated || turnsDirection(codePoint);
        }
        i += length - 1;
    }
    // Zero is right for an unwrapped line: any isolate opened in it would itself have set
    // isolated.
    edits.closingMarks = edits.isolated ? openIsolates + 1 : 0;
    return edits;
}

QString withoutHiddenCharacters(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        uint codePoint = text.at(i).unicode();
        int length = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            length = 2;
        }
        if (!isHiddenFromDisplay(codePoint))
            kept.append(text.midRef(i, length));
        i += length - 1;
    }
    return kept;
}

QChar lineIsolateMark()
{
    return QChar(firstStrongIsolate);
}

QChar isolateEndMark()
{
    return QChar(popDirectionalIsolate);
}

QString displayedText(const QString& text)
{
    QString shown;
    shown.reserve(text.size() + 2);
    int lineStart = 0;
    const int size = text.size();
    // Runs one step past the end so that the last line, which may have no line break, is handled
    // too.
    for (int i = 0; i <= size; ++i) {
        if (i < size && !endsLine(text.at(i).unicode()))
            continue;
        const DisplayedLineEdits edits = displayedLineEdits(text, lineStart, i);
        if (edits.isolated)
            shown.append(lineIsolateMark());
        int kept = lineStart;
        // Copies the stretches between the dropped spans. For "ab", U+202E, "cd" the span is (2,
        // 1): units 0 to 1 are copied, then 3 to 4, giving "abcd".
        for (const auto& dropped : edits.dropped) {
            shown.append(text.midRef(kept, dropped.first - kept));
            kept = dropped.first + dropped.second;
        }
        shown.append(text.midRef(kept, i - kept));
        shown.append(QString(edits.closingMarks, isolateEndMark()));
        // The line break goes after the closing marks, so an isolate never reaches into the next
        // line.
        if (i < size)
            shown.append(text.at(i));
        lineStart = i + 1;
    }
    return shown;
}

QString displayedLine(const QString& text)
{
    QString line = text;
    // Done before displayedText, so the whole text counts as one line with at most one isolate
    // around it. Units are replaced one for one: a carriage return and line feed become two
    // spaces.
    for (QChar& unit : line) {
        if (endsLine(unit.unicode()) || unit == QLatin1Char('\t'))
            unit = QLatin1Char(' ');
    }
    return displayedText(line);
}

} // namespace duzi::utils

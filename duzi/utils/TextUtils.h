#pragma once

#include <QPair>
#include <QString>
#include <QVector>

#include <string>

namespace duzi::utils {

// UTF-8 to a newly allocated, NUL-terminated UTF-16 array (release with delete[]). Stops at the
// first NUL byte; invalid sequences become U+FFFD.
char16_t* utf8ToWideAlloc(const std::string& text);

// A fresh random UUID as 36 lower-case characters in groups 8-4-4-4-12, without braces.
QString newUuidText();

// True for a UUID with or without braces, except the all-zero one.
bool isUuidText(const QString& text);

// True for a code point that text from other people may not put on the screen: C0 controls other
// than tab, line feed and carriage return, DEL, the C1 controls and the Unicode noncharacters. They
// draw as boxes (or ring the terminal of whoever copies them) and carry nothing a reader needs. Also
// the two direction overrides, which make "file.exe" of another user read as any other name;
// right-to-left text itself and the isolates and marks it needs are kept.
bool isHiddenFromDisplay(char32_t codePoint);

// Text from other people with only the characters above dropped, for text that is still to be
// escaped, parsed for links or read as markup, where an added isolate mark could join a link.
QString withoutHiddenCharacters(const QString& text);

// Text from other people as it is shown: the characters above dropped, stray pop-directional-isolate
// marks dropped and open isolates closed, and each line that holds right-to-left letters or direction
// marks wrapped in its own first-strong isolate, so a direction override in a message, name or status
// reverses only that text and never the name, time or label drawn next to it. Other lines look the
// same isolated or not and are kept as they are.
QString displayedText(const QString& text);

// The same for a place that shows one line drawn by the toolkit or the window manager (window
// titles, menu rows): line breaks and tabs, which draw there as boxes or split the row, become
// spaces, and the line is then shown as displayedText shows it.
QString displayedLine(const QString& text);

// What displayedText does to one line [from, to) of a text, for views that edit a laid-out
// document in place: the (position, length) spans to drop, whether the line is wrapped in an
// isolate (lineIsolateMark() before it) and how many isolateEndMark()s close it.
struct DisplayedLineEdits
{
    QVector<QPair<int, int>> dropped;
    bool isolated = false;
    int closingMarks = 0;
};
DisplayedLineEdits displayedLineEdits(const QString& text, int from, int to);
QChar lineIsolateMark();
QChar isolateEndMark();

} // namespace duzi::utils

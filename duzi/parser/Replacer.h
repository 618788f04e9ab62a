#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

namespace duzi::parser {

// Entry kinds of the chat-text parser; an int in every interface.
enum EntryKind : int {
    Link = 0,
    Typography = 1,
    Highlight = 2,
    Emoji = 3,
    AsciiEmoji = 4,
    LinkIcon = 5,
    HtmlEntity = 6,
};

// Turns one match (its text as it stands in the parsed text) into output text.
using Replacer = std::function<QString(const QString& text, const QVector<QVariant>& arguments)>;

} // namespace duzi::parser

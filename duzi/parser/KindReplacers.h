#pragma once

#include "duzi/parser/Replacer.h"

#include <QMap>
#include <QSize>

namespace duzi::parser {

// Replacers written for single entry kinds.
QString linkAnchor(const QString& text, const QVector<QVariant>& arguments);
QString emojiImageReplacer(const QString& text, const QVector<QVariant>& arguments);
QString asciiEmojiReplacer(const QString& text, const QVector<QVariant>& arguments);

// The emoji picture form its arguments ask for: (inline image, width, height).
struct EmojiForm
{
    QSize size { -1, -1 };
    bool inlineImage = false;
};
EmojiForm emojiForm(const QVector<QVariant>& arguments);
// True when the replacer is emojiImageReplacer itself (not a caller's own).
bool isEmojiImageReplacer(const Replacer& replacer);
// Appends what emojiImageReplacer gives for text, found by the keyword's position in the emoji kind's
// list.
void appendEmojiImage(QString& out, QStringView text, int keyword, const EmojiForm& form);

// Process-wide tables, built on first use.
const QMap<QString, QString>& typographyTable();
const QMap<QString, QString>& htmlEntityTable();

// Templates of the Highlight and LinkIcon kinds.
QString highlightTemplate();
QString linkIconTemplate();

// True for a link text of the application's own scheme whose command word must not run from a click
// in chat (anything but navigation: sign-in, tokens, exit, unknown words).
bool isRefusedChatDeepLink(const QString& text);

// True for a link range that is an e-mail address (no scheme, a name before "@").
bool isEmailAddress(const QString& text);

} // namespace duzi::parser

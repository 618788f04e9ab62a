#pragma once

#include "duzi/parser/Replacer.h"

#include <QMap>

namespace duzi {
namespace parser {

// Replacers written for single entry kinds.
QString linkAnchor(const QString& text, const QVector<QVariant>& arguments);
QString emojiImageReplacer(const QString& text, const QVector<QVariant>& arguments);
QString asciiEmojiReplacer(const QString& text, const QVector<QVariant>& arguments);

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

} // namespace parser
} // namespace duzi

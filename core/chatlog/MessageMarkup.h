#pragma once

#include <QString>
#include <QUrl>

namespace core::chatlog {

// Readers of the chat protocol's message markup.

// The text without the protocol's formatting markup (bold, italic, underline, links, fonts, line
// breaks, embeds). Elements whose ">" lies more than 498 characters away stay in place.
QString stripMessageMarkup(const QString& text);

// A sticker: the text starts with "<pembed id=".
bool isEmbedMarkup(const QString& text);
// The sticker's name: the value after "name=".
QString embedMarkupName(const QString& text);

// A posted image: the text starts with "<pimage uid=".
bool isImageMarkup(const QString& text);
QUrl imageMarkupSource(const QString& text);
QUrl imageMarkupThumbnail(const QString& text);
// The image's id as the sender wrote it; other users choose it, so it is an opaque key, never a
// file name.
QString imageMarkupUuid(const QString& text);

} // namespace core::chatlog

/*
 * Keeps an entry's fields in a private object, filled once by the constructor and only read by the
 * getters, which return copies.
 */
#include "duzi/emojione/Emoji.h"

#include "duzi/emojione/Emoji_p.h"

namespace duzi::emojione {

Emoji::Emoji(Fields fields)
    : d(std::make_unique<EmojiPrivate>(std::move(fields)))
{
}

// Defined here because unique_ptr can delete EmojiPrivate only where that type is complete.
Emoji::~Emoji() = default;

QString Emoji::name() const
{
    return d->fields.name;
}

QString Emoji::unicode() const
{
    return d->fields.unicode;
}

QString Emoji::text() const
{
    return d->fields.text;
}

QString Emoji::category() const
{
    return d->fields.category;
}

QString Emoji::fileName() const
{
    return d->fields.fileName;
}

QStringList Emoji::aliasesAscii() const
{
    return d->fields.aliasesAscii;
}

QStringList Emoji::keywords() const
{
    return d->fields.keywords;
}

qint32 Emoji::order() const
{
    return d->fields.order;
}

QString Emoji::imagePath() const
{
    return d->fields.imageFolder + d->fields.fileName;
}

} // namespace duzi::emojione

/*
 * Stores one Emoji::Fields value, moved in at construction, as an Emoji's private data.
 */
#pragma once

#include "duzi/emojione/Emoji.h"

namespace duzi::emojione {

class EmojiPrivate
{
public:
    explicit EmojiPrivate(Emoji::Fields fields)
        : fields(std::move(fields))
    {
    }

    Emoji::Fields fields;
};

} // namespace duzi::emojione

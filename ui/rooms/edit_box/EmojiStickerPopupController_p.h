/*
 * Holds the borrowed catalogue and a QPointer that clears itself when the picker is deleted.
 */
#pragma once

#include <QPointer>
#include <QWidget>

namespace duzi::emojione {
class EmojiStorage;
} // namespace duzi::emojione

namespace ui {

class EmojiStickerPopupControllerPrivate
{
public:
    const duzi::emojione::EmojiStorage* storage = nullptr;
    QPointer<QWidget> popup;
};

} // namespace ui

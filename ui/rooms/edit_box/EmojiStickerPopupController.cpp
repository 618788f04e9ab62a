/*
 * Builds a small emoji grid on demand as a child of the anchor's window and destroys it again on
 * closing. The popup pointer doubles as the open flag: showPopup closes a picker that is open, and
 * both directions announce the change through emojiIconStateUpdated. Picking an emoji emits
 * emojiClicked and leaves the picker open.
 */
#include "ui/rooms/edit_box/EmojiStickerPopupController.h"

#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/EmojiStorage.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/edit_box/EmojiStickerPopupController_p.h"

#include <QGridLayout>
#include <QToolButton>

namespace ui {

using namespace ui::helpers;

namespace {

constexpr int kPickerColumns = 8;
// Fills 48 / 8 = 6 rows at most; further emoji of the tab are left out.
constexpr int kPickerEmojiShown = 48;
constexpr int kPickerCell = 32;
constexpr int kPickerEmojiSize = 24;

} // namespace

EmojiStickerPopupController::EmojiStickerPopupController(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<EmojiStickerPopupControllerPrivate>())
{
}

// The picker belongs to the window, not to this object, and would otherwise stay on screen.
EmojiStickerPopupController::~EmojiStickerPopupController()
{
    hidePopup();
}

void EmojiStickerPopupController::setEmojiStorage(const duzi::emojione::EmojiStorage* storage)
{
    d->storage = storage;
}

void EmojiStickerPopupController::showPopup(QWidget* anchor)
{
    if (d->popup) {
        hidePopup();
        return;
    }
    const duzi::emojione::EmojiStorage* catalogue = d->storage;
    if (!anchor || !catalogue || catalogue->tabCount() == 0)
        return;
    QWidget* window = anchor->window();
    auto* popup = new QWidget(window);
    popup->setObjectName(QStringLiteral("EmojiStickerPopup"));
    popup->setAttribute(Qt::WA_StyledBackground);
    popup->setStyleSheet(QStringLiteral("#EmojiStickerPopup { background: white; border: 1px solid "
                                        "rgba(0, 0, 0, 40); border-radius: 6px; }"));
    auto* grid = new QGridLayout(popup);
    grid->setContentsMargins(dpiScaledMargins(QMargins(8, 8, 8, 8)));
    grid->setSpacing(0);
    const QList<duzi::emojione::Emoji*> emoji = catalogue->emojisOfTab(0);
    for (int i = 0; i < emoji.size() && i < kPickerEmojiShown; ++i) {
        const duzi::emojione::Emoji* e = emoji.at(i);
        auto* button = new QToolButton(popup);
        button->setAutoRaise(true);
        button->setFixedSize(dpiScaledSize(QSize(kPickerCell, kPickerCell)));
        button->setIconSize(dpiScaledSize(QSize(kPickerEmojiSize, kPickerEmojiSize)));
        button->setIcon(e->pixmap(dpiScaledSize(QSize(kPickerEmojiSize, kPickerEmojiSize))));
        button->setAccessibleName(e->name());
        button->setToolTip(e->name());
        // The lambda keeps the bare emoji pointer, so the catalogue must outlive the open picker.
        connect(button, &QToolButton::clicked, this, [this, e] { emit emojiClicked(e); });
        // Fills row by row: index 10 lands in row 1, column 2.
        grid->addWidget(button, i / kPickerColumns, i % kPickerColumns);
    }
    // Size first, as the position below depends on the height.
    popup->resize(popup->sizeHint());
    QPoint topLeft = anchor->mapTo(window, QPoint(0, -popup->height() - dpiScaledY(4)));
    // With little room above the anchor the picker stops at the window's top edge and may cover
    // the anchor.
    topLeft.setY(std::max(0, topLeft.y()));
    popup->move(topLeft);
    popup->show();
    popup->raise();
    d->popup = popup;
    // Sent after d->popup is set, so a listener calling popup() gets the picker.
    emit emojiIconStateUpdated(1);
}

void EmojiStickerPopupController::hidePopup()
{
    if (!d->popup)
        return;
    d->popup->close();
    // Deferred because a listener of emojiClicked may close the picker while its button is still
    // handling the click.
    d->popup->deleteLater();
    d->popup = nullptr;
    emit emojiIconStateUpdated(0);
}

QWidget* EmojiStickerPopupController::popup() const
{
    return d->popup;
}

} // namespace ui

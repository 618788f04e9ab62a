/*
 * Lets several editors take turns with one pop-up. A showing connects the pop-up's signals to this
 * controller, and the pop-up's visibleChanged(false) cuts them again, so a pick reaches the
 * controller that is attached at the time. The tab and unread-pack signals stay connected between
 * showings, because the button's icon state depends on them even while the pop-up is closed. The
 * order in showPopup matters: release another editor, connect, then show.
 */
#include "ui/compose/EmojiStickerPopupController.h"

#include "core/Core.h"
#include "core/emote/StickersStorage.h"
#include "ui/compose/EmojiStickerPopupController_p.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/EmojiPopup.h"

#include <QWidget>

namespace ui {

void EmojiStickerPopupControllerPrivate::attach()
{
    widgets::EmojiPopup* p = popup;
    // The pop-up is told to close before the pick is passed on, so receivers of emojiClicked do
    // not act underneath an open pop-up.
    showing << connect(p, &widgets::EmojiPopup::emojiClicked, this, [this](const duzi::emojione::Emoji* emoji) {
        q->hidePopup();
        emit q->emojiClicked(emoji);
    });
    showing << connect(p, &widgets::EmojiPopup::stickerClicked, this,
        [this](const QString& packName, const QString& stickerName) {
            q->hidePopup();
            if (!packName.isEmpty() && !stickerName.isEmpty())
                emit q->sendingSticker(packName, stickerName);
        });
    showing << connect(p, &diduda::Popup::visibleChanged, this, &EmojiStickerPopupControllerPrivate::onVisibleChanged);
    showing << connect(p, &widgets::EmojiPopup::storeButtonClicked, q, &EmojiStickerPopupController::storeButtonClicked);
}

void EmojiStickerPopupControllerPrivate::detach()
{
    for (const QMetaObject::Connection& connection : qAsConst(showing))
        disconnect(connection);
    showing.clear();
}

void EmojiStickerPopupControllerPrivate::onVisibleChanged(bool visible)
{
    // Set before the state is worked out: closing on the emoji tab with no unread packs goes from
    // 4 to 0.
    shown = visible;
    if (!visible)
        detach();
    updateEmojiIconState();
}

void EmojiStickerPopupControllerPrivate::updateEmojiIconState()
{
    const core::Core* core = core::Core::instance();
    const core::emote::StickersStorage* stickers = core ? core->stickersStorage() : nullptr;
    // Three independent bits: unread packs with the sticker tab current give 1 + 2 = 3 while
    // closed and 7 once open. Without a core or a storage the unread bit stays 0.
    int state = 0;
    if (stickers && stickers->hasUnreadPacks())
        state += 1;
    if (popup && popup->currentTab() == 1)
        state += 2;
    if (shown)
        state += 4;
    emit q->emojiIconStateUpdated(state);
}

void EmojiStickerPopupControllerPrivate::connectPermanentSources()
{
    // Runs at each showing, so the same pop-up must not be connected twice. A pop-up that replaces
    // a destroyed one differs from the nulled QPointer and is connected afresh.
    if (permanentPopup == popup)
        return;
    disconnect(tabConnection);
    permanentPopup = popup;
    if (popup)
        tabConnection = connect(popup, &widgets::EmojiPopup::currentTabChanged, this,
            &EmojiStickerPopupControllerPrivate::updateEmojiIconState);
}

EmojiStickerPopupController::EmojiStickerPopupController(QObject* parent, widgets::EmojiPopup* popup)
    : QObject(parent)
    , d(std::make_unique<EmojiStickerPopupControllerPrivate>(this))
{
    d->popup = popup;
    d->connectPermanentSources();
    const core::Core* core = core::Core::instance();
    if (core::emote::StickersStorage* stickers = core ? core->stickersStorage() : nullptr)
        connect(stickers, &core::emote::StickersStorage::stickerPacksReadStateChanged, d.get(),
            &EmojiStickerPopupControllerPrivate::updateEmojiIconState);
}

EmojiStickerPopupController::~EmojiStickerPopupController()
{
    // Closes only a pop-up open for this controller; one lent to another editor stays open.
    if (d->shown)
        hidePopup();
    d->detach();
}

void EmojiStickerPopupController::showPopup(QWidget* anchor)
{
    // The shared pop-up is taken at the first showing: building it renders every emoji.
    if (!d->popup)
        d->popup = widgets::EmojiPopup::shared();
    d->connectPermanentSources();
    if (!d->popup || !anchor)
        return;
    if (d->shown) {
        hidePopup();
        return;
    }
    // Open for another editor: that one lets go first (its visibleChanged(false) detaches it), so
    // one pick never reaches two editors.
    if (d->popup->isVisible())
        d->popup->hide();
    d->detach();
    // Connected before showing, so that the visibleChanged(true) of this showing is received.
    d->attach();
    d->popup->showAbove(anchor->mapToGlobal(helpers::dpiScaledPoint(QPoint(9, 2))));
    if (!d->shown) {
        // The frame reports its showing; without it the state still follows.
        d->shown = true;
        d->updateEmojiIconState();
    }
}

void EmojiStickerPopupController::hidePopup()
{
    if (d->popup)
        d->popup->hide();
}

widgets::EmojiPopup* EmojiStickerPopupController::popup() const
{
    return d->shown ? d->popup.data() : nullptr;
}

} // namespace ui

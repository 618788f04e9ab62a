/*
 * Shows and measures the rows of the chat log through a table that gives a row kind its create,
 * connect, fill, select and size functions. The delegate looks up the kind of an index there and
 * passes the call on, so a widget must stay with indexes of the kind it was created for. Filling
 * copies wanted roles into the widget, while measuring reads the model without a widget, so both
 * must use the same values. Signal handlers keep a persistent index, and disconnectItemWidget has
 * to cut them before the widget serves another row. One text selection is kept for the whole log.
 */
#include "ui/chatlog/ChatlogItemDelegate.h"
#include "ui/chatlog/ChatlogItemDelegate_p.h"

#include "core/Core.h"
#include "core/emote/Sticker.h"
#include "core/emote/StickerManager.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "domain/BigSpenderTier.h"
#include "domain/gateway/ChatlogImage.h"
#include "domain/gateway/GatewayMetaTypes.h"
#include "domain/gateway/GiftRecords.h"
#include "domain/image/ChatlogImageGateway.h"
#include "duzi/base/Reply.h"
#include "ui/chatlog/ChatlogFallbackRow.h"
#include "ui/chatlog/ChatlogRoles.h"
#include "ui/chatlog/DeletedMessageWidget.h"
#include "ui/chatlog/DividerAndLoadingRows.h"
#include "ui/chatlog/GiftMessageWidget.h"
#include "ui/chatlog/ImageMessageWidget.h"
#include "ui/chatlog/MessageToTextConverter.h"
#include "ui/chatlog/MsgCastMessageWidget.h"
#include "ui/chatlog/PixmapControllers.h"
#include "ui/chatlog/RoomInviteMessageWidgets.h"
#include "ui/chatlog/SpacerBetweenMessageGroupsWidget.h"
#include "ui/chatlog/StickerMessageWidget.h"
#include "ui/chatlog/SystemMessageWidget.h"
#include "ui/chatlog/TextMessageWidget.h"
#include "ui/chatlog/TextMessageWidget_p.h"
#include "ui/chatlog/TimestampMessageWidget.h"
#include "ui/chatlog/WelcomeMessageWidget.h"
#include "ui/chatlog/WhisperMessageWidget.h"
#include "ui/helpers/Dpi.h"

#include <QDesktopServices>
#include <QPointer>
#include <QStyleOptionViewItem>

namespace ui::chatlog {

using brevont::domain::ClientMessageId;

namespace {

// Filling and measuring both take the scale from here, so a row is measured at the scale it is
// drawn with.
FontScale rowFontScale(const QModelIndex& index)
{
    return fontScaleFromVariant(index.data(fontScaleRole));
}

// Called when a handler fires, not when it is connected. Once the row has been removed the
// persistent index is invalid, its data is empty and the id becomes 0.
ClientMessageId rowLocalId(const QPersistentModelIndex& index)
{
    return ClientMessageId(index.data(localIdRole).toULongLong());
}

template <class W> QWidget* createRow(QWidget* parent)
{
    return new W(parent);
}

// The cast is unchecked: the widget must come from createRow with the same W, so a table entry has
// to name one class for both.
template <class W> void selectRow(QWidget* widget, bool selected)
{
    static_cast<W*>(widget)->setSelected(selected);
}

// Fills the connect slot of kinds that forward no signal, so connectItemWidget can call the slot
// without a null test.
void connectNothing(ChatlogItemDelegatePrivate&, QWidget*, const QPersistentModelIndex&) { }

// Qt emits customContextMenuRequested only under the policy Qt::CustomContextMenu, so a row class
// has to set that, as ChatlogFallbackRowWidget does. The private object is the context of the
// connection, which lets disconnectItemWidget find and cut it.
void connectContextMenu(ChatlogItemDelegatePrivate& d, QWidget* widget, const QPersistentModelIndex& index)
{
    QObject::connect(widget, &QWidget::customContextMenuRequested, &d,
        [&d, index] { emit d.q->contextMenuRequested(rowLocalId(index)); });
}

// ---- shared fill steps

template <class W> void fillTime(W* row, const QModelIndex& index)
{
    const QDateTime time = index.data(timeRole).toDateTime();
    row->setTime(messageTimeText(time), messageTimeToolTip(time));
}

// A gift badge always hides the achievement badge.
template <class W> void fillSenderBadges(W* row, const QModelIndex& index)
{
    const auto gift = qvariant_cast<brevont::domain::Gift>(index.data(senderGiftBadgeRole));
    // Both branches write both properties, so a widget reused for another sender, or whose sender
    // changes badges, keeps nothing of the earlier state.
    if (gift.value() != 0) {
        row->setAchievement(0);
        row->setGiftBadgeVisible(true);
    } else {
        row->setAchievement(
            qvariant_cast<brevont::domain::Achievement>(index.data(senderAchievementRole)).value());
        row->setGiftBadgeVisible(false);
    }
}

template <class W> void fillBigSpenderTier(W* row, const QModelIndex& index)
{
    row->setBigSpenderTier(
        qvariant_cast<brevont::domain::BigSpenderTier>(index.data(senderBigSpenderTierRole)));
}

// The sender's badges, picture and name colour, shared by every row with a sender line.
template <class W> void fillSenderParts(W* row, const QModelIndex& index, const ChatlogRoleFilter& wants)
{
    // Which badge shows depends on both roles, so a change of either reads both again: when the
    // gift badge goes, the achievement it hid must come back although its own role did not change.
    if (wants.any({ senderGiftBadgeRole, senderAchievementRole }))
        fillSenderBadges(row, index);
    if (wants(senderBigSpenderTierRole))
        fillBigSpenderTier(row, index);
    if (wants(senderFlairRole))
        row->setFlair(index.data(senderFlairRole).toString());
    if (wants(avatarRole))
        row->setAvatar(qvariant_cast<QPixmap>(index.data(avatarRole)));
    if (wants(senderNameColorRole))
        row->setUsernameColor(qvariant_cast<QColor>(index.data(senderNameColorRole)));
}

// The local id, then the scale: the first two steps of most rows.
template <class W> void fillLocalIdAndScale(W* row, const QModelIndex& index, const ChatlogRoleFilter& wants)
{
    if (wants(localIdRole))
        row->setLocalId(index.data(localIdRole).toInt());
    if (wants(fontScaleRole))
        row->setFontScale(rowFontScale(index));
}

// Whether the row shows the sender's picture and whether it joins the row above.
template <class W>
void fillAvatarAndGrouping(W* row, const QModelIndex& index, const ChatlogRoleFilter& wants)
{
    if (wants(avatarsHiddenRole))
        row->setAvatarHidden(index.data(avatarsHiddenRole).toBool());
    if (wants(groupedWithPreviousRole))
        row->setGroupedWithPrevious(index.data(groupedWithPreviousRole).toBool());
}

// ---- text rows

void connectTextRow(ChatlogItemDelegatePrivate& d, QWidget* widget, const QPersistentModelIndex& index)
{
    // Signals whose arguments say everything are passed straight on. The others only tell what was
    // clicked, so their handlers add the index or the local id of the message.
    auto* row = static_cast<TextMessageWidget*>(widget);
    connectContextMenu(d, widget, index);
    QObject::connect(row, &TextMessageWidget::selectionChanged, &d,
        [&d](ClientMessageId id, const QString& text) { d.onSelectionChanged(id, text); });
    QObject::connect(row, &TextMessageWidget::linkClicked, d.q, &ChatlogItemDelegate::linkClicked);
    QObject::connect(
        row, &TextMessageWidget::showTextRequested, &d, [&d, index] { emit d.q->showTextRequested(index); });
    QObject::connect(
        row, &TextMessageWidget::hideTextRequested, &d, [&d, index] { emit d.q->hideTextRequested(index); });
    QObject::connect(row, &TextMessageWidget::retryRequested, &d,
        [&d, index] { emit d.q->messageRetryActionRequested(rowLocalId(index)); });
}

// Applies the roles the filter accepts and leaves the rest of the widget as it is. A new role
// needs a step here, and one in textRowSizeOf too if it affects the height.
void fillTextRow(
    ChatlogItemDelegatePrivate&, QWidget* widget, const QModelIndex& index, const ChatlogRoleFilter& wants)
{
    auto* row = static_cast<TextMessageWidget*>(widget);
    // Has to be a named object: it lives until the function returns and so spans the setters
    // below, whereas an unnamed temporary would end on this line.
    const TextRowFill fill(row);
    if (wants(fontScaleRole))
        row->setFontScale(rowFontScale(index));
    if (wants(senderNameRole))
        row->setUsername(index.data(senderNameRole).toString());
    if (wants(messageTextRole))
        row->setText(index.data(messageTextRole).toString());
    if (wants(mentionsRole))
        row->setMentions(qvariant_cast<QVector<brevont::domain::ExtractedMention>>(index.data(mentionsRole)));
    if (wants(textColorRole))
        row->setTextColor(qvariant_cast<QColor>(index.data(textColorRole)));
    if (wants(timeRole))
        fillTime(row, index);
    fillSenderParts(row, index, wants);
    if (wants(backgroundStyleRole))
        row->setBackgroundStyle(qvariant_cast<MessageBackgroundStyle>(index.data(backgroundStyleRole)));
    if (wants(highlightWordsRole))
        row->setHighlightWords(index.data(highlightWordsRole).toBool());
    fillAvatarAndGrouping(row, index, wants);
    if (wants(localIdRole))
        row->setLocalId(index.data(localIdRole).toInt());
    if (wants(actionFailedRole))
        row->setActionFailed(index.data(actionFailedRole).toBool());
    if (wants(actionFailedTextRole))
        row->setActionFailedText(index.data(actionFailedTextRole).toString());
    if (wants(flaggedRole))
        row->setFlagged(index.data(flaggedRole).toBool());
    // A message that is not flagged shows its text whatever revealedRole holds. A flagged one is
    // hidden while revealed is false and shown once it is true.
    if (wants(revealedRole))
        row->setTextVisible(index.data(flaggedRole).toBool() ? index.data(revealedRole).toBool() : true);
    if (wants(editedRole))
        row->setEdited(index.data(editedRole).toBool());
    if (wants(senderAdminLevelRole))
        row->setAdminLevel(index.data(senderAdminLevelRole).toInt());
    // The address, icon, site name, title and description are all read under this one role. A
    // model that changes just the title has to report hasUrlPreviewRole too, or the row keeps the
    // old preview.
    if (wants(hasUrlPreviewRole)) {
        if (index.data(hasUrlPreviewRole).toBool()) {
            row->setHasUrlPreview(true);
            row->setUrlPreview(index.data(urlPreviewUrlRole).toUrl(),
                index.data(urlPreviewFaviconUrlRole).toString(),
                index.data(urlPreviewSiteNameRole).toString(), index.data(urlPreviewTitleRole).toString(),
                index.data(urlPreviewDescriptionRole).toString());
        } else {
            row->setHasUrlPreview(false);
            row->clearUrlPreview();
        }
    }
}

QSize textRowSizeOf(ChatlogItemDelegatePrivate&, const QModelIndex& index, int width)
{
    // Gathers from the model what the height depends on, so a row without a widget can be
    // measured. The time goes through messageTimeText as in fillTime; another format here could
    // give a height that does not fit the drawn row.
    MessageRowData data;
    data.text = index.data(messageTextRole).toString();
    data.timeText = messageTimeText(index.data(timeRole).toDateTime());
    data.avatarHidden = index.data(avatarsHiddenRole).toBool();
    data.grouped = index.data(groupedWithPreviousRole).toBool();
    data.edited = index.data(editedRole).toBool();
    data.flagged = index.data(flaggedRole).toBool();
    data.revealed = index.data(revealedRole).toBool();
    data.actionFailed = index.data(actionFailedRole).toBool();
    data.hasUrlPreview = index.data(hasUrlPreviewRole).toBool();
    data.urlPreviewFaviconUrl = index.data(urlPreviewFaviconUrlRole).toString();
    data.urlPreviewSiteName = index.data(urlPreviewSiteNameRole).toString();
    data.urlPreviewTitle = index.data(urlPreviewTitleRole).toString();
    data.urlPreviewDescription = index.data(urlPreviewDescriptionRole).toString();
    data.fontScale = rowFontScale(index);
    data.width = width;
    return computeTextMessageHeight(data);
}

// ---- image rows

std::shared_ptr<brevont::domain::ChatlogImage> rowImage(const QModelIndex& index)
{
    // Gives a null pointer when the role is empty or holds another type, so callers test it first.
    // Copies of the pointer share one record: a size written through one is seen through the
    // others.
    return qvariant_cast<std::shared_ptr<brevont::domain::ChatlogImage>>(index.data(chatlogImageRole));
}

// The record is fetched at the click, so the addresses are those the model holds by then. A row
// without a record ignores the click.
void connectImageRow(ChatlogItemDelegatePrivate& d, QWidget* widget, const QPersistentModelIndex& index)
{
    connectContextMenu(d, widget, index);
    QObject::connect(
        static_cast<ImageMessageWidget*>(widget), &ImageMessageWidget::openImageClicked, &d, [&d, index] {
            if (const auto image = rowImage(index))
                emit d.q->openImageClicked(image->thumbnailUrl, image->imageUrl, image->uuid);
        });
}

// Works in three stages: the widget is reset to an empty loading state, a picture that cannot be
// requested ends as failed, and otherwise the request's callback finishes the row. The reset comes
// first because the widget may still show another message's picture, which would stay until the
// answer arrives.
void loadRowImage(ChatlogItemDelegatePrivate& d, ImageMessageWidget* row, const QModelIndex& index)
{
    const auto image = rowImage(index);
    row->setImageSize(image ? image->size : QSize());
    row->setImage(QPixmap());
    row->setImageFailed(false);
    row->setLoading(true);
    row->setImageLoaded(false);
    core::Core* core = core::Core::instance();
    brevont::domain::image::ChatlogImageGateway* gateway = core ? core->chatlogImageGateway() : nullptr;
    // A picture that can never load shows as failed rather than loading for ever.
    if (!image || !image->thumbnailUrl.isValid()) {
        row->setImageFailed(true);
        row->setLoading(false);
        return;
    }
    if (!gateway)
        return;
    const int id = index.data(localIdRole).toInt();
    // A plain QModelIndex must not be kept beyond the current call, as inserted or removed rows
    // make it wrong. The persistent one follows its row and turns invalid when that row is
    // removed.
    const QPersistentModelIndex persistent(index);
    // The callback is subscribed with the row, not the delegate, so it has to notice the
    // delegate's end itself: QPointer turns null then, and the size signal is left out.
    QPointer<ChatlogItemDelegate> delegate(d.q);
    gateway->requestPixmap(image->thumbnailUrl)
        ->subscribe(row, [row, id, persistent, delegate](duzi::base::Reply<QPixmap>* reply) {
            // If the widget asked for the picture of message 12 and shows message 15 by now, the
            // late answer is dropped. The loading state is not touched either, as it belongs to
            // 15.
            if (row->localId() != id)
                return;
            // Success needs a value, a pixmap that is not null and a message still in the model.
            // Anything else shows as failed, and loading ends in both cases.
            if (reply->hasValue() && !reply->value().isNull() && persistent.isValid()) {
                const QPixmap picture = reply->value();
                if (const auto record = rowImage(persistent)) {
                    // Has to be taken before the next line: record points to the shared object, so
                    // the old size is gone once it is overwritten, and the comparison below would
                    // find no difference.
                    const QSize before = imageThumbnailSize(record->size);
                    record->size = picture.size();
                    // The row was measured with the record's size; a different box needs a new height.
                    if (delegate && imageThumbnailSize(record->size) != before)
                        emit delegate->sizeHintChangedConst(persistent);
                }
                row->setImage(picture);
                row->setImageFailed(false);
                row->setImageLoaded(true);
            } else {
                row->setImageFailed(true);
            }
            row->setLoading(false);
        });
}

void fillImageRow(
    ChatlogItemDelegatePrivate& d, QWidget* widget, const QModelIndex& index, const ChatlogRoleFilter& wants)
{
    auto* row = static_cast<ImageMessageWidget*>(widget);
    if (wants(fontScaleRole))
        row->setFontScale(rowFontScale(index));
    if (wants(senderNameRole))
        row->setUsername(index.data(senderNameRole).toString());
    fillSenderParts(row, index, wants);
    fillAvatarAndGrouping(row, index, wants);
    // Has to be set before loadRowImage, whose callback compares the widget's id with the
    // message's. An answer that came at once while the widget still had its earlier id would be
    // dropped, and the row would stay loading.
    if (wants(localIdRole))
        row->setLocalId(index.data(localIdRole).toInt());
    if (wants(timeRole))
        fillTime(row, index);
    // Reporting this role starts the load again from the empty state, so a model that only changes
    // the blur should report blurImageRole alone.
    if (wants(chatlogImageRole))
        loadRowImage(d, row, index);
    if (wants(blurImageRole))
        row->setBlurred(index.data(blurImageRole).toBool());
    if (wants(senderAdminLevelRole))
        row->setAdminLevel(index.data(senderAdminLevelRole).toInt());
}

QSize imageRowSizeOf(ChatlogItemDelegatePrivate&, const QModelIndex& index, int width)
{
    ImageRowData data;
    data.avatarHidden = index.data(avatarsHiddenRole).toBool();
    data.grouped = index.data(groupedWithPreviousRole).toBool();
    data.fontScale = rowFontScale(index);
    // Without a record an invalid size is passed on, the same value loadRowImage gives the widget.
    const auto image = rowImage(index);
    data.imageSize = image ? image->size : QSize();
    data.width = width;
    return imageRowSize(data);
}

// ---- sticker rows

void connectStickerRow(ChatlogItemDelegatePrivate& d, QWidget* widget, const QPersistentModelIndex& index)
{
    auto* row = static_cast<StickerMessageWidget*>(widget);
    connectContextMenu(d, widget, index);
    QObject::connect(row, &StickerMessageWidget::stickerButtonClicked, &d,
        [&d, index] { emit d.q->stickerButtonClicked(index.data(stickerIdRole).toString()); });
    QObject::connect(row, &StickerMessageWidget::retryRequested, &d,
        [&d, index] { emit d.q->messageRetryActionRequested(rowLocalId(index)); });
    // disconnectItemWidget gets a widget but no index, so the pair is kept to tell which message
    // the frame belongs to. One entry is removed per disconnect, so a widget must be disconnected
    // before it is connected again; otherwise the older entry is found first and the frame goes to
    // the wrong message.
    d.stickerRows.append({ index, row });
}

// The player stays cleared (its placeholder) until the sticker arrives; an answer for a widget that
// shows another message by then is dropped.
void requestSticker(StickerMessageWidget* row, const QModelIndex& index)
{
    row->setSticker(nullptr, 0);
    core::emote::StickerManager* stickers
        = core::Core::instance() ? core::Core::instance()->stickerManager() : nullptr;
    if (!stickers)
        return;
    const int localId = index.data(localIdRole).toInt();
    // The frame an earlier widget had reached, as saved by disconnectItemWidget; a missing value
    // gives 0.
    const int frame = index.data(stickerFrameRole).toInt();
    stickers->requestSticker(index.data(stickerIdRole).toString())
        ->subscribe(row, [row, localId, frame](core::emote::StickerManager::StickerReply* reply) {
            if (reply->hasValue() && reply->value() && row->localId() == localId)
                row->setSticker(reply->value()->animationData(), frame);
        });
}

// "Get sticker" leads to the sticker's pack: not offered for a pack the user has already.
bool ownsPackOfSticker(const QString& stickerId)
{
    core::Core* locator = core::Core::instance();
    core::emote::StickerManager* stickers = locator ? locator->stickerManager() : nullptr;
    core::MyUserInfo* me = locator ? locator->myUserInfo() : nullptr;
    const QString pack = stickers ? stickers->packIdForSticker(stickerId) : QString();
    // Unknown counts as not owned: without a user, a sticker manager or a known pack the result is
    // false, and the row then offers the sticker.
    return me && !pack.isEmpty() && me->stickerPackIds().contains(pack);
}

void fillStickerRow(
    ChatlogItemDelegatePrivate&, QWidget* widget, const QModelIndex& index, const ChatlogRoleFilter& wants)
{
    auto* row = static_cast<StickerMessageWidget*>(widget);
    // Has to stay ahead of requestSticker, which accepts an answer only while the widget has the
    // local id of the message it was asked for.
    fillLocalIdAndScale(row, index, wants);
    if (wants(senderNameRole))
        row->setUsername(index.data(senderNameRole).toString());
    if (wants(timeRole))
        fillTime(row, index);
    fillSenderParts(row, index, wants);
    // Either role starts the request again, since the sticker and its starting frame reach the
    // widget in one setSticker call. A frame change reported for a shown row therefore loads its
    // sticker anew.
    if (wants.any({ stickerIdRole, stickerFrameRole }))
        requestSticker(row, index);
    if (wants(stickerIdRole)) {
        const QString stickerId = index.data(stickerIdRole).toString();
        // A function is handed over rather than a bool, so the packs are looked up whenever the
        // row calls it, and a pack gained in the meantime counts. The id is copied into it, so it
        // does not depend on the index.
        row->setGetStickerOffered([stickerId] { return !ownsPackOfSticker(stickerId); });
    }
    if (wants(backgroundStyleRole))
        row->setBackgroundStyle(qvariant_cast<MessageBackgroundStyle>(index.data(backgroundStyleRole)));
    fillAvatarAndGrouping(row, index, wants);
    if (wants(actionFailedRole))
        row->setActionFailed(index.data(actionFailedRole).toBool());
    if (wants(actionFailedTextRole))
        row->setActionFailedText(index.data(actionFailedTextRole).toString());
    if (wants(senderAdminLevelRole))
        row->setAdminLevel(index.data(senderAdminLevelRole).toInt());
}

// The sticker itself is not consulted, so the height is known before the animation arrives and
// does not change when it does.
QSize stickerRowSizeOf(ChatlogItemDelegatePrivate&, const QModelIndex& index, int width)
{
    StickerRowData data;
    data.senderName = index.data(senderNameRole).toString();
    data.grouped = index.data(groupedWithPreviousRole).toBool();
    data.fontScale = rowFontScale(index);
    data.width = width;
    data.actionFailed = index.data(actionFailedRole).toBool();
    return stickerRowSize(data);
}

// ---- welcome rows

void connectWelcomeRow(ChatlogItemDelegatePrivate& d, QWidget* widget, const QPersistentModelIndex& index)
{
    connectContextMenu(d, widget, index);
    QObject::connect(static_cast<WelcomeMessageWidget*>(widget), &WelcomeMessageWidget::linkClicked, d.q,
        &ChatlogItemDelegate::linkClicked);
}

void fillWelcomeRow(
    ChatlogItemDelegatePrivate&, QWidget* widget, const QModelIndex& index, const ChatlogRoleFilter& wants)
{
    auto* row = static_cast<WelcomeMessageWidget*>(widget);
    fillLocalIdAndScale(row, index, wants);
    if (wants(welcomeTitleRole))
        row->setTitle(index.data(welcomeTitleRole).toString());
    if (wants(welcomeTextRole))
        row->setText(index.data(welcomeTextRole).toString());
}

QSize welcomeRowSizeOf(ChatlogItemDelegatePrivate&, const QModelIndex& index, int width)
{
    WelcomeRowData data;
    data.title = index.data(welcomeTitleRole).toString();
    data.text = index.data(welcomeTextRole).toString();
    data.fontScale = rowFontScale(index);
    data.width = width;
    return welcomeRowSize(data);
}

// ---- system rows

QString systemTimeSuffix(const QDateTime& time)
{
    // Two spaces part the time from the text. Without a time nothing is added, so no trailing
    // spaces are measured. fillSystemRow and systemRowSizeOf both use this, which keeps the
    // measured string equal to the shown one.
    const QString text = messageTimeText(time);
    return text.isEmpty() ? QString() : QStringLiteral("  ") + text;
}

void connectSystemRow(ChatlogItemDelegatePrivate& d, QWidget* widget, const QPersistentModelIndex& index)
{
    auto* row = static_cast<SystemMessageWidget*>(widget);
    connectContextMenu(d, widget, index);
    QObject::connect(row, &SystemMessageWidget::linkClicked, d.q, &ChatlogItemDelegate::linkClicked);
    // The action is read once, while connecting, and picks the handler. If the role changes later,
    // the button keeps its old effect until the widget is connected again. An action other than
    // the two below leaves the button without a handler.
    const auto action = qvariant_cast<SystemMessageButtonActionType>(index.data(systemButtonActionRole));
    if (action == SystemMessageButtonActionType::ViewWebcam) {
        QObject::connect(row, &SystemMessageWidget::buttonClicked, &d, [&d, index] {
            // A notice without a member has nobody whose camera could be shown.
            const QVariant user = index.data(systemButtonUserIdRole);
            if (user.isValid() && user.toInt() != 0)
                emit d.q->viewWebcamButtonClicked(user.toInt());
        });
    } else if (action == SystemMessageButtonActionType::Upgrade) {
        QObject::connect(
            row, &SystemMessageWidget::buttonClicked, d.q, &ChatlogItemDelegate::upgradeButtonClicked);
    }
}

void fillSystemRow(
    ChatlogItemDelegatePrivate&, QWidget* widget, const QModelIndex& index, const ChatlogRoleFilter& wants)
{
    auto* row = static_cast<SystemMessageWidget*>(widget);
    fillLocalIdAndScale(row, index, wants);
    if (wants(systemIconRole)) {
        // The model may hold the icon as the enum or as a plain number. Numbers from 0 to 9 are
        // taken as they are, while 12 or -1 become Warning. An empty value counts as 0, not as
        // Warning.
        const QVariant value = index.data(systemIconRole);
        const int icon = value.canConvert<SystemMessageIconType>()
            ? int(qvariant_cast<SystemMessageIconType>(value))
            : value.toInt();
        row->setIcon(icon >= 0 && icon <= 9 ? SystemMessageIconType(icon) : SystemMessageIconType::Warning);
    }
    if (wants.any({ systemTextRole, systemTimeRole }))
        row->setText(index.data(systemTextRole).toString()
            + systemTimeSuffix(index.data(systemTimeRole).toDateTime()));
    if (wants(systemButtonTextRole))
        row->setButtonText(index.data(systemButtonTextRole).toString());
    if (wants(systemBackgroundStyleRole))
        row->setBackgroundStyle(qvariant_cast<MessageBackgroundStyle>(index.data(systemBackgroundStyleRole)));
}

QSize systemRowSizeOf(ChatlogItemDelegatePrivate&, const QModelIndex& index, int width)
{
    SystemRowData data;
    data.text
        = index.data(systemTextRole).toString() + systemTimeSuffix(index.data(systemTimeRole).toDateTime());
    data.buttonText = index.data(systemButtonTextRole).toString();
    data.fontScale = rowFontScale(index);
    data.width = width;
    return systemRowSize(data);
}

// ---- whisper rows

void connectWhisperRow(ChatlogItemDelegatePrivate& d, QWidget* widget, const QPersistentModelIndex& index)
{
    auto* row = static_cast<WhisperMessageWidget*>(widget);
    connectContextMenu(d, widget, index);
    QObject::connect(row, &WhisperMessageWidget::selectionChanged, &d,
        [&d](ClientMessageId id, const QString& text) { d.onSelectionChanged(id, text); });
    QObject::connect(row, &WhisperMessageWidget::linkClicked, d.q, &ChatlogItemDelegate::linkClicked);
}

void fillWhisperRow(
    ChatlogItemDelegatePrivate&, QWidget* widget, const QModelIndex& index, const ChatlogRoleFilter& wants)
{
    auto* row = static_cast<WhisperMessageWidget*>(widget);
    if (wants(fontScaleRole))
        row->setFontScale(rowFontScale(index));
    if (wants(whisperTargetTextRole))
        row->setTargetText(index.data(whisperTargetTextRole).toString());
    if (wants(messageTextRole))
        row->setText(index.data(messageTextRole).toString());
    if (wants(timeRole))
        fillTime(row, index);
    // Of the sender's parts only the avatar is filled here, and no grouping, so fillSenderParts
    // and fillAvatarAndGrouping are not used.
    if (wants(avatarRole))
        row->setAvatar(qvariant_cast<QPixmap>(index.data(avatarRole)));
    if (wants(avatarsHiddenRole))
        row->setAvatarHidden(index.data(avatarsHiddenRole).toBool());
    if (wants(localIdRole))
        row->setLocalId(index.data(localIdRole).toInt());
}

QSize whisperRowSizeOf(ChatlogItemDelegatePrivate&, const QModelIndex& index, int width)
{
    WhisperRowData data;
    data.text = index.data(messageTextRole).toString();
    data.targetText = index.data(whisperTargetTextRole).toString();
    data.timeText = messageTimeText(index.data(timeRole).toDateTime());
    data.avatarHidden = index.data(avatarsHiddenRole).toBool();
    data.fontScale = rowFontScale(index);
    data.width = width;
    return whisperRowSize(data);
}

// ---- invitation rows

template <class W>
void connectInviteRow(ChatlogItemDelegatePrivate& d, QWidget* widget, const QPersistentModelIndex& index)
{
    connectContextMenu(d, widget, index);
    // The widget class fixes the role: PublicRoomInviteMessageWidget reads the public room id and
    // any other W the private one, so a third invitation widget would need its own case. The id
    // behind the role is read at the click.
    const int role = std::is_same<W, PublicRoomInviteMessageWidget>::value ? publicInviteRoomIdRole
                                                                           : privateInviteRoomIdRole;
    QObject::connect(static_cast<W*>(widget), &W::joinButtonClicked, &d, [&d, index, role] {
        emit d.q->joinRoomButtonClicked(qvariant_cast<brevont::domain::RoomId>(index.data(role)));
    });
}

void fillPublicInviteRow(
    ChatlogItemDelegatePrivate&, QWidget* widget, const QModelIndex& index, const ChatlogRoleFilter& wants)
{
    auto* row = static_cast<PublicRoomInviteMessageWidget*>(widget);
    fillLocalIdAndScale(row, index, wants);
    if (wants(timeRole))
        fillTime(row, index);
    if (wants(avatarsHiddenRole))
        row->setAvatarHidden(index.data(avatarsHiddenRole).toBool());
    if (wants(publicInviteRoomNameRole))
        row->setRoomName(index.data(publicInviteRoomNameRole).toString());
    if (wants(publicInviteMemberCountRole))
        row->setMemberCount(index.data(publicInviteMemberCountRole).toInt());
    if (wants(publicInvitePublisherCountRole))
        row->setPublisherCount(index.data(publicInvitePublisherCountRole).toInt());
    if (wants(publicInviteAdultRoomRole))
        row->setAdultRoom(index.data(publicInviteAdultRoomRole).toBool());
    if (wants(publicInviteRoomPictureRole))
        row->setRoomPicture(qvariant_cast<QPixmap>(index.data(publicInviteRoomPictureRole)));
}

void fillPrivateInviteRow(
    ChatlogItemDelegatePrivate&, QWidget* widget, const QModelIndex& index, const ChatlogRoleFilter& wants)
{
    auto* row = static_cast<PrivateRoomInviteMessageWidget*>(widget);
    fillLocalIdAndScale(row, index, wants);
    if (wants(timeRole))
        fillTime(row, index);
    if (wants(avatarsHiddenRole))
        row->setAvatarHidden(index.data(avatarsHiddenRole).toBool());
    if (wants(privateInviteRoomNameRole))
        row->setRoomName(index.data(privateInviteRoomNameRole).toString());
    // An invitation without an owner name hides the name. Both setters run each time, so a name
    // that arrives later makes it visible again.
    if (wants(privateInviteOwnerNameRole)) {
        const QString owner = index.data(privateInviteOwnerNameRole).toString();
        row->setOwnerName(owner);
        row->setOwnerNameVisible(!owner.isEmpty());
    }
    if (wants(privateInviteMemberCountRole))
        row->setMemberCount(index.data(privateInviteMemberCountRole).toInt());
    if (wants(privateInvitePublisherCountRole))
        row->setPublisherCount(index.data(privateInvitePublisherCountRole).toInt());
    if (wants(privateInviteRoomPictureRole))
        row->setRoomPicture(qvariant_cast<QPixmap>(index.data(privateInviteRoomPictureRole)));
}

QSize publicInviteRowSizeOf(ChatlogItemDelegatePrivate&, const QModelIndex& index, int width)
{
    // Only the scale and the width count, so a changed room name, member count or picture leaves
    // the size as it was.
    return publicRoomInviteRowSize(InviteRowData { rowFontScale(index), width });
}

QSize privateInviteRowSizeOf(ChatlogItemDelegatePrivate&, const QModelIndex& index, int width)
{
    return privateRoomInviteRowSize(InviteRowData { rowFontScale(index), width });
}

// ---- message-cast rows

void connectMsgCastRow(ChatlogItemDelegatePrivate& d, QWidget* widget, const QPersistentModelIndex& index)
{
    auto* row = static_cast<MsgCastMessageWidget*>(widget);
    connectContextMenu(d, widget, index);
    QObject::connect(row, &MsgCastMessageWidget::linkClicked, d.q, &ChatlogItemDelegate::linkClicked);
    QObject::connect(row, &MsgCastMessageWidget::buttonClicked, &d, [&d](const QUrl& url, bool sson) {
        // The login key goes only to the service's own addresses (urlWithLoginKey checks the host).
        core::Core* core = core::Core::instance();
        core::MyUserInfo* me = core ? core->myUserInfo() : nullptr;
        // The address goes out unchanged when sson is false or there is no user info; linkClicked
        // is emitted in either case.
        emit d.q->linkClicked(sson && me ? me->urlWithLoginKey(url) : url);
    });
}

void fillMsgCastRow(
    ChatlogItemDelegatePrivate&, QWidget* widget, const QModelIndex& index, const ChatlogRoleFilter& wants)
{
    auto* row = static_cast<MsgCastMessageWidget*>(widget);
    if (wants(localIdRole))
        row->setLocalId(index.data(localIdRole).toInt());
    if (wants(avatarsHiddenRole))
        row->setAvatarHidden(index.data(avatarsHiddenRole).toBool());
    if (wants(fontScaleRole))
        row->setFontScale(int(rowFontScale(index)));
    if (wants(avatarRole))
        row->setAvatar(qvariant_cast<QPixmap>(index.data(avatarRole)));
    if (wants(senderNameRole))
        row->setUsername(index.data(senderNameRole).toString());
    if (wants(timeRole))
        fillTime(row, index);
    if (wants(msgCastTextRole))
        row->setText(index.data(msgCastTextRole).toString());
    if (wants(msgCastButtonsRole)) {
        QVector<MsgCastMessageButtonData> buttons;
        const QVariantList list = index.data(msgCastButtonsRole).toList();
        for (const QVariant& v : list)
            buttons.append(qvariant_cast<MsgCastMessageButtonData>(v));
        row->setButtons(buttons);
    }
}

QSize msgCastRowSizeOf(ChatlogItemDelegatePrivate&, const QModelIndex& index, int width)
{
    // Only whether there are buttons counts for the size, not how many or what they say: one
    // button and three give the same height.
    return msgCastRowSize(index.data(msgCastTextRole).toString(),
        !index.data(msgCastButtonsRole).toList().isEmpty(), index.data(avatarsHiddenRole).toBool(),
        int(rowFontScale(index)), width);
}

// ---- gift rows

core::chatlog::messages::Gift::Subtype giftSubtype(const QModelIndex& index)
{
    // The value may be the enum or a plain number. 1 to 3 are taken, while 0, 7 or a missing value
    // end as None, so a number outside the range reaches neither the widget nor the measurement.
    const QVariant value = index.data(giftSubtypeRole);
    const int n = value.canConvert<core::chatlog::messages::Gift::Subtype>()
        ? int(qvariant_cast<core::chatlog::messages::Gift::Subtype>(value))
        : value.toInt();
    return n >= 1 && n <= 3 ? core::chatlog::messages::Gift::Subtype(n)
                            : core::chatlog::messages::Gift::Subtype::None;
}

int achievementOf(const QModelIndex& index, int role)
{
    return qvariant_cast<brevont::domain::Achievement>(index.data(role)).value();
}

void connectGiftRow(ChatlogItemDelegatePrivate& d, QWidget* widget, const QPersistentModelIndex& index)
{
    auto* row = static_cast<GiftMessageWidget*>(widget);
    connectContextMenu(d, widget, index);
    // Needs no index, since the page is the same for every gift. Without a core or a router
    // nothing opens, and without a user info the plain address is used.
    QObject::connect(row, &GiftMessageWidget::whatsThisButtonClicked, &d, [] {
        core::Core* core = core::Core::instance();
        if (!core || !core->router())
            return;
        const QUrl page = core->router()->aboutVgiftsUrl();
        QDesktopServices::openUrl(core->myUserInfo() ? core->myUserInfo()->urlWithLoginKey(page) : page);
    });
    // The gift to send comes with the signal, while the user it goes to is the sender of this
    // message, read at the click.
    QObject::connect(row, &GiftMessageWidget::sendGiftToUserClicked, &d, [&d, index](int giftId) {
        emit d.q->sendGiftToUserClicked(index.data(senderIdRole).toInt(), giftId);
    });
    QObject::connect(row, &GiftMessageWidget::replyGiftStoreClicked, &d, [&d, index] {
        const int sender = index.data(senderIdRole).toInt();
        const int gift = index.data(giftIdRole).toInt();
        // Exactly one of the two gets set: a gift to a room carries the room id and leaves user
        // empty, and any other subtype, None included, carries the recipient and leaves room
        // empty. The receiver of the signal can tell the cases apart by that.
        std::optional<brevont::domain::UserId> user;
        std::optional<brevont::domain::RoomId> room;
        if (giftSubtype(index) == core::chatlog::messages::Gift::Subtype::ToRoom)
            room = qvariant_cast<brevont::domain::RoomId>(index.data(giftRoomIdRole));
        else
            user = index.data(recipientIdRole).toInt();
        emit d.q->replyGiftClicked(sender, gift, user, room, index.data(messageTextRole).toString());
    });
    QObject::connect(
        row, &GiftMessageWidget::sizeHintChanged, &d, [&d, index] { emit d.q->sizeHintChangedConst(index); });
}

void fillGiftRow(
    ChatlogItemDelegatePrivate&, QWidget* widget, const QModelIndex& index, const ChatlogRoleFilter& wants)
{
    auto* row = static_cast<GiftMessageWidget*>(widget);
    fillLocalIdAndScale(row, index, wants);
    if (wants(giftIdRole))
        row->setGiftId(index.data(giftIdRole).toInt());
    if (wants(messageTextRole))
        row->setText(index.data(messageTextRole).toString());
    if (wants(giftSubtypeRole))
        row->setSubtype(giftSubtype(index));
    if (wants(giftDescriptionRole))
        row->setGiftName(index.data(giftDescriptionRole).toString());
    if (wants(senderNameRole))
        row->setUsername(index.data(senderNameRole).toString());
    if (wants(recipientNameRole))
        row->setRecipientName(index.data(recipientNameRole).toString());
    if (wants(senderNameColorRole))
        row->setUsernameColor(qvariant_cast<QColor>(index.data(senderNameColorRole)));
    if (wants(recipientNameColorRole))
        row->setRecipientNameColor(qvariant_cast<QColor>(index.data(recipientNameColorRole)));
    if (wants.any({ senderGiftBadgeRole, senderAchievementRole }))
        row->setAchievement(achievementOf(index, senderAchievementRole));
    if (wants.any({ recipientGiftBadgeRole, recipientAchievementRole }))
        row->setRecipientAchievement(achievementOf(index, recipientAchievementRole));
    if (wants(senderFlairRole))
        row->setFlair(index.data(senderFlairRole).toString());
    if (wants(recipientFlairRole))
        row->setRecipientFlair(index.data(recipientFlairRole).toString());
}

// 0 stands for no achievement and gives a null pixmap without touching the controller. Otherwise
// the controller is set and read at once, because the next call may set it to another value; the
// returned QPixmap is a value of its own and is not changed by that.
QPixmap giftBadgePixmap(AchievementPixmapController* controller, int achievement)
{
    if (achievement == 0)
        return {};
    controller->setAchievement(achievement);
    return controller->pixmap();
}

// Works like giftBadgePixmap, with an empty flair in place of 0.
QPixmap giftFlairPixmap(FlairPixmapController* controller, const QString& flair)
{
    if (flair.isEmpty())
        return {};
    controller->setFlair(flair);
    return controller->pixmap();
}

// Badges and flairs take part in the measurement, so their pixmaps are made here without a widget.
// One controller of each type serves sender and recipient in turn, for all gift rows.
QSize giftRowSizeOf(ChatlogItemDelegatePrivate& d, const QModelIndex& index, int width)
{
    const FontScale scale = rowFontScale(index);
    // Set before any pixmap is fetched: the controllers still have the scale of the gift row
    // measured last, which can differ from this one.
    d.achievementPixmapController->setFontScale(scale);
    d.flairPixmapController->setFontScale(scale);
    const QPixmap senderBadge
        = giftBadgePixmap(d.achievementPixmapController, achievementOf(index, senderAchievementRole));
    const QPixmap senderFlair
        = giftFlairPixmap(d.flairPixmapController, index.data(senderFlairRole).toString());
    const QPixmap recipientBadge
        = giftBadgePixmap(d.achievementPixmapController, achievementOf(index, recipientAchievementRole));
    const QPixmap recipientFlair
        = giftFlairPixmap(d.flairPixmapController, index.data(recipientFlairRole).toString());
    return giftRowSize(giftSubtype(index), index.data(giftDescriptionRole).toString(),
        index.data(senderNameRole).toString(), senderBadge, senderFlair,
        index.data(recipientNameRole).toString(), recipientBadge, recipientFlair,
        index.data(messageTextRole).toString(), scale, width);
}

// ---- deleted rows

void connectDeletedRow(ChatlogItemDelegatePrivate& d, QWidget* widget, const QPersistentModelIndex& index)
{
    connectContextMenu(d, widget, index);
    QObject::connect(static_cast<DeletedMessageWidget*>(widget), &DeletedMessageWidget::selectionChanged, &d,
        [&d](ClientMessageId id, const QString& text) { d.onSelectionChanged(id, text); });
}

void fillDeletedRow(
    ChatlogItemDelegatePrivate&, QWidget* widget, const QModelIndex& index, const ChatlogRoleFilter& wants)
{
    auto* row = static_cast<DeletedMessageWidget*>(widget);
    if (wants(fontScaleRole))
        row->setFontScale(rowFontScale(index));
    if (wants(senderNameRole))
        row->setUsername(index.data(senderNameRole).toString());
    if (wants(timeRole))
        fillTime(row, index);
    fillSenderParts(row, index, wants);
    // The words come from deletedTextRole; messageTextRole is not read, so the message's own text
    // does not reach this widget.
    if (wants(deletedTextRole))
        row->setText(index.data(deletedTextRole).toString());
    fillAvatarAndGrouping(row, index, wants);
    if (wants(localIdRole))
        row->setLocalId(index.data(localIdRole).toInt());
    if (wants(senderAdminLevelRole))
        row->setAdminLevel(index.data(senderAdminLevelRole).toInt());
}

QSize deletedRowSizeOf(ChatlogItemDelegatePrivate&, const QModelIndex& index, int width)
{
    return deletedRowSize(index.data(deletedTextRole).toString(),
        messageTimeText(index.data(timeRole).toDateTime()), index.data(avatarsHiddenRole).toBool(),
        index.data(groupedWithPreviousRole).toBool(), rowFontScale(index), width);
}

// ---- timestamp rows

void fillTimestampRow(
    ChatlogItemDelegatePrivate&, QWidget* widget, const QModelIndex& index, const ChatlogRoleFilter& wants)
{
    auto* row = static_cast<TimestampMessageWidget*>(widget);
    fillLocalIdAndScale(row, index, wants);
    if (wants(timestampTimeRole))
        row->setTime(index.data(timestampTimeRole).toDateTime());
}

QSize timestampRowSizeOf(ChatlogItemDelegatePrivate&, const QModelIndex& index, int width)
{
    return timestampRowSize(rowFontScale(index), width);
}

// ---- divider and loading rows

template <class W>
void fillLocalIdAndScale(
    ChatlogItemDelegatePrivate&, QWidget* widget, const QModelIndex& index, const ChatlogRoleFilter& wants)
{
    // An overload of the three-parameter helper above, with the signature of a table's fill
    // function; the type of the table slot picks this one when its address is taken. These widgets
    // take the scale as an int, hence the cast.
    auto* row = static_cast<W*>(widget);
    if (wants(localIdRole))
        row->setLocalId(index.data(localIdRole).toInt());
    if (wants(fontScaleRole))
        row->setFontScale(int(rowFontScale(index)));
}

QSize newDividerRowSizeOf(ChatlogItemDelegatePrivate&, const QModelIndex& index, int width)
{
    return newDividerRowSize(rowFontScale(index), width);
}

QSize loadingRowSizeOf(ChatlogItemDelegatePrivate&, const QModelIndex& index, int width)
{
    return loadingRowSize(rowFontScale(index), width);
}

// ---- spacer rows: their height is all they have

void fillNothing(ChatlogItemDelegatePrivate&, QWidget*, const QModelIndex&, const ChatlogRoleFilter&) { }

QSize spacerRowSizeOf(ChatlogItemDelegatePrivate&, const QModelIndex& index, int width)
{
    // The number in the role is scaled for the screen, and the font scale has no part in it. A
    // missing role counts as 0.
    return QSize(width, ui::helpers::dpiScaledY(index.data(groupSpacingRole).toInt()));
}

// ---- the plain fallback row of kinds without their own widget

void connectFallbackRow(ChatlogItemDelegatePrivate& d, QWidget* widget, const QPersistentModelIndex& index)
{
    auto* row = static_cast<ChatlogFallbackRowWidget*>(widget);
    // Read once, while connecting, to decide which signals matter: a retry is passed on for text
    // and sticker rows and a click for image rows. For other kinds only the context menu is
    // connected.
    const int kind = index.data(itemTypeRole).toInt();
    connectContextMenu(d, widget, index);
    if (kind == Text || kind == Sticker) {
        QObject::connect(row, &ChatlogFallbackRowWidget::retryRequested, &d,
            [&d, index] { emit d.q->messageRetryActionRequested(rowLocalId(index)); });
    }
    if (kind == Image) {
        QObject::connect(row, &ChatlogFallbackRowWidget::clicked, &d, [&d, index] {
            const auto image
                = qvariant_cast<std::shared_ptr<brevont::domain::ChatlogImage>>(index.data(chatlogImageRole));
            if (image)
                emit d.q->openImageClicked(image->thumbnailUrl, image->imageUrl, image->uuid);
        });
    }
}

void fillFallbackRow(
    ChatlogItemDelegatePrivate&, QWidget* widget, const QModelIndex& index, const ChatlogRoleFilter&)
{
    // One line built from many roles: any change refills all of it.
    auto* row = static_cast<ChatlogFallbackRowWidget*>(widget);
    row->setLocalId(index.data(localIdRole).toInt());
    row->setFontScale(rowFontScale(index));
    row->setText(fallbackRowText(index));
    row->setActionFailed(index.data(actionFailedRole).toBool(), index.data(actionFailedTextRole).toString());
}

QSize fallbackRowSizeOf(ChatlogItemDelegatePrivate&, const QModelIndex& index, int width)
{
    // Takes text, failure flag and scale from the same sources as fillFallbackRow. The failure
    // text is not needed, since fallbackRowSize adds one line for it whatever its length.
    return fallbackRowSize(
        fallbackRowText(index), index.data(actionFailedRole).toBool(), rowFontScale(index), width);
}

// Stands outside the table because it belongs to no kind number: createItemWidget takes it when
// chatlogRowPlug finds no entry. To show a listed kind as a plain line, its entry can hold these
// same five functions.
constexpr ChatlogRowPlug fallbackRowPlug { &createRow<ChatlogFallbackRowWidget>, &connectFallbackRow,
    &fillFallbackRow, &selectRow<ChatlogFallbackRowWidget>, &fallbackRowSizeOf };

// The one place a row kind's widget and size function plug in, by ChatlogItemType number.
const ChatlogRowPlug chatlogRowPlugs[] = {
    /* Text */
    { &createRow<TextMessageWidget>, &connectTextRow, &fillTextRow, &selectRow<TextMessageWidget>,
        &textRowSizeOf },
    /* Sticker */
    { &createRow<StickerMessageWidget>, &connectStickerRow, &fillStickerRow, &selectRow<StickerMessageWidget>,
        &stickerRowSizeOf },
    /* Image */
    { &createRow<ImageMessageWidget>, &connectImageRow, &fillImageRow, &selectRow<ImageMessageWidget>,
        &imageRowSizeOf },
    /* Welcome */
    { &createRow<WelcomeMessageWidget>, &connectWelcomeRow, &fillWelcomeRow, &selectRow<WelcomeMessageWidget>,
        &welcomeRowSizeOf },
    /* System */
    { &createRow<SystemMessageWidget>, &connectSystemRow, &fillSystemRow, &selectRow<SystemMessageWidget>,
        &systemRowSizeOf },
    /* Timestamp */
    { &createRow<TimestampMessageWidget>, &connectContextMenu, &fillTimestampRow,
        &selectRow<TimestampMessageWidget>, &timestampRowSizeOf },
    /* Whisper */
    { &createRow<WhisperMessageWidget>, &connectWhisperRow, &fillWhisperRow, &selectRow<WhisperMessageWidget>,
        &whisperRowSizeOf },
    /* Gift */
    { &createRow<GiftMessageWidget>, &connectGiftRow, &fillGiftRow, &selectRow<GiftMessageWidget>,
        &giftRowSizeOf },
    /* PublicRoomInvite */
    { &createRow<PublicRoomInviteMessageWidget>, &connectInviteRow<PublicRoomInviteMessageWidget>,
        &fillPublicInviteRow, &selectRow<PublicRoomInviteMessageWidget>, &publicInviteRowSizeOf },
    /* PrivateRoomInvite */
    { &createRow<PrivateRoomInviteMessageWidget>, &connectInviteRow<PrivateRoomInviteMessageWidget>,
        &fillPrivateInviteRow, &selectRow<PrivateRoomInviteMessageWidget>, &privateInviteRowSizeOf },
    /* MsgCast */
    { &createRow<MsgCastMessageWidget>, &connectMsgCastRow, &fillMsgCastRow, &selectRow<MsgCastMessageWidget>,
        &msgCastRowSizeOf },
    /* NewDivider */
    { &createRow<NewDividerMessageWidget>, &connectNothing, &fillLocalIdAndScale<NewDividerMessageWidget>,
        &selectRow<NewDividerMessageWidget>, &newDividerRowSizeOf },
    /* Loading */
    { &createRow<LoadingMessageWidget>, &connectNothing, &fillLocalIdAndScale<LoadingMessageWidget>,
        &selectRow<LoadingMessageWidget>, &loadingRowSizeOf },
    /* Deleted */
    { &createRow<DeletedMessageWidget>, &connectDeletedRow, &fillDeletedRow, &selectRow<DeletedMessageWidget>,
        &deletedRowSizeOf },
    /* SpacerBetweenMessageGroups */
    { &createRow<SpacerBetweenMessageGroupsWidget>, &connectNothing, &fillNothing,
        &selectRow<SpacerBetweenMessageGroupsWidget>, &spacerRowSizeOf },
};

} // namespace

const ChatlogRowPlug* chatlogRowPlug(int kind)
{
    // The table has 15 entries, so kinds 0 to 14 give one, and -1 or 15 give null. The count
    // follows the array, but a new kind still has to be added at the position of its number.
    constexpr int kinds = int(sizeof(chatlogRowPlugs) / sizeof(chatlogRowPlugs[0]));
    return kind >= 0 && kind < kinds ? &chatlogRowPlugs[kind] : nullptr;
}

// Compares the fill function, not the address of the plug, so it recognises any table entry that
// uses the fallback's fill. A kind outside the table gives false.
bool isFallbackRowKind(int kind)
{
    const ChatlogRowPlug* plug = chatlogRowPlug(kind);
    return plug && plug->fill == &fillFallbackRow;
}

ChatlogItemDelegatePrivate::ChatlogItemDelegatePrivate(ChatlogItemDelegate* q)
    : q(q)
    , achievementPixmapController(new AchievementPixmapController(q))
    , flairPixmapController(new FlairPixmapController(q))
{
}

// Keeps the one selection of the whole log. Say message 5 has "hello" selected: an empty text from
// message 7 is ignored, so a row losing its own selection cannot clear another's. "hi" from 7 then
// takes over, without a signal, since words stay selected. An empty text from 7 now clears the
// selection and emits false.
void ChatlogItemDelegatePrivate::onSelectionChanged(ClientMessageId messageId, const QString& text)
{
    // Another row's words replace these only when that row has some.
    if (text.isEmpty() && int(messageId) != selectedMessageId)
        return;
    const bool before = !selectedText.isEmpty();
    selectedText = text;
    selectedMessageId = int(messageId);
    // Sent only when the selection goes from empty to some words or back, and after both fields
    // are set, so a slot that calls selectedText sees the new state.
    if (before != !text.isEmpty())
        emit q->wordsSelectedChanged(!text.isEmpty());
}

ChatlogItemDelegate::ChatlogItemDelegate(QObject* parent)
    : BaseItemDelegate(parent)
    , d(new ChatlogItemDelegatePrivate(this))
{
    // Its signals carry the service's id types, also through queued connections.
    brevont::domain::registerGatewayMetaTypes();
    // The row code emits only sizeHintChangedConst. This passes it on as sizeHintChanged, the
    // signal on which Qt's item views lay out their items again.
    connect(this, &ChatlogItemDelegate::sizeHintChangedConst, this, &QAbstractItemDelegate::sizeHintChanged);
}

ChatlogItemDelegate::~ChatlogItemDelegate() = default;

// Only the message that owns the selection gets its text; any other id gives an empty string.
QString ChatlogItemDelegate::selectedText(ClientMessageId messageId) const
{
    return int(messageId) == d->selectedMessageId ? d->selectedText : QString();
}

// Gives a widget for any index, as a kind without a table entry gets the fallback widget. The
// row's data and signals come later, through updateItemWidget and connectItemWidget.
QWidget* ChatlogItemDelegate::createItemWidget(const QModelIndex& index, QWidget* parent) const
{
    const ChatlogRowPlug* plug = chatlogRowPlug(itemWidgetKind(index));
    QWidget* widget = (plug ? plug : &fallbackRowPlug)->create(parent);
    // A click anywhere in a row takes the focus, as a click into its text does.
    widget->setFocusPolicy(Qt::ClickFocus);
    return widget;
}

// The index is made persistent here, so the handlers keep to their message when rows are inserted
// or removed above it. The widget must have been created for the same kind, as the connect
// functions cast it without a check.
void ChatlogItemDelegate::connectItemWidget(QWidget* widget, const QModelIndex& index) const
{
    if (const ChatlogRowPlug* plug = chatlogRowPlug(itemWidgetKind(index)))
        plug->connect(*d, widget, QPersistentModelIndex(index));
}

// Handlers made with a lambda have the private object as their context, and signals passed
// straight on have the delegate as receiver, so both are cut. A new connection must use one of the
// two, or it would go on firing for the old message. Picture and sticker requests are subscribed
// with the row and are not cut here, which is why their callbacks compare local ids.
void ChatlogItemDelegate::disconnectItemWidget(QWidget* widget) const
{
    QObject::disconnect(widget, nullptr, d.get(), nullptr);
    QObject::disconnect(widget, nullptr, this, nullptr);
    for (int i = 0; i < d->stickerRows.size(); ++i) {
        if (d->stickerRows.at(i).second != widget)
            continue;
        // Copied out before the removal, which would leave a reference to the entry dangling. Only
        // connectStickerRow adds entries, so the cast to StickerMessageWidget below holds.
        const QPersistentModelIndex index = d->stickerRows.at(i).first;
        d->stickerRows.remove(i);
        // The next widget shown for this sticker goes on from the same frame.
        if (index.isValid()) {
            auto* model = const_cast<QAbstractItemModel*>(index.model());
            model->setData(
                index, static_cast<StickerMessageWidget*>(widget)->stickerFrame(), stickerFrameRole);
        }
        return;
    }
}

// Roles are those that changed, and the filter built from them decides which setters run. A null
// widget is ignored, so a change in a row that has none costs nothing, and a kind without a table
// entry is not filled.
void ChatlogItemDelegate::updateItemWidget(
    QWidget* widget, const QModelIndex& index, const QVector<int>& roles) const
{
    if (!widget)
        return;
    if (const ChatlogRowPlug* plug = chatlogRowPlug(itemWidgetKind(index)))
        plug->fill(*d, widget, index, ChatlogRoleFilter(roles));
}

void ChatlogItemDelegate::setItemWidgetSelected(
    QWidget* widget, const QModelIndex& index, bool selected) const
{
    const ChatlogRowPlug* plug = chatlogRowPlug(itemWidgetKind(index));
    if (widget && plug)
        plug->select(widget, selected);
}

// The row is as wide as the widget in the option, and texts wrap to that width; without a widget
// the width is 0. A kind without a table entry gives the invalid size (-1, -1), not the size of a
// fallback row.
QSize ChatlogItemDelegate::itemSizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ChatlogRowPlug* plug = chatlogRowPlug(itemWidgetKind(index));
    if (!plug)
        return QSize(-1, -1);
    const int width = option.widget ? option.widget->width() : 0;
    return plug->size(*d, index, width);
}

// A missing value, or one that is no number, counts as 0, which is the text row in the table. A
// number the table does not know is returned as it is, and the callers handle the null plug.
int ChatlogItemDelegate::itemWidgetKind(const QModelIndex& index) const
{
    bool ok = false;
    const int kind = index.data(itemTypeRole).toInt(&ok);
    return ok ? kind : 0;
}

} // namespace ui::chatlog

#include "ui/chatlog/ChatlogItemDelegate.h"
#include "ui/chatlog/ChatlogItemDelegate_p.h"

#include "core/Core.h"
#include "domain/BigSpenderTier.h"
#include "domain/gateway/ChatlogImage.h"
#include "domain/gateway/GiftRecords.h"
#include "domain/image/ChatlogImageGateway.h"
#include "duzi/base/Reply.h"
#include "ui/chatlog/ChatlogFallbackRow.h"
#include "ui/chatlog/ChatlogRoles.h"
#include "ui/chatlog/DividerAndLoadingRows.h"
#include "ui/chatlog/ImageMessageWidget.h"
#include "ui/chatlog/MessageToTextConverter.h"
#include "ui/chatlog/TextMessageWidget.h"
#include "ui/chatlog/TimestampMessageWidget.h"
#include "ui/helpers/Dpi.h"

#include <QPointer>
#include <QStyleOptionViewItem>

namespace ui::chatlog {

using brevont::domain::ClientMessageId;

namespace {

FontScale rowFontScale(const QModelIndex& index)
{
    return fontScaleFromVariant(index.data(fontScaleRole));
}

ClientMessageId rowLocalId(const QPersistentModelIndex& index)
{
    return ClientMessageId(index.data(localIdRole).toULongLong());
}

template <class W> QWidget* createRow(QWidget* parent)
{
    return new W(parent);
}

template <class W> void selectRow(QWidget* widget, bool selected)
{
    static_cast<W*>(widget)->setSelected(selected);
}

void connectNothing(ChatlogItemDelegatePrivate&, QWidget*, const QPersistentModelIndex&) { }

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

// ---- text rows

void connectTextRow(ChatlogItemDelegatePrivate& d, QWidget* widget, const QPersistentModelIndex& index)
{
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

void fillTextRow(
    ChatlogItemDelegatePrivate&, QWidget* widget, const QModelIndex& index, const ChatlogRoleFilter& wants)
{
    auto* row = static_cast<TextMessageWidget*>(widget);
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
    if (wants(backgroundStyleRole))
        row->setBackgroundStyle(qvariant_cast<MessageBackgroundStyle>(index.data(backgroundStyleRole)));
    if (wants(highlightWordsRole))
        row->setHighlightWords(index.data(highlightWordsRole).toBool());
    if (wants(avatarsHiddenRole))
        row->setAvatarHidden(index.data(avatarsHiddenRole).toBool());
    if (wants(groupedWithPreviousRole))
        row->setGroupedWithPrevious(index.data(groupedWithPreviousRole).toBool());
    if (wants(localIdRole))
        row->setLocalId(index.data(localIdRole).toInt());
    if (wants(actionFailedRole))
        row->setActionFailed(index.data(actionFailedRole).toBool());
    if (wants(actionFailedTextRole))
        row->setActionFailedText(index.data(actionFailedTextRole).toString());
    if (wants(flaggedRole))
        row->setFlagged(index.data(flaggedRole).toBool());
    if (wants(revealedRole))
        row->setTextVisible(index.data(flaggedRole).toBool() ? index.data(revealedRole).toBool() : true);
    if (wants(editedRole))
        row->setEdited(index.data(editedRole).toBool());
    if (wants(senderAdminLevelRole))
        row->setAdminLevel(index.data(senderAdminLevelRole).toInt());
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
    return qvariant_cast<std::shared_ptr<brevont::domain::ChatlogImage>>(index.data(chatlogImageRole));
}

void connectImageRow(ChatlogItemDelegatePrivate& d, QWidget* widget, const QPersistentModelIndex& index)
{
    connectContextMenu(d, widget, index);
    QObject::connect(
        static_cast<ImageMessageWidget*>(widget), &ImageMessageWidget::openImageClicked, &d, [&d, index] {
            if (const auto image = rowImage(index))
                emit d.q->openImageClicked(image->thumbnailUrl, image->imageUrl, image->uuid);
        });
}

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
    const QPersistentModelIndex persistent(index);
    QPointer<ChatlogItemDelegate> delegate(d.q);
    gateway->thumbnail(image->thumbnailUrl)
        ->subscribe(row, [row, id, persistent, delegate](duzi::base::Reply<QPixmap>* reply) {
            if (row->localId() != id)
                return;
            if (reply->hasValue() && !reply->value().isNull() && persistent.isValid()) {
                const QPixmap picture = reply->value();
                if (const auto record = rowImage(persistent)) {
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
    if (wants(avatarsHiddenRole))
        row->setAvatarHidden(index.data(avatarsHiddenRole).toBool());
    if (wants(groupedWithPreviousRole))
        row->setGroupedWithPrevious(index.data(groupedWithPreviousRole).toBool());
    if (wants(localIdRole))
        row->setLocalId(index.data(localIdRole).toInt());
    if (wants(timeRole))
        fillTime(row, index);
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
    const auto image = rowImage(index);
    data.imageSize = image ? image->size : QSize();
    data.width = width;
    return imageRowSize(data);
}

// ---- timestamp rows

void fillTimestampRow(
    ChatlogItemDelegatePrivate&, QWidget* widget, const QModelIndex& index, const ChatlogRoleFilter& wants)
{
    auto* row = static_cast<TimestampMessageWidget*>(widget);
    if (wants(localIdRole))
        row->setLocalId(index.data(localIdRole).toInt());
    if (wants(fontScaleRole))
        row->setFontScale(rowFontScale(index));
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
    return QSize(width, ui::helpers::dpiScaledY(index.data(groupSpacingRole).toInt()));
}

// ---- the plain fallback row of kinds without their own widget

void connectFallbackRow(ChatlogItemDelegatePrivate& d, QWidget* widget, const QPersistentModelIndex& index)
{
    auto* row = static_cast<ChatlogFallbackRowWidget*>(widget);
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
    return fallbackRowSize(
        fallbackRowText(index), index.data(actionFailedRole).toBool(), rowFontScale(index), width);
}

constexpr ChatlogRowPlug fallbackRowPlug { &createRow<ChatlogFallbackRowWidget>, &connectFallbackRow,
    &fillFallbackRow, &selectRow<ChatlogFallbackRowWidget>, &fallbackRowSizeOf };

// The one place a row kind's widget and size function plug in, by ChatlogItemType number.
const ChatlogRowPlug chatlogRowPlugs[] = {
    /* Text */
    { &createRow<TextMessageWidget>, &connectTextRow, &fillTextRow, &selectRow<TextMessageWidget>,
        &textRowSizeOf },
    /* Sticker */ fallbackRowPlug,
    /* Image */
    { &createRow<ImageMessageWidget>, &connectImageRow, &fillImageRow, &selectRow<ImageMessageWidget>,
        &imageRowSizeOf },
    /* Welcome */ fallbackRowPlug,
    /* System */ fallbackRowPlug,
    /* Timestamp */
    { &createRow<TimestampMessageWidget>, &connectContextMenu, &fillTimestampRow,
        &selectRow<TimestampMessageWidget>, &timestampRowSizeOf },
    /* Whisper */ fallbackRowPlug,
    /* Gift */ fallbackRowPlug,
    /* PublicRoomInvite */ fallbackRowPlug,
    /* PrivateRoomInvite */ fallbackRowPlug,
    /* MsgCast */ fallbackRowPlug,
    /* NewDivider */
    { &createRow<NewDividerMessageWidget>, &connectNothing, &fillLocalIdAndScale<NewDividerMessageWidget>,
        &selectRow<NewDividerMessageWidget>, &newDividerRowSizeOf },
    /* Loading */
    { &createRow<LoadingMessageWidget>, &connectNothing, &fillLocalIdAndScale<LoadingMessageWidget>,
        &selectRow<LoadingMessageWidget>, &loadingRowSizeOf },
    /* Deleted */ fallbackRowPlug,
    /* SpacerBetweenMessageGroups */
    { &createRow<ChatlogFallbackRowWidget>, &connectNothing, &fillNothing,
        &selectRow<ChatlogFallbackRowWidget>, &spacerRowSizeOf },
};

} // namespace

const ChatlogRowPlug* chatlogRowPlug(int kind)
{
    constexpr int kinds = int(sizeof(chatlogRowPlugs) / sizeof(chatlogRowPlugs[0]));
    return kind >= 0 && kind < kinds ? &chatlogRowPlugs[kind] : nullptr;
}

bool isFallbackRowKind(int kind)
{
    const ChatlogRowPlug* plug = chatlogRowPlug(kind);
    return plug && plug->fill == &fillFallbackRow;
}

ChatlogItemDelegatePrivate::ChatlogItemDelegatePrivate(ChatlogItemDelegate* owner)
    : q(owner)
{
}

void ChatlogItemDelegatePrivate::onSelectionChanged(ClientMessageId messageId, const QString& text)
{
    selectedText = text;
    selectedMessageId = int(messageId);
}

ChatlogItemDelegate::ChatlogItemDelegate(QObject* parent)
    : BaseItemDelegate(parent)
    , d(new ChatlogItemDelegatePrivate(this))
{
    connect(this, &ChatlogItemDelegate::sizeHintChangedConst, this, &QAbstractItemDelegate::sizeHintChanged);
}

ChatlogItemDelegate::~ChatlogItemDelegate()
{
    delete d;
}

QString ChatlogItemDelegate::selectedText(ClientMessageId messageId) const
{
    return int(messageId) == d->selectedMessageId ? d->selectedText : QString();
}

QWidget* ChatlogItemDelegate::createItemWidget(const QModelIndex& index, QWidget* parent) const
{
    const ChatlogRowPlug* plug = chatlogRowPlug(itemWidgetKind(index));
    return (plug ? plug : &fallbackRowPlug)->create(parent);
}

void ChatlogItemDelegate::connectItemWidget(QWidget* widget, const QModelIndex& index) const
{
    if (const ChatlogRowPlug* plug = chatlogRowPlug(itemWidgetKind(index)))
        plug->connect(*d, widget, QPersistentModelIndex(index));
}

void ChatlogItemDelegate::disconnectItemWidget(QWidget* widget) const
{
    QObject::disconnect(widget, nullptr, d, nullptr);
    QObject::disconnect(widget, nullptr, this, nullptr);
}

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

QSize ChatlogItemDelegate::itemSizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ChatlogRowPlug* plug = chatlogRowPlug(itemWidgetKind(index));
    if (!plug)
        return QSize(-1, -1);
    const int width = option.widget ? option.widget->width() : 0;
    return plug->size(*d, index, width);
}

int ChatlogItemDelegate::itemWidgetKind(const QModelIndex& index) const
{
    bool ok = false;
    const int kind = index.data(itemTypeRole).toInt(&ok);
    return ok ? kind : 0;
}

} // namespace ui::chatlog

#include "ui/chatlog/ChatlogItemDelegate.h"
#include "ui/chatlog/ChatlogItemDelegate_p.h"

#include "domain/gateway/ChatlogImage.h"
#include "ui/chatlog/ChatlogFallbackRow.h"
#include "ui/chatlog/ChatlogRoles.h"
#include "ui/chatlog/DividerAndLoadingRows.h"
#include "ui/chatlog/TimestampMessageWidget.h"
#include "ui/helpers/Dpi.h"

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
    /* Text */ fallbackRowPlug,
    /* Sticker */ fallbackRowPlug,
    /* Image */ fallbackRowPlug,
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

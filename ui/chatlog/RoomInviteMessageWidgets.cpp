/*
 * Builds the public and the private invitation row from one shared set of parts and keeps them up
 * to date. The shared constructor makes the header, picture and name; setupCardContent then makes
 * the rest and the layouts, and has to run before any setter, because the setters use those
 * pointers unchecked. Setters write straight into the child widgets, while scale, avatar and
 * selection changes are also remembered in the private object. The selected flag acts in two
 * places: the card stops filling its background and the row's paintEvent fills the whole row
 * instead.
 */
#include "ui/chatlog/RoomInviteMessageWidgets.h"
#include "ui/chatlog/RoomInviteMessageWidgets_p.h"

#include "core/languages/Languages.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/RoomInviteParts.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/PixmapWidget.h"
#include "ui/widgets/Room18PlusBadge.h"
#include "ui/widgets/SvgImage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::chatlog {

using ui::helpers::dpiScaledMargins;
using ui::helpers::dpiScaledSize;
using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

// Computed from the data alone, so a row can be measured before any widget exists. The width
// passes through unchanged.
QSize publicRoomInviteRowSize(const InviteRowData& data)
{
    return roomInviteCardSize(data.width, data.fontScale);
}

QSize privateRoomInviteRowSize(const InviteRowData& data)
{
    return roomInviteCardSize(data.width, data.fontScale);
}

// ---- shared parts

RoomInviteRowParts::RoomInviteRowParts(QWidget* row, bool publicRoom)
    : row(row)
    , publicRoom(publicRoom)
{
    // fontScale already holds its default here, since member initialisers run before the
    // constructor body.
    headerLabel = createRoomInviteTitle(row, fontScale, publicRoom);
    roomPicture = new ui::widgets::PixmapWidget(row);
    roomNameLabel = createRoomInviteNameLabel(row, fontScale);
}

// Call it once per row: it installs the row's layout, and a widget can have just one. ownerLine
// may be null, in which case the counts start at the left edge.
void RoomInviteRowParts::setupCardContent(QWidget* ownerLine)
{
    memberCountIcon = createMemberCountIcon(row);
    memberCountLabel = createRoomInviteCountLabel(row, fontScale);
    publisherCountIcon = createPublisherCountIcon(row);
    publisherCountLabel = createRoomInviteCountLabel(row, fontScale);
    joinButton = createRoomInviteJoinButton(row, fontScale);

    content = new QWidget(row);
    // The same 44 as inviteBodyHeight, which roomInviteCardSize adds up. Changing one without the
    // other makes the measured row differ from the built one.
    content->setFixedHeight(dpiScaledY(44));
    auto* counts = new QHBoxLayout;
    counts->setSpacing(0);
    counts->setContentsMargins(0, 0, 0, 0);
    if (ownerLine)
        counts->addWidget(ownerLine, 0, Qt::AlignVCenter);
    counts->addWidget(memberCountIcon, 0, Qt::AlignVCenter);
    counts->addSpacing(dpiScaledX(8));
    counts->addWidget(memberCountLabel);
    counts->addSpacing(dpiScaledX(12));
    counts->addWidget(publisherCountIcon, 0, Qt::AlignVCenter);
    counts->addSpacing(dpiScaledX(8));
    counts->addWidget(publisherCountLabel);
    // Takes the spare width, so the counts stay together at the left.
    counts->addStretch();
    auto* texts = new QVBoxLayout;
    texts->setSpacing(dpiScaledY(4));
    texts->setContentsMargins(dpiScaledMargins(QMargins(0, 1, 0, 0)));
    texts->addWidget(roomNameLabel);
    texts->addLayout(counts);
    texts->addStretch();
    auto* line = new QHBoxLayout(content);
    line->setSpacing(dpiScaledX(16));
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(roomPicture, 0, Qt::AlignTop);
    line->addLayout(texts);
    // Pushes the join button to the right edge of the card.
    line->addStretch();
    line->addWidget(joinButton);

    // Until now the header and the content are children of the row; the card's layout takes them
    // over as children of the card.
    card = createRoomInviteCard(headerLabel, content);
    timeLabel = createRoomInviteTimeLabel(fontScale);

    auto* timeColumn = new QVBoxLayout;
    timeColumn->setSpacing(0);
    timeColumn->setContentsMargins(0, dpiScaledY(4), 0, 0);
    timeColumn->addWidget(timeLabel);
    timeColumn->addStretch();
    // The card and the time label come unparented. Adding them to this layout makes them children
    // of the row, which then deletes them.
    root = new QHBoxLayout(row);
    root->setSpacing(dpiScaledX(16));
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(card);
    root->addLayout(timeColumn);
    root->addStretch();
    // Replaces the zero margins set above, and can run only now that root exists.
    updateLeftMargin();
}

// The left margin depends on both avatarHidden and fontScale, so a change of either has to end up
// here.
void RoomInviteRowParts::updateLeftMargin()
{
    root->setContentsMargins(roomInviteLeftIndent(avatarHidden, fontScale), 0, dpiScaledX(16), 0);
}

// The label heights are fixed, so each font change needs its new height with it, or larger text
// would be cut off. The left margin follows because the avatar column grows with the scale too.
void RoomInviteRowParts::applyFontScale()
{
    headerLabel->setFixedHeight(metrics::invitationSubtitleHeight(fontScale));
    headerLabel->setFont(ui::chatlog::chatFont(ui::chatlog::InviteHeader, fontScale));
    roomNameLabel->setFixedHeight(metrics::invitationTitleHeight(fontScale));
    roomNameLabel->setFont(ui::chatlog::chatFont(ui::chatlog::InviteRoomName, fontScale));
    for (diduda::PlainText* count : { memberCountLabel, publisherCountLabel }) {
        count->setFixedHeight(metrics::invitationTextHeight(fontScale));
        count->setFont(ui::chatlog::chatFont(ui::chatlog::InviteText, fontScale));
    }
    timeLabel->setFixedHeight(metrics::secondaryLineHeight(fontScale));
    timeLabel->setFont(ui::chatlog::chatFont(ui::chatlog::InviteTime, fontScale));
    updateLeftMargin();
}

// Sets again the texts that come from translations; the button is also refitted to its new text.
void RoomInviteRowParts::retranslate()
{
    retranslateRoomInviteTitle(headerLabel, publicRoom);
    retranslateRoomInviteJoinButton(joinButton);
}

void RoomInviteRowParts::setSelected(bool value)
{
    selected = value;
    // Selected, the row's colour shows behind the card's texts too.
    card->setAutoFillBackground(!selected);
    // The row's own paintEvent reads the flag, so the row has to be repainted along with the card.
    row->update();
}

// ---- public row

PublicRoomInviteMessageWidgetPrivate::PublicRoomInviteMessageWidgetPrivate(PublicRoomInviteMessageWidget* q)
    : RoomInviteRowParts(q, true)
    , q(q)
{
}

// Derives the picture anew from storedPicture and adultRoom, so the two can be set in any order.
void PublicRoomInviteMessageWidgetPrivate::updatePicture()
{
    roomPicture->setPixmap(shownPicture());
}

QPixmap PublicRoomInviteMessageWidgetPrivate::shownPicture() const
{
    if (storedPicture.isNull())
        return {};
    // The badge goes on a copy: a row refilled without the flag shows no badge.
    QPixmap picture = storedPicture;
    // The badge covers 63 percent of each side, measured on the unscaled picture: 100 by 100
    // pixels give a badge of 63 by 63. It is painted before the scaling below and shrinks with the
    // picture.
    if (adultRoom) {
        const QSize pixels = picture.size();
        const QSize badge(qRound(pixels.width() * 0.63f), qRound(pixels.height() * 0.63f));
        widgets::paintRoom18PlusBadge(
            &picture, QRectF(QPointF(0, 0), QSizeF(ui::helpers::fromDevicePixels(badge))));
    }
    // The result is always square, so a picture of other proportions is stretched rather than
    // cropped.
    QPixmap shown = picture.scaled(ui::helpers::toDevicePixels(dpiScaledSize(QSize(44, 44))),
        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The scaling was done in device pixels, and the ratio tells Qt how large to draw them: 88 by
    // 88 pixels at ratio 2 cover 44 by 44 logical units. Without it the picture would come out too
    // large on a dense screen.
    shown.setDevicePixelRatio(ui::helpers::devicePixelRatio());
    return shown;
}

PublicRoomInviteMessageWidget::PublicRoomInviteMessageWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<PublicRoomInviteMessageWidgetPrivate>(this))
{
    // The join button exists only after this call, so the connection has to follow it.
    d->setupCardContent(nullptr);
    connect(d->joinButton, &diduda::FlatButton::clicked, this, [this] { emit joinButtonClicked(); });
}

// Defined here, where the private class is complete, as unique_ptr needs to delete it. The private
// object holds plain pointers to the child widgets; QWidget deletes those afterwards.
PublicRoomInviteMessageWidget::~PublicRoomInviteMessageWidget() = default;

void PublicRoomInviteMessageWidget::setLocalId(int localId)
{
    d->localId = localId;
}

// Gives -1 until an id has been set.
int PublicRoomInviteMessageWidget::localId() const
{
    return d->localId;
}

// Returning early is right for a new row too, because its labels were built with the default scale
// that fontScale starts with.
void PublicRoomInviteMessageWidget::setFontScale(FontScale scale)
{
    if (scale == d->fontScale)
        return;
    d->fontScale = scale;
    d->applyFontScale();
}

void PublicRoomInviteMessageWidget::setTime(const QString& text, const QString& toolTip)
{
    d->timeLabel->setText(text);
    d->timeLabel->setToolTip(toolTip);
}

void PublicRoomInviteMessageWidget::setAvatarHidden(bool hidden)
{
    d->avatarHidden = hidden;
    d->updateLeftMargin();
}

void PublicRoomInviteMessageWidget::setRoomName(const QString& name)
{
    d->roomNameLabel->setText(name);
}

void PublicRoomInviteMessageWidget::setMemberCount(int count)
{
    d->memberCountLabel->setText(core::localNumberText(count));
}

void PublicRoomInviteMessageWidget::setPublisherCount(int count)
{
    d->publisherCountLabel->setText(core::localNumberText(count));
}

// The picture is kept as it came, without badge or scaling, so that a later change of the adult
// flag can start from it.
void PublicRoomInviteMessageWidget::setRoomPicture(const QPixmap& picture)
{
    d->storedPicture = picture;
    d->updatePicture();
}

// Clearing the flag removes the badge without the picture being set again.
void PublicRoomInviteMessageWidget::setAdultRoom(bool adult)
{
    d->adultRoom = adult;
    d->updatePicture();
}

void PublicRoomInviteMessageWidget::setSelected(bool selected)
{
    if (selected != d->selected)
        d->setSelected(selected);
}

// The fill covers the margins and the time column as well. Child widgets paint after their parent,
// so texts and picture stay on top.
void PublicRoomInviteMessageWidget::paintEvent(QPaintEvent* event)
{
    if (d->selected) {
        QPainter painter(this);
        painter.fillRect(rect(), colors::selectedRowBackground());
    }
    QWidget::paintEvent(event);
}

// Texts set from code do not follow a new language by themselves, so they are set again on this
// event.
void PublicRoomInviteMessageWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

// ---- private row

PrivateRoomInviteMessageWidgetPrivate::PrivateRoomInviteMessageWidgetPrivate(
    PrivateRoomInviteMessageWidget* q)
    : RoomInviteRowParts(q, false)
    , q(q)
{
}

PrivateRoomInviteMessageWidget::PrivateRoomInviteMessageWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<PrivateRoomInviteMessageWidgetPrivate>(this))
{
    // The owner line has to be complete before setupCardContent, which places it in front of the
    // counts.
    d->ownerNameLabel = new diduda::PlainText(this);
    // The owner's name is shown literally, even if it contains markup.
    d->ownerNameLabel->setTextFormat(Qt::PlainText);
    d->ownerNameLabel->setFont(ui::chatlog::chatFont(ui::chatlog::InviteText, d->fontScale));
    d->ownerNameLabel->setTextColor(QColor("#4D4D4D"));
    // Minimum lets the label grow but not shrink below its size hint, so the name is not squeezed.
    d->ownerNameLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    d->ownerIcon
        = new ui::widgets::SvgImage(QStringLiteral(":/resources/images/common/room-owner-icon-dark.svg"),
            QSize(dpiScaledX(15), dpiScaledY(15)), this);
    d->ownerLine = new QWidget(this);
    auto* ownerLayout = new QHBoxLayout(d->ownerLine);
    // The gap to the member count is a margin inside the owner line, so hiding the line removes
    // the gap too.
    ownerLayout->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 16, 0)));
    ownerLayout->setSpacing(dpiScaledX(8));
    ownerLayout->addWidget(d->ownerIcon, 0, Qt::AlignVCenter);
    ownerLayout->addWidget(d->ownerNameLabel, 0, Qt::AlignVCenter);
    d->setupCardContent(d->ownerLine);
    connect(d->joinButton, &diduda::FlatButton::clicked, this, [this] { emit joinButtonClicked(); });
}

PrivateRoomInviteMessageWidget::~PrivateRoomInviteMessageWidget() = default;

void PrivateRoomInviteMessageWidget::setLocalId(int localId)
{
    d->localId = localId;
}

int PrivateRoomInviteMessageWidget::localId() const
{
    return d->localId;
}

void PrivateRoomInviteMessageWidget::setFontScale(FontScale scale)
{
    if (scale == d->fontScale)
        return;
    d->fontScale = scale;
    d->applyFontScale();
}

void PrivateRoomInviteMessageWidget::setTime(const QString& text, const QString& toolTip)
{
    d->timeLabel->setText(text);
    d->timeLabel->setToolTip(toolTip);
}

void PrivateRoomInviteMessageWidget::setAvatarHidden(bool hidden)
{
    d->avatarHidden = hidden;
    d->updateLeftMargin();
}

void PrivateRoomInviteMessageWidget::setRoomName(const QString& name)
{
    d->roomNameLabel->setText(name);
}

void PrivateRoomInviteMessageWidget::setMemberCount(int count)
{
    d->memberCountLabel->setText(core::localNumberText(count));
}

void PrivateRoomInviteMessageWidget::setPublisherCount(int count)
{
    d->publisherCountLabel->setText(core::localNumberText(count));
}

// Unlike in the public row, the picture is passed on as given, with no scaling to the card's size
// and no badge.
void PrivateRoomInviteMessageWidget::setRoomPicture(const QPixmap& picture)
{
    d->roomPicture->setPixmap(picture);
}

void PrivateRoomInviteMessageWidget::setOwnerName(const QString& name)
{
    d->ownerNameLabel->setText(name);
}

// Hides icon, name and gap together. A hidden widget takes no room in a layout, so the counts move
// to the left edge.
void PrivateRoomInviteMessageWidget::setOwnerNameVisible(bool visible)
{
    d->ownerLine->setVisible(visible);
}

void PrivateRoomInviteMessageWidget::setSelected(bool selected)
{
    if (selected != d->selected)
        d->setSelected(selected);
}

// Painted beneath the children; the card lets this colour through because setSelected turned off
// its own fill.
void PrivateRoomInviteMessageWidget::paintEvent(QPaintEvent* event)
{
    if (d->selected) {
        QPainter painter(this);
        painter.fillRect(rect(), colors::selectedRowBackground());
    }
    QWidget::paintEvent(event);
}

void PrivateRoomInviteMessageWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::chatlog

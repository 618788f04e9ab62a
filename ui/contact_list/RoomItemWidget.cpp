/*
 * Provides row widgets for the contact list: a room row with picture and chatter count, a compact
 * room row on one line, a search button row and a text row. Both room rows keep their common
 * widgets and state in RoomRowParts, whose build must run before its other methods. Selection, an
 * open menu and the mouse each set a flag there, then refresh the unread dot and ask for a
 * repaint, in which paint picks the background from the same flags. The rows show what their
 * setters are given and pass clicks on as signals.
 */
#include "ui/contact_list/RoomItemWidget.h"

#include "core/languages/Languages.h"
#include "diduda/AccessibleNames.h"
#include "diduda/ClickableLabel.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/MultiStateImageWidget.h"
#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/contact_list/RowMirroring.h"
#include "ui/helpers/Dpi.h"
#include "ui/style/Presets.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/ClickNotifier.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::contact_list {

using helpers::dpiScaledMargins;
using helpers::dpiScaledPoint;
using helpers::dpiScaledSize;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

// Parts both room rows share.
struct RoomRowParts
{
    QLabel* soundIcon = nullptr;
    widgets::AchievementWidget* achievement = nullptr;
    diduda::PlainText* name = nullptr;
    diduda::MultiStateImageWidget* unreadDot = nullptr;
    diduda::IconedButton* closeButton = nullptr;
    bool speakerOn = false;
    // Together these three choose the dot's state and the background. Selection outranks the
    // others, and an open menu looks like hovering.
    bool hovered = false;
    bool selected = false;
    bool contextMenuShown = false;

    // Makes the shared widgets as children of the given widget and leaves their placing and
    // connectSignals to the caller. soundHeight sizes only the icon's box, 15 or 13; the icon in
    // it is 13 x 13 either way.
    void build(QWidget* row, int soundHeight)
    {
        soundIcon = new QLabel(row);
        soundIcon->setFixedSize(dpiScaledSize(QSize(13, soundHeight)));
        soundIcon->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        achievement = new widgets::AchievementWidget(row);
        achievement->hide();
        name = new diduda::PlainText(row);
        // Room names are their owners' texts: never markup.
        name->setTextFormat(Qt::PlainText);
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        name->setFont(robotoNormalFontPt(10));
        name->setTextColor(blackAlpha180());
        unreadDot = new diduda::MultiStateImageWidget(
            QStringLiteral(":/resources/images/common/room-item-unread-icon"), row);
        unreadDot->setFixedSize(dpiScaledSize(QSize(11, 11)));
        unreadDot->hide();
        closeButton = new diduda::IconedButton(QStringLiteral(":/resources/images/common/cross-icon"), row);
        closeButton->setFixedSize(dpiScaledSize(QSize(20, 20)));
        closeButton->setIconSize(closeButton->imageSize());
        closeButton->setAnimationDuration(100);
        // Closing a room is reached by Tab too: after the list, the rooms' own in their order.
        closeButton->setFocusPolicy(Qt::TabFocus);
        // setSpeakerOn returns early while the value is unchanged, so a row whose speaker stays
        // off would have no icon without this first drawing.
        drawSound();
    }

    void drawSound()
    {
        const QString path = speakerOn
            ? QStringLiteral(":/resources/images/common/room_item_sound_on_icon.svg")
            : QStringLiteral(":/resources/images/common/room_item_sound_off_icon.svg");
        soundIcon->setPixmap(cachedSvgPixmap(path, dpiScaledSize(QSize(13, 13)), Qt::transparent));
    }

    // Has to be called after each change of the three flags, since the dot keeps the state it was
    // last given.
    void refreshDot()
    {
        using diduda::base::VisualState;
        const VisualState mode = selected   ? VisualState::Pressed
            : (hovered || contextMenuShown) ? VisualState::Hover
                                            : VisualState::Normal;
        unreadDot->setState(diduda::ButtonState(0, mode));
    }

    void setName(QWidget* row, const QString& text)
    {
        name->setText(text);
        // A room called Chess gives RoomItem_Chess and RoomItem_Chess_CloseButton. The row is
        // passed in because the parts may sit in an inner widget.
        row->setObjectName(QStringLiteral("RoomItem_") + text);
        closeButton->setObjectName(QStringLiteral("RoomItem_") + text + QStringLiteral("_CloseButton"));
    }

    void setAchievement(int value)
    {
        achievement->setAchievement(value);
        // Zero stands for no achievement, and the hidden widget takes no space in the layout.
        achievement->setVisible(value != 0);
    }

    void setSpeakerOn(bool on)
    {
        if (speakerOn == on)
            return;
        speakerOn = on;
        drawSound();
    }

    void paint(QWidget* row)
    {
        QPainter painter(row);
        painter.setPen(Qt::NoPen);
        if (selected)
            painter.setBrush(QColor(QStringLiteral("#D0ECFA")));
        else if (hovered || contextMenuShown)
            painter.setBrush(QColor(QStringLiteral("#EDF9FF")));
        // In the normal state no brush was set. A new painter has none and the pen is off, so
        // nothing is drawn and the parent's background shows through.
        painter.drawRect(row->rect());
    }

    void connectSignals(RoomItemWidgetInterface* row)
    {
        auto* clicks = new widgets::ClickNotifier(row);
        QObject::connect(clicks, &widgets::ClickNotifier::clicked, row, &RoomItemWidgetInterface::clicked);
        QObject::connect(closeButton, &diduda::IconedButton::clicked, row,
            &RoomItemWidgetInterface::closeRoomButtonClicked);
    }
};

} // namespace

RoomItemWidgetInterface::RoomItemWidgetInterface(QWidget* parent)
    : QWidget(parent)
{
}

RoomItemWidgetInterface::~RoomItemWidgetInterface() = default;

class RoomItemWidgetPrivate : public QObject
{
public:
    RoomRowParts parts;
    diduda::ClickableLabel* picture = nullptr;
    diduda::PlainText* memberCount = nullptr;
    QWidget* textBlock = nullptr;
};

RoomItemWidget::RoomItemWidget(QWidget* parent)
    : RoomItemWidgetInterface(parent)
    , d(new RoomItemWidgetPrivate)
{
    // A right click only emits customContextMenuRequested; the row opens no menu itself and learns
    // of one through setContextMenuShown.
    setContextMenuPolicy(Qt::CustomContextMenu);
    setFixedHeight(itemHeight());
    d->picture = new diduda::ClickableLabel(this);
    d->picture->setFixedSize(dpiScaledSize(QSize(35, 35)));
    placeMirrored(d->picture, dpiScaledPoint(QPoint(18, 5)));
    d->textBlock = new QWidget(this);
    // build puts the dot and the close button in the text block too; they are moved out to the row
    // further down.
    d->parts.build(d->textBlock, 15);
    d->parts.name->setFixedHeight(dpiScaledY(20));
    // The picture opens the room its name beside it names.
    diduda::setAccessibleLabel(d->picture, d->parts.name);
    d->parts.achievement->setContentsMargins(dpiScaledMargins(QMargins(4, 0, 0, 0)));
    d->memberCount = new diduda::PlainText(d->textBlock);
    d->memberCount->setTextFormat(Qt::PlainText);
    d->memberCount->setFont(robotoNormalFontPt(9));
    d->memberCount->setFixedHeight(dpiScaledY(18));
    d->memberCount->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    d->memberCount->setTextColor(blackAlpha153());
    d->memberCount->setObjectName(QStringLiteral("RoomItem_MemberCount"));

    d->textBlock->setFixedSize(dpiScaledSize(QSize(162, 45)));
    // The block reaches from 51 to 213 and so overlaps the close button, which starts at 208. Its
    // right margin of 8 ends the contents at 205, before the button.
    placeMirrored(d->textBlock, QPoint(dpiScaledX(51), 0));
    auto* block = new QVBoxLayout(d->textBlock);
    block->setContentsMargins(dpiScaledMargins(QMargins(8, 3, 8, 0)));
    block->setSpacing(0);
    auto* nameLine = new QHBoxLayout;
    nameLine->setContentsMargins(dpiScaledMargins(QMargins(2, 0, 0, 0)));
    nameLine->setSpacing(0);
    nameLine->addWidget(d->parts.name);
    nameLine->addWidget(d->parts.achievement);
    nameLine->addStretch();
    auto* infoLine = new QHBoxLayout;
    infoLine->setContentsMargins(0, 0, 0, 0);
    infoLine->setSpacing(dpiScaledX(2));
    auto* soundBox = new QHBoxLayout;
    soundBox->setContentsMargins(0, 0, 0, 0);
    soundBox->setSpacing(0);
    soundBox->addWidget(d->parts.soundIcon, 0, Qt::AlignTop);
    auto* countBox = new QHBoxLayout;
    countBox->setContentsMargins(dpiScaledMargins(QMargins(0, 1, 0, 0)));
    countBox->setSpacing(0);
    countBox->addWidget(d->memberCount);
    infoLine->addLayout(soundBox);
    infoLine->addLayout(countBox);
    block->addLayout(nameLine);
    block->addLayout(infoLine);
    // 3 for the margin, 20 for the name, 1 and 18 for the count use 42 of the 45 units; the
    // stretch takes the rest and keeps both lines at the top.
    block->addStretch();

    // As the row's child the dot can lie over the picture's corner: it covers x 13 to 24 and the
    // picture starts at 18. Added after the picture, it is drawn on top of it.
    d->parts.unreadDot->setParent(this);
    placeMirrored(d->parts.unreadDot, dpiScaledPoint(QPoint(13, 2)));
    d->parts.unreadDot->hide();
    d->parts.closeButton->setParent(this);
    placeMirrored(d->parts.closeButton, dpiScaledPoint(QPoint(208, 13)));
    d->parts.closeButton->setAccessibleName(QCoreApplication::translate("General", "Leave Room"));
    // Changing the parent hides a widget, so the button needs this; the dot stays hidden until
    // setHasUnread.
    d->parts.closeButton->show();
    d->parts.connectSignals(this);
}

RoomItemWidget::~RoomItemWidget() = default;

int RoomItemWidget::itemHeight()
{
    return dpiScaledY(45);
}

void RoomItemWidget::setPicture(const QPixmap& picture)
{
    d->picture->setPixmap(picture);
}

void RoomItemWidget::setAchievement(int achievement)
{
    d->parts.setAchievement(achievement);
}

void RoomItemWidget::setName(const QString& name)
{
    d->parts.setName(this, name);
}

void RoomItemWidget::setNameColor(const QColor& color)
{
    d->parts.name->setTextColor(color);
}

void RoomItemWidget::setMemberCount(int count)
{
    // One is no plural.
    const QString number = core::localNumberText(count);
    // The test uses the count itself, not its localized text. 0 takes the plural: 0 chatters.
    d->memberCount->setText(count == 1
            ? QCoreApplication::translate("ContactList", "%1 chatter").arg(number)
            : QCoreApplication::translate("ContactList", "%1 chatters").arg(number));
}

void RoomItemWidget::setSpeakerOn(bool on)
{
    d->parts.setSpeakerOn(on);
}

void RoomItemWidget::setContextMenuShown(bool shown)
{
    // Keeps the row highlighted while its menu is open, even after the pointer has moved off to
    // the menu.
    d->parts.contextMenuShown = shown;
    d->parts.refreshDot();
    update();
}

void RoomItemWidget::setHasUnread(bool hasUnread)
{
    // No repaint of the row is needed, as its background does not depend on unread messages.
    d->parts.unreadDot->setVisible(hasUnread);
    d->parts.refreshDot();
}

void RoomItemWidget::setSelected(bool selected)
{
    d->parts.selected = selected;
    d->parts.refreshDot();
    update();
}

void RoomItemWidget::enterEvent(QEvent* event)
{
    d->parts.hovered = true;
    d->parts.refreshDot();
    update();
    QWidget::enterEvent(event);
}

void RoomItemWidget::leaveEvent(QEvent* event)
{
    // The highlight stays if the row is selected or its menu is open, since only the hover flag is
    // cleared.
    d->parts.hovered = false;
    d->parts.refreshDot();
    update();
    QWidget::leaveEvent(event);
}

void RoomItemWidget::paintEvent(QPaintEvent* event)
{
    d->parts.paint(this);
    QWidget::paintEvent(event);
}

class RoomCompactItemWidgetPrivate : public QObject
{
public:
    RoomRowParts parts;
};

RoomCompactItemWidget::RoomCompactItemWidget(QWidget* parent)
    : RoomItemWidgetInterface(parent)
    , d(new RoomCompactItemWidgetPrivate)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    setFixedHeight(itemHeight());
    // Here the parts go straight into the row, so the layout places all of them and none has to
    // change parent.
    d->parts.build(this, 13);
    d->parts.achievement->setContentsMargins(dpiScaledMargins(QMargins(5, 1, 0, 0)));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    setMirroredMargins(layout, dpiScaledMargins(QMargins(14, 0, 17, 0)));
    layout->addWidget(d->parts.soundIcon);
    layout->addSpacing(dpiScaledX(4));
    layout->addWidget(d->parts.name);
    layout->addWidget(d->parts.achievement);
    // Pushes the dot and the close button to the far end. A hidden dot gives up its width, but the
    // two gaps of 5 remain, so at least 10 units stay free before the button.
    layout->addStretch();
    layout->addSpacing(dpiScaledX(5));
    layout->addWidget(d->parts.unreadDot);
    layout->addSpacing(dpiScaledX(5));
    layout->addWidget(d->parts.closeButton);
    d->parts.connectSignals(this);
}

RoomCompactItemWidget::~RoomCompactItemWidget() = default;

int RoomCompactItemWidget::itemHeight()
{
    return dpiScaledY(29);
}

// The compact row has no picture; the empty method lets callers treat both kinds of room row
// alike.
void RoomCompactItemWidget::setPicture(const QPixmap&) { }

void RoomCompactItemWidget::setAchievement(int achievement)
{
    d->parts.setAchievement(achievement);
}

void RoomCompactItemWidget::setName(const QString& name)
{
    d->parts.setName(this, name);
}

void RoomCompactItemWidget::setNameColor(const QColor& color)
{
    d->parts.name->setTextColor(color);
}

void RoomCompactItemWidget::setMemberCount(int) { }

void RoomCompactItemWidget::setSpeakerOn(bool on)
{
    d->parts.setSpeakerOn(on);
}

void RoomCompactItemWidget::setContextMenuShown(bool shown)
{
    // The same three steps as in the full row: without refreshDot the dot would keep its old
    // state, and without update() the old background could stay on screen.
    d->parts.contextMenuShown = shown;
    d->parts.refreshDot();
    update();
}

void RoomCompactItemWidget::setHasUnread(bool hasUnread)
{
    d->parts.unreadDot->setVisible(hasUnread);
    d->parts.refreshDot();
}

void RoomCompactItemWidget::setSelected(bool selected)
{
    d->parts.selected = selected;
    d->parts.refreshDot();
    update();
}

void RoomCompactItemWidget::enterEvent(QEvent* event)
{
    d->parts.hovered = true;
    d->parts.refreshDot();
    update();
    QWidget::enterEvent(event);
}

void RoomCompactItemWidget::leaveEvent(QEvent* event)
{
    d->parts.hovered = false;
    d->parts.refreshDot();
    update();
    QWidget::leaveEvent(event);
}

void RoomCompactItemWidget::paintEvent(QPaintEvent* event)
{
    d->parts.paint(this);
    QWidget::paintEvent(event);
}

SearchButtonItemWidget::SearchButtonItemWidget(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(itemHeight());
    auto* button = new diduda::FlatButton(this);
    // The button's 24 in a row of 34 leaves 5 units above and below.
    button->setFixedHeight(dpiScaledY(24));
    button->setMinimumWidth(dpiScaledX(160));
    button->setMaximumWidth(dpiScaledX(215));
    button->setBorderRadius(helpers::dpiScaledXF(12.0));
    button->setFont(robotoNormalFontPt(8));
    button->setBackgroundColors(style::secondaryButtonBackgroundColors());
    button->setBorderColors(style::secondaryButtonBorderColors());
    button->setTextColors(style::secondaryButtonTextColors());
    button->setAnimationDuration(100);
    button->setContentAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    button->setContentsMargins(dpiScaledMargins(QMargins(12, 2, 12, 0)));
    button->setTextSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    button->setFocusPolicy(Qt::TabFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Equal stretches on both sides keep the button in the middle, whatever its width between 160
    // and 215.
    layout->addStretch();
    layout->addWidget(button);
    layout->addStretch();
    connect(button, &diduda::FlatButton::clicked, this, &SearchButtonItemWidget::clicked);
    // setButtonText casts this back to FlatButton, so no other kind of widget may be stored here.
    button_ = button;
}

SearchButtonItemWidget::~SearchButtonItemWidget() = default;

int SearchButtonItemWidget::itemHeight()
{
    return dpiScaledY(34);
}

void SearchButtonItemWidget::setButtonText(const QString& text)
{
    auto* button = static_cast<diduda::FlatButton*>(button_);
    button->setText(text);
    // A text too wide for the widest button is aligned left, so its beginning stays visible. At
    // scale 1 a text of 230 passes the limit of 215 and goes left, while one of 180 is centred.
    const int width = QFontMetrics(button->font()).horizontalAdvance(text);
    button->setContentAlignment(
        (width > button->maximumWidth() ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
}

void SearchButtonItemWidget::setButtonToolTip(const QString& toolTip)
{
    button_->setToolTip(toolTip);
}

void SearchButtonItemWidget::setButtonAccessibleName(const QString& name)
{
    button_->setAccessibleName(name);
}

TextItemWidget::TextItemWidget(QWidget* parent)
    : QWidget(parent)
{
    // The row does not grow with its text: wrapped lines have to fit into 38 units.
    setFixedHeight(itemHeight());
    auto* label = new diduda::PlainText(this);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setFont(robotoLightFontPt(10));
    label->setWordWrap(true);
    label->setTextColor(blackAlpha153());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(16, 0, 16, 0)));
    layout->setSpacing(0);
    layout->addWidget(label);
    label_ = label;
}

int TextItemWidget::itemHeight()
{
    return dpiScaledY(38);
}

void TextItemWidget::setText(const QString& text)
{
    static_cast<diduda::PlainText*>(label_)->setText(text);
}

void TextItemWidget::setTextObjectName(const QString& name)
{
    // The name goes to the inner label, not to the row.
    label_->setObjectName(name);
}

} // namespace ui::contact_list

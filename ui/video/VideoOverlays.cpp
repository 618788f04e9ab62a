/*
 * Builds two overlays for video tiles: one over a blurred video with an upgrade offer, one with
 * gift and options buttons for a presenter. The options given at construction decide which buttons
 * exist; an optional button that was not asked for stays a null pointer, and the later code goes
 * by that. Clicks leave as signals, and the centre of the options button is offered as the anchor
 * for a menu. The blurred overlay also switches between an idle and a hovered look and fits its
 * lower part to its width, while the presenter overlay only keeps its gradient as large as itself.
 */
#include "ui/video/VideoOverlays.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Fonts.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"
#include "ui/video/OverlayButtons.h"
#include "ui/video/ViewerGradientWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::video {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

QString overlayText(const char* text)
{
    // The translation tools cannot read a literal through this parameter, so callers mark theirs
    // with QT_TRANSLATE_NOOP. The context there has to be "General" as well, or the lookup finds
    // nothing.
    return QCoreApplication::translate("General", text);
}

QPoint centreGlobal(const QWidget* widget)
{
    // A null widget gives the point (0, 0), which is a real screen position and not a sign of
    // failure.
    return widget ? widget->mapToGlobal(widget->rect().center()) : QPoint();
}

QWidget* tileSpacer(QWidget* parent)
{
    // A widget instead of layout spacing, because a widget can be hidden together with the button
    // it follows.
    auto* spacer = new QWidget(parent);
    spacer->setFixedWidth(dpiScaledX(6));
    return spacer;
}

// Variant 0 while the pointer is away (outlined in grey), 1 while it is over the overlay (orange).
void setUpgradeColors(diduda::FlatButton* button)
{
    const QColor grey(QStringLiteral("#C8C8C8"));
    const QColor orange(QStringLiteral("#FF8400"));
    const QColor light(QStringLiteral("#FFA000"));
    const QColor dark(QStringLiteral("#EE7B00"));
    const QColor off(QStringLiteral("#A6A6A6"));
    // The constructor arguments fill variant 0 and setColors(1, ...) adds variant 1. Both are
    // stored once; enterEvent and leaveEvent then only switch with setVariant.
    diduda::StateColors background(Qt::transparent, Qt::transparent, Qt::transparent, Qt::transparent);
    background.setColors(1, orange, light, dark, off);
    diduda::StateColors border(grey, grey, grey, grey);
    border.setColors(1, orange, light, dark, off);
    diduda::StateColors text(grey, grey, grey, grey);
    text.setColors(1, Qt::white, Qt::white, Qt::white, Qt::white);
    button->setBackgroundColors(background);
    button->setBorderColors(border);
    button->setTextColors(text);
}

} // namespace

struct BlurredVideoOverlayWidgetPrivate
{
    void applyHoverState();
    void updateBottomMargin();
    bool compact() const { return q->width() < compactWidth; }

    BlurredVideoOverlayWidget* q = nullptr;
    BlurredVideoOverlayOptions options;
    diduda::PlainText* nameLabel = nullptr;
    // This and the five buttons that follow are null when their option is off.
    QWidget* roomNameButton = nullptr;
    QWidget* shrinkButton = nullptr;
    QWidget* expandButton = nullptr;
    QWidget* attachButton = nullptr;
    QWidget* detachButton = nullptr;
    QWidget* closeButton = nullptr;
    // One for each of the shrink, expand, attach and detach buttons that exist.
    QVector<QWidget*> spacers;
    diduda::PlainText* caption = nullptr;
    diduda::FlatButton* upgradeButton = nullptr;
    QWidget* optionsButton = nullptr;
    QVBoxLayout* mainColumn = nullptr;
    bool hovered = false;
    int compactWidth = dpiScaledX(210);
    // About half opaque: over a white pixel the result is a grey of roughly 147.
    QColor background { 40, 40, 40, 128 };
};

void BlurredVideoOverlayWidgetPrivate::applyHoverState()
{
    // The caption and the upgrade button are left out on purpose of this switch: they stay visible
    // without the pointer and only change colour.
    nameLabel->setVisible(hovered);
    for (QWidget* part : { roomNameButton, shrinkButton, expandButton, attachButton, detachButton, closeButton })
        if (part)
            part->setVisible(hovered);
    // Hidden with the buttons so that no gaps remain in the row. qAsConst keeps the loop from
    // detaching the vector.
    for (QWidget* spacer : qAsConst(spacers))
        spacer->setVisible(hovered);
    optionsButton->setVisible(hovered);
}

void BlurredVideoOverlayWidgetPrivate::updateBottomMargin()
{
    mainColumn->setContentsMargins(0, 0, 0, dpiScaledY(compact() ? 12 : 18));
}

BlurredVideoOverlayWidget::BlurredVideoOverlayWidget(const BlurredVideoOverlayOptions& options)
    : d(std::make_unique<BlurredVideoOverlayWidgetPrivate>())
{
    d->q = this;
    d->options = options;
    // Closing the overlay deletes it, so a plain pointer to it dangles after close(). No parent is
    // given here either; whoever creates the overlay has to put it into a tile.
    setAttribute(Qt::WA_DeleteOnClose);
    using Overlay = BlurredVideoOverlayWidget;

    d->nameLabel = new diduda::PlainText(this);
    d->nameLabel->setText(options.userName);
    d->nameLabel->setTextColor(Qt::white);
    d->nameLabel->setFont(robotoNormalFontPt(10));
    d->nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Lets the name take the spare width that the buttons leave.
    d->nameLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    if (options.showRoomNameButton) {
        // The factory returns a QWidget pointer and the cast is unchecked, so it has to go on
        // producing a FlatButton.
        auto* chip = static_cast<diduda::FlatButton*>(
            overlay::createChipButton(QStringLiteral(":/resources/images/common/viewer_room_icon"), this));
        chip->setText(options.roomName);
        connect(chip, &diduda::BaseButton::clicked, this, &Overlay::roomNameButtonClicked);
        d->roomNameButton = chip;
    }
    // Creates a button and wires its click to the given signal, or returns null when the option is
    // off. Each factory passed in must return a diduda::BaseButton, since the static_cast does not
    // check it.
    auto makeButton = [this](bool wanted, QWidget* (*factory)(QWidget*), void (Overlay::*signal)()) -> QWidget* {
        if (!wanted)
            return nullptr;
        QWidget* button = factory(this);
        connect(static_cast<diduda::BaseButton*>(button), &diduda::BaseButton::clicked, this, signal);
        return button;
    };
    d->shrinkButton = makeButton(options.showShrinkButton, overlay::createShrinkButton, &Overlay::shrinkButtonClicked);
    d->expandButton = makeButton(options.showExpandButton, overlay::createExpandButton, &Overlay::expandButtonClicked);
    d->attachButton = makeButton(options.showAttachButton, overlay::createReattachButton, &Overlay::attachButtonClicked);
    d->detachButton = makeButton(options.showDetachButton, overlay::createDetachButton, &Overlay::detachButtonClicked);
    d->closeButton = makeButton(options.showCloseButton, overlay::createCloseButton, &Overlay::closeButtonClicked);

    d->caption = new diduda::PlainText(this);
    d->caption->setText(overlayText(QT_TRANSLATE_NOOP("General", "Unlock all videos")));
    d->caption->setFont(robotoMediumFontPt(11));
    d->caption->setAlignment(Qt::AlignHCenter);
    d->caption->setWordWrap(true);
    d->caption->setTextColor(QColor(QStringLiteral("#C8C8C8")));

    d->upgradeButton = new diduda::FlatButton(this);
    d->upgradeButton->setText(overlayText(QT_TRANSLATE_NOOP("General", "Upgrade")));
    d->upgradeButton->setMinimumWidth(dpiScaledX(75));
    d->upgradeButton->setBorderVisible(true);
    d->upgradeButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // No animation, so the change of colours on enter and leave is immediate.
    d->upgradeButton->setAnimationDuration(0);
    d->upgradeButton->setCursor(Qt::PointingHandCursor);
    setUpgradeColors(d->upgradeButton);
    connect(d->upgradeButton, &diduda::BaseButton::clicked, this, &Overlay::upgradeButtonClicked);

    // Outside any layout: it keeps to the bottom-right corner.
    d->optionsButton = overlay::createMoreOptionsButton(this);
    connect(static_cast<diduda::BaseButton*>(d->optionsButton), &diduda::BaseButton::clicked, this,
        &Overlay::optionsButtonClicked);

    auto* nameRow = new QHBoxLayout();
    nameRow->setSpacing(0);
    nameRow->setContentsMargins(dpiScaledX(6), 0, 0, 0);
    nameRow->addWidget(d->nameLabel, 0, Qt::AlignTop);
    auto* nameColumn = new QVBoxLayout();
    nameColumn->setSpacing(0);
    nameColumn->setContentsMargins(0, 0, 0, 0);
    nameColumn->addLayout(nameRow);
    // The chip goes under the name, in the same column.
    if (d->roomNameButton)
        nameColumn->addWidget(d->roomNameButton, 0, Qt::AlignTop);
    auto* topRow = new QHBoxLayout();
    topRow->setSpacing(0);
    topRow->setContentsMargins(dpiScaledX(1), dpiScaledY(7), dpiScaledX(7), 0);
    topRow->addLayout(nameColumn);
    topRow->addSpacing(dpiScaledX(6));
    // Pushes everything added after it to the right edge.
    topRow->addStretch();
    // The order of this list is the order on screen. With shrink and detach wanted, the row reads
    // shrink, 6, detach, 6, then the extra 1 and the close button, before scaling.
    for (QWidget* button : { d->shrinkButton, d->expandButton, d->attachButton, d->detachButton }) {
        if (!button)
            continue;
        topRow->addWidget(button, 0, Qt::AlignTop);
        QWidget* spacer = tileSpacer(this);
        d->spacers << spacer;
        topRow->addWidget(spacer);
    }
    topRow->addSpacing(dpiScaledX(1));
    if (d->closeButton)
        topRow->addWidget(d->closeButton, 0, Qt::AlignTop);
    auto* buttonRow = new QHBoxLayout();
    buttonRow->setSpacing(0);
    // The side margins keep the centred button away from the corner that holds the options button;
    // at a scale of 1 an overlay 200 wide leaves 120 for it.
    buttonRow->setContentsMargins(dpiScaledX(40), 0, dpiScaledX(40), 0);
    buttonRow->addWidget(d->upgradeButton, 1, Qt::AlignHCenter);
    d->mainColumn = new QVBoxLayout(this);
    d->mainColumn->setSpacing(0);
    d->mainColumn->addLayout(topRow);
    // Takes the free height, so the top row stays at the top and the caption and upgrade button at
    // the bottom.
    d->mainColumn->addStretch();
    d->mainColumn->addWidget(d->caption);
    d->mainColumn->addSpacing(dpiScaledY(6));
    d->mainColumn->addLayout(buttonRow);

    d->updateBottomMargin();
    // Comes last, as it touches nearly every child. With hovered still false it hides the tile
    // buttons before the overlay is first shown.
    d->applyHoverState();
}

BlurredVideoOverlayWidget::~BlurredVideoOverlayWidget() = default;

QPoint BlurredVideoOverlayWidget::menuAnchorGlobal() const
{
    return centreGlobal(d->optionsButton);
}

bool BlurredVideoOverlayWidget::areTileButtonsShown() const
{
    // The options button exists whatever the options say and follows hovered, so it can answer for
    // the whole group. isHidden does not depend on the overlay being on screen.
    return !d->optionsButton->isHidden();
}

bool BlurredVideoOverlayWidget::isCompact() const
{
    return d->compact();
}

void BlurredVideoOverlayWidget::enterEvent(QEvent* event)
{
    d->hovered = true;
    // Shows the tile buttons; the two lines after it give the caption and the upgrade button,
    // which are visible anyway, their hovered colours.
    d->applyHoverState();
    d->caption->setTextColor(Qt::white);
    d->upgradeButton->setVariant(1);
    QWidget::enterEvent(event);
}

void BlurredVideoOverlayWidget::leaveEvent(QEvent* event)
{
    d->hovered = false;
    d->applyHoverState();
    // The same grey the constructor set, so leaving restores the initial look.
    d->caption->setTextColor(QColor(QStringLiteral("#C8C8C8")));
    d->upgradeButton->setVariant(0);
    QWidget::leaveEvent(event);
}

void BlurredVideoOverlayWidget::paintEvent(QPaintEvent* event)
{
    {
        // The inner block destroys the painter before the base class handler runs, so painting on
        // this widget has ended by then.
        QPainter painter(this);
        painter.fillRect(rect(), d->background);
    }
    QWidget::paintEvent(event);
}

void BlurredVideoOverlayWidget::resizeEvent(QResizeEvent* event)
{
    QWidget* options = d->optionsButton;
    // At a scale of 1, an overlay of 320 by 240 with a button of 24 by 24 puts it at (290, 208).
    options->move(width() - options->width() - dpiScaledX(6), height() - options->height() - dpiScaledY(8));
    // The spacers were created after this button and the caption spans the full width; raising
    // keeps it above all of them.
    options->raise();
    const bool compact = d->compact();
    diduda::FlatButton* upgrade = d->upgradeButton;
    // Below the compact width the text margins are 10, the height 17, the radius 7 and the font
    // size 9; from that width on they are 14, 23, 10 and 10. The bottom margin below switches at
    // the same width.
    upgrade->setTextContentsMargins(QMargins(dpiScaledX(compact ? 10 : 14), 0, dpiScaledX(compact ? 10 : 14), 0));
    upgrade->setFixedHeight(dpiScaledY(compact ? 17 : 23));
    upgrade->setBorderRadius(dpiScaledX(compact ? 7 : 10));
    upgrade->setFont(robotoNormalFontPt(compact ? 9 : 10));
    d->updateBottomMargin();
    QWidget::resizeEvent(event);
}

struct PresenterVideoOverlayWidgetPrivate
{
    PresenterVideoOverlayWidget* q = nullptr;
    ViewerGradientWidget* gradient = nullptr;
    QWidget* giftButton = nullptr;
    // Null outside admin mode.
    QWidget* selectPresenterButton = nullptr;
    QWidget* optionsButton = nullptr;
    bool adminMode = false;
    QString presenterName;
};

PresenterVideoOverlayWidget::PresenterVideoOverlayWidget(const PresenterVideoOverlayOptions& options)
    : d(std::make_unique<PresenterVideoOverlayWidgetPrivate>())
{
    d->q = this;
    d->adminMode = options.adminMode;
    d->presenterName = options.presenterName;
    using Overlay = PresenterVideoOverlayWidget;
    // The first colour is black at 191 of 255, about three quarters opaque, the second is the same
    // black fully transparent.
    d->gradient = new ViewerGradientWidget(
        QColor(0, 0, 0, 191), QColor(0, 0, 0, 0), dpiScaledY(55), dpiScaledY(55), this);
    // In admin mode the gift button shares the row with the presenter button, so the small one is
    // taken.
    d->giftButton = options.adminMode ? overlay::createSmallGiftButton(this) : overlay::createSendGiftButton(this);
    // The name is filled in after translation, so each language can put %1 where its grammar wants
    // it.
    d->giftButton->setToolTip(overlayText(QT_TRANSLATE_NOOP("General", "Send %1 a Virtual Gift"))
                                  .arg(duzi::utils::displayedText(options.presenterName)));
    connect(static_cast<diduda::BaseButton*>(d->giftButton), &diduda::BaseButton::clicked, this,
        &Overlay::giftButtonClicked);
    if (options.adminMode) {
        d->selectPresenterButton = overlay::createSelectPresenterButton(this);
        connect(static_cast<diduda::BaseButton*>(d->selectPresenterButton), &diduda::BaseButton::clicked, this,
            &Overlay::selectAnotherPresenterButtonClicked);
    }
    d->optionsButton = overlay::createMoreOptionsButton(this);
    connect(static_cast<diduda::BaseButton*>(d->optionsButton), &diduda::BaseButton::clicked, this,
        &Overlay::optionsButtonClicked);

    auto* row = new QHBoxLayout();
    row->setSpacing(dpiScaledX(6));
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignHCenter);
    // Added first, so it stands to the left of the gift button.
    if (d->selectPresenterButton)
        row->addWidget(d->selectPresenterButton);
    row->addWidget(d->giftButton);
    auto* column = new QVBoxLayout(this);
    // Zero spacing keeps the two sides equal: an options button 20 high gives 20 + 4 = 24 above,
    // and the button plus the bottom margin also make 24 below.
    column->setSpacing(0);
    // The top margin matches the options button below, so the row sits in the middle.
    column->setContentsMargins(0, d->optionsButton->height() + dpiScaledY(4), 0, dpiScaledY(4));
    column->addStretch();
    column->addLayout(row);
    column->addStretch();
    column->addWidget(d->optionsButton, 0, Qt::AlignHCenter);
    // The gradient has no place in the layout and would cover the buttons if it lay above them.
    d->gradient->lower();
}

// Placed where the private struct is complete, as unique_ptr requires for deletion.
PresenterVideoOverlayWidget::~PresenterVideoOverlayWidget() = default;

QPoint PresenterVideoOverlayWidget::menuAnchorGlobal() const
{
    return centreGlobal(d->optionsButton);
}

void PresenterVideoOverlayWidget::resizeEvent(QResizeEvent* event)
{
    // The layout moves the buttons by itself, but the gradient is outside it and has to be resized
    // by hand.
    d->gradient->resize(size());
    QWidget::resizeEvent(event);
}

} // namespace ui::video

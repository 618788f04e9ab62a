/*
 * Builds the rows of a room's member list: the member line, a button row, the section and
 * microphone queue titles, and the two search rows. Data comes in through setters that hand it to
 * child widgets, and clicks go back out as signals of the row. The button and title rows keep
 * their parts in a centred container, whose width is set on each resize. A title row has a fixed
 * height worked out by its heightFor, so the pixel sizes in the layouts and those in heightFor
 * must be changed together.
 */
#include "ui/rooms/member_list/MemberListItemWidgets.h"
#include "ui/rooms/member_list/MemberListItemWidgets_p.h"

#include "core/languages/Languages.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "diduda/Separator.h"
#include "diduda/base/StateColors.h"
#include "domain/BigSpenderTier.h"
#include "domain/gateway/GiftRecords.h"
#include "domain/gateway/MemberData.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/admin/RoomFeaturePalettes.h"
#include "ui/rooms/member_list/MemberContentWidget.h"
#include "ui/widgets/ResultsNotFoundWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace ui::rooms::member_list {

using helpers::dpiScaledMargins;
using helpers::dpiScaledSize;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

// These globals are filled during static initialisation, so the palette functions behind them must
// not depend on a running application object or on globals of other source files.
const QColor kTitleText = palettes::titleTextColor();
const QColor kCountText = palettes::countTextColor();
const QColor kSeparator = palettes::separatorColor();

void styleButton(diduda::FlatButton* button)
{
    button->setCursor(Qt::PointingHandCursor);
    button->setAnimationDuration(0);
}

// Makes the large button for joining or leaving the queue. Its height of 23 is the same 23 that
// MicQueueTitleItemWidget::heightFor adds, so the two must change together.
diduda::FlatButton* filledButton(QWidget* parent)
{
    auto* button = new diduda::FlatButton(parent);
    styleButton(button);
    button->setBorderRadius(dpiScaledX(11));
    button->setFixedHeight(dpiScaledY(23));
    button->setFont(robotoNormalFontPx(dpiScaledY(13)));
    button->setTextContentsMargins(dpiScaledMargins(QMargins(4, 0, 4, 0)));
    button->setBorderVisible(false);
    button->setBackgroundColors(palettes::filledButtonBackgroundColors());
    button->setTextColors(palettes::filledButtonTextColors());
    return button;
}

// Makes the small bordered button. Its height of 18 is counted again in
// MicQueueTitleItemWidget::heightFor, and it also decides how much of the 30-pixel
// ButtonItemWidget stays empty.
diduda::FlatButton* outlinedButton(QWidget* parent)
{
    auto* button = new diduda::FlatButton(parent);
    styleButton(button);
    button->setBorderRadius(dpiScaledX(9));
    button->setFixedHeight(dpiScaledY(18));
    button->setFont(robotoNormalFontPx(dpiScaledY(11)));
    button->setTextContentsMargins(dpiScaledMargins(QMargins(2, 1, 2, 0)));
    button->setBorderVisible(true);
    button->setBackgroundColors(palettes::outlinedButtonBackgroundColors());
    button->setBorderColors(palettes::outlinedButtonBorderColors());
    button->setTextColors(palettes::outlinedButtonTextColors());
    return button;
}

// Makes one label for a title or a count. The plain text format shows markup characters in a title
// as they are, and the Minimum policy treats the label's size hint as its least width, so the
// layout gives up the stretch beside it before it squeezes the text.
diduda::PlainText* titleLabel(QWidget* parent, const QFont& font, const QColor& color)
{
    auto* label = new diduda::PlainText(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFixedHeight(dpiScaledY(15));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

// Makes a thin line with empty space above it, hidden until a title row asks for it. Before
// scaling the block is 12 pixels of margin plus 1 of line, which gives the 13 that both heightFor
// functions add.
QWidget* separatorBlock(QWidget* parent)
{
    auto* block = new QWidget(parent);
    auto* line = new diduda::Separator(block);
    line->setFixedHeight(dpiScaledY(1));
    line->setColor(kSeparator);
    auto* layout = new QVBoxLayout(block);
    layout->setSpacing(0);
    // The line's height has to be fixed before this point, because the margin is what remains of
    // the 13 pixels after it.
    layout->setContentsMargins(0, dpiScaledY(13) - line->height(), 0, 0);
    layout->addWidget(line);
    block->hide();
    return block;
}

// Makes the magnifier button shared by both title rows. The 24 by 24 size is the clickable area,
// while the icon keeps the size of its own image.
diduda::IconedButton* searchIconButton(QWidget* parent)
{
    auto* button = new diduda::IconedButton(QStringLiteral(":/resources/images/common/search-icon"), parent);
    button->setFixedSize(dpiScaledSize(QSize(24, 24)));
    button->setIconSize(button->imageSize());
    button->setAnimationDuration(100);
    button->setCursor(Qt::PointingHandCursor);
    // It shows no text: a reader says what it does.
    button->setAccessibleName(QCoreApplication::translate("General", "Search"));
    return button;
}

// A column no wider than the content limit, centred in its row.
QWidget* centredContainer(QWidget* row)
{
    // This installs the layout of the row itself, so a caller must put its own layout on the
    // returned container and not on the row.
    auto* container = new QWidget(row);
    auto* rowLayout = new QVBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    // With an alignment given, the layout does not stretch the container over the whole row. Its
    // width then has to come from fitContainer, which the rows call when they are resized.
    rowLayout->addWidget(container, 0, Qt::AlignHCenter);
    return container;
}

// Sets the container to the row's width, but at most contentMaxWidth. Before scaling, a 500-pixel
// row gets a 360-pixel container with 70 free on each side, and a 280-pixel row gets one of 280.
void fitContainer(QWidget* container, int rowWidth)
{
    container->setFixedWidth(std::min(contentMaxWidth(), rowWidth));
    // Centred at once, not a turn of the event loop later with the width it had before.
    if (QLayout* rowLayout = container->parentWidget()->layout())
        rowLayout->activate();
}

} // namespace

int contentMaxWidth()
{
    return dpiScaledX(360);
}

// --- member row

MemberItemWidgetPrivate::MemberItemWidgetPrivate(MemberItemWidget* q)
    : q(q)
{
}

// The margin is 5 when a queue position stands in front of the name and 12 when none does. It
// reads positionLabel, so it has to run again after that label is created or deleted, and the
// layout must already exist.
void MemberItemWidgetPrivate::applyLeftMargin()
{
    layout->setContentsMargins(dpiScaledMargins(QMargins(positionLabel ? 5 : 12, 0, 14, 0)));
}

// The row is a thin shell: MemberContentWidget draws the name, badges and buttons, while the row
// adds the background, the queue position and the hover tracking. The three signals of the content
// are connected straight to the row's signals of the same name, so a listener needs to know only
// the row.
MemberItemWidget::MemberItemWidget(QWidget* parent)
    : diduda::ListItem(parent)
    , d(std::make_unique<MemberItemWidgetPrivate>(this))
{
    setFixedHeight(dpiScaledY(22));
    setCursor(Qt::PointingHandCursor);
    d->content = new MemberContentWidget(this);
    d->layout = new QHBoxLayout(this);
    d->layout->setSpacing(dpiScaledX(3));
    d->layout->addWidget(d->content);
    d->applyLeftMargin();
    connect(d->content, &MemberContentWidget::camIconButtonClicked, this,
        &MemberItemWidget::camIconButtonClicked);
    connect(d->content, &MemberContentWidget::restrictButtonClicked, this,
        &MemberItemWidget::restrictButtonClicked);
    connect(d->content, &MemberContentWidget::unrestrictButtonClicked, this,
        &MemberItemWidget::unrestrictButtonClicked);
}

// The destructor is defaulted here, where the private class is complete, because unique_ptr needs
// the full type to delete it. The same holds for the other rows below.
MemberItemWidget::~MemberItemWidget() = default;

void MemberItemWidget::setFlair(const QString& flair)
{
    d->content->setFlair(flair);
}

// Domain types end at this row: the setters for achievement, tier, gift and admin level unwrap
// them, and the content widget gets plain integers.
void MemberItemWidget::setAchievement(const brevont::domain::Achievement& achievement)
{
    d->content->setAchievement(achievement.value());
}

void MemberItemWidget::setBigSpenderTier(const brevont::domain::BigSpenderTier& tier)
{
    d->content->setBigSpenderTier(tier.value());
}

void MemberItemWidget::setGift(const brevont::domain::Gift& gift)
{
    d->content->setGift(gift.value());
}

void MemberItemWidget::setAdminLevel(brevont::domain::AdminLevel level)
{
    d->content->setAdminLevel(int(level));
}

void MemberItemWidget::setPresenter(bool presenter)
{
    d->content->setPresenter(presenter);
}

void MemberItemWidget::setDisplayName(const QString& name)
{
    d->content->setDisplayName(name);
}

void MemberItemWidget::setNameColor(const QColor& color)
{
    d->content->setNameColor(color);
}

void MemberItemWidget::setIgnored(bool ignored)
{
    d->content->setIgnored(ignored);
}

void MemberItemWidget::setRestrictButtonAvailable(bool available)
{
    d->content->setRestrictButtonAvailable(available);
}

void MemberItemWidget::setUnrestrictButtonAvailable(bool available)
{
    d->content->setUnrestrictButtonAvailable(available);
}

// States 0 to 2 pass through unchanged and any other number becomes Hidden. So 1 stays Viewing,
// while -1 or 7 hides the camera icon instead of reaching the content as an unknown state.
void MemberItemWidget::setCamState(int state)
{
    d->content->setCamState(state >= 0 && state <= 2 ? state : MemberContentWidget::Hidden);
}

// While the flag is set, paintEvent keeps the hover colour, so the row stays marked after the
// pointer has moved off it into the menu.
void MemberItemWidget::setContextMenuShown(bool shown)
{
    d->contextMenuShown = shown;
    update();
}

void MemberItemWidget::setHighlightedInMicQueue(bool highlighted)
{
    if (d->highlightedInMicQueue == highlighted)
        return;
    d->highlightedInMicQueue = highlighted;
    update();
}

// Shows the place in the queue for positions from 1 up, and removes the label for zero or a
// negative number. The label is made at the first positive position and reused after that, so
// moving from 3 to 2 only changes its text.
void MemberItemWidget::setMicQueuePosition(int position)
{
    if (position > 0) {
        if (!d->positionLabel) {
            d->positionLabel = new diduda::PlainText(this);
            d->positionLabel->setTextFormat(Qt::PlainText);
            d->positionLabel->setAlignment(Qt::AlignHCenter);
            d->positionLabel->setTextColor(QColor(QStringLiteral("#BFBFBF")));
            // The width is that of three digits in the label's font and not of the actual number,
            // so the names start at the same place in rows numbered 7, 42 and 130.
            d->positionLabel->setFixedWidth(
                QFontMetrics(d->positionLabel->font()).horizontalAdvance(QStringLiteral("999")));
            d->positionLabel->setFixedHeight(dpiScaledY(16));
            // Index 0 puts the label in front of the content, which the constructor added first.
            d->layout->insertWidget(0, d->positionLabel);
        }
        d->positionLabel->setText(core::localNumberText(position));
    } else if (d->positionLabel) {
        // Deleting the widget also takes it out of the layout. The pointer must be cleared with
        // it, since applyLeftMargin and micQueuePositionText test it to learn whether a position
        // is shown.
        delete d->positionLabel;
        d->positionLabel = nullptr;
    }
    d->applyLeftMargin();
}

bool MemberItemWidget::isContextMenuShown() const
{
    return d->contextMenuShown;
}

bool MemberItemWidget::isHighlightedInMicQueue() const
{
    return d->highlightedInMicQueue;
}

bool MemberItemWidget::isHovered() const
{
    return d->hovered;
}

QString MemberItemWidget::micQueuePositionText() const
{
    return d->positionLabel ? d->positionLabel->text() : QString();
}

MemberContentWidget* MemberItemWidget::content() const
{
    return d->content;
}

// Hover is kept twice: the content needs it for the admin's button, and the row needs it for its
// background. leaveEvent has to reset both.
void MemberItemWidget::enterEvent(QEvent* event)
{
    d->content->setHovered(true);
    d->hovered = true;
    update();
    diduda::ListItem::enterEvent(event);
}

void MemberItemWidget::leaveEvent(QEvent* event)
{
    d->content->setHovered(false);
    d->hovered = false;
    update();
    diduda::ListItem::leaveEvent(event);
}

// An open menu or the pointer wins over the queue highlight for the fill, but the highlight's two
// lines are drawn in either case. A hovered row that is also highlighted is therefore blue between
// green lines.
void MemberItemWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    QColor background(QStringLiteral("#FFFFFF"));
    if (d->contextMenuShown || d->hovered)
        background = QColor(QStringLiteral("#EDF9FF"));
    else if (d->highlightedInMicQueue)
        background = QColor(QStringLiteral("#F8FDF6"));
    painter.fillRect(rect(), background);
    if (d->highlightedInMicQueue) {
        painter.setPen(QColor(QStringLiteral("#CAF3BE")));
        // Coordinates start at 0, so the last pixel line of a 22-pixel row is 21 before scaling;
        // drawing at height() would fall outside the row.
        const int bottom = height() - dpiScaledY(1);
        painter.drawLine(0, 0, width(), 0);
        painter.drawLine(0, bottom, width(), bottom);
    }
    // The painter is closed before the base class paints, because a widget can have only one
    // active painter at a time and the base may open its own.
    painter.end();
    diduda::ListItem::paintEvent(event);
}

// --- button row

ButtonItemWidget::ButtonItemWidget(QWidget* parent)
    : diduda::ListItem(parent)
    , d(std::make_unique<ButtonItemWidgetPrivate>())
{
    d->q = this;
    setFixedHeight(dpiScaledY(30));
    setSelectable(false);
    d->container = centredContainer(this);
    d->button = outlinedButton(d->container);
    auto* layout = new QVBoxLayout(d->container);
    layout->setContentsMargins(dpiScaledMargins(QMargins(12, 0, 12, 0)));
    layout->setSpacing(0);
    // The stretch pushes the button to the bottom edge. Before scaling, the 30-pixel row leaves 12
    // pixels free above the 18-pixel button.
    layout->addStretch(1);
    layout->addWidget(d->button);
    connect(d->button, &diduda::FlatButton::clicked, this, &ButtonItemWidget::clicked);
}

ButtonItemWidget::~ButtonItemWidget() = default;

void ButtonItemWidget::setText(const QString& text)
{
    d->button->setText(text);
}

QString ButtonItemWidget::text() const
{
    return d->button->text();
}

void ButtonItemWidget::resizeEvent(QResizeEvent* event)
{
    // The container gets its width here and not in the constructor, where the row's final width is
    // not yet known.
    fitContainer(d->container, width());
    diduda::ListItem::resizeEvent(event);
}

// --- section title

TitleItemWidget::TitleItemWidget(QWidget* parent)
    : diduda::ListItem(parent)
    , d(std::make_unique<TitleItemWidgetPrivate>())
{
    d->q = this;
    setSelectable(false);
    d->container = centredContainer(this);
    d->titleLabel = titleLabel(d->container, robotoNormalFontPx(dpiScaledY(13)), kTitleText);
    d->countLabel = titleLabel(d->container, robotoMediumFontPx(dpiScaledY(13)), kCountText);
    d->separatorBlock = separatorBlock(d->container);
    d->titleLine = new QHBoxLayout();
    d->titleLine->setSpacing(dpiScaledX(10));
    d->titleLine->setContentsMargins(0, 0, 0, 0);
    d->titleLine->addWidget(d->titleLabel);
    d->titleLine->addWidget(d->countLabel);
    // This stretch keeps the title and count at the left. The search button is added behind it
    // later, which puts that button at the right end.
    d->titleLine->addStretch(1);
    auto* column = new QVBoxLayout(d->container);
    column->setSpacing(0);
    column->setContentsMargins(dpiScaledMargins(QMargins(12, 0, 14, 0)));
    column->addWidget(d->separatorBlock);
    column->addStretch(1);
    column->addLayout(d->titleLine);
    column->addStretch(1);
    // The separator block starts hidden, so the first height is the one without it.
    setFixedHeight(heightFor(false));
}

TitleItemWidget::~TitleItemWidget() = default;

// Gives 39 without the separator and 52 with it, before scaling. The two parts are scaled one by
// one, as separatorBlock scales its own 13, so that rounding comes out the same in both places.
int TitleItemWidget::heightFor(bool separatorVisible)
{
    return dpiScaledY(39) + (separatorVisible ? dpiScaledY(13) : 0);
}

void TitleItemWidget::setTitle(const QString& title)
{
    d->titleLabel->setText(title);
}

void TitleItemWidget::setMemberCount(int count)
{
    d->countLabel->setText(core::localNumberText(count));
}

// The line and the height change together. With the line alone, its 13 pixels would be taken from
// the space around the title.
void TitleItemWidget::setSeparatorVisible(bool visible)
{
    d->separatorBlock->setVisible(visible);
    setFixedHeight(heightFor(visible));
}

// The button exists only while it is wanted, so searchButton() returns null the rest of the time.
// Asking twice for the same state changes nothing, which prevents a second button or a second
// connection.
void TitleItemWidget::setSearchButtonVisible(bool visible)
{
    if (visible && !d->searchButton) {
        d->searchButton = searchIconButton(d->container);
        d->titleLine->addWidget(d->searchButton);
        connect(d->searchButton, &diduda::IconedButton::clicked, this, &TitleItemWidget::searchButtonClicked);
    } else if (!visible && d->searchButton) {
        delete d->searchButton;
        d->searchButton = nullptr;
    }
}

QString TitleItemWidget::title() const
{
    return d->titleLabel->text();
}

QString TitleItemWidget::memberCountText() const
{
    return d->countLabel->text();
}

QWidget* TitleItemWidget::searchButton() const
{
    return d->searchButton;
}

void TitleItemWidget::resizeEvent(QResizeEvent* event)
{
    fitContainer(d->container, width());
    diduda::ListItem::resizeEvent(event);
}

// --- queue title

MicQueueTitleItemWidget::MicQueueTitleItemWidget(QWidget* parent)
    : diduda::ListItem(parent)
    , d(std::make_unique<MicQueueTitleItemWidgetPrivate>())
{
    d->q = this;
    setFixedHeight(dpiScaledY(36));
    setSelectable(false);
    d->container = centredContainer(this);
    d->titleLabel = titleLabel(d->container, robotoNormalFontPx(dpiScaledY(13)), kTitleText);
    d->countLabel = titleLabel(d->container, robotoMediumFontPx(dpiScaledY(13)), kCountText);
    d->searchButton = searchIconButton(d->container);
    connect(
        d->searchButton, &diduda::IconedButton::clicked, this, &MicQueueTitleItemWidget::searchButtonClicked);

    // The four buttons sit in a block of their own, so that hiding the block removes the whole
    // area from the column at once.
    d->buttonBlock = new QWidget(d->container);
    d->buttonBlock->hide();
    d->joinButton = filledButton(d->buttonBlock);
    d->leaveButton = filledButton(d->buttonBlock);
    d->clearButton = outlinedButton(d->buttonBlock);
    d->unrestrictAllButton = outlinedButton(d->buttonBlock);
    for (diduda::FlatButton* button :
        { d->joinButton, d->leaveButton, d->clearButton, d->unrestrictAllButton }) {
        button->hide();
        // The queue's buttons are reached by Tab as by the pointer, ringed when reached so.
        button->setFocusPolicy(Qt::TabFocus);
    }
    d->searchButton->setFocusPolicy(Qt::TabFocus);
    d->clearButton->setMinimumWidth(dpiScaledX(75));
    d->unrestrictAllButton->setMinimumWidth(dpiScaledX(75));
    d->joinButton->setAccessibleName(QStringLiteral("Join Queue to Talk"));
    d->joinButton->setAccessibleDescription(QStringLiteral("Join Queue to Talk"));
    d->leaveButton->setAccessibleName(QStringLiteral("Leave Queue"));
    d->leaveButton->setAccessibleDescription(QStringLiteral("Leave Queue"));
    d->separatorBlock = separatorBlock(d->container);
    d->bottomSpacer = new QWidget(d->container);
    d->bottomSpacer->setFixedHeight(dpiScaledY(12));

    auto* titleLine = new QHBoxLayout();
    titleLine->setSpacing(dpiScaledX(10));
    titleLine->setContentsMargins(dpiScaledMargins(QMargins(0, 3, 2, 0)));
    titleLine->addWidget(d->titleLabel);
    titleLine->addWidget(d->countLabel);
    titleLine->addStretch(1);
    titleLine->addWidget(d->searchButton);

    auto* blockLayout = new QVBoxLayout(d->buttonBlock);
    // This 12 is the gap that heightFor adds when both kinds of button are shown. The layout gives
    // hidden buttons neither height nor spacing, so the gap is absent when only one kind is there.
    blockLayout->setSpacing(dpiScaledY(12));
    blockLayout->setContentsMargins(0, 0, 0, 0);
    blockLayout->addWidget(d->joinButton);
    blockLayout->addWidget(d->leaveButton);
    auto* adminLine = new QHBoxLayout();
    adminLine->setSpacing(dpiScaledX(3));
    adminLine->setContentsMargins(0, 0, 0, 0);
    adminLine->addWidget(d->clearButton);
    adminLine->addWidget(d->unrestrictAllButton);
    blockLayout->addLayout(adminLine);

    auto* column = new QVBoxLayout(d->container);
    column->setSpacing(0);
    column->setContentsMargins(dpiScaledMargins(QMargins(12, 0, 14, 0)));
    column->addWidget(d->separatorBlock);
    column->addStretch(1);
    column->addLayout(titleLine);
    column->addStretch(1);
    column->addWidget(d->buttonBlock);
    column->addWidget(d->bottomSpacer);

    connect(d->joinButton, &diduda::FlatButton::clicked, this, &MicQueueTitleItemWidget::joinButtonClicked);
    connect(d->leaveButton, &diduda::FlatButton::clicked, this, &MicQueueTitleItemWidget::leaveButtonClicked);
    connect(d->clearButton, &diduda::FlatButton::clicked, this, &MicQueueTitleItemWidget::clearButtonClicked);
    connect(d->unrestrictAllButton, &diduda::FlatButton::clicked, this,
        &MicQueueTitleItemWidget::unrestrictAllButtonClicked);
}

MicQueueTitleItemWidget::~MicQueueTitleItemWidget() = default;

// Adds up the row's height from the parts that are shown. With all four flags set it is 36 + 13 +
// 23 + 18 + 12 + 12 = 114 before scaling, where the first 12 is the gap between the two kinds of
// button and the second the bottom spacer. The join and leave buttons share one flag and one 23,
// so they are meant to be shown in turn and not together.
int MicQueueTitleItemWidget::heightFor(
    bool separator, bool joinOrLeave, bool clearOrUnrestrictAll, bool bottomSpacer)
{
    int height = dpiScaledY(36);
    if (separator)
        height += dpiScaledY(13);
    if (joinOrLeave)
        height += dpiScaledY(23);
    if (clearOrUnrestrictAll)
        height += dpiScaledY(18);
    if (joinOrLeave && clearOrUnrestrictAll)
        height += dpiScaledY(12);
    if (bottomSpacer)
        height += dpiScaledY(12);
    return height;
}

// Derives the button block's visibility and the row's height from the parts' own hidden flags, so
// there is no second copy of that state to keep in step. Each setter that shows or hides a part
// counted in the height must call it afterwards.
void MicQueueTitleItemWidget::applyButtonRules()
{
    // isHidden() tells what was asked of the button itself, while isVisible() is also false when a
    // parent is hidden. With isVisible() a button shown inside the hidden block would still count
    // as absent, and the block would never open.
    const bool joinOrLeave = !d->joinButton->isHidden() || !d->leaveButton->isHidden();
    const bool adminButtons = !d->clearButton->isHidden() || !d->unrestrictAllButton->isHidden();
    d->buttonBlock->setVisible(joinOrLeave || adminButtons);
    setFixedHeight(
        heightFor(!d->separatorBlock->isHidden(), joinOrLeave, adminButtons, !d->bottomSpacer->isHidden()));
}

void MicQueueTitleItemWidget::setTitle(const QString& title)
{
    d->titleLabel->setText(title);
}

void MicQueueTitleItemWidget::setMemberCount(int count)
{
    d->countLabel->setText(core::localNumberText(count));
}

void MicQueueTitleItemWidget::setSearchButtonVisible(bool visible)
{
    // The height is not worked out again, because the button shares the title line and heightFor
    // has no term for it.
    d->searchButton->setVisible(visible);
}

void MicQueueTitleItemWidget::setSeparatorVisible(bool visible)
{
    d->separatorBlock->setVisible(visible);
    applyButtonRules();
}

void MicQueueTitleItemWidget::setJoinButtonText(const QString& text)
{
    d->joinButton->setText(text);
}

void MicQueueTitleItemWidget::setLeaveButtonText(const QString& text)
{
    d->leaveButton->setText(text);
}

void MicQueueTitleItemWidget::setClearButtonText(const QString& text)
{
    d->clearButton->setText(text);
}

void MicQueueTitleItemWidget::setUnrestrictAllButtonText(const QString& text)
{
    d->unrestrictAllButton->setText(text);
}

// Shows or hides one button of the join and leave pair without losing the keyboard focus. The swap
// arrives as two separate calls in either order. If the other button is already shown, it takes
// the focus at once; if it is not, focusComesTo remembers it and the call that shows it completes
// the move.
void MicQueueTitleItemWidgetPrivate::setShown(
    diduda::FlatButton* button, bool visible, diduda::FlatButton* other)
{
    if (!visible && button->hasFocus()) {
        if (!other->isHidden()) {
            // Hiding comes first, because Qt passes the focus on by itself when a focused widget
            // is hidden; setting it afterwards makes the other button the final holder.
            button->hide();
            other->setFocus(Qt::OtherFocusReason);
            return;
        }
        focusComesTo = other;
        // Only within this update.
        QTimer::singleShot(0, q, [this] { focusComesTo = nullptr; });
    }
    button->setVisible(visible);
    // The focus moves only to the button that was waiting for it, and only once.
    if (visible && focusComesTo == button) {
        focusComesTo = nullptr;
        button->setFocus(Qt::OtherFocusReason);
    }
}

void MicQueueTitleItemWidget::setJoinButtonVisible(bool visible)
{
    // The leave button is named as the counterpart that inherits the focus. This has to precede
    // applyButtonRules, which reads the new hidden flags.
    d->setShown(d->joinButton, visible, d->leaveButton);
    applyButtonRules();
}

void MicQueueTitleItemWidget::setLeaveButtonVisible(bool visible)
{
    d->setShown(d->leaveButton, visible, d->joinButton);
    applyButtonRules();
}

void MicQueueTitleItemWidget::setClearButtonVisible(bool visible)
{
    // This button has no counterpart to take over the focus, so it is switched directly and not
    // through setShown.
    d->clearButton->setVisible(visible);
    applyButtonRules();
}

void MicQueueTitleItemWidget::setUnrestrictAllButtonVisible(bool visible)
{
    d->unrestrictAllButton->setVisible(visible);
    applyButtonRules();
}

void MicQueueTitleItemWidget::setJoinButtonEnabled(bool enabled)
{
    d->joinButton->setEnabled(enabled);
}

void MicQueueTitleItemWidget::setBottomSpacerVisible(bool visible)
{
    d->bottomSpacer->setVisible(visible);
    applyButtonRules();
}

QString MicQueueTitleItemWidget::title() const
{
    return d->titleLabel->text();
}

// Lets a caller reach a button by its role. The row keeps ownership, and the pointer is valid for
// a hidden button too, as these buttons live as long as the row.
QWidget* MicQueueTitleItemWidget::part(Part part) const
{
    switch (part) {
    case Part::SearchButton:
        return d->searchButton;
    case Part::JoinButton:
        return d->joinButton;
    case Part::LeaveButton:
        return d->leaveButton;
    case Part::ClearButton:
        return d->clearButton;
    case Part::UnrestrictAllButton:
        return d->unrestrictAllButton;
    }
    // Reached only by a value outside the listed parts. Leaving out a default case lets the
    // compiler warn when a new part is not handled.
    return nullptr;
}

void MicQueueTitleItemWidget::resizeEvent(QResizeEvent* event)
{
    fitContainer(d->container, width());
    diduda::ListItem::resizeEvent(event);
}

// searchIconButton translates the name once, at creation, so it has to be set again when Qt
// reports a new language. The title and button texts are not renewed here; they arrive through the
// setters.
void MicQueueTitleItemWidget::changeEvent(QEvent* event)
{
    // The magnifier shows no text: a reader says what it does, in the language shown.
    if (event->type() == QEvent::LanguageChange)
        d->searchButton->setAccessibleName(QCoreApplication::translate("General", "Search"));
    diduda::ListItem::changeEvent(event);
}

// --- search rows

SearchFieldPlaceholderItemWidget::SearchFieldPlaceholderItemWidget(QWidget* parent)
    : diduda::ListItem(parent)
{
    // The row has no child widgets, so this height is all it adds to the list.
    setFixedHeight(dpiScaledY(39));
    setSelectable(false);
}

NoResultsFoundItemWidget::NoResultsFoundItemWidget(QWidget* parent)
    : diduda::ListItem(parent)
    , d(std::make_unique<NoResultsFoundItemWidgetPrivate>())
{
    setFixedHeight(dpiScaledY(170));
    setSelectable(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch takes up the spare height, so the message stands at the bottom of the 170-pixel
    // row.
    layout->addStretch(1);
    d->results = new widgets::ResultsNotFoundWidget(widgets::ResultsNotFoundWidget::Plain, this);
    layout->addWidget(d->results);
}

NoResultsFoundItemWidget::~NoResultsFoundItemWidget() = default;

void NoResultsFoundItemWidget::setSearchText(const QString& text)
{
    d->results->setSearchText(text);
}

QString NoResultsFoundItemWidget::text() const
{
    return d->results->text();
}

} // namespace ui::rooms::member_list

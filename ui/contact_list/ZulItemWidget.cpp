/*
 * Shows a contact as a tall row with avatar, name row, a second line holding either the status or
 * a room button, and a right part placed from the row's end. The widths depend on each other:
 * updateWidths() fits the text block to the right part or the add button, so it runs after a
 * change of either and after a resize. hoverState drives the look, with 0 for plain, 1 for hovered
 * and 2 for an open menu; the background and the room button's variant follow it, and selection
 * goes before both. Entering swaps the avatar for a menu arrow, and dropVButton() swaps it back.
 */
#include "ui/contact_list/ZulItemWidget.h"
#include "ui/contact_list/RowMirroring.h"
#include "ui/contact_list/ZulItemWidget_p.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/contact_list/ZulItemParts.h"
#include "ui/contact_list/ZulRightPartWidget.h"
#include "ui/helpers/Dpi.h"
#include "ui/helpers/StatusName.h"
#include "ui/widgets/Avatar.h"
#include "ui/widgets/ClickNotifier.h"
#include "ui/widgets/FlairWidget.h"
#include "ui/widgets/SmartLayout.h"
#include "ui/widgets/StatusMessageWidget.h"
#include "ui/widgets/UsernameWidget.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ui::contact_list {

using helpers::dpiScaledMargins;
using helpers::dpiScaledPoint;
using helpers::dpiScaledSize;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

// The contact whose second line is a fixed text, whatever its room or status; see
// refreshStatusLine().
constexpr int announcementsUserId = 10;
// Between the end of the text block and the age, at 96 DPI: what a row of 250 leaves; the status
// line ends its own margin before the block's end.
constexpr int kAgeGap = 3;

} // namespace

void ZulItemWidgetPrivate::buildRoomButton()
{
    roomButton = new diduda::FlatButton(q);
    // eventFilter() refits the button's width on hover and hands clicks to the row while the
    // contact is in no room.
    roomButton->installEventFilter(this);
    const QFont font = robotoNormalFontPx(dpiScaledY(12));
    roomButton->setFont(font);
    roomButton->setBorderVisible(false);
    roomButton->setBorderRadius(9);
    roomButton->setContentsMargins(dpiScaledMargins(QMargins(7, 0, 7, 0)));
    roomButton->setSpacing(dpiScaledX(4));
    roomButton->setAnimationDuration(0);
    roomButton->setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    roomButton->setIcon(QStringLiteral(":/resources/images/common/status_room"));
    roomButton->setCursor(Qt::PointingHandCursor);
    roomButton->setMinimumHeight(QFontMetrics(font).height() + 2);
    // A room name is the room owner's text: never guessed as markup.
    if (auto* label = roomButton->findChild<diduda::PlainText*>())
        label->setTextFormat(Qt::PlainText);
    // The first argument of setColors() is the variant, which follows the row's look: 0 plain, 1
    // hovered, 2 selected, 3 menu open. In all four the button's first background colour is
    // transparent.
    diduda::StateColors background;
    diduda::StateColors text;
    const QColor none = Qt::transparent;
    const QColor grey = blackAlpha127();
    background.setColors(0, none, none, none, none);
    text.setColors(0, grey, grey, grey, grey);
    background.setColors(1, none, QColor("#c9edff"), QColor("#c9edff"), QColor("#f5f5f5"));
    text.setColors(1, grey, QColor("#1795d2"), QColor("#1795d2"), grey);
    background.setColors(2, none, QColor("#5ac4f7"), QColor("#31b1ee"), QColor("#d0ecfa"));
    text.setColors(2, grey, Qt::white, Qt::white, grey);
    background.setColors(3, none, QColor("#5ac4f7"), QColor("#3aa4f7"), QColor("#d0ecfa"));
    text.setColors(3, grey, Qt::white, Qt::white, grey);
    roomButton->setBackgroundColors(background);
    roomButton->setTextColors(text);
    roomButton->setVariant(0);
    QObject::connect(roomButton, &diduda::FlatButton::clicked, q, [this] {
        // Read at the moment of the click. Outside a room the click belongs to the row instead, to
        // which eventFilter() passes the mouse release.
        if (inRoom)
            emit q->roomBroadcastStatusClicked();
    });
}

void ZulItemWidgetPrivate::buildStatusLine()
{
    statusLine = new widgets::StatusMessageWidget(q);
    statusLine->installEventFilter(this);
    statusLine->setTextFont(robotoNormalFontPt(10));
    statusLine->setBackgroundColor(Qt::transparent);
    statusLine->setTextColor(blackAlpha153());
    statusLine->setLinkColor(QColor(QStringLiteral("#1895d2")));
    // Measured after setTextFont(), so that the height fits the font in use.
    statusLine->setMinimumHeight(QFontMetrics(statusLine->textLabel()->font()).height() + 2);
    statusLine->setLayoutContentsMargins(dpiScaledMargins(QMargins(9, 0, 0, 0)));
    statusLine->setLayoutSpacing(dpiScaledX(6));
}

// Runs after every change of user, room, status or language. The fixed text goes before the room
// name, and the room name before the status name: a contact with status 1 in "Lobby" reads
// "Lobby", while setStatus() still receives 1.
void ZulItemWidgetPrivate::refreshStatusLine()
{
    statusLine->setStatus(onlineStatus);
    QString text;
    if (userId == announcementsUserId)
        text = QStringLiteral("Brevont updates, special offers and announcements");
    else if (!roomName.isEmpty())
        text = roomName;
    else
        text = helpers::statusName(onlineStatus);
    statusLine->setMessage(
        text, QStringLiteral(":/resources/images/common/status_url_blue.svg"), helpers::dpiScaledSize(QSize(10, 10)));
}

int ZulItemWidgetPrivate::textBlockLeft() const
{
    return dpiScaledX(51);
}

// The distance from the row's start, counted back from its end. Unscaled, a row of 250 and a part
// 27 wide give 250 - 27 - 18 = 205.
int ZulItemWidgetPrivate::rightPartLeft() const
{
    return q->width() - rightPart->width() - dpiScaledX(18);
}

void ZulItemWidgetPrivate::placeRightPart()
{
    placeMirrored(rightPart, QPoint(rightPartLeft(), dpiScaledY(5)));
}

// Uses the button's current width, so any new width must be set before this call. It ends 18 from
// the row's end and is centred vertically: in a row 45 high, a button 15 high starts at 15.
void ZulItemWidgetPrivate::placeAddButton()
{
    if (!addButton)
        return;
    placeMirrored(addButton,
        QPoint(q->width() - addButton->width() - dpiScaledX(18), (q->height() - addButton->height()) / 2));
}

// isHidden() and not isVisible(): in a row that isn't on screen yet, a button meant to be shown is
// not visible but also not hidden, and the widths must already allow for it.
bool ZulItemWidgetPrivate::addButtonShown() const
{
    return addButton && !addButton->isHidden();
}

// Sets the width of the text block, which shares the row with either the right part or the add
// button. Unscaled, a row of 250 with a right part of 27 gives 178 - 27 = 151, and the limit 205 -
// 3 - 51 is 151 too. In a row of 230 the limit falls to 131 and wins. qMax() keeps the width from
// going negative in a very narrow row.
void ZulItemWidgetPrivate::updateWidths()
{
    if (!addButtonShown()) {
        textWidth = rightPart->isEmpty() ? dpiScaledX(178) : dpiScaledX(178) - rightPart->width();
        // The right part is placed from the row's end, the text block from its start: in a narrow
        // row, or with a long age ("1 Std."), the status would run into the age. It ends a gap
        // before it, and fades there.
        if (!rightPart->isEmpty())
            textWidth = qMax(0, qMin(textWidth, rightPartLeft() - dpiScaledX(kAgeGap) - textBlockLeft()));
        textBlock->setFixedWidth(textWidth);
        fitRoomButton();
        return;
    }
    // Here textWidth is not the block's width. The block gives up the button's width: unscaled, a
    // button of 60 leaves 156 + 15 - 60 = 111, and the widest one, 110, leaves 61.
    textWidth = dpiScaledX(156);
    textBlock->setFixedWidth(textWidth + dpiScaledX(15) - addButton->width());
}

// Makes the button as wide as its content, up to 7 less than textWidth. The right margin counts
// under the pointer only: with an icon of 10 and a text of 60, the unscaled width is 7 + 10 + 4 +
// 60 = 81, and 88 when hovered. Needs another call whenever text, hover or textWidth changes.
void ZulItemWidgetPrivate::fitRoomButton()
{
    const bool underMouse = roomButton->rect().contains(roomButton->mapFromGlobal(QCursor::pos()))
        && roomButton->isVisible() && roomButton->underMouse();
    const QMargins margins = dpiScaledMargins(underMouse ? QMargins(7, 0, 7, 0) : QMargins(7, 0, 0, 0));
    roomButton->setContentsMargins(margins);
    // textWidth is in scaled pixels, like the measured sizes below; the 7 still has to be scaled.
    const int available = textWidth;
    const int natural = margins.left() + roomButton->iconSize().width() + roomButton->spacing()
        + margins.right() + QFontMetrics(roomButton->font()).horizontalAdvance(roomButton->text());
    roomButton->setFixedWidth(qMax(0, qMin(natural, available - dpiScaledX(7))));
}

void ZulItemWidgetPrivate::setRoomButtonVariant(int variant)
{
    roomButton->setVariant(variant);
}

// Puts the avatar back in the arrow's place; harmless when there is no arrow. The arrow vanishes
// at once but is deleted later by the event loop, so its own click handling can still finish. The
// nulled pointer lets enterEvent() make a new one.
void ZulItemWidgetPrivate::dropVButton()
{
    avatar->show();
    if (vButton) {
        vButton->hide();
        vButton->deleteLater();
        vButton = nullptr;
    }
}

bool ZulItemWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == roomButton && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        fitRoomButton();
    } else if (event->type() == QEvent::MouseButtonRelease
        && ((watched == roomButton && !inRoom) || watched == statusLine)) {
        // The row receives the release directly, so a click on the status line, or on the room
        // button of a contact in no room, counts as a click on the row. The child still gets the
        // event as well.
        QCoreApplication::sendEvent(q, event);
    }
    return QObject::eventFilter(watched, event);
}

ZulItemWidget::ZulItemWidget(QWidget* parent)
    : ZulItemWidgetInterface(parent)
    , d(new ZulItemWidgetPrivate(this))
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    setFixedHeight(rowHeight());

    d->avatar = new widgets::Avatar(this);
    placeMirrored(d->avatar, dpiScaledPoint(QPoint(15, 5)));

    d->textBlock = new QWidget(this);
    auto* nameRowContainer = new QWidget(d->textBlock);
    d->nameLayout = new widgets::SmartLayout(nameRowContainer);
    d->nameLayout->setContentsMargins(dpiScaledMargins(QMargins(6, 0, 0, 0)));
    d->nameLayout->setSpacing(dpiScaledX(5));
    // Must exist before buildNameRow(), which registers and shows the nickname through it.
    d->nameRow = new ZulNameRow(d->nameLayout, d.get());

    d->buildNameRow(nameRowContainer);
    d->nameContainer->setFixedHeight(dpiScaledY(17));
    d->nameContainer->layout()->setSpacing(0);
    d->flair = new widgets::FlairWidget(nameRowContainer);
    // This row needs no container around the flair, so the name row handles the flair itself.
    d->flairItem = d->flair;
    d->flair->hide();
    d->nameRow->registerWidget(d->flair, NameRowFlair);
    d->nameRow->setItemOrder(false, d->nameContainer, d->flair, d->achievementWidget, d->giftWidget);

    d->buildRoomButton();
    d->buildStatusLine();
    d->stack = new QStackedWidget(this);
    // The order counts: setInRoom() selects page 0 for the status line and page 1 for the room
    // button.
    d->stack->addWidget(d->statusLine);
    d->stack->addWidget(d->roomButton);
    d->stack->setCurrentIndex(0);

    nameRowContainer->setFixedHeight(dpiScaledY(20));
    auto* blockLayout = new QVBoxLayout(d->textBlock);
    setMirroredMargins(blockLayout, dpiScaledMargins(QMargins(4, 4, 3, 0)));
    blockLayout->setSpacing(0);
    blockLayout->addWidget(nameRowContainer);
    blockLayout->addWidget(d->stack, 0, Qt::AlignLeft | Qt::AlignTop);
    blockLayout->addStretch();
    // textWidth starts as an unscaled number. It is scaled for the block first and stored scaled
    // on the next line; the other way round it would be scaled twice.
    d->textBlock->setFixedWidth(dpiScaledX(d->textWidth));
    d->textWidth = dpiScaledX(d->textWidth);
    d->textBlock->setFixedHeight(rowHeight());
    placeMirrored(d->textBlock, QPoint(d->textBlockLeft(), 0));

    d->rightPart = new ZulRightPartWidget(this);
    d->rightPart->setFixedSize(dpiScaledSize(QSize(27, 35)));
    // A first place only; resizeEvent() and sizeChanged work it out from the row's end.
    placeMirrored(d->rightPart, dpiScaledPoint(QPoint(200, 5)));
    d->rightPart->hide();
    // A changed size moves the part's start, as its end is fixed, and also changes the space left
    // for the text.
    connect(d->rightPart, &ZulRightPartWidget::sizeChanged, this, [this] {
        d->placeRightPart();
        d->updateWidths();
    });
    connect(d->rightPart, &ZulRightPartWidget::removeButtonClicked, this,
        &ZulItemWidget::removeRecentButtonClicked);
    // The part is visible exactly as long as it has something to show; updateWidths() asks
    // isEmpty() as well.
    connect(d->rightPart, &ZulRightPartWidget::emptyStateChanged, this,
        [this] { d->rightPart->setVisible(!d->rightPart->isEmpty()); });

    auto* clicks = new widgets::ClickNotifier(this);
    connect(clicks, &widgets::ClickNotifier::clicked, this, &ZulItemWidgetInterface::clicked);
    connect(clicks, &widgets::ClickNotifier::doubleClicked, this, &ZulItemWidgetInterface::doubleClicked);
    // Gives the line a text before the first setter is called.
    d->refreshStatusLine();
}

ZulItemWidget::~ZulItemWidget() = default;

int ZulItemWidget::rowHeight()
{
    return dpiScaledY(45);
}

int ZulItemWidget::textBlockWidth() const
{
    return d->textBlock->width();
}

void ZulItemWidget::setPicture(const QPixmap& picture)
{
    d->avatar->setPixmap(picture);
}

void ZulItemWidget::setNickname(const QString& nickname)
{
    d->setNickname(this, nickname);
    d->statusLine->setObjectName(QStringLiteral("ContactListWidget_Item_Status_%1").arg(nickname));
}

void ZulItemWidget::setNicknameColor(const QColor& color)
{
    d->setNicknameColor(color);
}

void ZulItemWidget::setAchievement(brevont::domain::Achievement achievement)
{
    d->setAchievement(achievement);
}

void ZulItemWidget::setBigSpenderTier(const brevont::domain::BigSpenderTier& tier)
{
    d->setBigSpenderTier(tier);
}

void ZulItemWidget::setGift(brevont::domain::Gift gift)
{
    d->setGift(gift);
}

void ZulItemWidget::setOnlineStatus(const brevont::domain::UserOnlineStatus& status)
{
    d->onlineStatus = int(status);
    d->refreshStatusLine();
}

void ZulItemWidget::setRoomName(const QString& roomName)
{
    d->roomName = roomName;
    d->refreshStatusLine();
    // Set before the fit, which measures the button's text. This happens outside a room too, so
    // the button is ready when setInRoom() turns to its page.
    d->roomButton->setText(roomName);
    d->fitRoomButton();
}

void ZulItemWidget::setUnreadCount(int count)
{
    d->rightPart->setCount(qMax(0, count));
}

void ZulItemWidget::setFlair(const QString& flair)
{
    d->setFlair(flair);
}

// An open menu holds the row's look: with hoverState at 2, leaveEvent() keeps the arrow and the
// colours. A selected row stays with variant 2 when the menu opens.
void ZulItemWidget::setContextMenuShown(bool shown)
{
    d->hoverState = shown ? 2 : 0;
    if (shown && !d->selected) {
        d->setRoomButtonVariant(3);
        update();
        return;
    }
    d->setRoomButtonVariant(d->selected ? 2 : 0);
    // The arrow goes with the menu, and the avatar returns.
    if (!shown)
        d->dropVButton();
    update();
}

void ZulItemWidget::setUserId(int userId)
{
    d->userId = userId;
    d->refreshStatusLine();
}

void ZulItemWidget::setInRoom(bool inRoom)
{
    if (d->inRoom == inRoom)
        return;
    d->inRoom = inRoom;
    d->stack->setCurrentIndex(inRoom ? 1 : 0);
}

void ZulItemWidget::setLastConversationText(const QString& text)
{
    d->rightPart->setText(text);
}

// The button is created the first time it is wanted and from then on shown or hidden. Hiding one
// that was never made does nothing.
void ZulItemWidget::setAddButtonVisible(bool visible)
{
    if (visible && !d->addButton) {
        d->addButton = createZulAddButton(this, d->nickname);
        // As wide as its text asks for, but at most 110 scaled. The width has to be fixed before
        // placeAddButton() and updateWidths(), which both use it.
        d->addButton->setFixedWidth(qMin(d->addButton->sizeHint().width(), dpiScaledX(110)));
        connect(
            d->addButton, &diduda::FlatButton::clicked, this, &ZulItemWidgetInterface::addZulButtonClicked);
    }
    if (!d->addButton)
        return;
    d->addButton->setVisible(visible);
    d->placeAddButton();
    d->updateWidths();
}

void ZulItemWidget::setRecent(bool recent)
{
    d->rightPart->setRecent(recent);
}

void ZulItemWidget::setSelected(bool selected)
{
    if (d->selected == selected)
        return;
    d->selected = selected;
    d->setRoomButtonVariant(selected ? 2 : 0);
    update();
}

void ZulItemWidget::enterEvent(QEvent* event)
{
    d->hoverState = 1;
    // A selected row keeps variant 2 under the pointer.
    if (!d->selected)
        d->setRoomButtonVariant(1);
    // With the add button shown there is no menu arrow, so the avatar stays.
    if (!d->addButtonShown()) {
        d->avatar->hide();
        if (!d->vButton) {
            auto* button
                = new diduda::IconedButton(QStringLiteral(":/resources/images/common/down-arrow"), this);
            button->setFixedSize(dpiScaledSize(QSize(35, 35)));
            button->setIconSize(dpiScaledSize(QSize(15, 6)));
            button->setIconHorizontalOffset(dpiScaledX(6));
            button->setIconVerticalOffset(dpiScaledY(1));
            button->setAnimationDuration(100);
            button->setToolTip(QCoreApplication::translate("General", "More options"));
            placeMirrored(button, dpiScaledPoint(QPoint(12, 5)));
            button->setAccessibleName(QStringLiteral("V"));
            button->setAccessibleDescription(QStringLiteral("V"));
            const QString prefix = QStringLiteral("ContactListWidget_Item_");
            button->setObjectName(QStringLiteral("%1ShowMenuButton_%2").arg(prefix, d->nickname));
            // The right part's close button is named after the same nickname and prefix.
            d->rightPart->setCloseButtonObjectName(d->nickname, prefix);
            connect(button, &diduda::IconedButton::clicked, this, [this] {
                const QPoint point(d->nicknameWidget->x(), dpiScaledY(35));
                emit vButtonClicked(mapToGlobal(point));
            });
            // Known before it shows: a button appearing under the pointer enters this row again.
            d->vButton = button;
            button->show();
        }
    }
    d->rightPart->setHovered(true);
    update();
    QWidget::enterEvent(event);
}

void ZulItemWidget::leaveEvent(QEvent* event)
{
    // While the menu is open the pointer may leave the row without changing its look;
    // setContextMenuShown(false) does the tidying then.
    if (d->hoverState != 2) {
        d->hoverState = 0;
        d->dropVButton();
        if (!d->selected)
            d->setRoomButtonVariant(0);
    }
    // Outside the condition: the right part loses its hover look even while the menu is open.
    d->rightPart->setHovered(false);
    update();
    QWidget::leaveEvent(event);
}

void ZulItemWidget::paintEvent(QPaintEvent* event)
{
    // Translates hoverState into the two flags of the shared painter, which checks the selection
    // first.
    paintZulRowBackground(this, d->selected, d->hoverState == 2, d->hoverState == 1);
    QWidget::paintEvent(event);
}

void ZulItemWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Right part and add button are placed from the row's end, so a new width moves both; the text
    // block's limit depends on the width as well.
    d->placeRightPart();
    d->placeAddButton();
    d->updateWidths();
}

void ZulItemWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        if (d->addButton) {
            d->addButton->setText(QCoreApplication::translate("General", "Add"));
            // The translated text may be longer or shorter, so the width is measured again under
            // the same limit of 110.
            d->addButton->setFixedWidth(qMin(d->addButton->sizeHint().width(), dpiScaledX(110)));
        }
        // The status name and the tool tips are put together from translated texts and have to be
        // built anew.
        d->refreshStatusLine();
        d->refreshToolTips();
    }
    QWidget::changeEvent(event);
}

} // namespace ui::contact_list

/*
 * Draws and sizes the three jump buttons that float over the chat log. The anonymous helpers hold
 * what the buttons share: colours, scale-dependent metrics, the close cross and the arrow. Each
 * private class renders its icons in renderIcons() and reserves room for them through the content
 * margins, so the label stays clear of them. A scale change sets height, radius and font, renders
 * the icons again and fits the button's size on the next turn of the event loop. The cross is a
 * child widget, whereas the arrow is painted in paintEvent.
 */
#include "ui/chatlog/OverlayButtons.h"
#include "ui/chatlog/OverlayButtons_p.h"

#include "core/languages/Languages.h"
#include "duzi/svg/SvgPixmapForHeight.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/ClickNotifier.h"
#include "ui/widgets/PixmapWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QTimer>

namespace ui::chatlog {

using ui::helpers::dpiScaledX;
using ui::helpers::fromDevicePixels;

namespace {

const char* const closeIconPath = ":/resources/images/common/white_close_icon.svg";

// Renders the icon on a transparent ground at the icon height of the scale, so the button's own
// colour shows through.
QPixmap overlayIcon(const char* path, FontScale scale)
{
    return renderSvgPixmapForHeight(
        QString::fromLatin1(path), metrics::overlayButtonIconSize(scale), Qt::transparent);
}

// Layout size of a rendered icon. QPixmap::size() counts device pixels, while margins and
// positions are in widget units, so the size is converted before it is used for either.
QSize overlayPixmapSize(const QPixmap& pixmap)
{
    return fromDevicePixels(pixmap.size());
}

void applyBlueLook(diduda::FlatButton* button)
{
    button->setBackgroundColors(diduda::StateColors(
        QColor(24, 149, 210), QColor(17, 108, 153), QColor(17, 108, 153), QColor(24, 149, 210)));
    button->setBorderColors(diduda::StateColors(
        QColor(24, 131, 184), QColor(18, 96, 135), QColor(18, 96, 135), QColor(24, 131, 184)));
    button->setTextColors(diduda::StateColors(Qt::white));
}

// Height, radius and font of a scale; the resize follows on the next turn.
void applyOverlayScale(diduda::FlatButton* button, FontScale scale)
{
    button->setFixedHeight(metrics::overlayButtonHeight(scale));
    button->setBorderRadius(metrics::overlayButtonBorderRadius(scale));
    button->setFont(ui::chatlog::chatFont(ui::chatlog::ChatlogJumpButton, scale));
}

void finishOverlayScale(diduda::FlatButton* button)
{
    // Tells a surrounding layout that the size hint has changed.
    button->updateGeometry();
    // The button is the timer's context object, so the call is dropped if the button is destroyed
    // before it runs.
    QTimer::singleShot(0, button, [button] { button->adjustSize(); });
}

// The notifier is a child of the cross and is found again through findChild, so returning the
// cross alone is enough.
ui::widgets::PixmapWidget* createCloseIcon(diduda::FlatButton* button)
{
    auto* cross = new ui::widgets::PixmapWidget(button);
    cross->setCursor(Qt::PointingHandCursor);
    auto* notifier = new ui::widgets::ClickNotifier(cross);
    // The cross's click is its own: the button never reports it.
    notifier->setPropagateEvents(false);
    return cross;
}

// Puts the cross at the right edge, vertically centred. With a 200 x 32 button, a 16 x 16 cross
// and a margin of 12 it goes to x = 200 - 12 - 16 = 172 and y = (32 - 16) / 2 = 8. The result
// depends on the current size, so it has to be repeated after a resize.
void placeCloseIcon(diduda::FlatButton* button, ui::widgets::PixmapWidget* cross, int iconMargin)
{
    cross->move(button->width() - iconMargin - cross->width(), (button->height() - cross->height()) / 2);
}

void setCloseIconPixmap(ui::widgets::PixmapWidget* cross, FontScale scale)
{
    const QPixmap pixmap = overlayIcon(closeIconPath, scale);
    cross->setPixmap(pixmap);
    // The fixed size follows the picture, since renderIcons() takes the width of the cross from
    // the widget when it works out the right margin.
    cross->setFixedSize(overlayPixmapSize(pixmap));
}

// Both blue jump buttons: their look and the close cross, whose clicks reach closeClicked.
template <typename Button>
ui::widgets::PixmapWidget* setUpClosableJumpButton(Button* button, void (Button::*closeClicked)())
{
    applyBlueLook(button);
    button->setBorderVisible(true);
    button->setAnimationDuration(100);
    ui::widgets::PixmapWidget* cross = createCloseIcon(button);
    // closeClicked is a signal of the button, so this joins one signal to another with no slot in
    // between.
    QObject::connect(cross->findChild<ui::widgets::ClickNotifier*>(), &ui::widgets::ClickNotifier::clicked,
        button, closeClicked);
    return cross;
}

// A new scale renders the icons at its height; the button takes its size on the next turn.
template <typename Private>
void changeOverlayScale(diduda::FlatButton* button, Private& d, FontScale scale)
{
    // An unchanged scale costs no rendering. It also means that the constructors have to apply the
    // default scale themselves.
    if (scale == d.fontScale)
        return;
    // Stored first because renderIcons() reads the scale from the private object.
    d.fontScale = scale;
    applyOverlayScale(button, scale);
    d.renderIcons();
    finishOverlayScale(button);
}

// Paints the arrow at the left margin, vertically centred. It opens its own painter on the button,
// so it may be called just from paintEvent and after the base class has finished painting.
void drawArrow(diduda::FlatButton* button, const QPixmap& pixmap, int iconMargin)
{
    if (pixmap.isNull())
        return;
    const QSize size = overlayPixmapSize(pixmap);
    QPainter painter(button);
    painter.drawPixmap(QRect(QPoint(iconMargin, (button->height() - size.height()) / 2), size), pixmap);
}

} // namespace

// ---- NavigateToNextMentionButton

NavigateToNextMentionButtonPrivate::NavigateToNextMentionButtonPrivate(NavigateToNextMentionButton* q)
    : q(q)
    , iconMargin(dpiScaledX(12))
    , spacing(dpiScaledX(4))
{
}

// Needs closeIcon to exist. The right margin holds gap, cross and outer margin: 4 + 16 + 12 = 32
// for a 16 px cross at unscaled values. The cross is placed here as well as in resizeEvent,
// because a scale change that ends in the same size brings no resize event.
void NavigateToNextMentionButtonPrivate::renderIcons()
{
    setCloseIconPixmap(closeIcon, fontScale);
    q->diduda::FlatButton::setContentsMargins(
        QMargins(iconMargin, 0, spacing + closeIcon->width() + iconMargin, 0));
    placeCloseIcon(q, closeIcon, iconMargin);
}

NavigateToNextMentionButton::NavigateToNextMentionButton(QWidget* parent)
    : diduda::FlatButton(parent)
    , d(std::make_unique<NavigateToNextMentionButtonPrivate>(this))
{
    // The cross comes first: renderIcons() and resizeEvent both follow this pointer without a
    // check.
    d->closeIcon = setUpClosableJumpButton(this, &NavigateToNextMentionButton::closeButtonClicked);
    applyOverlayScale(this, d->fontScale);
    d->renderIcons();
}

NavigateToNextMentionButton::~NavigateToNextMentionButton() = default;

void NavigateToNextMentionButton::setFontScale(FontScale scale)
{
    changeOverlayScale(this, *d, scale);
}

void NavigateToNextMentionButton::setCount(int count)
{
    setText(QStringLiteral("@%1").arg(core::localNumberText(count)));
    // The width follows the digits at once, so going from @9 to @10 widens the button even while
    // it is visible.
    adjustSize();
}

void NavigateToNextMentionButton::resizeEvent(QResizeEvent* event)
{
    // The cross is tied to the right edge and has to move along with it.
    diduda::FlatButton::resizeEvent(event);
    placeCloseIcon(this, d->closeIcon, d->iconMargin);
}

// ---- ChatlogScrollToNewMessagesButton

ChatlogScrollToNewMessagesButtonPrivate::ChatlogScrollToNewMessagesButtonPrivate(
    ChatlogScrollToNewMessagesButton* q)
    : q(q)
    , iconMargin(dpiScaledX(12))
    , spacing(dpiScaledX(4))
{
}

// Mirrors the margins on both sides: with 16 px icons at unscaled values, the left takes 12 before
// the arrow, 16 for it and 4 after it, 32 in all, and the right takes the same for the cross. The
// arrow is kept in pixmap for paintEvent.
void ChatlogScrollToNewMessagesButtonPrivate::renderIcons()
{
    pixmap = overlayIcon(":/resources/images/common/scroll_to_top_arrow_icon.svg", fontScale);
    setCloseIconPixmap(closeIcon, fontScale);
    q->diduda::FlatButton::setContentsMargins(
        QMargins(spacing + overlayPixmapSize(pixmap).width() + iconMargin, 0,
            spacing + closeIcon->width() + iconMargin, 0));
    placeCloseIcon(q, closeIcon, iconMargin);
}

void ChatlogScrollToNewMessagesButtonPrivate::updateText()
{
    // The cap starts above 99: 99 is shown as 99, while 100 and 2500 both become 99+. The full
    // count stays in the count field.
    const QString number = count > 99 ? core::localNumberText(99) + QLatin1Char('+') : core::localNumberText(count);
    q->setText(QCoreApplication::translate("General", "%1 new messages").arg(number));
}

ChatlogScrollToNewMessagesButton::ChatlogScrollToNewMessagesButton(QWidget* parent)
    : diduda::FlatButton(parent)
    , d(std::make_unique<ChatlogScrollToNewMessagesButtonPrivate>(this))
{
    d->closeIcon = setUpClosableJumpButton(this, &ChatlogScrollToNewMessagesButton::closeButtonClicked);
    applyOverlayScale(this, d->fontScale);
    d->renderIcons();
    // Gives the button a label for a count of 0 until setCount is called.
    d->updateText();
}

ChatlogScrollToNewMessagesButton::~ChatlogScrollToNewMessagesButton() = default;

void ChatlogScrollToNewMessagesButton::setFontScale(FontScale scale)
{
    changeOverlayScale(this, *d, scale);
}

void ChatlogScrollToNewMessagesButton::setCount(int count)
{
    d->count = count;
    d->updateText();
}

void ChatlogScrollToNewMessagesButton::resizeEvent(QResizeEvent* event)
{
    diduda::FlatButton::resizeEvent(event);
    placeCloseIcon(this, d->closeIcon, d->iconMargin);
}

void ChatlogScrollToNewMessagesButton::showEvent(QShowEvent* event)
{
    // Fits the button to text that was set while it was hidden.
    adjustSize();
    diduda::FlatButton::showEvent(event);
}

void ChatlogScrollToNewMessagesButton::changeEvent(QEvent* event)
{
    // Builds the number again as well as the phrase, from the stored count.
    if (event->type() == QEvent::LanguageChange)
        d->updateText();
    diduda::FlatButton::changeEvent(event);
}

void ChatlogScrollToNewMessagesButton::paintEvent(QPaintEvent* event)
{
    // The base class paints background and label first; in the reverse order its background could
    // cover the arrow.
    diduda::FlatButton::paintEvent(event);
    drawArrow(this, d->pixmap, d->iconMargin);
}

// ---- ChatlogScrollToPresentButton

ChatlogScrollToPresentButtonPrivate::ChatlogScrollToPresentButtonPrivate(ChatlogScrollToPresentButton* q)
    : q(q)
    , iconMargin(dpiScaledX(12))
    , rightMargin(dpiScaledX(18))
    , spacing(dpiScaledX(4))
{
}

// There is no cross here, so the right side is a fixed margin and just the left one depends on the
// icon size.
void ChatlogScrollToPresentButtonPrivate::renderIcons()
{
    pixmap = overlayIcon(":/resources/images/common/scroll_to_bottom_arrow_icon.svg", fontScale);
    q->diduda::FlatButton::setContentsMargins(
        QMargins(spacing + overlayPixmapSize(pixmap).width() + iconMargin, 0, rightMargin, 0));
}

ChatlogScrollToPresentButton::ChatlogScrollToPresentButton(QWidget* parent)
    : diduda::FlatButton(parent)
    , d(std::make_unique<ChatlogScrollToPresentButtonPrivate>(this))
{
    setBackgroundColors(
        diduda::StateColors(Qt::white, QColor(243, 245, 246), QColor(243, 245, 246), Qt::white));
    // The last number is the alpha: 38 of 255 is about 15 % opacity for the border, and 153 in the
    // next line is 60 % for the text.
    setBorderColors(diduda::StateColors(QColor(26, 29, 31, 38)));
    setTextColors(diduda::StateColors(QColor(26, 29, 31, 153)));
    setBorderVisible(true);
    setAnimationDuration(100);
    applyOverlayScale(this, d->fontScale);
    d->renderIcons();
    setText(QCoreApplication::translate("General", "Jump to present"));
}

ChatlogScrollToPresentButton::~ChatlogScrollToPresentButton() = default;

void ChatlogScrollToPresentButton::setFontScale(FontScale scale)
{
    changeOverlayScale(this, *d, scale);
}

void ChatlogScrollToPresentButton::showEvent(QShowEvent* event)
{
    adjustSize();
    diduda::FlatButton::showEvent(event);
}

void ChatlogScrollToPresentButton::changeEvent(QEvent* event)
{
    // The label has no stored parts, so it is simply translated again.
    if (event->type() == QEvent::LanguageChange)
        setText(QCoreApplication::translate("General", "Jump to present"));
    diduda::FlatButton::changeEvent(event);
}

void ChatlogScrollToPresentButton::paintEvent(QPaintEvent* event)
{
    diduda::FlatButton::paintEvent(event);
    drawArrow(this, d->pixmap, d->iconMargin);
}

} // namespace ui::chatlog

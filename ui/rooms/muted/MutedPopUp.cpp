/*
 * Builds a small card with an arrow, placed under an anchor, and fits it into the keyboard order
 * of a room's window although it lives in a window of its own. The content widget lays out and
 * measures its texts; the pop-up turns its clicks into signals and leaves closing to whoever
 * listens. While the pop-up is visible, an application-wide event filter takes Escape, Tab and
 * Shift+Tab. Moves of the keyboard between the two windows go through focusWhenActive, which
 * finishes them once the target window is active.
 */
#include "ui/rooms/muted/MutedPopUp.h"
#include "ui/rooms/muted/MutedPopUp_p.h"

#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/zez/LayeredWidget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace ui::rooms {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

// The text arrives as a variable, which the translation tools cannot collect, so callers mark
// their literals with QT_TRANSLATE_NOOP and the same "General" context.
QString mutedText(const char* text)
{
    return QCoreApplication::translate("General", text);
}

void setMutedAccessibleText(QWidget* widget, const QString& text)
{
    widget->setAccessibleName(text);
    widget->setAccessibleDescription(text);
}

diduda::PlainText* mutedLabel(const QFont& font, const QColor& color, QWidget* parent)
{
    auto* label = new diduda::PlainText(parent);
    label->setFont(font);
    label->setTextColor(color);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft);
    return label;
}

// The height of the label's words wrapped into its width.
int wrappedTextHeight(const diduda::PlainText* label)
{
    // Tags would be measured as words, so rich text is reduced to its visible characters first.
    const QString words = label->textFormat() == Qt::RichText
        ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
        : label->text();
    // The rectangle is practically unlimited in height, so only the label's width decides where
    // lines break; that width must be set before this is called.
    return QFontMetrics(label->font())
        .boundingRect(QRect(0, 0, label->width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, words)
        .height();
}

} // namespace

Content::Content(QWidget* parent)
    : QWidget(parent)
    , textColor_(QStringLiteral("#1A1D1F"))
{
    title = mutedLabel(robotoMediumFontPx(dpiScaledX(20)), textColor_, this);
    secondLine = mutedLabel(robotoNormalFontPx(dpiScaledX(16)), textColor_, this);
    settingsLine = mutedLabel(robotoNormalFontPx(dpiScaledX(16)), textColor_, this);
    // Built here from our own translated words only.
    settingsLine->setTextFormat(Qt::RichText);
    // The content's inner width: 356 less the side margins of 26 each is 304.
    settingsLine->setFixedWidth(dpiScaledX(304));

    checkBox = new diduda::CheckBox(this);
    checkBox->setTextColor(textColor_);
    checkBox->setFont(robotoNormalFontPx(dpiScaledX(16)));
    setMutedAccessibleText(checkBox, QStringLiteral("Don’t Show again (Checkbox)"));

    dismissButton = new diduda::FlatButton(this);
    dismissButton->setBorderRadius(dpiScaledX(6));
    dismissButton->setFixedHeight(dpiScaledY(36));
    dismissButton->setBorderWidth(dpiScaledX(2));
    setMutedAccessibleText(dismissButton, QStringLiteral("Dismiss (Button)"));
    dismissButton->setFont(robotoBoldFontPx(dpiScaledX(14)));
    dismissButton->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(14, 0, 14, 0)));
    dismissButton->setAnimationDuration(0);
    dismissButton->setContentAlignment(Qt::AlignCenter);
    // A Tab stop of the room's window (see the pop-up's filter), ringed when reached.
    dismissButton->setFocusPolicy(Qt::TabFocus);
    dismissButton->setBackgroundVisible(false);
    dismissButton->setBorderVisible(true);
    diduda::StateColors colors;
    colors.setColors(0, QColor(QStringLiteral("#1895D2")), QColor(QStringLiteral("#71c5ff")),
        QColor(QStringLiteral("#51b0f2")), QColor(255, 255, 255, 0));
    dismissButton->setTextColors(colors);
    dismissButton->setBorderColors(colors);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(checkBox, 1, Qt::AlignVCenter);
    buttons->addWidget(dismissButton, 0, Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(26, 22, 26, 24)));
    layout->setSpacing(0);
    layout->addWidget(title, 0, Qt::AlignLeft);
    layout->addSpacing(dpiScaledY(13));
    layout->addWidget(secondLine, 0, Qt::AlignLeft);
    layout->addWidget(settingsLine, 0, Qt::AlignLeft);
    layout->addSpacing(dpiScaledY(30));
    layout->addLayout(buttons);

    setFixedWidth(dpiScaledX(356));
    // Last, because measuring the height needs the layout, its margins and the fixed width set
    // above.
    retranslate();
}

void Content::retranslate()
{
    title->setText(mutedText(QT_TRANSLATE_NOOP("General", "Audio is now muted by default")));
    secondLine->setText(mutedText(QT_TRANSLATE_NOOP("General", "Unmute your Audio to listen.")));
    // The link's tags are passed as arguments, so a translation can move the linked word without
    // containing any markup.
    settingsLine->setText(mutedText(QT_TRANSLATE_NOOP("General", "You can change the default in %1settings%2"))
                              .arg(QStringLiteral("<a href=\"openSettings\" style=\"text-decoration: "
                                                  "underline; color: #1895D2;\">"),
                                  QStringLiteral("</a>")));
    checkBox->setText(mutedText(QT_TRANSLATE_NOOP("General", "Don’t show again")));
    dismissButton->setText(mutedText(QT_TRANSLATE_NOOP("General", "Dismiss")));
    updateHeight();
}

void Content::updateHeight()
{
    // The labels take the content's width before their wrapped heights are measured.
    const int textWidth = width() - layout()->contentsMargins().left() - layout()->contentsMargins().right();
    title->setFixedWidth(textWidth);
    secondLine->setFixedWidth(textWidth);
    // Heights are fixed from the widths just set; settingsLine keeps the width the constructor
    // gave it.
    for (diduda::PlainText* label : { title, secondLine, settingsLine })
        label->setFixedHeight(label->heightForWidth(label->width()));
    // Fixed gaps of 47, 7, 15 and 21 add up to 90 before scaling. Three texts of 24 each then give
    // 162 at scale one, and a layout that needs 170 wins over that below.
    const int measured = dpiScaledY(47) + wrappedTextHeight(title) + dpiScaledY(7)
        + wrappedTextHeight(secondLine) + dpiScaledY(15) + wrappedTextHeight(settingsLine) + dpiScaledY(21);
    // Never below what the layout needs, or the labels' last lines are cut.
    layout()->activate();
    setFixedHeight(qMax(measured, layout()->minimumSize().height()));
}

void Content::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

MutedPopUp::MutedPopUp(QWidget* parent)
    : diduda::Popup(parent)
    , d(std::make_unique<MutedPopUpPrivate>(this))
{
    // Used both for the arrow's place on the card and for the card's place under the anchor in
    // showBelow; the two must stay equal or the arrow misses the anchor.
    d->arrowOffset = dpiScaledX(246);
    d->parentWidget = parent;
    d->content = new Content(parent);
    setMutedAccessibleText(d->content, mutedText(QT_TRANSLATE_NOOP("General", "Audio is now muted by default")));
    connect(d->content->checkBox, &diduda::BaseButton::clicked, this, &MutedPopUp::dontShowAgainToggled);
    connect(d->content->dismissButton, &diduda::BaseButton::clicked, this, [this] { emit dismissClicked(); });
    connect(d->content->settingsLine, &diduda::PlainText::linkActivated, this,
        [this] { emit settingsClicked(); });
    setArrowPosition(Top, d->arrowOffset);
    setArrowVisible(true);
    setShadowVisible(true);
    setBorderRadius(dpiScaledX(17));
    setWidget(d->content);
    setToolWindow(true);
    setContentSize(d->content->size());
    // The card takes the keyboard only by Tab: Escape reaches it through the application while it
    // shows.
    connect(this, &diduda::Popup::visibleChanged, d.get(), [this](bool visible) {
        // The filter sees the whole application's events, so it is installed only while the card
        // is visible.
        if (visible)
            qApp->installEventFilter(d.get());
        else
            qApp->removeEventFilter(d.get());
    });
}

MutedPopUp::~MutedPopUp()
{
    // The pop-up may go while still visible; removing a filter that is not installed does nothing.
    qApp->removeEventFilter(d.get());
}

// Sees the events of every object in the application's main thread, so it returns true only for
// the keys it takes. Window activation and focus changes are merely observed and go on to their
// receivers.
bool MutedPopUpPrivate::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (pendingFocus && watched == pendingFocus->window()) {
            QWidget* target = pendingFocus;
            // Cleared before the focus moves, so that an activation arriving in the meantime does
            // not repeat the step.
            pendingFocus = nullptr;
            // While this is set, focus and key events caused by the move itself are not mistaken
            // for the user's.
            const QScopedValueRollback<bool> own(moving, true);
            target->setFocus(pendingReason);
            if (std::exchange(pendingTab, false)) {
                // Going forward out of the card, the keyboard first returns to the origin; this
                // made-up Tab then carries it on to the stop after it.
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QApplication::sendEvent(target, &tab);
            }
        }
        return false;
    case QEvent::FocusIn:
        // Shift+Tab from the stop after the card's comes back to the card first.
        if (!moving && watched == tabOrigin && q->isVisible()
            && static_cast<QFocusEvent*>(event)->reason() == Qt::BacktabFocusReason) {
            // Waits until Qt has finished the current focus change, then checks again, as the card
            // may have been hidden or the focus moved on by then.
            QTimer::singleShot(0, this, [this] {
                if (q->isVisible() && tabOrigin && tabOrigin->hasFocus())
                    enterCard(Qt::BacktabFocusReason);
            });
        }
        return false;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is ignored, so keys carrying it count like the plain ones.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool escape = key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier;
    const bool tab = key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier;
    // Shift+Tab can arrive as its own key code or as Tab with Shift held; both count.
    const bool backtab
        = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier);
    if ((!escape && !tab && !backtab) || moving || !q->isVisible() || !parentWidget)
        return false;
    // Only keys typed in the room's window: another window, a menu or a card over the room keeps
    // its own Escape.
    auto* receiver = qobject_cast<QWidget*>(watched);
    QWidget* room = parentWidget->window();
    if (!receiver || (receiver->window() != room && receiver->window() != q->frame()))
        return false;
    // A layered card inside the room's window keeps its own keys, whichever of its descendants has
    // the keyboard.
    for (QWidget* w = receiver; w; w = w->parentWidget()) {
        if (qobject_cast<zez::LayeredWidget*>(w))
            return false;
    }
    if (escape) {
        // Taken before the window's shortcuts and the message box's own Escape, which clears it.
        event->accept();
        // One press can come as ShortcutOverride and then as KeyPress. Both are taken, but only
        // the second emits, so one press dismisses once.
        if (event->type() == QEvent::KeyPress)
            emit q->dismissClicked();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    // Inside the card, either direction leaves it, as the Dismiss button is the only stop this
    // filter gives it.
    if (receiver->window() == q->frame()) {
        leaveCard(tab);
        return true;
    }
    // The card is the stop after where the keyboard was at the first Tab in the room.
    if (!tabOrigin)
        tabOrigin = room->focusWidget();
    // Shift+Tab in the room and Tab from another widget stay with Qt. The way back into the card
    // is the FocusIn case above, once the keyboard has reached the origin.
    if (!tab || !tabOrigin || room->focusWidget() != tabOrigin)
        return false;
    enterCard(Qt::TabFocusReason);
    return true;
}

void MutedPopUpPrivate::enterCard(Qt::FocusReason reason)
{
    if (content)
        focusWhenActive(content->dismissButton, reason, false);
}

void MutedPopUpPrivate::leaveCard(bool forward)
{
    QWidget* room = parentWidget ? parentWidget->window() : nullptr;
    if (!room)
        return;
    // The origin may since have been hidden or moved to another window; the room's current focus
    // widget then takes its place, and failing that the window itself.
    QWidget* back = tabOrigin && tabOrigin->isVisible() && tabOrigin->window() == room ? tabOrigin.data()
                                                                                       : room->focusWidget();
    // Backwards, the origin itself is the next stop, so no Tab follows.
    focusWhenActive(back ? back : room, forward ? Qt::OtherFocusReason : Qt::BacktabFocusReason, forward);
}

// Setting focus in an inactive window would not bring the keyboard there, so the target is stored
// and the filter completes the move on WindowActivate. A second call before that replaces the
// first target.
void MutedPopUpPrivate::focusWhenActive(QWidget* target, Qt::FocusReason reason, bool thenTab)
{
    pendingFocus = target;
    pendingReason = reason;
    pendingTab = thenTab;
    if (!target->isActiveWindow()) {
        target->window()->activateWindow();
        return;
    }
    // Already active: no activation is coming to wait for.
    QEvent activated(QEvent::WindowActivate);
    // The filter is called directly with a made-up activation, so both cases run the same steps.
    eventFilter(target->window(), &activated);
}

void MutedPopUp::showBelow(const QRect& globalRect)
{
    // At scale one, an anchor with left 500 and width 40 gives x = 20 + 500 - 246 - 4 = 270, which
    // puts the arrow's offset plus 4 at the anchor's middle, 520. A bottom edge of 129 gives y =
    // 139.
    showAt(QPoint(globalRect.width() / 2 + globalRect.left() - d->arrowOffset - dpiScaledX(4),
        globalRect.bottom() + dpiScaledY(10)));
}

// Ends the pop-up for good: it is hidden now and deleted by the event loop. Whether it holds the
// keyboard must be asked before hiding.
void MutedPopUp::close()
{
    // Closed with the keyboard in the card: the room's window takes it back where it left.
    if (frame()->isActiveWindow() && d->parentWidget) {
        QWidget* room = d->parentWidget->window();
        QWidget* back
            = d->tabOrigin && d->tabOrigin->window() == room ? d->tabOrigin.data() : room->focusWidget();
        room->activateWindow();
        if (back)
            back->setFocus(Qt::OtherFocusReason);
    }
    hide();
    deleteLater();
}

Content* MutedPopUp::content() const
{
    return d->content;
}

} // namespace ui::rooms

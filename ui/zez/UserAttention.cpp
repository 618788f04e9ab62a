#include "ui/zez/UserAttention.h"

#include "ui/zez/LayeredBackground.h"
#include "ui/zez/LayeredWidget.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace ui::zez {

namespace {

// How often waiting cards look at the user again.
constexpr int kPumpMs = 100;
// A card that has not come on screen by then (its owner showed it elsewhere, or not at all) frees
// the slot.
constexpr int kSlotShowGraceMs = 3000;
// A window's own moves and resizes as it first shows are not the user's.
constexpr int kWindowSettleMs = 1000;
const char* const kShownAtProperty = "userAttentionShownAtMs";

int minimumQuietMs = 2000;

QString unsentText(const QWidget* field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return line->text();
    if (const auto* text = qobject_cast<const QTextEdit*>(field))
        return text->toPlainText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(field))
        return plain->toPlainText();
    return field->inputMethodQuery(Qt::ImSurroundingText).toString();
}

bool holdsALine(const QWidget* field)
{
    return field && field->testAttribute(Qt::WA_InputMethodEnabled) && !unsentText(field).trimmed().isEmpty();
}

bool isOrdinaryWindow(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

} // namespace

UserAttention* UserAttention::instance()
{
    static UserAttention* watcher = nullptr;
    if (!watcher)
        watcher = new UserAttention;
    return watcher;
}

UserAttention::UserAttention()
    : QObject(qApp)
{
    clock_.start();
    qApp->installEventFilter(this);
    pumpTimer_.setSingleShot(true);
    connect(&pumpTimer_, &QTimer::timeout, this, [this] { pump(); });
    freshTimer_.setSingleShot(true);
    freshTimer_.setTimerType(Qt::PreciseTimer);
    connect(&freshTimer_, &QTimer::timeout, this, [this] { endFreshness(); });
}

qint64 UserAttention::quietFor()
{
    const UserAttention* self = instance();
    if (self->lastInputMs_ < 0)
        return std::numeric_limits<qint64>::max() / 4;
    return self->clock_.elapsed() - self->lastInputMs_;
}

bool UserAttention::cardOrMenuOpen()
{
    if (QApplication::activePopupWidget())
        return true;
    const QList<LayeredWidget*> cards = LayeredWidget::allLayeredWidgets();
    for (const LayeredWidget* card : cards) {
        if (card->isVisible() && !card->isFinished())
            return true;
    }
    // A card still fading in is on its layer before it is visible itself.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        const LayeredBackground* layer = LayeredBackground::existingFor(window);
        if (layer && !layer->layeredWidgets().isEmpty())
            return true;
    }
    return false;
}

bool UserAttention::writing()
{
    if (holdsALine(QApplication::focusWidget()))
        return true;
    const UserAttention* self = instance();
    return std::any_of(self->fields_.begin(), self->fields_.end(),
        [](const QPointer<QWidget>& field) { return field && field->isVisible() && holdsALine(field); });
}

bool UserAttention::holdingWindowOpen()
{
    if (QApplication::activeModalWidget())
        return true;
    const UserAttention* self = instance();
    return std::any_of(self->holding_.begin(), self->holding_.end(),
        [](const QPointer<QWidget>& widget) { return widget && widget->isVisible(); });
}

bool UserAttention::busy()
{
    return QGuiApplication::mouseButtons() != Qt::NoButton || cardOrMenuOpen() || writing()
        || holdingWindowOpen();
}

void UserAttention::registerTextField(QWidget* field)
{
    UserAttention* self = instance();
    self->fields_.removeAll(nullptr);
    if (field && !self->fields_.contains(field))
        self->fields_.append(field);
}

void UserAttention::registerHoldingWindow(QWidget* widget)
{
    UserAttention* self = instance();
    self->holding_.removeAll(nullptr);
    if (widget && !self->holding_.contains(widget))
        self->holding_.append(widget);
}

int UserAttention::requestSlot(
    QObject* owner, int minimumQuiet, std::function<QWidget*()> show, std::function<bool()> ready)
{
    Request request;
    request.ticket = nextTicket_++;
    request.owner = owner;
    request.minimumQuietMs = minimumQuiet;
    request.show = std::move(show);
    request.ready = std::move(ready);
    const int ticket = request.ticket;
    requests_.append(std::move(request));
    // Its turn may be now: the caller sees the card up when it returns.
    if (!pumping_)
        pump();
    else
        schedule();
    return ticket;
}

void UserAttention::cancelSlot(int ticket)
{
    requests_.erase(std::remove_if(requests_.begin(), requests_.end(),
                        [ticket](const Request& r) { return r.ticket == ticket; }),
        requests_.end());
}

QWidget* UserAttention::showAtOnce(const std::function<QWidget*()>& show)
{
    QWidget* focusBefore = QApplication::focusWidget();
    QWidget* card = show ? show() : nullptr;
    if (card)
        freshen(card, focusBefore);
    return card;
}

void UserAttention::recheck()
{
    if (!pumping_)
        pump();
}

bool UserAttention::isWaiting(int ticket) const
{
    return std::any_of(requests_.begin(), requests_.end(),
        [ticket](const Request& r) { return r.ticket == ticket && r.owner; });
}

void UserAttention::setMinimumQuiet(int milliseconds)
{
    minimumQuietMs = std::max(0, milliseconds);
}

int UserAttention::minimumQuiet()
{
    return minimumQuietMs;
}

bool UserAttention::isFresh(const QWidget* card) const
{
    // Until the moments end, by their timer: the card lets its input through until then.
    return card && (card == freshCard_.data() || card == freshLayer_.data());
}

void UserAttention::noteInput()
{
    lastInputMs_ = clock_.elapsed();
}

void UserAttention::notePointerOnItsWay()
{
    // The pointer's move reaches the program only after the window system has sent it: one
    // made just now (to the button a card would cover) is not seen yet, but the pointer is
    // elsewhere already.
    const QPoint cursor = QCursor::pos();
    // Over another program's windows the pointer is not the program's business.
    if (cursorSampled_ && cursor != cursorSample_
        && (QApplication::topLevelAt(cursor) || QApplication::topLevelAt(cursorSample_)))
        noteInput();
    cursorSample_ = cursor;
    cursorSampled_ = true;
}

void UserAttention::schedule()
{
    requests_.erase(
        std::remove_if(requests_.begin(), requests_.end(), [](const Request& r) { return !r.owner; }),
        requests_.end());
    if (requests_.isEmpty()) {
        pumpTimer_.stop();
        // Where the pointer was long ago says nothing about a move just now.
        cursorSampled_ = false;
        return;
    }
    if (!pumpTimer_.isActive())
        pumpTimer_.start(kPumpMs);
}

bool UserAttention::slotHeld()
{
    if (!slotCard_)
        return false;
    if (slotCard_->isVisible()) {
        slotCardSeen_ = true;
        return true;
    }
    if (!slotCardSeen_ && clock_.elapsed() - slotShownMs_ < kSlotShowGraceMs)
        return true;
    slotCard_.clear();
    return false;
}

void UserAttention::pump()
{
    if (pumping_)
        return;
    const QScopedValueRollback<bool> guard(pumping_, true);
    notePointerOnItsWay();
    if (slotHeld() || busy()) {
        schedule();
        return;
    }
    bool restart = true;
    while (restart) {
        restart = false;
        const qint64 quiet = quietFor();
        for (int i = 0; i < requests_.size(); ++i) {
            const Request& request = requests_.at(i);
            if (!request.owner || quiet < std::max(request.minimumQuietMs, minimumQuietMs))
                continue;
            if (request.ready && !request.ready())
                continue;
            const Request taken = requests_.takeAt(i);
            // What had the keyboard: the keys of the card's first moments go there.
            QWidget* focusBefore = QApplication::focusWidget();
            QWidget* card = taken.show ? taken.show() : nullptr;
            if (!card) {
                // No longer wanted; the list may have changed meanwhile.
                restart = true;
                break;
            }
            slotCard_ = card;
            slotCardSeen_ = card->isVisible();
            slotShownMs_ = clock_.elapsed();
            freshen(card, focusBefore);
            schedule();
            return;
        }
    }
    schedule();
}

void UserAttention::freshen(QWidget* card, QWidget* focusBefore)
{
    // A card over one still fresh: the keys go on to where they went before either came.
    if (!inFreshCard(focusBefore))
        focusBeforeCard_ = focusBefore;
    endFreshness();
    freshCard_ = card;
    QWidget* layer = nullptr;
    for (QWidget* parent = card->parentWidget(); parent && !layer; parent = parent->parentWidget()) {
        if (qobject_cast<LayeredBackground*>(parent))
            layer = parent;
    }
    if (!layer && qobject_cast<LayeredWidget*>(card))
        layer = LayeredBackground::existingFor(card->window());
    freshLayer_ = layer;
    // A card inside a window lets the clicks of its first moments through to what lies beneath;
    // one in a window of its own cannot, and takes none (the layer keeps them off its card).
    QWidget* seeThrough
        = layer && !layer->isWindow() ? layer : (!card->isWindow() && !layer ? card : nullptr);
    if (seeThrough == layer && layer) {
        layerWasTransparent_ = layer->testAttribute(Qt::WA_TransparentForMouseEvents);
        layer->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    } else if (seeThrough == card) {
        cardWasTransparent_ = card->testAttribute(Qt::WA_TransparentForMouseEvents);
        card->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    }
    const auto* layered = qobject_cast<const LayeredWidget*>(card);
    freshMs_ = std::max(kFreshCardMs, layered ? layered->armMs() : 0);
    freshTimer_.start(freshMs_);
    // Ahead of the card's own filters, which would take the keys first.
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
}

void UserAttention::endFreshness()
{
    freshTimer_.stop();
    if (freshLayer_ && !freshLayer_->isWindow() && !layerWasTransparent_)
        freshLayer_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (freshCard_ && !freshLayer_ && !freshCard_->isWindow() && !cardWasTransparent_)
        freshCard_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    freshCard_.clear();
    freshLayer_.clear();
    layerWasTransparent_ = false;
    cardWasTransparent_ = false;
}

bool UserAttention::inFreshCard(const QObject* watched) const
{
    if (!watched || !watched->isWidgetType() || !freshCard_)
        return false;
    const auto* widget = static_cast<const QWidget*>(watched);
    const auto inside
        = [widget](const QWidget* root) { return root && (widget == root || root->isAncestorOf(widget)); };
    return inside(freshCard_) || inside(freshLayer_);
}

bool UserAttention::passOnFreshKey(QObject* watched, QEvent* event)
{
    if (!inFreshCard(watched))
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // No shortcut of the card's window runs on it; the key itself follows.
        event->accept();
        return true;
    }
    QWidget* target = focusBeforeCard_;
    if (target && (inFreshCard(target) || !target->isVisible() || !target->isEnabled()))
        target = nullptr;
    if (target) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        // The modifiers as the event holds them: those it reports for a modifier key are turned about.
        QKeyEvent copy(key->type(), key->key(), key->QInputEvent::modifiers(), key->nativeScanCode(),
            key->nativeVirtualKey(), key->nativeModifiers(), key->text(), key->isAutoRepeat(), key->count());
        copy.setTimestamp(key->timestamp());
        QApplication::sendEvent(target, &copy);
        // The user goes on typing: the card lets the keys through until they pause.
        if (key->type() == QEvent::KeyPress && !key->text().isEmpty() && key->text().at(0).isPrint())
            freshTimer_.start(freshMs_);
    }
    return true;
}

bool UserAttention::passOnFreshClick(QObject* watched, QEvent* event)
{
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    QWidget* target = nullptr;
    if (event->type() == QEvent::MouseButtonRelease && pressedBeneath_) {
        target = pressedBeneath_;
        if (mouse->buttons() == Qt::NoButton)
            pressedBeneath_.clear();
    } else if (inFreshCard(watched)) {
        const auto* layer = qobject_cast<const LayeredBackground*>(freshLayer_.data());
        QWidget* covered = layer ? layer->coveredWindow() : nullptr;
        if (covered && covered->isVisible()) {
            QWidget* at = covered->childAt(covered->mapFromGlobal(mouse->globalPos()));
            target = at ? at : covered;
        }
        if (target && inFreshCard(target))
            target = nullptr;
        if (event->type() != QEvent::MouseButtonRelease)
            pressedBeneath_ = target;
        if (!target)
            return true;
    } else {
        return false;
    }
    const QPoint global = mouse->globalPos();
    QMouseEvent copy(mouse->type(), QPointF(target->mapFromGlobal(global)),
        QPointF(target->window()->mapFromGlobal(global)), mouse->screenPos(), mouse->button(),
        mouse->buttons(), mouse->modifiers(), mouse->source());
    copy.setTimestamp(mouse->timestamp());
    QApplication::sendEvent(target, &copy);
    return true;
}

bool UserAttention::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Comes ahead of every key press: one that works a shortcut is never pressed as a key.
        if (event->spontaneous())
            noteInput();
        if (event->spontaneous() && passOnFreshKey(watched, event))
            return true;
        break;
    case QEvent::KeyRelease:
        if (event->spontaneous() && passOnFreshKey(watched, event))
            return true;
        break;
    case QEvent::KeyPress: {
        if (!event->spontaneous())
            break;
        noteInput();
        // A character for a text field: the key's own receiver, or the focused field of the
        // window it came to.
        const QString text = static_cast<QKeyEvent*>(event)->text();
        const QWidget* field
            = watched->isWidgetType() ? static_cast<QWidget*>(watched) : QApplication::focusWidget();
        const bool typed = !text.isEmpty() && text.at(0).isPrint() && field
            && field->testAttribute(Qt::WA_InputMethodEnabled);
        if (passOnFreshKey(watched, event))
            return true;
        if (typed)
            emit attentionTaken();
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        if (event->spontaneous()) {
            noteInput();
            if (event->type() != QEvent::Wheel && passOnFreshClick(watched, event))
                return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (event->spontaneous()) {
            noteInput();
            if (passOnFreshClick(watched, event))
                return true;
        }
        break;
    case QEvent::MouseMove: {
        // A window shown or raised under a still pointer may be told where it is: not a move.
        if (!event->spontaneous())
            break;
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPos();
        if (pointerKnown_ && at == lastPointer_)
            break;
        pointerKnown_ = true;
        lastPointer_ = at;
        noteInput();
        break;
    }
    case QEvent::Move:
    case QEvent::Resize:
        // The user moving or resizing one of the program's windows.
        if (event->spontaneous() && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const QVariant shownAt = widget->property(kShownAtProperty);
            if (isOrdinaryWindow(widget) && widget->isVisible()
                && (!shownAt.isValid() || clock_.elapsed() - shownAt.toLongLong() > kWindowSettleMs))
                noteInput();
        }
        break;
    case QEvent::Show:
        if (watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (isOrdinaryWindow(widget))
                widget->setProperty(kShownAtProperty, clock_.elapsed());
            if (qobject_cast<const LayeredWidget*>(widget) || qobject_cast<const LayeredBackground*>(widget)
                || (widget->isWindow() && widget->windowType() == Qt::Popup))
                emit attentionTaken();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui::zez

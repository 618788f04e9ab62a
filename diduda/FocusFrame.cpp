#include "diduda/FocusFrame.h"

#include "diduda/base/Presets.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QVector>

namespace diduda {

// Watches the whole program's keys and mouse presses for the rings: which came last, and which
// rings a press takes away. Every key and press reaches the application's filters on the window
// it is typed into before any widget's filter can take it.
class FocusRingInput : public QObject
{
public:
    static FocusRingInput* instance()
    {
        static QPointer<FocusRingInput> input;
        if (!input && qApp) {
            input = new FocusRingInput(qApp);
            qApp->installEventFilter(input);
        }
        return input;
    }

    bool lastWasKey = false;
    // Qt hands the focus of a widget being hidden on to the next one as if Tab had been pressed;
    // such a move is the program's, not the user's.
    bool focusLeavingHidden = false;
    QVector<FocusRingState*> showing;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Hide:
            if (watched->isWidgetType() && holdsTheFocus(static_cast<QWidget*>(watched))) {
                focusLeavingHidden = true;
                QTimer::singleShot(0, this, [this] { focusLeavingHidden = false; });
            }
            break;
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            lastWasKey = true;
            focusLeavingHidden = false;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            lastWasKey = false;
            focusLeavingHidden = false;
            // A ring cleared may lay another out: each is taken off the list before it is told.
            while (!showing.isEmpty()) {
                FocusRingState* state = showing.takeLast();
                state->shows_ = false;
                if (state->cleared_)
                    state->cleared_();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    using QObject::QObject;

    static bool holdsTheFocus(const QWidget* widget)
    {
        const QWidget* focused = QApplication::focusWidget();
        return focused && !widget->isWindow() && (focused == widget || widget->isAncestorOf(focused));
    }
};

bool focusRingAfterFocusIn(Qt::FocusReason reason, bool shown)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        if (FocusRingInput* input = FocusRingInput::instance(); input && input->focusLeavingHidden)
            return input->lastWasKey;
        return true;
    case Qt::ShortcutFocusReason:
        return true;
    case Qt::OtherFocusReason:
        return lastInputWasKey();
    case Qt::PopupFocusReason:
        // Back from a pop-up the keys went through (Tab inside it, Escape to close it): where the
        // keyboard is shows again.
        return shown || lastInputWasKey();
    case Qt::ActiveWindowFocusReason:
    case Qt::MenuBarFocusReason:
        return shown;
    default:
        return false;
    }
}

bool focusRingAfterFocusOut(Qt::FocusReason reason, bool shown)
{
    return (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) && shown;
}

bool lastInputWasKey()
{
    const FocusRingInput* input = FocusRingInput::instance();
    return input && input->lastWasKey;
}

FocusRingState::FocusRingState(std::function<void()> cleared)
    : cleared_(std::move(cleared))
{
    // Watching from the first ring on, so that the input before any focus moves is known.
    FocusRingInput::instance();
}

FocusRingState::~FocusRingState()
{
    set(false);
}

void FocusRingState::focusIn(Qt::FocusReason reason)
{
    set(focusRingAfterFocusIn(reason, shows_));
}

void FocusRingState::focusOut(Qt::FocusReason reason)
{
    set(focusRingAfterFocusOut(reason, shows_));
}

void FocusRingState::keyPressed()
{
    set(true);
}

void FocusRingState::set(bool on)
{
    if (on == shows_)
        return;
    shows_ = on;
    FocusRingInput* input = FocusRingInput::instance();
    if (!input)
        return;
    if (on)
        input->showing.append(this);
    else
        input->showing.removeOne(this);
}

FocusFrame::FocusFrame(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FocusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    parent->installEventFilter(this);
    ringParent();
}

FocusFrame::~FocusFrame() = default;

void FocusFrame::setRadius(qreal radius)
{
    radius_ = radius;
    update();
}

qreal FocusFrame::radius() const
{
    return radius_;
}

void FocusFrame::ring(const QRect& area)
{
    followsParent_ = false;
    setGeometry(area);
    raise();
}

void FocusFrame::ringParent()
{
    followsParent_ = true;
    setGeometry(parentWidget()->rect());
    raise();
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && followsParent_ && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // Rows and pieces added later would be stacked above the ring.
    if (watched == parentWidget() && event->type() == QEvent::ChildAdded && isVisible())
        raise();
    return QWidget::eventFilter(watched, event);
}

namespace {

const char* const kDarkBackgroundProperty = "diduda_focusRingsOnDark";

bool onDarkBackground(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const QVariant dark = widget->property(kDarkBackgroundProperty);
        if (dark.isValid())
            return dark.toBool();
        if (widget->isWindow())
            break;
    }
    return false;
}

} // namespace

void setFocusRingsOnDarkBackground(QWidget* area, bool dark)
{
    if (area)
        area->setProperty(kDarkBackgroundProperty, dark);
}

void FocusFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Two pixels of accent at the edge, then one of white inside: strokes are centred on the path.
    // On a dark background the two swap, or the dark line would be lost on it.
    const bool dark = onDarkBackground(parentWidget());
    const QRectF outer = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(dark ? QColor(Qt::white) : focusFrameColor(), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(outer, radius_, radius_);
    const QRectF inner = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
    const qreal innerRadius = qMax<qreal>(0, radius_ - 1.5);
    painter.setPen(QPen(dark ? focusFrameColor() : QColor(Qt::white), 1));
    painter.drawRoundedRect(inner, innerRadius, innerRadius);
}

} // namespace diduda

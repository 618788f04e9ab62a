/*
 * Shows a dark bubble above a widget as soon as the pointer is over it, in place of the toolkit's
 * delayed tooltip. The painter filters the events of the widget and of its native window and
 * decides from them when to open or hide a bubble. Each bubble serves for one showing: hiding its
 * popup, by whatever route, makes the bubble delete itself. Text has to be set before the bubble
 * is placed, because its position is worked out from the size of the content.
 */
#include "ui/video/OverlayToolTips.h"

#include "diduda/PlainText.h"
#include "diduda/Popup.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace ui::video {

namespace {

// The label is made on the first setText and reused later; until then text() returns an empty
// string.
class ToolTipContent : public QWidget
{
public:
    ToolTipContent()
    {
        layout_ = new QVBoxLayout(this);
        layout_->setContentsMargins(ui::helpers::dpiScaledMargins(QMargins(10, 8, 10, 8)));
        layout_->setSpacing(0);
    }

    void setText(const QString& text)
    {
        if (!textLabel_) {
            textLabel_ = new diduda::PlainText(this);
            textLabel_->setFont(robotoNormalFontPx(ui::helpers::dpiScaledY(12)));
            textLabel_->setWordWrap(true);
            textLabel_->setTextColor(Qt::white);
            textLabel_->setFixedHeight(ui::helpers::dpiScaledY(16));
            const QMargins margins = layout_->contentsMargins();
            // The limit of 300 covers the whole bubble: less the side margins of 10 each, the
            // label gets at most 280.
            textLabel_->setMaximumWidth(ui::helpers::dpiScaledX(300) - margins.left() - margins.right());
            textLabel_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
            layout_->addWidget(textLabel_);
        }
        textLabel_->setText(text);
        const QMargins margins = layout_->contentsMargins();
        // The hint alone ignores the label's limits, so they are applied by hand. At scale 1 a
        // hint of 100 x 14 becomes 100 x 16, and with the margins the content is 120 x 32.
        const QSize label = textLabel_->sizeHint()
                                .boundedTo(textLabel_->maximumSize())
                                .expandedTo(textLabel_->minimumSize());
        setFixedSize(label + QSize(margins.left() + margins.right(), margins.top() + margins.bottom()));
    }

    QString text() const { return textLabel_ ? textLabel_->text() : QString(); }

private:
    QVBoxLayout* layout_ = nullptr;
    diduda::PlainText* textLabel_ = nullptr;
};

} // namespace

// Child of the bubble and parent of the popup, so deleting the bubble takes both along.
class OverlayToolTip::Impl : public QObject
{
public:
    explicit Impl(OverlayToolTip* owner)
        : QObject(owner)
        , popup(new diduda::Popup(nullptr))
        , content(new ToolTipContent)
    {
        popup->setParent(this);
        popup->setTransparentForMouseEvents(true);
        popup->setToolTipWindow(true);
        popup->setShadowVisible(false);
        popup->setArrowVisible(true);
        popup->setBorderRadius(ui::helpers::dpiScaledX(14));
        popup->setBackgroundColor(QColor(57, 63, 65));
        popup->setWidget(content);
        content->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == content && event->type() == QEvent::WindowDeactivate)
            popup->hide();
        // The filter only watches; the content still receives the event.
        return false;
    }

    diduda::Popup* popup = nullptr;
    ToolTipContent* content = nullptr;
};

OverlayToolTip::OverlayToolTip(QObject* parent)
    : QObject(parent)
    , impl_(new Impl(this))
{
    // Deletion waits for the event loop, since this runs inside the popup's own signal. After a
    // hide the bubble must not be shown again.
    connect(impl_->popup, &diduda::Popup::visibleChanged, this, [this](bool visible) {
        if (!visible)
            deleteLater();
    });
}

OverlayToolTip::~OverlayToolTip() = default;

void OverlayToolTip::setText(const QString& text)
{
    impl_->content->setText(text);
    impl_->popup->setContentSize(impl_->content->size());
}

QString OverlayToolTip::text() const
{
    return impl_->content->text();
}

// The anchor is the global point the arrow aims at. At scale 1, content of 120 x 32 and anchor
// (500, 300) give x = 440 and y = 258, so the content ends 10 above the anchor, and the arrow
// offset is 53.
void OverlayToolTip::showAt(const QPoint& anchor)
{
    const QSize size = impl_->content->size();
    const int x = anchor.x() - size.width() / 2;
    const int y = anchor.y() - size.height() - ui::helpers::dpiScaledY(10);
    impl_->popup->setArrowPosition(diduda::Popup::Bottom, size.width() / 2 - ui::helpers::dpiScaledX(7));
    impl_->popup->showAt(QPoint(x, y));
}

void OverlayToolTip::hide()
{
    impl_->popup->hide();
}

diduda::Popup* OverlayToolTip::popup() const
{
    return impl_->popup;
}

OverlayInstantToolTipPainter::OverlayInstantToolTipPainter(QWidget* watched)
    : QObject(watched)
    , watched_(watched)
{
    watched->installEventFilter(this);
    // A widget not yet visible is handled later, by its Show event.
    if (watched->isVisible())
        watchWindow();
}

OverlayInstantToolTipPainter::~OverlayInstantToolTipPainter()
{
    // The bubble is nobody's child: it goes with the widget it explains.
    hideToolTip();
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
}

OverlayToolTip* OverlayInstantToolTipPainter::toolTip() const
{
    return toolTip_;
}

bool OverlayInstantToolTipPainter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watchedWindow_) {
        // Where the pointer is decides: a widget shown under a still pointer, or a jump over
        // several widgets at once, leaves the toolkit's enter and leave events out of step.
        switch (event->type()) {
        case QEvent::MouseMove:
            followPointer(static_cast<QMouseEvent*>(event)->globalPos());
            break;
        case QEvent::Enter:
            followPointer(static_cast<QEnterEvent*>(event)->globalPos());
            break;
        case QEvent::Leave:
            hideToolTip();
            break;
        default:
            break;
        }
        return false;
    }
    if (watched != watched_)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::ToolTip:
        if (!watched_->toolTip().isEmpty())
            showToolTip();
        break;
    case QEvent::Show:
        // Looked up at each show, because the native window may not have existed before or may
        // have changed with a new parent.
        watchWindow();
        // Shown under a pointer that does not move: no enter comes.
        QTimer::singleShot(0, this, [this] {
            // Checked again because the widget may have been hidden before the timer fired.
            // Passing this as context drops the call if the painter is gone.
            if (watched_->isVisible())
                followPointer(QCursor::pos());
        });
        break;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        hideToolTip();
        break;
    default:
        break;
    }
    // Consuming the ToolTip event keeps the toolkit from opening its own tooltip beside the
    // bubble; all other events go on to the widget.
    return event->type() == QEvent::ToolTip;
}

void OverlayInstantToolTipPainter::watchWindow()
{
    // Null as long as the top-level widget has no native window; the filter is then just taken off
    // the old one.
    QWindow* window = watched_->window()->windowHandle();
    if (window == watchedWindow_)
        return;
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    watchedWindow_ = window;
    if (window)
        window->installEventFilter(this);
}

void OverlayInstantToolTipPainter::followPointer(const QPoint& global)
{
    const bool over = watched_->isVisible() && watched_->rect().contains(watched_->mapFromGlobal(global))
        && watched_->window()->isActiveWindow();
    // Over the widget but with an empty text, neither branch runs and a bubble already open stays.
    if (over && !watched_->toolTip().isEmpty())
        showToolTip();
    else if (!over)
        hideToolTip();
}

void OverlayInstantToolTipPainter::showToolTip()
{
    // Pointer moves arrive in quick succession; an open bubble is kept with its text and place.
    if (toolTip_)
        return;
    toolTip_ = new OverlayToolTip;
    toolTip_->setText(watched_->toolTip());
    // Anchors at the middle of the top edge, one unit above it: for a width of 33 that is (16, -1)
    // in the widget's coordinates at scale 1.
    toolTip_->showAt(watched_->mapToGlobal(QPoint(watched_->width() / 2, -ui::helpers::dpiScaledY(1))));
}

void OverlayInstantToolTipPainter::hideToolTip()
{
    // Hiding is enough, as the bubble then deletes itself.
    if (toolTip_)
        toolTip_->hide();
}

} // namespace ui::video

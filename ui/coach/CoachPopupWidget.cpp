/*
 * Builds the coach card, sizes and places it so that its beak points at a given screen point,
 * paints it, and turns clicks and Escape into signals. Arrow, texts and icon come first, then
 * adjustHeight(), then showAt(), because several beak positions are measured back from the card's
 * far end and need the final height. The arrow drives placement, window mask and painting alike,
 * so these three must keep the same geometry. The private object is the event filter, on the
 * parent and, while the card shows, on the whole application.
 */
#include "ui/coach/CoachPopupWidget.h"
#include "ui/coach/CoachPopupWidget_p.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/base/Translucency.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"
#include "ui/helpers/WindowFront.h"
#include "ui/widgets/SvgImage.h"
#include "ui/zez/UserAttention.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <QVBoxLayout>

namespace ui::widgets {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

QFont underlined(QFont font)
{
    font.setUnderline(true);
    return font;
}

// The width alone decides the wrapping. The 300 is no limit: text that wraps to more than that
// still reports its full height.
int textHeight(const QString& text, const QFont& font, int width, Qt::Alignment alignment)
{
    const QFontMetrics metrics(font);
    return metrics.boundingRect(QRect(0, 0, width, 300), int(alignment) | Qt::TextWordWrap, text).height();
}

enum class BeakEdge { Left, Top, Right, Bottom };

// The first word of a position names the card edge the beak sits on, the second the end of that
// edge it is close to. The bottom positions leave the switch and share the final return.
BeakEdge edgeOf(CoachPopupWidget::ArrowPosition position)
{
    using P = CoachPopupWidget::ArrowPosition;
    switch (position) {
    case P::LeftBottom:
    case P::LeftTop:
        return BeakEdge::Left;
    case P::TopLeft:
    case P::TopRight:
        return BeakEdge::Top;
    case P::RightTop:
    case P::RightBottom:
        return BeakEdge::Right;
    case P::BottomRight:
    case P::BottomLeft:
        break;
    }
    return BeakEdge::Bottom;
}

// Takes points that are scaled already and only collects them; a raw design value passed in would
// stay unscaled.
QPolygon scaledPolygon(std::initializer_list<QPoint> points)
{
    QPolygon polygon;
    for (const QPoint& p : points)
        polygon << p;
    return polygon;
}

} // namespace

// Tells whether the beak takes the header's colours or those of the white body. It tests the
// numeric values 1 to 4, so renumbering ArrowPosition changes beak colours without any compile
// error.
bool CoachPopupWidgetPrivate::beakBesideHeader() const
{
    const int value = int(arrow);
    return value >= 1 && value <= 4;
}

// Start of the beak along its edge in widget coordinates: a y for the left and right edges, an x
// for the top and bottom ones. Positions at the far end count back from the size, so with a height
// of 200 and a far offset of 40 the beak starts at 160, and it moves whenever the card is resized.
int CoachPopupWidgetPrivate::beakOffset() const
{
    using P = CoachPopupWidget::ArrowPosition;
    const int w = q->width();
    const int h = q->height();
    switch (arrow) {
    case P::LeftBottom:
    case P::RightBottom:
        return h - dpiScaledY(farOffset);
    case P::LeftTop:
    case P::RightTop:
        return dpiScaledY(nearOffset);
    case P::TopLeft:
    case P::BottomLeft:
        return dpiScaledX(nearOffset);
    case P::TopRight:
    case P::BottomRight:
        return w - dpiScaledX(farOffset);
    }
    return dpiScaledX(nearOffset);
}

QRect CoachPopupWidgetPrivate::cardRect() const
{
    return q->rect().marginsRemoved(helpers::dpiScaledMargins(outerMargins));
}

// Layer 0 is the beak itself, layer 1 the same shape one unit larger for its border. On the left
// edge, unscaled, layer 0 is (10, a), (5, a+4), (5, a+6), (10, a+11) and layer 1 is (10, a-1), (4,
// a+4), (4, a+6), (10, a+12). The tip is a short flat side, not a single point, and the base lies
// 10 units inside the widget's edge.
QPolygon CoachPopupWidgetPrivate::beakPolygon(int layer) const
{
    const int i = layer;
    const int w = q->width();
    const int h = q->height();
    const int a = beakOffset();
    const auto sx = [](int v) { return dpiScaledX(v); };
    const auto sy = [](int v) { return dpiScaledY(v); };
    switch (edgeOf(arrow)) {
    case BeakEdge::Left:
        return scaledPolygon({ { sx(10), a - sy(i) }, { sx(5 - i), a + sy(4) }, { sx(5 - i), a + sy(6) },
            { sx(10), a + sy(11 + i) } });
    case BeakEdge::Top:
        return scaledPolygon({ { a - sx(i), sy(10) }, { a + sx(4), sy(5 - i) }, { a + sx(5), sy(5 - i) },
            { a + sx(10 + i), sy(10) } });
    case BeakEdge::Right:
        return scaledPolygon({ { w - sx(10), a - sy(i) }, { w - sx(5 - i), a + sy(5) },
            { w - sx(5 - i), a + sy(6) }, { w - sx(10), a + sy(10 + i) } });
    case BeakEdge::Bottom:
        break;
    }
    return scaledPolygon({ { a - sx(1 + i), h - sy(10) }, { a + sx(4), h - sy(5 - i) },
        { a + sx(6), h - sy(5 - i) }, { a + sx(10 + i), h - sy(10) } });
}

// Must run after each change of size, arrow or shadow mode, since the mask is built from all
// three. Beak layer 0 is enough for it because paintEvent() draws the border layer only together
// with the card's own shadow.
void CoachPopupWidgetPrivate::updateShape()
{
    // Without its own shadow the margins would show (black, or see-through inside the manager's
    // shadow): only the card and its beak stay.
    if (ownShadow)
        q->clearMask();
    else
        q->setMask(QRegion(cardRect()).united(QRegion(beakPolygon(0))));
}

// Covers the two buttons only. Title and message come from outside, so whoever set them has to set
// them again after a language change and then call adjustHeight().
void CoachPopupWidgetPrivate::retranslate()
{
    gotIt->setText(QCoreApplication::translate("General", "Got it!"));
    skipAll->setText(QCoreApplication::translate("General", "Skip All"));
}

void CoachPopupWidgetPrivate::updateVisibility()
{
    if (!q->isVisible() || !watchedParent)
        return;
    const bool minimized = watchedParent->window()->windowState() & Qt::WindowMinimized;
    if (minimized) {
        q->hide();
    } else {
        q->show();
        q->raise();
    }
}

// Returns true when the key was meant for the card and must go no further. The type test has to
// come first, because the application filter passes events of every kind and the cast to QKeyEvent
// is valid only for key events.
bool CoachPopupWidgetPrivate::escapeClosesCard(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape || !q->isVisible() || !watchedParent)
        return false;
    // Only keys typed in the window the card explains: a dialog or menu over it keeps its Escape,
    // and so does a card on the window's layer, which lies inside that window.
    auto* receiver = qobject_cast<QWidget*>(watched);
    // The application filter also sees keys on their way to a QWindow, which is no widget; those
    // pass on, and the key is handled when it reaches the widget.
    if (!receiver || (receiver->window() != watchedParent->window() && receiver->window() != q)
        || ui::zez::UserAttention::cardOrMenuOpen())
        return false;
    // Taken before any shortcut of the window, so that one Escape closes only the card on top.
    event->accept();
    // One press of Escape can arrive twice, as ShortcutOverride and then as KeyPress. Both are
    // swallowed, but only the second emits, so the owner gets one signal, the same one the button
    // sends.
    if (event->type() == QEvent::KeyPress)
        emit q->gotItButtonClicked();
    return true;
}

bool CoachPopupWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (escapeClosesCard(watched, event))
        return true;
    // While the card shows, the parent's events come in twice, through the application filter and
    // through the parent's own. The work below gives the same result when repeated, and anything
    // added here should too.
    if (watched == watchedParent) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            // Applies only to a card that is a window itself. A card lying inside its parent is
            // carried along by Qt, and screenPosition would be wrong for it, being in screen
            // coordinates.
            if (q->isWindow())
                q->move(screenPosition);
            break;
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            if (q->isWindow())
                updateVisibility();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

CoachPopupWidget::CoachPopupWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<CoachPopupWidgetPrivate>())
{
    d->q = this;
    setObjectName(QStringLiteral("CoachPopupWidget"));

    d->logo = cachedSvgPixmap(QStringLiteral(":/resources/images/common/coach_popup_brevont_logo.svg"),
        helpers::dpiScaledSize(QSize(68, 49)), Qt::transparent);

    d->title = new diduda::PlainText(this);
    d->title->setObjectName(QStringLiteral("CoachPopupWidget_Title"));
    d->title->setFont(robotoMediumFontPt(13));
    d->title->setTextColor(Qt::white);
    d->title->setWordWrap(true);

    d->icon = new SvgImage(QString(), helpers::dpiScaledSize(QSize(64, 64)), this);
    // Hidden explicitly, not just left empty: a child that was never hidden counts as visible to
    // its parent, and adjustHeight() would then reserve room for an icon on cards without one.
    d->icon->hide();

    d->message = new diduda::PlainText(this);
    d->message->setObjectName(QStringLiteral("CoachPopupWidget_Message"));
    d->message->setFont(robotoNormalFontPt(10));
    d->message->setTextColor(QColor(0, 0, 0, 165));
    d->message->setWordWrap(true);

    d->gotIt = new diduda::FlatButton(this);
    d->gotIt->setObjectName(QStringLiteral("CoachPopupWidget_GotItButton"));
    d->gotIt->setFont(robotoNormalFontPt(10));
    d->gotIt->setFixedHeight(dpiScaledY(23));
    d->gotIt->setBorderRadius(dpiScaledY(11));
    d->gotIt->setBorderVisible(false);
    d->gotIt->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(15, 0, 16, 0)));
    d->gotIt->setAnimationDuration(100);
    d->gotIt->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    d->gotIt->setAccessibleName(QStringLiteral("Got it! (Button)"));
    d->gotIt->setAccessibleDescription(QStringLiteral("Got it! (Button)"));
    d->gotIt->setBackgroundColors(
        diduda::StateColors(QColor(QStringLiteral("#29C983")), QColor(QStringLiteral("#38D490")),
            QColor(QStringLiteral("#23BE7A")), QColor(QStringLiteral("#29C983"))));
    d->gotIt->setTextColors(diduda::StateColors(Qt::white));

    d->skipAll = new diduda::PlainText(this);
    d->skipAll->setObjectName(QStringLiteral("CoachPopupWidget_SkipAllButton"));
    d->skipAll->setFont(underlined(robotoNormalFontPt(8)));
    d->skipAll->setCursor(Qt::PointingHandCursor);
    d->skipAll->setTextColor(QColor(0, 0, 0, 114));
    d->skipAll->setClickable(true);
    d->skipAll->setAccessibleName(QStringLiteral("Skip all (Button)"));
    d->skipAll->setAccessibleDescription(QStringLiteral("Skip all (Button)"));

    d->layout = new QVBoxLayout(this);
    d->layout->setSpacing(0);
    // The 10 is the depth at which the beak's base lies, the 18 the padding inside the card. The
    // fixed width below adds the same 10 on both sides, so a contentWidth of 300 gives a widget
    // 320 wide and, after two margins of 28, 264 for the text (unscaled).
    const int margin = 10 + 18;
    d->layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(margin, margin, margin, margin)));
    d->layout->addWidget(d->title);
    d->layout->addSpacing(dpiScaledY(d->titleSpacing));
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(dpiScaledX(d->iconSpacing));
    body->addWidget(d->icon, 0, Qt::AlignTop);
    body->addWidget(d->message);
    d->layout->addLayout(body);
    // Takes up whatever height the texts leave free, which keeps the buttons at the bottom of the
    // card.
    d->layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(dpiScaledX(8));
    buttons->addWidget(d->skipAll, 0, Qt::AlignLeft | Qt::AlignVCenter);
    buttons->addWidget(d->gotIt, 0, Qt::AlignRight);
    d->layout->addLayout(buttons);

    setFixedWidth(dpiScaledX(d->contentWidth + 10 + 10));
    d->retranslate();
    d->shadow.setSize(3);
    d->shadow.setColor(QColor(0, 0, 0, 150));

    connect(d->gotIt, &diduda::FlatButton::clicked, this, &CoachPopupWidget::gotItButtonClicked);
    connect(d->skipAll, &diduda::PlainText::clicked, this, [this] {
        // The card goes away under the pointer; the hand must not stay on the next widget.
        d->skipAll->setCursor(Qt::ArrowCursor);
        emit skipAllButtonClicked();
    });
}

CoachPopupWidget::~CoachPopupWidget() = default;

// A card without a host window is a top-level widget itself; a card inside a window is found among
// that window's descendants. Both searches are needed to find the two kinds.
QList<CoachPopupWidget*> CoachPopupWidget::shownCards()
{
    QList<CoachPopupWidget*> shown;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* card = qobject_cast<CoachPopupWidget*>(top); card && card->isVisible())
            shown.append(card);
        for (CoachPopupWidget* card : top->findChildren<CoachPopupWidget*>()) {
            if (card->isVisible())
                shown.append(card);
        }
    }
    return shown;
}

// Repaints and reshapes the card but does not move it. The top left corner depends on the arrow,
// so showAt() has to follow for the beak to meet its point again.
void CoachPopupWidget::setArrowPosition(ArrowPosition position)
{
    d->arrow = position;
    d->updateShape();
    update();
}

CoachPopupWidget::ArrowPosition CoachPopupWidget::arrowPosition() const
{
    return d->arrow;
}

void CoachPopupWidget::setTitle(const QString& title)
{
    d->title->setText(title);
    const QString accessible = QStringLiteral("%1 (Header)").arg(title);
    d->title->setAccessibleName(accessible);
    d->title->setAccessibleDescription(accessible);
}

void CoachPopupWidget::setMessage(const QString& message)
{
    d->message->setText(message);
}

// An empty path removes the icon, and the message then gets the full width. The height is not
// updated here; adjustHeight() does that.
void CoachPopupWidget::setIcon(const QString& path)
{
    if (path.isEmpty()) {
        d->icon->hide();
        return;
    }
    d->icon->setSource(path);
    d->icon->show();
}

// Computes the fixed height from the texts, since the wrapped labels do not drive it themselves.
// To be called after title, message or icon change and before showAt(). It also sets the header
// height that paintEvent() uses for the coloured band; a title 20 high gives a band of 56
// unscaled.
void CoachPopupWidget::adjustHeight()
{
    const QMargins margins = d->layout->contentsMargins();
    int width = this->width() - margins.left() - margins.right();
    const int titleHeight = textHeight(d->title->text(), d->title->font(), width, d->title->alignment());
    d->headerHeight = titleHeight + dpiScaledY(36);
    // isVisibleTo: the card itself is usually still hidden here.
    const bool withIcon = d->icon->isVisibleTo(this);
    // The icon narrows the message column, which can add lines, so the width must shrink before
    // the message is measured. With 264 available, a 64 wide icon and, say, 10 of spacing, 190 are
    // left.
    if (withIcon)
        width -= dpiScaledX(d->iconSpacing) + d->icon->width();
    int messageBlock
        = textHeight(d->message->text(), d->message->font(), width, d->message->alignment()) + dpiScaledY(20);
    // The taller of the two columns wins. Unscaled, a 64 high icon needs 68: a message 30 high
    // asks for 50, so the block is 68, while one 60 high asks for 80 and decides the height
    // itself.
    if (withIcon)
        messageBlock = qMax(messageBlock, d->icon->height() + dpiScaledY(4));
    setFixedHeight(dpiScaledY(d->titleSpacing) + d->gotIt->height() + margins.top() + margins.bottom()
        + messageBlock + titleHeight);
    update();
}

int CoachPopupWidget::headerHeight() const
{
    return d->headerHeight;
}

// Places the card with its beak at a screen point and shows it. It can be called again for a card
// already on screen, which is how the presenter moves it.
void CoachPopupWidget::showAt(const QPoint& point)
{
    using P = ArrowPosition;
    // With a window to explain the card lies inside it: raised, lowered and hidden with it, it
    // never comes over another window, of the program or of another. A card of its own is a tool
    // window.
    QWidget* host = parentWidget() ? parentWidget()->window() : nullptr;
    // The card is reparented to the top of the hierarchy so that no control in between can clip
    // it. Changing the parent hides a widget; the show() at the end brings it back.
    if (host && parentWidget() != host)
        setParent(host);
    if (!host) {
        setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
        // Keeps the keyboard in the window the user is working in when the card comes up.
        setAttribute(Qt::WA_ShowWithoutActivating);
        ui::helpers::keepAboveItsWindow(this);
        // A manager that shadows windows follows their shape: the card then leaves its shadow to
        // it, shaped to card and beak, so no clear margin shows inside that shadow.
        diduda::base::applyWindowTranslucency(this);
        d->ownShadow = diduda::base::windowsDrawOwnShadows();
        diduda::base::followWindowTranslucency(this, [this](bool) {
            d->ownShadow = diduda::base::windowsDrawOwnShadows();
            d->updateShape();
            update();
        });
        setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    } else {
        // Drawn over its window by the program itself: its own shadow always.
        d->ownShadow = true;
    }
    // The filter follows the card to its new parent and leaves the former one, so that only one
    // parent at a time can move or hide the card.
    if (QWidget* parent = parentWidget(); parent && parent != d->watchedParent) {
        if (d->watchedParent)
            d->watchedParent->removeEventFilter(d.get());
        d->watchedParent = parent;
        parent->installEventFilter(d.get());
    }

    const int x = point.x();
    const int y = point.y();
    const int w = width();
    const int h = height();
    const int near = dpiScaledX(d->nearOffset);
    const int nearY = dpiScaledY(d->nearOffset);
    const int far = dpiScaledX(d->farOffset);
    const int farY = dpiScaledY(d->farOffset);
    QPoint topLeft;
    // Inverts beakOffset(): the offset that places the beak inside the card is taken off the
    // point, so the two cancel out. For LeftBottom, unscaled, with y = 300, height 200 and far
    // offset 40, the top is 300 + 40 - 200 - 6 = 134; the beak starts at 134 + 160 = 294 and its
    // tip spans 298 to 300. Changing the beak's shape means changing these small constants as
    // well.
    switch (d->arrow) {
    case P::LeftBottom:
        topLeft = QPoint(x - dpiScaledX(2), y + farY - h - dpiScaledY(6));
        break;
    case P::LeftTop:
        topLeft = QPoint(x - dpiScaledX(2), y - nearY - dpiScaledY(6));
        break;
    case P::TopLeft:
        topLeft = QPoint(x - near - dpiScaledX(6), y - dpiScaledY(2));
        break;
    case P::TopRight:
        topLeft = QPoint(x + far - w - dpiScaledX(6), y - dpiScaledY(2));
        break;
    case P::RightTop:
        topLeft = QPoint(x + dpiScaledX(3) - w, y - nearY - dpiScaledY(6));
        break;
    case P::RightBottom:
        topLeft = QPoint(x + dpiScaledX(3) - w, y + farY - h - dpiScaledY(6));
        break;
    case P::BottomRight:
        topLeft = QPoint(x + far - w - dpiScaledX(6), y + dpiScaledY(3) - h);
        break;
    case P::BottomLeft:
        topLeft = QPoint(x - near - dpiScaledX(6), y + dpiScaledY(3) - h);
        break;
    }
    d->screenPosition = topLeft;
    // A child is positioned in its host's coordinates. With the host's origin at (100, 50) on
    // screen, a corner at (340, 290) becomes (240, 240).
    move(host ? host->mapFromGlobal(topLeft) : topLeft);
    // Needed although resizeEvent() does it too: a hidden widget gets its resize event only when
    // shown, and ownShadow may just have changed without any resize.
    d->updateShape();
    show();
    raise();
}

void CoachPopupWidget::showEvent(QShowEvent* event)
{
    // The card takes no focus: Escape reaches it through the application while it shows.
    qApp->installEventFilter(d.get());
    QWidget::showEvent(event);
}

void CoachPopupWidget::hideEvent(QHideEvent* event)
{
    // Paired with showEvent(), so that a hidden card neither takes Escape nor costs a filter call
    // for each event of the program.
    qApp->removeEventFilter(d.get());
    QWidget::hideEvent(event);
}

void CoachPopupWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

// Paints from back to front: shadow, beak shadow, beak border, beak, header, logo, body. It all
// goes into an image first, because the Clear mode used for the beak would otherwise erase the
// window's own pixels behind a card lying inside it.
void CoachPopupWidget::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    const int a = d->beakOffset();
    const BeakEdge edge = edgeOf(d->arrow);
    const auto sx = [](int v) { return dpiScaledX(v); };
    const auto sy = [](int v) { return dpiScaledY(v); };

    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Replaces what lies under the polygon instead of blending with it. The translucent layers
    // overlap, and without the clearing an alpha of 20 over one of 12 would darken to about 31
    // rather than stay 20.
    const auto clearAndFill = [&p](const QPolygon& polygon, const QColor& color) {
        p.setPen(Qt::NoPen);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setBrush(Qt::black);
        p.drawPolygon(polygon);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setBrush(color);
        p.drawPolygon(polygon);
    };

    const QRect card = d->cardRect();
    const bool header = d->beakBesideHeader();
    if (d->ownShadow) {
        // Shadow around the card, then under the beak.
        const QRect grown = card.marginsAdded(helpers::dpiScaledMargins(d->shadowMargins));
        QRegion ring = QRegion(grown).subtracted(QRegion(card));
        p.setClipRegion(ring);
        d->shadow.paint(&p, grown);
        // Lifts the ring clip again; the beak and its shadow would otherwise be cut to the
        // shadow's ring.
        p.setClipRect(rect());

        QPolygon shadowPolys[2];
        QColor shadowColors[2];
        for (int i = 0; i < 2; ++i) {
            switch (edge) {
            case BeakEdge::Left:
                shadowPolys[i] = scaledPolygon({ { sx(7 - i), a + sy(1) }, { sx(3 - i), a + sy(4) },
                    { sx(3 - i), a + sy(6) }, { sx(7 - i), a + sy(9) } });
                shadowColors[i] = i == 0 ? QColor(0, 0, 0, 20) : QColor(0, 0, 0, 12);
                break;
            case BeakEdge::Top:
                shadowPolys[i] = scaledPolygon({ { a - sx(1), sy(8 - i) }, { a + sx(4), sy(3 - i) },
                    { a + sx(5), sy(3 - i) }, { a + sx(11), sy(8 - i) } });
                shadowColors[i] = i == 0 ? QColor(0, 0, 0, 12) : QColor(0, 0, 0, 7);
                break;
            case BeakEdge::Right:
                shadowPolys[i] = scaledPolygon({ { w - sx(7 - i), a + sy(1) }, { w - sx(3 - i), a + sy(5) },
                    { w - sx(3 - i), a + sy(6) }, { w - sx(7 - i), a + sy(9) } });
                shadowColors[i] = i == 0 ? QColor(0, 0, 0, 17) : QColor(0, 0, 0, 11);
                break;
            case BeakEdge::Bottom:
                shadowPolys[i] = scaledPolygon({ { a, h - sy(7 - i) }, { a + sx(4), h - sy(3 - i) },
                    { a + sx(6), h - sy(3 - i) }, { a + sx(9), h - sy(7 - i) } });
                shadowColors[i] = i == 0 ? QColor(0, 0, 0, 37) : QColor(0, 0, 0, 26);
                break;
            }
        }
        // The outer, fainter layer goes first, since each call wipes what it covers and the
        // reverse order would erase the inner one.
        clearAndFill(shadowPolys[1], shadowColors[1]);
        clearAndFill(shadowPolys[0], shadowColors[0]);
        // The beak's border goes under its fill.
        clearAndFill(d->beakPolygon(1), header ? d->headerBeakBorder : d->bodyBeakBorder);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(header ? d->accent : d->white);
    p.drawPolygon(d->beakPolygon(0));

    // The card: header band with the logo in its bottom corner at the end the title reads
    // towards (the right, or the left right to left), the white body below.
    p.setClipRect(card);
    // Plain rectangles need hard edges. Without antialiasing their outlines also run one pixel
    // past the right and bottom, which the clip to the card cuts off.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect headerRect(card.left(), card.top(), card.width(), d->headerHeight);
    p.setPen(d->accent);
    p.setBrush(d->accent);
    p.drawRect(headerRect);
    if (!d->logo.isNull()) {
        const QSize logoSize = d->logo.size() / d->logo.devicePixelRatio();
        // QRect::right() is the last pixel inside, hence the + 1. A card at left 10, 300 wide,
        // ends at 309; a logo 68 wide then starts at 242 and covers 242 to 309.
        const int logoLeft = isRightToLeft() ? headerRect.left() : headerRect.right() + 1 - logoSize.width();
        p.drawPixmap(QRect(QPoint(logoLeft, headerRect.bottom() + 1 - logoSize.height()), logoSize), d->logo);
    }
    p.setPen(d->white);
    p.setBrush(d->white);
    // Starts right below the band and covers the extra row its outline painted. With the card from
    // 10 to 209 and a header of 56, the band fills 10 to 65 and the body 66 to 209, a height of
    // 144.
    p.drawRect(
        QRect(card.left(), headerRect.bottom() + 1, card.width(), card.bottom() - headerRect.bottom()));
    // No shadow of its own (none possible, or left to a manager that may have it switched off): a
    // line keeps the white body apart from a white window beneath.
    if (!d->ownShadow) {
        p.setPen(diduda::base::opaqueWindowEdgeColor());
        p.setBrush(Qt::NoBrush);
        // One pixel smaller each way, because the outline is drawn one pixel beyond the
        // rectangle's size and would fall outside the clip at the right and bottom.
        p.drawRect(card.adjusted(0, 0, -1, -1));
    }
    p.end();

    QPainter widgetPainter(this);
    widgetPainter.drawImage(0, 0, image);
}

void CoachPopupWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    d->updateShape();
}

} // namespace ui::widgets

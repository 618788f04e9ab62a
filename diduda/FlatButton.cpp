/*
 * Draws a push button as a rounded box behind two child widgets, an icon and a text label,
 * arranged by a horizontal layout. A state change comes in through updateState, which looks up
 * three colours and animates towards them; their change signals then recolour the label and
 * repaint the box. Text, font, image, margins and spacing are kept by the label, the icon and the
 * layouts themselves, and the size hint reads them back from there.
 */
#include "diduda/FlatButton.h"

#include "diduda/FlatButton_p.h"
#include "diduda/MultiStateImageWidget.h"
#include "diduda/PlainText.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Fonts.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>

namespace diduda {

using base::VisualState;

namespace {

constexpr int kDefaultDurationMs = 200;

StateColors defaultFlatColors(
    const char* normal, const char* hover, const char* pressed, const char* disabled)
{
    return StateColors(QColor(QLatin1String(normal)), QColor(QLatin1String(hover)),
        QColor(QLatin1String(pressed)), QColor(QLatin1String(disabled)));
}

} // namespace

// Runs while the button's own constructor is still initialising d, so nothing here may call a
// FlatButton method that reads d; the QWidget part of the button is already complete.
FlatButtonPrivate::FlatButtonPrivate(FlatButton* q, const QString& iconPath, int spacing, const QString& text)
    : q(q)
    , cornerRadius(dpiScaledX(2))
    , borderWidth(dpiScaledX(1))
    , borderColors(defaultFlatColors("#cfd2d2", "#9dd6eb", "#9dd6eb", "#e7e8e8"))
    , backgroundColors(defaultFlatColors("#ededed", "#ddf3fb", "#c8edfa", "#f6f6f6"))
    , textColors(defaultFlatColors("#595959", "#595959", "#4a6e82", "#b2b2b2"))
{
    const ButtonState normal;
    backgroundColor.setColor(backgroundColors.color(normal));
    borderColor.setColor(borderColors.color(normal));
    textColor.setColor(textColors.color(normal));

    mainLayout = new QHBoxLayout();
    // The qualified call matters: FlatButton::contentsMargins hides this one and would go through
    // d, which is not set yet.
    const QMargins own = q->QWidget::contentsMargins();
    mainLayout->setContentsMargins(own + QMargins(dpiScaledX(5), 0, dpiScaledX(5), 0));
    mainLayout->setAlignment(Qt::AlignCenter);
    mainLayout->setSpacing(spacing);
    q->setLayout(mainLayout);

    icon = new MultiStateImageWidget(iconPath, q);
    // Sized now, as setIcon does, so that the size hint counts the icon before any layout pass.
    icon->setFixedSize(icon->sizeHint());
    // Hidden rather than left out, so that setIcon can bring it back later; a hidden icon takes no
    // room in the layout or the size hint.
    icon->setHidden(iconPath.isEmpty());
    mainLayout->addWidget(icon, 0, Qt::AlignVCenter);

    // A child from the start: shown while parentless it would be a window of its own for a moment.
    label = new PlainText(text, q);
    label->setFont(robotoNormalFontPt(9));
    label->setHidden(text.isEmpty());

    textLayout = new QHBoxLayout();
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setAlignment(Qt::AlignCenter);
    textLayout->setSpacing(0);
    textLayout->addWidget(label, 0, Qt::AlignVCenter);
    mainLayout->addLayout(textLayout);

    // The label draws its own text, so its colour has to be pushed to it, while the box is
    // repainted by the button. Inside the lambda, this->q names the member, since the
    // constructor's parameter q is not captured.
    const auto colorsMoved = [this] {
        label->setTextColor(textColor.color());
        this->q->update();
    };
    connect(&backgroundColor, &animation::Color::changed, this, colorsMoved);
    connect(&borderColor, &animation::Color::changed, this, colorsMoved);
    connect(&textColor, &animation::Color::changed, this, colorsMoved);
    // The first colours were set before the connections existed, so the label is given its one by
    // hand.
    label->setTextColor(textColor.color());
}

// Measures again only if the text or font differs from the last measurement. Comparing both here,
// instead of resetting the cache in setters, also catches changes made directly on the label. A
// negative advance means nothing has been measured yet.
int FlatButtonPrivate::textAdvance() const
{
    const QString text = label->text();
    const QFont font = label->font();
    if (measuredAdvance < 0 || text != measuredText || font != measuredFont) {
        measuredAdvance = QFontMetrics(font).horizontalAdvance(text);
        measuredText = text;
        measuredFont = font;
    }
    return measuredAdvance;
}

FlatButton::FlatButton(QWidget* parent)
    : FlatButton(QString(), 0, QString(), parent)
{
    // The constructor delegated to has just set 10 points; buttons made without an icon argument
    // go back to 9.
    d->label->setFont(robotoNormalFontPt(9));
}

FlatButton::FlatButton(const QString& text, QWidget* parent)
    : FlatButton(QString(), 0, text, parent)
{
    d->label->setFont(robotoNormalFontPt(9));
}

FlatButton::FlatButton(const QString& iconPath, int spacing, const QString& text, QWidget* parent)
    : BaseButton(parent)
    , d(std::make_unique<FlatButtonPrivate>(this, iconPath, spacing, text))
{
    d->label->setFont(robotoNormalFontPt(10));
}

FlatButton::~FlatButton() = default;

void FlatButton::updateState(const ButtonState& state)
{
    const QColor border = d->borderColors.color(state);
    const QColor background = d->backgroundColors.color(state);
    const QColor text = d->textColors.color(state);
    int duration = d->duration;
    // Going into or out of the pressed state takes half the time: with 200 ms set, hover to
    // pressed runs 100 ms and normal to hover 200. lastMode must still hold the previous mode
    // here, so it is updated only afterwards.
    if (state.mode() == VisualState::Pressed || d->lastMode == VisualState::Pressed)
        duration /= 2;
    d->icon->animateToState(state, duration);
    d->lastMode = state.mode();
    d->borderColor.animateTo(border, duration);
    d->backgroundColor.animateTo(background, duration);
    d->textColor.animateTo(text, duration);
}

void FlatButton::setText(const QString& text)
{
    d->label->setText(text);
    d->label->setHidden(text.isEmpty());
}

QString FlatButton::text() const
{
    return d->label->text();
}

void FlatButton::setFont(const QFont& font)
{
    d->label->setFont(font);
}

QFont FlatButton::font() const
{
    return d->label->font();
}

void FlatButton::setIcon(const QString& path)
{
    d->icon->setImage(path);
    // The size hint uses the icon's actual size, so it has to follow the new image at once.
    d->icon->setFixedSize(d->icon->sizeHint());
    d->icon->setHidden(path.isEmpty());
}

void FlatButton::setIconVisible(bool visible)
{
    d->icon->setVisible(visible);
}

QSize FlatButton::iconSize() const
{
    return d->icon->size();
}

// Position 0 puts the icon first, and any other value puts it after the text. Taking the icon out
// of the layout neither deletes it nor changes its parent, so it can be inserted again straight
// away.
void FlatButton::setIconPosition(int position)
{
    if (position == d->iconPosition)
        return;
    d->iconPosition = position;
    d->mainLayout->removeWidget(d->icon);
    if (position == 0)
        d->mainLayout->insertWidget(0, d->icon, 0, Qt::AlignVCenter);
    else
        d->mainLayout->addWidget(d->icon, 0, Qt::AlignVCenter);
}

void FlatButton::setSpacing(int spacing)
{
    d->mainLayout->setSpacing(spacing);
}

int FlatButton::spacing() const
{
    return d->mainLayout->spacing();
}

void FlatButton::setContentsMargins(const QMargins& margins)
{
    // Replaces the margins whole, including the scaled side padding of 5 that the constructor put
    // in.
    d->mainLayout->setContentsMargins(margins);
}

QMargins FlatButton::contentsMargins() const
{
    return d->mainLayout->contentsMargins();
}

void FlatButton::setTextContentsMargins(const QMargins& margins)
{
    d->textLayout->setContentsMargins(margins);
}

QMargins FlatButton::textContentsMargins() const
{
    return d->textLayout->contentsMargins();
}

void FlatButton::setContentAlignment(Qt::Alignment alignment)
{
    d->mainLayout->setAlignment(alignment);
}

Qt::Alignment FlatButton::contentAlignment() const
{
    return d->mainLayout->alignment();
}

void FlatButton::setTextSizePolicy(QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    d->label->setSizePolicy(horizontal, vertical);
}

void FlatButton::setBorderColors(const StateColors& colors)
{
    d->borderColors = colors;
    // Set directly, not animated, for the state the button is in now; otherwise the old table's
    // colour would stay until the next state change. The background and text setters do the same.
    d->borderColor.setColor(colors.color(state()));
}

StateColors FlatButton::borderColors() const
{
    return d->borderColors;
}

void FlatButton::setBackgroundColors(const StateColors& colors)
{
    d->backgroundColors = colors;
    d->backgroundColor.setColor(colors.color(state()));
}

StateColors FlatButton::backgroundColors() const
{
    return d->backgroundColors;
}

void FlatButton::setTextColors(const StateColors& colors)
{
    d->textColors = colors;
    d->textColor.setColor(colors.color(state()));
}

void FlatButton::setBorderRadius(qreal radius)
{
    d->cornerRadius = static_cast<int>(radius);
}

void FlatButton::setBorderWidth(int width)
{
    d->borderWidth = width;
}

void FlatButton::setBorderVisible(bool visible)
{
    d->borderVisible = visible;
}

void FlatButton::setBackgroundVisible(bool visible)
{
    d->backgroundVisible = visible;
}

void FlatButton::setAnimationDuration(int durationMs)
{
    // Zero is kept as given; only negative values fall back.
    d->duration = durationMs < 0 ? kDefaultDurationMs : durationMs;
}

int FlatButton::animationDuration() const
{
    return d->duration;
}

// Adds up text, margins and icon. With a text 40 wide and 14 high, side margins of 5 and no
// others, the result is 50 by 14; a visible 16 by 16 icon with spacing 4 makes it 70 by 16. An
// empty text has no width but still counts one line of height, and the spacing counts with a
// visible icon even then.
QSize FlatButton::sizeHint() const
{
    const QMargins main = d->mainLayout->contentsMargins();
    const QMargins text = d->textLayout->contentsMargins();
    // The widget's own margins; unqualified, the call would return the layout's again.
    const QMargins own = QWidget::contentsMargins();
    const QFontMetrics metrics(d->label->font());
    // The label lays its text out itself; never offer it less than it needs (bold text can run wider
    // than the font's advance).
    const int textWidth
        = d->label->text().isEmpty() ? 0 : qMax(d->textAdvance(), d->label->sizeHint().width());
    int width
        = textWidth + main.left() + main.right() + text.left() + text.right() + own.left() + own.right();
    int height = metrics.height() + main.top() + main.bottom() + text.top() + text.bottom() + own.top()
        + own.bottom();
    // isHidden tells whether the icon was hidden explicitly. isVisible would also be false for a
    // button not shown yet, and its first layout would leave the icon out.
    if (!d->icon->isHidden()) {
        width += d->icon->width() + d->mainLayout->spacing();
        // The text margins are left out because they surround only the label, not the icon beside
        // it.
        height = qMax(height, d->icon->height() + main.top() + main.bottom() + own.top() + own.bottom());
    }
    return QSize(width, height);
}

QSize FlatButton::minimumSizeHint() const
{
    // Same as the preferred size, so that a layout does not by default squeeze the button below
    // its content.
    return sizeHint();
}

qreal FlatButton::focusFrameRadius() const
{
    return d->cornerRadius;
}

// Draws only the box. The icon and label are child widgets that paint themselves on top, so the
// early return still leaves them showing.
void FlatButton::paintEvent(QPaintEvent*)
{
    if (!d->borderVisible && !d->backgroundVisible)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF area(rect());
    if (d->borderVisible)
        painter.setPen(QPen(d->borderColor.color(), d->borderWidth));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(d->backgroundVisible ? QBrush(d->backgroundColor.color()) : QBrush(Qt::transparent));
    if (d->borderVisible) {
        // A stroke is centred on its path, so without the inset its outer half would be clipped at
        // the widget's edge. A border of 1 moves each side in by 0.5, a border of 3 by 1.5.
        const qreal half = d->borderWidth / 2.0;
        area.adjust(half, half, -half, -half);
    }
    painter.drawRoundedRect(area, d->cornerRadius, d->cornerRadius, Qt::AbsoluteSize);
}

} // namespace diduda

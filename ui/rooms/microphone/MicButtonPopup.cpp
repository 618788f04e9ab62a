/*
 * Draws a balloon made of a wrapped text above one button, sizes it to that text, and places it
 * over a point on the screen. The popup holds the window behaviour and forwards the button's click
 * as its own signal, while the content widget does the measuring and pushes the resulting size
 * back to the popup. Both sides share anchorWidth, from which the arrow and the horizontal
 * centring are derived, so relayout() has to run before either is set.
 */
#include "ui/rooms/microphone/MicButtonPopup.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QEvent>
#include <QFontMetrics>
#include <QVBoxLayout>

namespace ui::rooms {

// The stretch between label and button takes up spare height, which keeps the button at the bottom
// edge.
MicButtonPopup::MicButtonPopupContent::MicButtonPopupContent(MicButtonPopup* owner)
    : popup(owner)
    , label(new diduda::PlainText(this))
    , button(new diduda::FlatButton(this))
    , layout(new QVBoxLayout(this))
{
    label->setObjectName(QStringLiteral("MicButtonPopup_Text"));
    label->setFont(robotoNormalFontPt(10));
    label->setTextColor(QColor(QStringLiteral("#4a4a4a")));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);

    button->setObjectName(QStringLiteral("MicButtonPopup_Button"));
    button->setFont(robotoNormalFontPt(10));
    button->setFixedHeight(helpers::dpiScaledY(23));
    button->setMinimumWidth(helpers::dpiScaledX(170));
    button->setBorderRadius(helpers::dpiScaledX(11));
    button->setBorderVisible(false);
    button->setContentsMargins(helpers::dpiScaledMargins(QMargins(14, 0, 14, 0)));
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    button->setBackgroundColors(
        diduda::StateColors(QColor(QStringLiteral("#5ab9fb")), QColor(QStringLiteral("#71c5ff")),
            QColor(QStringLiteral("#51b0f2")), QColor(QStringLiteral("#5ab9fb"))));
    button->setTextColors(diduda::StateColors(Qt::white));

    const int margin = helpers::dpiScaledX(15);
    layout->setContentsMargins(margin, helpers::dpiScaledY(15), margin, helpers::dpiScaledY(15));
    layout->setSpacing(helpers::dpiScaledY(15));
    layout->addWidget(label);
    layout->addStretch();
    layout->addWidget(button);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
    // Runs while the popup's content_ is still unassigned, so relayout() may use only the already
    // constructed Popup base through the popup pointer.
    relayout();
}

// The button text sets the width and the label wraps to it. With scaling at 1, a 100-wide button
// text plus margins of 14 and 14 gives 128, which the minimum raises to 170; anchorWidth is then
// 15 + 170 + 15 = 200.
void MicButtonPopup::MicButtonPopupContent::relayout()
{
    const QMargins buttonMargins = button->contentsMargins();
    int a = buttonMargins.left() + QFontMetrics(button->font()).horizontalAdvance(button->text())
        + buttonMargins.right();
    a = std::max(a, button->minimumWidth());
    // A word-wrapped label has no height of its own until its width is known, hence
    // heightForWidth() on the final width.
    label->setFixedSize(a, label->heightForWidth(a));
    const QMargins margins = layout->contentsMargins();
    anchorWidth = margins.left() + a + margins.right();
    popup->setContentSize(QSize(margins.left() + button->width() + margins.right(),
        button->height() + layout->spacing() + label->height() + margins.top() + margins.bottom()));
}

bool MicButtonPopup::MicButtonPopupContent::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        popup->hide();
    return QWidget::event(event);
}

void MicButtonPopup::MicButtonPopupContent::resizeEvent(QResizeEvent* event)
{
    // The popup size is taken from the button's laid-out width, so it is worked out again when the
    // layout changes.
    relayout();
    QWidget::resizeEvent(event);
}

MicButtonPopup::MicButtonPopup(QWidget* parent)
    : diduda::Popup(parent)
    , content_(new MicButtonPopupContent(this))
{
    setToolTipWindow(true);
    setWidget(content_);
    setContentSize(helpers::dpiScaledSize(QSize(200, 98)));
    setArrowVisible(true);
    // Puts the arrow near the middle: an anchorWidth of 200 gives 100 - 7 = 93 at scale 1.
    setArrowPosition(Bottom, content_->anchorWidth / 2 - helpers::dpiScaledX(7));
    connect(content_->button, &diduda::BaseButton::clicked, this, [this] { emit buttonClicked(); });
}

MicButtonPopup::~MicButtonPopup() = default;

void MicButtonPopup::setTexts(const QString& text, const QString& buttonText)
{
    content_->label->setText(text);
    content_->button->setText(buttonText);
    content_->relayout();
}

// Measures again first, because both the arrow and the left edge depend on the current
// anchorWidth. Subtracting the frame height turns the anchor from a top edge into a bottom edge.
void MicButtonPopup::showAt(const QPoint& anchor)
{
    content_->relayout();
    setArrowPosition(Bottom, content_->anchorWidth / 2 - helpers::dpiScaledX(7));
    diduda::Popup::showAt(QPoint(anchor.x() - content_->anchorWidth / 2, anchor.y() - frame()->height()));
}

QString MicButtonPopup::text() const
{
    return content_->label->text();
}

QString MicButtonPopup::buttonText() const
{
    return content_->button->text();
}

diduda::FlatButton* MicButtonPopup::button() const
{
    return content_->button;
}

} // namespace ui::rooms

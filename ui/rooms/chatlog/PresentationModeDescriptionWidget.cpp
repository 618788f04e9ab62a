/*
 * Runs a banner that is either collapsed to its title row or expanded to show a description and a
 * close button. The constructor builds the children, fills in the texts and enters the collapsed
 * state through the same method that clicks use later. A change of state repaints the frame and
 * leaves the new height to the next turn of the event loop, while a change of width refits the
 * height at once.
 */
#include "ui/rooms/chatlog/PresentationModeDescriptionWidget.h"

#include "diduda/IconedButton.h"
#include "diduda/MultiStateImageWidget.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/chatlog/PresentationModeDescriptionWidget_p.h"
#include "ui/widgets/ClickNotifier.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace ui::rooms {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

PresentationModeDescriptionWidgetPrivate::PresentationModeDescriptionWidgetPrivate(
    PresentationModeDescriptionWidget* q)
    : q(q)
{
}

void PresentationModeDescriptionWidgetPrivate::retranslate()
{
    title->setText(QCoreApplication::translate("General", "Presentation Mode"));
    description->setText(QCoreApplication::translate("General",
        "All eyes on the presenter! Access to the mic is controlled by the Admin, so the presenter "
        "doesn\u2019t get distracted."));
}

void PresentationModeDescriptionWidgetPrivate::toggle()
{
    setExpanded(!expanded);
}

// Applies the whole look without comparing it with the old state. The constructor relies on this:
// expanded is already false there, yet the children still have to be put into the collapsed look.
void PresentationModeDescriptionWidgetPrivate::setExpanded(bool on)
{
    expanded = on;
    closeButton->setVisible(on);
    description->setVisible(on);
    statusIcon->animateToState(diduda::ButtonState(on ? 1 : 0, diduda::base::VisualState::Normal), 300);
    title->setTextColor(on ? QColor("#1A1D1F") : QColor(0, 0, 0, 153));
    q->update();
    // Measuring waits until the event loop runs again, so the layout can take in the children just
    // shown or hidden. With q as context the call is dropped if the banner is destroyed first.
    QTimer::singleShot(0, q, [this] { refitHeight(); });
}

void PresentationModeDescriptionWidgetPrivate::refitHeight()
{
    int height = q->heightForWidth(q->width());
    // QWidget answers -1 when nothing in its layout depends on the width, as can happen while the
    // wrapping description is hidden; the size hint then gives the height.
    if (height <= 0)
        height = q->sizeHint().height();
    q->setFixedHeight(height);
}

PresentationModeDescriptionWidget::PresentationModeDescriptionWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<PresentationModeDescriptionWidgetPrivate>(this))
{
    setCursor(Qt::PointingHandCursor);

    d->statusIcon = new diduda::MultiStateImageWidget(
        QStringLiteral(":/resources/images/common/presentation_mode_status_icon"));
    d->statusIcon->setFixedSize(helpers::dpiScaledSize(QSize(14, 14)));
    d->title = new diduda::PlainText;
    d->title->setFont(robotoMediumFontPx(dpiScaledY(13)));
    d->title->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    d->closeButton
        = new diduda::IconedButton(QStringLiteral(":/resources/images/common/presentation_mode_close_icon"));
    d->closeButton->setFixedSize(helpers::dpiScaledSize(QSize(22, 22)));
    d->closeButton->setCursor(Qt::PointingHandCursor);
    d->description = new QLabel;
    d->description->setFont(robotoNormalFontPx(dpiScaledY(12)));
    d->description->setWordWrap(true);
    d->description->setTextFormat(Qt::PlainText);
    // Minimum both ways, still wrapping: the banner's height follows the wrapped text.
    QSizePolicy descriptionPolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // A fresh policy has this flag off. With it on, the layout asks the label how tall it is at a
    // given width, which refitHeight depends on.
    descriptionPolicy.setHeightForWidth(true);
    d->description->setSizePolicy(descriptionPolicy);
    // Makes the label paint its Window colour, set to white below.
    d->description->setAutoFillBackground(true);
    // The left margin of 22 is the icon's 14 plus the gap of 8 in the header, so the description
    // lines up with the title's left edge.
    d->description->setContentsMargins(helpers::dpiScaledMargins(QMargins(22, 3, 0, 0)));
    QPalette palette = d->description->palette();
    palette.setColor(QPalette::WindowText, QColor(0x1A, 0x1D, 0x1F, 229));
    // The label shows only while expanded, over the white body.
    palette.setColor(QPalette::Window, Qt::white);
    d->description->setPalette(palette);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(helpers::dpiScaledMargins(QMargins(10, 10, 10, 10)));
    outer->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    header->addWidget(d->statusIcon, 0, Qt::AlignVCenter);
    header->addSpacing(dpiScaledX(8));
    header->addWidget(d->title, 0, Qt::AlignVCenter);
    header->addStretch();
    header->addWidget(d->closeButton, 0, Qt::AlignVCenter);
    outer->addLayout(header);
    auto* descriptionRow = new QVBoxLayout;
    descriptionRow->setContentsMargins(0, 0, 0, 0);
    descriptionRow->setSpacing(0);
    descriptionRow->addWidget(d->description);
    outer->addLayout(descriptionRow);
    // Takes up spare height, so the rows stay at the top.
    outer->addStretch();

    d->retranslate();
    // Touches the icon, title, description and close button, so it must come after they are
    // created.
    d->setExpanded(false);
    auto* clicks = new widgets::ClickNotifier(this);
    connect(clicks, &widgets::ClickNotifier::clicked, this, [this] { d->toggle(); });
    // Collapses outright instead of toggling, so a repeated close signal leaves the banner
    // collapsed.
    connect(d->closeButton, &diduda::IconedButton::clicked, this, [this] { d->setExpanded(false); });
}

PresentationModeDescriptionWidget::~PresentationModeDescriptionWidget() = default;

bool PresentationModeDescriptionWidget::isExpanded() const
{
    return d->expanded;
}

void PresentationModeDescriptionWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

void PresentationModeDescriptionWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Setting the fixed height comes back here as another resize. Going from 300 by 40 to 300 by
    // 90 keeps the width and is ignored, whereas 300 to 260 wide rewraps the text and needs a
    // refit.
    if (event->oldSize().width() != event->size().width())
        d->refitHeight();
}

void PresentationModeDescriptionWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor("#E6E6E6"), dpiScaledY(1)));
    painter.setBrush(d->expanded ? QColor(Qt::white) : QColor("#F3F5F6"));
    painter.drawRoundedRect(QRectF(rect()), helpers::dpiScaledXF(3), helpers::dpiScaledYF(3));
    // Square bottom corners, without the line the square draws across the strip.
    const int strip = dpiScaledY(3);
    painter.drawRect(QRect(0, height() - strip, width(), strip));
    painter.setPen(Qt::NoPen);
    // At scale 1 and height 40 the strip's outline starts at y 37. This fill without a pen runs
    // from y 36 to 39 and stays 1 clear of both sides, so it covers the strip's top line and
    // leaves the side lines.
    painter.drawRect(QRect(dpiScaledX(1), height() - dpiScaledY(4), width() - dpiScaledX(2), strip));
}

} // namespace ui::rooms

/*
 * Builds and paints the field that carries an invite link through its waiting, ready and copied
 * looks. The constructor sets up the waiting look, and setLink() moves the field to ready for
 * good. From then on showLink() derives the visible text from link_ whenever the label changes
 * size, setState() switches the copied look, and a mouse press toggles the mark. The mark has no
 * member of its own: it is the label's autoFillBackground flag, which paintEvent() also reads to
 * choose the border colour.
 */
#include "ui/widgets/LinkField.h"

#include "core/utils/EventSpy.h"
#include "diduda/FlatButton.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/LinkGeneratingWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace ui::widgets {

using helpers::dpiScaledX;
using helpers::dpiScaledXF;
using helpers::dpiScaledY;
using helpers::dpiScaledYF;

namespace {

void setLinkLabelColor(QLabel* label, const QColor& color)
{
    // Starts from the label's current palette, so the Window colour that paints the mark survives
    // a change of text colour.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

LinkField::LinkField(QWidget* parent)
    : QWidget(parent)
{
    spinner_ = new LinkGeneratingWidget(this);

    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("InviteCode_Link"));
    // The link is the service's text: never guessed as markup.
    label_->setTextFormat(Qt::PlainText);
    label_->setFont(robotoNormalFontPt(10));
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, blackAlpha204());
    // This fill stays unseen until autoFillBackground is turned on, which is how the mark appears.
    palette.setColor(QPalette::Window, QColor(QStringLiteral("#66C7FF")));
    label_->setPalette(palette);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_->setContentsMargins(0, 0, 0, 0);
    label_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The link is elided to the label's width, so a long one never widens the field past its box.
    label_->setMinimumWidth(dpiScaledX(40));
    // The cut depends on the label's width, so each resize of the label has to compute it again.
    auto* resized = new brevont::utils::EventSpy(label_, QEvent::Resize, this);
    connect(resized, &brevont::utils::EventSpy::received, this, [this] { showLink(); });

    copyButton_ = new diduda::FlatButton(this);
    // Stays disabled until setLink(). mousePressEvent() tests the same flag, so the waiting text
    // cannot be marked either.
    copyButton_->setEnabled(false);
    copyButton_->setFont(robotoNormalFontPt(11));
    copyButton_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    copyButton_->setBorderRadius(dpiScaledY(3));
    copyButton_->setAccessibleName(QStringLiteral("Copy link"));
    copyButton_->setAccessibleDescription(QStringLiteral("Copy link"));
    diduda::StateColors background;
    background.setColors(0, QColor(QStringLiteral("#5AB9FB")), QColor(QStringLiteral("#71C5FF")),
        QColor(QStringLiteral("#6BDA3A")), QColor(QStringLiteral("#A9DBFE")));
    const QColor green(QStringLiteral("#6BDA3A"));
    // Colour set 1 is the copied look; setState() switches between the sets with setVariant().
    background.setColors(1, green, green, green, Qt::white);
    copyButton_->setBackgroundColors(background);
    diduda::StateColors text;
    text.setColors(0, Qt::white, Qt::white, Qt::white, Qt::white);
    text.setColors(1, Qt::white, Qt::white, Qt::white, Qt::white);
    copyButton_->setTextColors(text);
    copyButton_->setBackgroundVisible(true);
    copyButton_->setBorderVisible(false);
    copyButton_->setContentAlignment(Qt::AlignCenter);
    copyButton_->setAnimationDuration(100);
    copyButton_->setCursor(Qt::PointingHandCursor);
    copyButton_->setFixedHeight(dpiScaledY(32));

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(12, 6, 5, 5)));
    layout->addWidget(spinner_, 0, Qt::AlignVCenter);
    layout->addWidget(label_, 0, Qt::AlignVCenter);
    layout->addStretch();
    layout->addWidget(copyButton_, 0, Qt::AlignVCenter);

    setMouseTracking(true);
    // The text is looked up in the "RoomsBrowser" translation context; under another context name
    // its existing translations would not be found.
    label_->setText(QCoreApplication::translate("RoomsBrowser", "Generating link"));
    setLinkLabelColor(label_, blackAlpha76());
    spinner_->show();
    setCursor(Qt::ArrowCursor);
}

void LinkField::setLink(const QString& link)
{
    // Has to be set before showLink(), which returns at once while the field is not ready.
    ready_ = true;
    link_ = link;
    label_->setToolTip(link);
    showLink();
    setLinkLabelColor(label_, blackAlpha204());
    spinner_->hide();
    copyButton_->setEnabled(true);
    setCursor(Qt::IBeamCursor);
}

void LinkField::showLink()
{
    if (!ready_)
        return;
    // Until the layout gave the label its width there is nothing to elide to.
    if (!label_->testAttribute(Qt::WA_Resized)) {
        label_->setText(link_);
        return;
    }
    const QMargins margins = label_->contentsMargins();
    const int room = label_->width() - margins.left() - margins.right();
    // Cuts from the full link_ each time, never from the text on display, so widening the field
    // brings characters back. With 200 pixels of room, a link 260 pixels wide is shortened and one
    // 180 pixels wide is shown whole.
    label_->setText(QFontMetrics(label_->font()).elidedText(link_, Qt::ElideRight, room));
}

void LinkField::setState(int state)
{
    state_ = state;
    // Only 1 gives the copied look; other values look like 0, though state_ keeps the value it was
    // given.
    if (state == 1) {
        copyButton_->setVariant(1);
        // Blocking signals suppresses clicked() while the button stays enabled, so it keeps its
        // green colours and the link can still be marked.
        copyButton_->blockSignals(true);
        // Copying removes the mark, and going back to state 0 does not restore it.
        label_->setAutoFillBackground(false);
    } else {
        copyButton_->setVariant(0);
        copyButton_->blockSignals(false);
    }
    update();
}

bool LinkField::isHighlighted() const
{
    return label_->autoFillBackground();
}

void LinkField::mousePressEvent(QMouseEvent* event)
{
    // Presses on the button or within 3 scaled pixels of its left edge do not touch the mark.
    // Unscaled, with the button starting at x 300, a press at 296 toggles it and one at 297 does
    // not.
    if (event->button() == Qt::LeftButton && copyButton_->isEnabled()
        && event->pos().x() < copyButton_->geometry().left() - dpiScaledX(3)) {
        label_->setAutoFillBackground(!label_->autoFillBackground());
        update();
        // Key presses go to the focused widget, so the Copy key sequence needs the focus here.
        setFocus(Qt::MouseFocusReason);
    }
    QWidget::mousePressEvent(event);
}

void LinkField::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(QStringLiteral("#F8F8F8")));
    // The copied state is tested first, so its green border wins over the blue one if the link is
    // marked again meanwhile.
    if (state_ == 1)
        painter.setPen(QColor(QStringLiteral("#6BDA3A")));
    else if (label_->autoFillBackground())
        painter.setPen(QColor(QStringLiteral("#71C5FF")));
    else
        painter.setPen(blackAlpha39());
    // The half pixels put a one-pixel pen on whole pixels instead of smearing it over two.
    // Unscaled, a 200 by 40 field gets a frame from (1.5, 1.5) to (199.5, 39.5).
    const QRectF frame = QRectF(rect()).adjusted(dpiScaledXF(1.5), dpiScaledYF(1.5), -dpiScaledXF(0.5), -dpiScaledYF(0.5));
    painter.drawRoundedRect(frame, dpiScaledXF(2), dpiScaledYF(2), Qt::AbsoluteSize);
    painter.end();
    QWidget::paintEvent(event);
}

} // namespace ui::widgets

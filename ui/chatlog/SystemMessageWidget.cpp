/*
 * Builds, measures and paints a one-notice chat row with an icon, text and an optional button.
 * systemRowSize and placeButton make the same decision, button beside the text or under it, from
 * the same width helpers, so the measured height fits the widget. Text goes through
 * fillSystemDocument in both paths. Setters store their value, refill or resize the affected
 * widget and then call placeButton, which needs the final text, button width and scale.
 */
#include "ui/chatlog/SystemMessageWidget.h"
#include "ui/chatlog/SystemMessageWidget_p.h"

#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/chatlog/Button.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMessageLabel.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/MessageDocument.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/PixmapWidget.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QResizeEvent>
#include <QTextDocument>

namespace ui::chatlog {

using ui::helpers::dpiScaledMargins;
using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

// A type whose value lies outside 0 to 8 gives a null pixmap, and the resource lookup is not
// reached.
QPixmap systemIconPixmap(SystemMessageIconType type, FontScale scale)
{
    const int value = int(type);
    if (value < 0 || value > 8)
        return {};
    return cachedSvgPixmap(systemMessageIconResource(type), metrics::systemIconSize(scale), Qt::transparent);
}

// The flags hold no word wrap and the rectangle is huge, so the text is measured without wrapping.
int systemTextWidth(const QString& text, FontScale scale)
{
    const QFontMetrics fontMetrics(ui::chatlog::chatFont(ui::chatlog::SystemText, scale));
    return fontMetrics.boundingRect(QRect(0, 0, 16777215, 16777215), 0, text).width();
}

// Subtracts the row's fixed parts: left margin, icon, the gap after it and right margin. At a
// scaling of 1 with an icon 20 wide, a row of 400 leaves 400 - 16 - 20 - 6 - 10 = 348. The
// constants repeat those of the constructor's layout and must change with them. The icon's room is
// taken off even when no icon shows.
int systemTextAvailableWidth(int width, FontScale scale)
{
    return width - dpiScaledX(16) - metrics::systemIconSize(scale).width() - dpiScaledX(6) - dpiScaledX(10);
}

void fillSystemDocument(QTextDocument* document, const QString& text, FontScale scale)
{
    resetDocument(document, scale);
    fillMessageDocument(document, text, ui::chatlog::SystemText, colors::secondaryText(), scale);
    sealOthersText(document);
}

QSize systemRowSize(const SystemRowData& data)
{
    // setText simplifies in the same way; measuring the raw text could count line breaks or spaces
    // the row does not show.
    const QString text = data.text.simplified();
    const int available = systemTextAvailableWidth(data.width, data.fontScale);
    // A scratch document on the stack: measuring many rows leaves nothing behind.
    QTextDocument document;
    // A QTextDocument has a margin of its own by default, which would add to the height.
    document.setDocumentMargin(0);
    fillSystemDocument(&document, text, data.fontScale);
    document.setTextWidth(available);
    const int textHeight = int(document.size().height());
    int buttonHeight = 0;
    if (!data.buttonText.isEmpty()) {
        const QSize button
            = Button::sizeForText(data.buttonText, available, ui::chatlog::SystemAction, data.fontScale);
        // The button counts towards the height when it does not fit beside the text. With 300
        // available, a text of 200 and a gap of 6, a button of 94 just fits and one of 95 goes
        // under.
        if (available < systemTextWidth(text, data.fontScale) + button.width() + dpiScaledX(6))
            buttonHeight = button.height();
    }
    int height = 2 * metrics::rowMargin(data.fontScale) + textHeight;
    if (buttonHeight > 0)
        height += buttonHeight + dpiScaledY(6);
    return QSize(data.width, height);
}

SystemMessageWidgetPrivate::SystemMessageWidgetPrivate(SystemMessageWidget* q)
    : q(q)
{
}

// The side margins set in the constructor are kept; the vertical ones follow the font scale.
void SystemMessageWidgetPrivate::updateMargins()
{
    const QMargins margins = rowLayout->contentsMargins();
    rowLayout->setContentsMargins(
        margins.left(), metrics::rowMargin(fontScale), margins.right(), metrics::rowMargin(fontScale));
}

void SystemMessageWidgetPrivate::updateIcon()
{
    // Until setIcon is called the icon widget is left alone, so a font scale change does not touch
    // it.
    if (!iconSet)
        return;
    if (iconType == SystemMessageIconType::None) {
        icon->hide();
        return;
    }
    icon->setPixmap(systemIconPixmap(iconType, fontScale));
    icon->show();
}

// Tests isHidden rather than isVisible: the button counts as present even before the row itself is
// on screen. The comparison has to match the one in systemRowSize, or the button would land where
// no height was reserved.
void SystemMessageWidgetPrivate::placeButton()
{
    if (button->isHidden())
        return;
    const int available = systemTextAvailableWidth(q->width(), fontScale);
    if (available < systemTextWidth(text, fontScale) + button->width() + dpiScaledX(6)) {
        textButtonBox->setDirection(QBoxLayout::TopToBottom);
        textButtonBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        textButtonBox->setSpacing(dpiScaledY(6));
    } else {
        textButtonBox->setDirection(QBoxLayout::LeftToRight);
        textButtonBox->setAlignment(Qt::AlignLeft);
        textButtonBox->setSpacing(dpiScaledX(6));
    }
}

SystemMessageWidget::SystemMessageWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<SystemMessageWidgetPrivate>(this))
{
    d->icon = new ui::widgets::PixmapWidget(this);
    d->label = new ChatlogMessageLabel(this);
    d->label->setParagraphDirection(ParagraphDirection::Row);
    d->button = new Button(ui::chatlog::SystemAction, d->fontScale, this);
    // Stays hidden until setButtonText brings a text that is not empty.
    d->button->hide();

    d->textButtonBox = new QBoxLayout(QBoxLayout::LeftToRight);
    d->textButtonBox->setContentsMargins(0, 0, 0, 0);
    d->textButtonBox->setAlignment(Qt::AlignLeft);
    d->textButtonBox->setSpacing(dpiScaledX(6));
    d->textButtonBox->addWidget(d->label);
    d->textButtonBox->addWidget(d->button);

    d->rowLayout = new QHBoxLayout(this);
    d->rowLayout->setContentsMargins(dpiScaledMargins(QMargins(16, 0, 10, 0)));
    d->rowLayout->setSpacing(dpiScaledX(6));
    d->rowLayout->addWidget(d->icon);
    d->rowLayout->addLayout(d->textButtonBox);
    d->updateMargins();

    connect(d->button, &Button::clicked, this, [this] { emit buttonClicked(); });
    connect(d->label, &QTextBrowser::anchorClicked, this, &SystemMessageWidget::linkClicked);
}

SystemMessageWidget::~SystemMessageWidget() = default;

void SystemMessageWidget::setLocalId(int localId)
{
    d->localId = localId;
}

int SystemMessageWidget::localId() const
{
    return d->localId;
}

// The button gets its new scale before placeButton, which reads the button's width.
void SystemMessageWidget::setFontScale(FontScale scale)
{
    if (scale == d->fontScale)
        return;
    d->fontScale = scale;
    d->updateIcon();
    fillSystemDocument(d->label->document(), d->text, scale);
    d->label->setMaximumWidth(systemTextWidth(d->text, scale));
    d->button->setFontScale(scale);
    d->placeButton();
    d->updateMargins();
}

void SystemMessageWidget::setIcon(SystemMessageIconType type)
{
    d->iconType = type;
    d->iconSet = true;
    d->updateIcon();
}

// The label's maximum width is that of the unwrapped text, so a short text leaves the button right
// beside it instead of taking the spare room.
void SystemMessageWidget::setText(const QString& text)
{
    d->text = text.simplified();
    fillSystemDocument(d->label->document(), d->text, d->fontScale);
    d->label->setMaximumWidth(systemTextWidth(d->text, d->fontScale));
    d->placeButton();
}

// The text and the visibility come first, because placeButton skips a hidden button and reads the
// width of a shown one.
void SystemMessageWidget::setButtonText(const QString& text)
{
    d->button->setText(text);
    d->button->setVisible(!text.isEmpty());
    d->placeButton();
}

void SystemMessageWidget::setBackgroundStyle(MessageBackgroundStyle style)
{
    d->backgroundStyle = style;
    update();
}

void SystemMessageWidget::setSelected(bool selected)
{
    if (selected == d->selected)
        return;
    d->selected = selected;
    if (selected)
        d->label->clearSelectionAndArm();
    update();
}

void SystemMessageWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Selection wins over the highlight; in the remaining case nothing is filled and the parent's
    // background shows.
    if (d->selected) {
        painter.fillRect(rect(), colors::selectedRowBackground());
    } else if (d->backgroundStyle == MessageBackgroundStyle::Highlighted) {
        QLinearGradient gradient(rect().topLeft(), rect().topRight());
        gradient.setColorAt(0, colors::highlightedGradientStart());
        gradient.setColorAt(1, colors::highlightedGradientEnd());
        painter.fillRect(rect(), gradient);
    }
    painter.end();
    QWidget::paintEvent(event);
}

void SystemMessageWidget::resizeEvent(QResizeEvent* event)
{
    // The limit is the same available width that systemRowSize passes to Button::sizeForText.
    const int limit = systemTextAvailableWidth(width(), d->fontScale);
    d->button->setWidthLimit(limit);
    // The limit alone does not shrink a button fitted earlier; fitting again keeps it inside the row.
    if (limit > 0 && d->button->width() > limit)
        d->button->setText(d->button->text());
    if (event->oldSize().height() != height())
        d->placeButton();
    QWidget::resizeEvent(event);
}

} // namespace ui::chatlog

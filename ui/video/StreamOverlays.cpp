/*
 * Builds the layers that lie over a stream tile: two with a spinner and a text, and a block of
 * three technical lines. The spinner layers share the helpers for text and layout and fetch their
 * text again when the language changes. The technical block stores what each setter was given and
 * rebuilds all its labels and its own size in refresh, so the setters may come in any order.
 */
#include "ui/video/StreamOverlays.h"

#include "diduda/PlainText.h"
#include "diduda/Spinner.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::video {

namespace {

// Spinner and text together in the middle of the tile.
void layOutStreamOverlay(QWidget* overlay, diduda::Spinner* spinner, diduda::PlainText* text)
{
    auto* layout = new QVBoxLayout(overlay);
    // The equal stretches centre the pair in what the margins leave, so a top margin of 8 moves it
    // down by about 4.
    layout->setContentsMargins(ui::helpers::dpiScaledMargins(QMargins(0, 8, 0, 0)));
    layout->setSpacing(ui::helpers::dpiScaledY(10));
    layout->addStretch();
    layout->addWidget(spinner, 0, Qt::AlignHCenter);
    layout->addWidget(text, 0, Qt::AlignHCenter);
    layout->addStretch();
}

diduda::PlainText* makeStreamOverlayText(QWidget* overlay, const QFont& font)
{
    // The overlay owns the text as its child; callers keep a plain pointer.
    auto* text = new diduda::PlainText(overlay);
    text->setFont(font);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignHCenter);
    return text;
}

QString loadingVideoText()
{
    // Translated on each call, so that changeEvent gets the text of the new language.
    return QCoreApplication::translate("General", "Loading Video");
}

QString reconnectingText()
{
    return QCoreApplication::translate("General", "Reconnecting");
}

} // namespace

LoadingOverlayWidget::LoadingOverlayWidget(QWidget* parent)
    : QWidget(parent)
{
    // Covers the child widgets too, so the spinner and the text let clicks through as well.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    text_ = makeStreamOverlayText(this, robotoLightFontPt(10));
    text_->setText(loadingVideoText());
    // Created with an invalid colour; setSpinnerColor supplies a real one.
    spinner_ = new diduda::Spinner(Qt::Horizontal, QColor(), Qt::transparent, this);
    layOutStreamOverlay(this, spinner_, text_);
}

void LoadingOverlayWidget::setTextColor(const QColor& color)
{
    text_->setTextColor(color);
}

void LoadingOverlayWidget::setSpinnerColor(const QColor& color)
{
    spinner_->setColor(color);
    spinner_->update();
}

QString LoadingOverlayWidget::text() const
{
    return text_->text();
}

void LoadingOverlayWidget::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed; a text already set would
    // otherwise stay in the old language.
    if (event->type() == QEvent::LanguageChange)
        text_->setText(loadingVideoText());
    QWidget::changeEvent(event);
}

ReconnectingOverlayWidget::ReconnectingOverlayWidget(QWidget* parent)
    : QWidget(parent)
{
    text_ = makeStreamOverlayText(this, robotoMediumFontPt(10));
    text_->setTextColor(Qt::white);
    text_->setText(reconnectingText());
    spinner_ = new diduda::Spinner(Qt::Horizontal, Qt::white, Qt::transparent, this);
    layOutStreamOverlay(this, spinner_, text_);
}

QString ReconnectingOverlayWidget::text() const
{
    return text_->text();
}

void ReconnectingOverlayWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        text_->setText(reconnectingText());
    QWidget::changeEvent(event);
}

void ReconnectingOverlayWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Black at 150 of 255 dims a white pixel to about 105. Children are painted after their
    // parent, so the white text and spinner stay at full strength.
    painter.fillRect(rect(), QColor(0, 0, 0, 150));
}

namespace {

QLabel* makeTechInfoLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Window, QColor(0, 0, 0, 80));
    label->setPalette(palette);
    // A QLabel does not fill its background by default; without this the translucent Window colour
    // would not be seen.
    label->setAutoFillBackground(true);
    QFont font = label->font();
    font.setPointSize(11);
    font.setBold(true);
    label->setFont(font);
    // Holds only until the first text arrives, because setFixedWidth replaces the minimum.
    label->setMinimumWidth(ui::helpers::dpiScaledX(120));
    // Keeps QLabel from taking text with angle brackets for rich text, which would also no longer
    // match the width measured from the raw string.
    label->setTextFormat(Qt::PlainText);
    label->show();
    return label;
}

void setTechInfoLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    // The dark background ends where the text ends; an empty text gives width 0 and so no bar at
    // all.
    label->setFixedWidth(QFontMetrics(label->font()).horizontalAdvance(text));
}

} // namespace

TechInfoWidget::TechInfoWidget(QWidget* parent)
    : QWidget(parent)
{
    platformLabel_ = makeTechInfoLabel(this);
    statsLabel_ = makeTechInfoLabel(this);
    endpointLabel_ = makeTechInfoLabel(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The left alignment keeps each label at its own width instead of stretching it to the widest
    // line.
    layout->addWidget(endpointLabel_, 0, Qt::AlignLeft);
    layout->addWidget(statsLabel_, 0, Qt::AlignLeft);
    layout->addWidget(platformLabel_, 0, Qt::AlignLeft);
    layout->addStretch();
}

void TechInfoWidget::setPlatformText(const QString& text)
{
    platformText_ = text;
    refresh();
}

void TechInfoWidget::setFps(float fps)
{
    fps_ = fps;
    refresh();
}

void TechInfoWidget::setFrameSize(const QSize& size)
{
    frameSize_ = size;
    refresh();
}

void TechInfoWidget::setEndpointText(const QString& text)
{
    endpointText_ = text;
    refresh();
}

QString TechInfoWidget::endpointLine() const
{
    return endpointLabel_->text();
}

QString TechInfoWidget::statsLine() const
{
    return statsLabel_->text();
}

QString TechInfoWidget::platformLine() const
{
    return platformLabel_->text();
}

void TechInfoWidget::refresh()
{
    // A default QSize is -1 by -1 and prints "-", while 0 by 0 counts as valid and prints "0x0".
    const QString resolution = frameSize_.isValid()
        ? QStringLiteral("%1x%2").arg(frameSize_.width()).arg(frameSize_.height())
        : QStringLiteral("-");
    // Four significant digits without trailing zeros: 29.976 becomes "29.98" and 30 stays "30". A
    // negative rate prints "-", the initial 0 prints "0".
    const QString rate = fps_ < 0 ? QStringLiteral("-") : QStringLiteral("%1").arg(double(fps_), 0, 'g', 4);
    setTechInfoLabelText(endpointLabel_, endpointText_);
    setTechInfoLabelText(statsLabel_, QStringLiteral("%1 %2").arg(resolution, rate));
    setTechInfoLabelText(platformLabel_, platformText_);
    // Last, because the size hint follows from the label widths set just above.
    setFixedSize(sizeHint());
}

} // namespace ui::video

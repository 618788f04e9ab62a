#include "ui/video/VideoOverlays.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::video {

namespace {

QString overlayText(const char* text)
{
    return QCoreApplication::translate("General", text);
}

diduda::FlatButton* overlayButton(QWidget* parent, const QString& text, const QColor& hover)
{
    auto* button = new diduda::FlatButton(parent);
    button->setText(text);
    button->setFont(robotoNormalFontPx(helpers::dpiScaledY(13)));
    button->setFixedHeight(helpers::dpiScaledY(26));
    button->setBorderRadius(helpers::dpiScaledY(12));
    button->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(12, 0, 12, 0)));
    button->setBorderVisible(true);
    button->setAnimationDuration(0);
    button->setCursor(Qt::PointingHandCursor);
    const QColor white(255, 255, 255, 220);
    button->setTextColors(diduda::StateColors(white, Qt::white, Qt::white, QColor(255, 255, 255, 120)));
    button->setBorderColors(diduda::StateColors(white, hover, hover, QColor(255, 255, 255, 120)));
    button->setBackgroundColors(
        diduda::StateColors(Qt::transparent, hover, hover.darker(110), Qt::transparent));
    return button;
}

diduda::FlatButton* optionsButton(QWidget* parent)
{
    auto* button = overlayButton(parent, QStringLiteral("\u2022\u2022\u2022"), QColor(255, 255, 255, 60));
    button->setFixedSize(helpers::dpiScaledSize(QSize(25, 25)));
    button->setTextContentsMargins(QMargins());
    button->setToolTip(overlayText("More options"));
    return button;
}

void placeOptionsButton(QWidget* overlay, QWidget* button)
{
    const int margin = helpers::dpiScaledX(6);
    button->move(overlay->width() - button->width() - margin, overlay->height() - button->height() - margin);
    button->raise();
}

QPoint centreGlobal(const QWidget* widget)
{
    return widget ? widget->mapToGlobal(widget->rect().center()) : QPoint();
}

} // namespace

BlurredVideoOverlayWidget::BlurredVideoOverlayWidget(const BlurredVideoOverlayOptions& options)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto* name = new diduda::PlainText(this);
    name->setText(options.userName);
    name->setTextColor(Qt::white);
    name->setFont(robotoNormalFontPt(10));
    auto* caption = new diduda::PlainText(this);
    caption->setText(overlayText("Unlock all videos"));
    caption->setTextColor(QColor(QStringLiteral("#C8C8C8")));
    caption->setFont(robotoMediumFontPt(11));
    caption->setAlignment(Qt::AlignHCenter);
    caption->setWordWrap(true);
    auto* upgrade = overlayButton(this, overlayText("Upgrade"), QColor(QStringLiteral("#FF8400")));
    upgrade->setMinimumWidth(helpers::dpiScaledX(75));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(6, 6, 6, 6)));
    layout->addWidget(name, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch();
    layout->addWidget(caption, 0, Qt::AlignHCenter);
    layout->addWidget(upgrade, 0, Qt::AlignHCenter);
    layout->addStretch();
    optionsButton_ = optionsButton(this);
    connect(upgrade, &diduda::BaseButton::clicked, this, &BlurredVideoOverlayWidget::upgradeButtonClicked);
    connect(
        optionsButton_, &diduda::BaseButton::clicked, this, &BlurredVideoOverlayWidget::optionsButtonClicked);
}

BlurredVideoOverlayWidget::~BlurredVideoOverlayWidget() = default;

QPoint BlurredVideoOverlayWidget::menuAnchorGlobal() const
{
    return centreGlobal(optionsButton_);
}

void BlurredVideoOverlayWidget::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(40, 40, 40, 128));
}

void BlurredVideoOverlayWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeOptionsButton(this, optionsButton_);
}

PresenterVideoOverlayWidget::PresenterVideoOverlayWidget(const PresenterVideoOverlayOptions& options)
{
    auto* gift = overlayButton(this, overlayText("Send %1 a Virtual Gift").arg(options.presenterName),
        QColor(QStringLiteral("#54B7FE")));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(helpers::dpiScaledY(10));
    layout->addStretch();
    layout->addWidget(gift, 0, Qt::AlignHCenter);
    connect(gift, &diduda::BaseButton::clicked, this, &PresenterVideoOverlayWidget::giftButtonClicked);
    if (options.adminMode) {
        auto* select
            = overlayButton(this, overlayText("Select another presenter"), QColor(255, 255, 255, 60));
        layout->addWidget(select, 0, Qt::AlignHCenter);
        connect(select, &diduda::BaseButton::clicked, this,
            &PresenterVideoOverlayWidget::selectAnotherPresenterButtonClicked);
    }
    layout->addStretch();
    optionsButton_ = optionsButton(this);
    connect(optionsButton_, &diduda::BaseButton::clicked, this,
        &PresenterVideoOverlayWidget::optionsButtonClicked);
}

PresenterVideoOverlayWidget::~PresenterVideoOverlayWidget() = default;

QPoint PresenterVideoOverlayWidget::menuAnchorGlobal() const
{
    return centreGlobal(optionsButton_);
}

void PresenterVideoOverlayWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, QColor(0, 0, 0, 30));
    shade.setColorAt(1, QColor(0, 0, 0, 150));
    painter.fillRect(rect(), shade);
}

void PresenterVideoOverlayWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeOptionsButton(this, optionsButton_);
}

} // namespace ui::video

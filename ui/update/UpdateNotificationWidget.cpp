#include "ui/update/UpdateNotificationWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::widgets {

struct UpdateNotificationWidgetParts
{
    QLabel* icon = nullptr;
    diduda::PlainText* text = nullptr;
    diduda::FlatButton* restart = nullptr;
    diduda::IconedButton* close = nullptr;
};

namespace {

const char* const kUpdateText = QT_TRANSLATE_NOOP(
    "General", "An update for Brevont is now available. Please restart Brevont for update.");
const char* const kStripColor = "#6ccbbf";
const char* const kCardColor = "#5fdb90";

QColor bannerColor(const char* name)
{
    return QColor(QLatin1String(name));
}

QLabel* makeBannerIcon(const char* path, QSize size, QWidget* parent)
{
    auto* icon = new QLabel(parent);
    size = ui::helpers::dpiScaledSize(size);
    icon->setFixedSize(size);
    icon->setPixmap(cachedSvgPixmap(QLatin1String(path), size, Qt::transparent));
    return icon;
}

diduda::IconedButton* makeBannerClose(const char* path, QSize size, QWidget* parent)
{
    auto* close = new diduda::IconedButton(QLatin1String(path), parent);
    close->setFixedSize(ui::helpers::dpiScaledSize(size));
    close->setIconSize(close->imageSize());
    close->setCursor(Qt::PointingHandCursor);
    return close;
}

diduda::PlainText* makeBannerText(bool wrap, QWidget* parent)
{
    auto* text = new diduda::PlainText(parent);
    text->setTextColor(QColor(QStringLiteral("#ffffff")));
    text->setFont(robotoNormalFontPt(10));
    text->setWordWrap(wrap);
    return text;
}

// The text button of the banners; `onCard` picks the green card's colours over the teal strip's.
diduda::FlatButton* makeBannerButton(bool onCard, QWidget* parent)
{
    auto* button = new diduda::FlatButton(parent);
    button->setFont(robotoNormalFontPt(10));
    button->setContentsMargins(ui::helpers::dpiScaledMargins(QMargins(15, 0, 15, 0)));
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    button->setFixedHeight(ui::helpers::dpiScaledY(23));
    button->setMinimumWidth(ui::helpers::dpiScaledX(71));
    button->setMaximumWidth(ui::helpers::dpiScaledX(141));
    button->setBorderRadius(11);
    button->setBorderVisible(true);
    button->setBackgroundVisible(true);
    const auto c = [](const char* name) { return QColor(QLatin1String(name)); };
    if (onCard) {
        button->setBackgroundColors(
            diduda::StateColors(c("#5fdb90"), c("#ffffff"), c("#56cf86"), c("#7Fffffff")));
        button->setBorderColors(
            diduda::StateColors(c("#C0ffffff"), c("#ffffff"), c("#56cf86"), c("#7Fffffff")));
        button->setTextColors(diduda::StateColors(c("#ffffff"), c("#5fdb90"), c("#ffffff"), c("#6ccbbf")));
    } else {
        button->setBackgroundColors(
            diduda::StateColors(c("#00ffffff"), c("#ffffff"), c("#D8ffffff"), c("#7Fffffff")));
        button->setBorderColors(
            diduda::StateColors(c("#C0ffffff"), c("#ffffff"), c("#D8ffffff"), c("#7Fffffff")));
        button->setTextColors(diduda::StateColors(c("#ffffff"), c("#6ccbbf"), c("#6ccbbf"), c("#6ccbbf")));
    }
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

UpdateNotificationWidget::UpdateNotificationWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<UpdateNotificationWidgetParts>())
{
    setObjectName(QStringLiteral("UpdateNotificationWidget"));
    setFixedHeight(ui::helpers::dpiScaledY(39));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, bannerColor(kStripColor));
    setPalette(p);

    d->icon = makeBannerIcon(":/resources/images/update_notification/icon.svg", QSize(23, 23), this);
    d->text = makeBannerText(false, this);
    d->restart = makeBannerButton(false, this);
    d->close = makeBannerClose(":/resources/images/update_notification/close-button", QSize(30, 30), this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, ui::helpers::dpiScaledX(3), 0);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addSpacing(ui::helpers::dpiScaledX(30));
    layout->addWidget(d->icon, 0, Qt::AlignVCenter);
    layout->addSpacing(ui::helpers::dpiScaledX(12));
    layout->addWidget(d->text, 0, Qt::AlignVCenter);
    layout->addSpacing(ui::helpers::dpiScaledX(12));
    layout->addWidget(d->restart, 0, Qt::AlignVCenter);
    layout->addStretch();
    layout->addWidget(d->close, 0, Qt::AlignRight | Qt::AlignVCenter);

    d->text->setText(QCoreApplication::translate("General", kUpdateText));
    d->restart->setText(QCoreApplication::translate("General", "Restart"));
    connect(d->restart, &diduda::BaseButton::clicked, this, &UpdateNotificationWidget::restartButtonClicked);
    connect(d->close, &diduda::BaseButton::clicked, this, &UpdateNotificationWidget::closeButtonClicked);
}

UpdateNotificationWidget::~UpdateNotificationWidget() = default;

void UpdateNotificationWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        d->text->setText(QCoreApplication::translate("General", kUpdateText));
        d->restart->setText(QCoreApplication::translate("General", "Restart"));
    }
}

UpdateNotificationMultiWindowWidget::UpdateNotificationMultiWindowWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<UpdateNotificationWidgetParts>())
{
    setObjectName(QStringLiteral("UpdateNotificationMultiWindowWidget"));
    d->icon
        = makeBannerIcon(":/resources/images/update_notification/icon-multiwindow.svg", QSize(63, 63), this);
    d->text = makeBannerText(true, this);
    d->text->setAlignment(Qt::AlignHCenter);
    d->restart = makeBannerButton(true, this);
    d->close = makeBannerClose(
        ":/resources/images/update_notification/close-button-multiwindow", QSize(33, 30), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::helpers::dpiScaledMargins(QMargins(24, 23, 24, 23)));
    layout->setSpacing(0);
    layout->addWidget(d->text, 0, Qt::AlignHCenter);
    layout->addSpacing(ui::helpers::dpiScaledY(12));
    layout->addWidget(d->restart, 0, Qt::AlignLeft);

    d->text->setText(QCoreApplication::translate("General", kUpdateText));
    d->restart->setText(QCoreApplication::translate("General", "Restart Now"));
    connect(d->restart, &diduda::BaseButton::clicked, this,
        &UpdateNotificationMultiWindowWidget::restartButtonClicked);
    connect(d->close, &diduda::BaseButton::clicked, this,
        &UpdateNotificationMultiWindowWidget::closeButtonClicked);
}

UpdateNotificationMultiWindowWidget::~UpdateNotificationMultiWindowWidget() = default;

void UpdateNotificationMultiWindowWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        d->text->setText(QCoreApplication::translate("General", kUpdateText));
        d->restart->setText(QCoreApplication::translate("General", "Restart Now"));
    }
}

void UpdateNotificationMultiWindowWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), bannerColor(kCardColor));
}

void UpdateNotificationMultiWindowWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    d->close->move(width() - d->close->width(), 0);
    d->icon->move(width() - d->icon->width(), height() - d->icon->height());
    d->close->raise();
}

} // namespace ui::widgets

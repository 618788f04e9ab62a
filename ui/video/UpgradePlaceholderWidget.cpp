/*
 * Fills a video cell with a picture, a lock, a caption and an upgrade button, and reports clicks
 * on its two buttons as signals. The child widgets are made once in the constructor; the private
 * object keeps plain pointers to them and works out their sizes. Each resize compares the width
 * with a scaled threshold and applies the compact or the normal set of margins, button metrics and
 * font. Hovering changes nothing but the close button.
 */
#include "ui/video/UpgradePlaceholderWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/SvgImage.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

namespace ui::video {

class UpgradePlaceholderWidgetPrivate : public QObject
{
public:
    // The comparison is strict: a width equal to the threshold still gets the normal look.
    bool isCompact() const { return q->width() < compactWidthThreshold; }
    void applyLayoutMargins();
    void applyButtonMetrics();
    void retranslate();

    // Must be set before isCompact or anything that calls it.
    UpgradePlaceholderWidget* q = nullptr;
    diduda::IconedButton* closeButton = nullptr;
    widgets::SvgImage* lockIcon = nullptr;
    diduda::PlainText* textLabel = nullptr;
    diduda::FlatButton* upgradeButton = nullptr;
    QPixmap background;
    int compactWidthThreshold = 0;
    QVBoxLayout* layout = nullptr;
};

void UpgradePlaceholderWidgetPrivate::applyLayoutMargins()
{
    // Only the bottom margin differs: 12 when compact, 18 otherwise.
    layout->setContentsMargins(
        helpers::dpiScaledMargins(isCompact() ? QMargins(14, 8, 14, 12) : QMargins(14, 8, 14, 18)));
}

void UpgradePlaceholderWidgetPrivate::applyButtonMetrics()
{
    const bool compact = isCompact();
    // The qualified call picks QWidget's own setter, whatever FlatButton declares under that name.
    upgradeButton->QWidget::setContentsMargins(
        helpers::dpiScaledMargins(compact ? QMargins(10, 0, 10, 0) : QMargins(14, 0, 14, 0)));
    // At a scale of 1 the threshold is 210, so a width of 200 gives height 17, radius 7 and font
    // size 9, and a width of 210 gives 23, 10 and 10.
    upgradeButton->setFixedHeight(helpers::dpiScaledY(compact ? 17 : 23));
    upgradeButton->setBorderRadius(helpers::dpiScaledXF(compact ? 7.0 : 10.0));
    upgradeButton->setFont(robotoNormalFontPt(compact ? 9 : 10));
}

void UpgradePlaceholderWidgetPrivate::retranslate()
{
    // Shared by the constructor and the language change, so both texts are named in one place.
    textLabel->setText(QCoreApplication::translate("General", "Unlock all videos"));
    upgradeButton->setText(QCoreApplication::translate("General", "Upgrade"));
}

UpgradePlaceholderWidget::UpgradePlaceholderWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<UpgradePlaceholderWidgetPrivate>())
{
    d->q = this;
    // Rendered once at a fixed scaled size; paintEvent stretches this pixmap instead of rendering
    // the SVG for each cell size.
    d->background = cachedSvgPixmap(
        QStringLiteral(":/resources/images/common/video_slot_purple_upgrade_placeholder_background.svg"),
        helpers::dpiScaledSize(QSize(640, 480)), Qt::transparent);
    d->compactWidthThreshold = helpers::dpiScaledX(210);
    d->closeButton = new diduda::IconedButton(
        QStringLiteral(":/resources/images/common/white-close-empty-video-button"), this);
    d->closeButton->setAnimationDuration(100);
    // Hidden explicitly, otherwise it would appear along with the placeholder before the pointer
    // ever came near.
    d->closeButton->hide();
    d->lockIcon = new widgets::SvgImage(
        QStringLiteral(":/resources/images/common/lock_icon.svg"), helpers::dpiScaledSize(QSize(16, 20)), this);
    d->textLabel = new diduda::PlainText(this);
    d->textLabel->setFont(robotoMediumFontPt(11));
    d->textLabel->setTextColor(QColor(QStringLiteral("#F2F2F2")));
    d->textLabel->setAlignment(Qt::AlignHCenter);
    d->textLabel->setWordWrap(true);
    d->upgradeButton = new diduda::FlatButton(this);
    d->upgradeButton->setMinimumWidth(helpers::dpiScaledX(75));
    d->upgradeButton->setBorderVisible(true);
    // Maximum keeps the button from growing past its size hint in a wide cell.
    d->upgradeButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    d->upgradeButton->setAnimationDuration(0);
    d->upgradeButton->setBackgroundColors(diduda::StateColors(
        Qt::white, QColor(QStringLiteral("#E8F5FB")), QColor(QStringLiteral("#E8F5FB")), QColor(255, 255, 255, 102)));
    d->upgradeButton->setTextColors(diduda::StateColors(QColor(QStringLiteral("#31ACFF")),
        QColor(QStringLiteral("#31ACFF")), QColor(49, 172, 255, 179), QColor(49, 172, 255, 102)));
    d->layout = new QVBoxLayout(this);
    d->layout->setSpacing(helpers::dpiScaledY(6));
    // The stretches above and below the lock share the free height, so the lock floats in the
    // middle of it while the caption and the button sit at the bottom.
    d->layout->addStretch();
    d->layout->addWidget(d->lockIcon, 0, Qt::AlignCenter);
    d->layout->addStretch();
    d->layout->addWidget(d->textLabel, 0, Qt::AlignHCenter);
    d->layout->addWidget(d->upgradeButton, 0, Qt::AlignHCenter);
    // Needs q, the threshold and the layout, all set above. The button metrics follow with the
    // first resize event, which Qt delivers before the widget is first shown.
    d->applyLayoutMargins();
    d->retranslate();
    connect(d->closeButton, &diduda::BaseButton::clicked, this, &UpgradePlaceholderWidget::closeButtonClicked);
    connect(d->upgradeButton, &diduda::BaseButton::clicked, this, &UpgradePlaceholderWidget::upgradeButtonClicked);
}

// Defined here because unique_ptr needs the complete private class to delete it.
UpgradePlaceholderWidget::~UpgradePlaceholderWidget() = default;

bool UpgradePlaceholderWidget::isCompact() const
{
    return d->isCompact();
}

bool UpgradePlaceholderWidget::isCloseButtonShown() const
{
    return !d->closeButton->isHidden();
}

void UpgradePlaceholderWidget::enterEvent(QEvent* event)
{
    d->closeButton->setVisible(true);
    // The lock, caption and upgrade button were created later and so stack above the close button
    // until it is raised.
    d->closeButton->raise();
    QWidget::enterEvent(event);
}

void UpgradePlaceholderWidget::leaveEvent(QEvent* event)
{
    d->closeButton->setVisible(false);
    QWidget::leaveEvent(event);
}

void UpgradePlaceholderWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Stretches the picture over the whole widget without keeping its proportions.
    painter.drawPixmap(rect(), d->background);
    // Ends painting on this widget before the base class handler gets its turn.
    painter.end();
    QWidget::paintEvent(event);
}

void UpgradePlaceholderWidget::resizeEvent(QResizeEvent* event)
{
    // The close button is outside the layout, so it is placed by hand: at a scale of 1, a width of
    // 300 and a button 16 wide put it at x 274.
    d->closeButton->move(width() - d->closeButton->width() - helpers::dpiScaledX(10), helpers::dpiScaledY(10));
    d->applyButtonMetrics();
    d->applyLayoutMargins();
    QWidget::resizeEvent(event);
}

void UpgradePlaceholderWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::video

#include "ui/video/VideoOverlays.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"
#include "ui/video/OverlayButtons.h"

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
    button->setToolTip(overlayText(QT_TRANSLATE_NOOP("General", "More options")));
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
    caption->setText(overlayText(QT_TRANSLATE_NOOP("General", "Unlock all videos")));
    caption->setTextColor(QColor(QStringLiteral("#C8C8C8")));
    caption->setFont(robotoMediumFontPt(11));
    caption->setAlignment(Qt::AlignHCenter);
    caption->setWordWrap(true);
    auto* upgrade = overlayButton(this, overlayText(QT_TRANSLATE_NOOP("General", "Upgrade")), QColor(QStringLiteral("#FF8400")));
    upgrade->setMinimumWidth(helpers::dpiScaledX(75));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(6, 6, 6, 6)));
    auto* topRow = new QHBoxLayout();
    topRow->setContentsMargins(QMargins());
    topRow->setSpacing(0);
    topRow->addWidget(name, 1, Qt::AlignLeft | Qt::AlignTop);
    using Overlay = BlurredVideoOverlayWidget;
    struct TileButton
    {
        bool wanted;
        QWidget* (*factory)(QWidget*);
        void (Overlay::*signal)();
    };
    const TileButton tileButtons[] = {
        { options.showShrinkButton, overlay::createShrinkButton, &Overlay::shrinkButtonClicked },
        { options.showExpandButton, overlay::createExpandButton, &Overlay::expandButtonClicked },
        { options.showAttachButton, overlay::createReattachButton, &Overlay::attachButtonClicked },
        { options.showDetachButton, overlay::createDetachButton, &Overlay::detachButtonClicked },
        { options.showCloseButton, overlay::createCloseButton, &Overlay::closeButtonClicked },
    };
    if (options.showRoomNameButton) {
        auto* chip = static_cast<diduda::FlatButton*>(
            overlay::createChipButton(QStringLiteral(":/resources/images/common/viewer_room_icon"), this));
        chip->setText(options.roomName);
        connect(chip, &diduda::BaseButton::clicked, this, &Overlay::roomNameButtonClicked);
        tileButtons_.append(chip);
        topRow->addWidget(chip, 0, Qt::AlignTop);
    }
    for (const TileButton& tile : tileButtons) {
        if (!tile.wanted)
            continue;
        QWidget* button = tile.factory(this);
        connect(static_cast<diduda::BaseButton*>(button), &diduda::BaseButton::clicked, this, tile.signal);
        topRow->addSpacing(helpers::dpiScaledX(6));
        topRow->addWidget(button, 0, Qt::AlignTop);
        tileButtons_.append(button);
    }
    layout->addLayout(topRow);
    layout->addStretch();
    layout->addWidget(caption, 0, Qt::AlignHCenter);
    layout->addWidget(upgrade, 0, Qt::AlignHCenter);
    layout->addStretch();
    optionsButton_ = optionsButton(this);
    connect(upgrade, &diduda::BaseButton::clicked, this, &BlurredVideoOverlayWidget::upgradeButtonClicked);
    connect(
        optionsButton_, &diduda::BaseButton::clicked, this, &BlurredVideoOverlayWidget::optionsButtonClicked);
    setTileButtonsShown(false);
}

bool BlurredVideoOverlayWidget::areTileButtonsShown() const
{
    for (QWidget* button : tileButtons_) {
        if (!button->isHidden())
            return true;
    }
    return false;
}

void BlurredVideoOverlayWidget::setTileButtonsShown(bool shown)
{
    for (QWidget* button : tileButtons_)
        button->setVisible(shown);
}

void BlurredVideoOverlayWidget::enterEvent(QEvent* event)
{
    setTileButtonsShown(true);
    QWidget::enterEvent(event);
}

void BlurredVideoOverlayWidget::leaveEvent(QEvent* event)
{
    setTileButtonsShown(false);
    QWidget::leaveEvent(event);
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
    auto* gift = overlayButton(this,
        overlayText(QT_TRANSLATE_NOOP("General", "Send %1 a Virtual Gift")).arg(duzi::utils::displayedText(options.presenterName)),
        QColor(QStringLiteral("#54B7FE")));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(helpers::dpiScaledY(10));
    layout->addStretch();
    layout->addWidget(gift, 0, Qt::AlignHCenter);
    connect(gift, &diduda::BaseButton::clicked, this, &PresenterVideoOverlayWidget::giftButtonClicked);
    if (options.adminMode) {
        auto* select
            = overlayButton(this, overlayText(QT_TRANSLATE_NOOP("General", "Select another presenter")), QColor(255, 255, 255, 60));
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

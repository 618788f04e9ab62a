/*
 * Builds two forms of one update notice, a strip and a card, from the same four kinds of child
 * widget. Each constructor makes the children, arranges them, sets the translated texts and passes
 * the clicks of both buttons on as the widget's own signals; restarting or hiding is left to
 * whoever connects to those. On a language change the texts are set again. The strip leaves all
 * placing to its layout, while the card also paints its own background and positions two children
 * by hand on each resize.
 */
#include "ui/update/UpdateNotificationWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/BannerParts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::widgets {

// Plain pointers that do not own: freeing this struct deletes none of the widgets.
struct UpdateNotificationWidgetParts
{
    QLabel* icon = nullptr;
    diduda::PlainText* text = nullptr;
    diduda::FlatButton* restart = nullptr;
    diduda::IconedButton* close = nullptr;
};

namespace {

// Only marked for extraction here and still untranslated: each use must pass it through
// translate() with the same "General" context, or the lookup misses.
const char* const kUpdateText = QT_TRANSLATE_NOOP(
    "General", "An update for Brevont is now available. Please restart Brevont for update.");
} // namespace

UpdateNotificationWidget::UpdateNotificationWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<UpdateNotificationWidgetParts>())
{
    setObjectName(QStringLiteral("UpdateNotificationWidget"));
    setFixedHeight(ui::helpers::dpiScaledY(39));
    setAutoFillBackground(true);
    QPalette p = palette();
    // Auto-fill paints with the palette's Window role, so the strip colour has to go in there.
    p.setColor(QPalette::Window, banner::stripColor());
    setPalette(p);

    d->icon = banner::makeIcon(":/resources/images/update_notification/icon.svg", QSize(23, 23), this);
    d->text = banner::makeText(false, this);
    d->restart = banner::makeTextButton(banner::ButtonColors::OnStrip, true, this);
    d->close
        = banner::makeCloseButton(":/resources/images/update_notification/close-button", QSize(30, 30), this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, ui::helpers::dpiScaledX(3), 0);
    layout->setSpacing(0);
    // This stretch and the one after the restart button share the spare width and so centre the
    // group between them. The 30 before the icon offsets the close button at the far right, which
    // is asked for at 30 wide.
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

// Defined here, where the parts struct is complete: unique_ptr cannot delete a type that is only
// forward-declared, as it is in the header.
UpdateNotificationWidget::~UpdateNotificationWidget() = default;

void UpdateNotificationWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The children hold finished strings, so a new translator does not reach them by itself. Keep
    // these strings equal to the constructor's.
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
    // Neither the picture nor the close button enters the layout below: they take no room from the
    // text and get their position in resizeEvent.
    d->icon = banner::makeIcon(
        ":/resources/images/update_notification/icon-multiwindow.svg", QSize(63, 63), this);
    d->text = banner::makeText(true, this);
    d->text->setAlignment(Qt::AlignHCenter);
    d->restart = banner::makeTextButton(banner::ButtonColors::OnCard, true, this);
    d->close = banner::makeCloseButton(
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

// Fills the whole card by hand, as this widget does not switch on auto-fill the way the strip
// does.
void UpdateNotificationMultiWindowWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), banner::cardColor());
}

void UpdateNotificationMultiWindowWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Positions count back from the far edges using the children's current sizes: in a card 300
    // wide, a close button 33 wide lands at x 267.
    d->close->move(width() - d->close->width(), 0);
    d->icon->move(width() - d->icon->width(), height() - d->icon->height());
    // Children placed by hand may overlap those in the layout; on top, the close button still gets
    // its clicks.
    d->close->raise();
}

} // namespace ui::widgets

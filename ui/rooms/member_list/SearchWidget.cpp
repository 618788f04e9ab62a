/*
 * Moves a child panel across a fixed-height strip to show and hide a search field. Showing
 * animates the panel from the right edge to x = 0; hiding runs the same way back and hides the
 * strip itself only at the end. Text edits and close requests go out as signals, and the strip
 * does not close by itself: the receiver has to call hideAnimated(). The private object fills the
 * panel's background from an event filter and sets the translated placeholder.
 */
#include "ui/rooms/member_list/SearchWidget.h"
#include "ui/rooms/member_list/SearchWidget_p.h"

#include "diduda/IconedButton.h"
#include "diduda/LineEdit.h"
#include "diduda/MultiStateImageWidget.h"
#include "diduda/base/StateColors.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPropertyAnimation>

namespace ui::rooms::member_list {

using helpers::dpiScaledMargins;
using helpers::dpiScaledSize;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

constexpr int kSlideMs = 120;

} // namespace

SearchWidgetPrivate::SearchWidgetPrivate(SearchWidget* q)
    : q(q)
{
}

bool SearchWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == panel && event->type() == QEvent::Paint) {
        // Opaque while it slides over the rows.
        QPainter painter(panel);
        painter.fillRect(panel->rect(), Qt::white);
        // False lets the panel's own paint handling go on after the fill.
        return false;
    }
    return QObject::eventFilter(watched, event);
}

void SearchWidgetPrivate::retranslate()
{
    lineEdit->setPlaceholderText(QCoreApplication::translate("General", "Search"));
}

SearchWidget::SearchWidget(QWidget* parent)
    : QWidget(parent)
    , d(new SearchWidgetPrivate(this))
{
    // Set before the panel is sized below, so that the panel takes over the final height.
    setFixedHeight(dpiScaledY(36));
    d->panel = new QWidget(this);
    d->icon = new diduda::MultiStateImageWidget(
        QStringLiteral(":/resources/images/common/search-icon"), d->panel);
    d->lineEdit = new diduda::LineEdit(d->panel);
    d->lineEdit->setBorderVisible(false);
    d->lineEdit->setBackgroundColors(diduda::StateColors(Qt::white));
    d->lineEdit->setFocusedBackgroundColors(diduda::StateColors(Qt::white));
    d->closeButton
        = new diduda::IconedButton(QStringLiteral(":/resources/images/common/cross-icon"), d->panel);
    d->closeButton->setFixedSize(dpiScaledSize(QSize(20, 20)));
    d->closeButton->setIconSize(d->closeButton->imageSize());
    d->closeButton->setAnimationDuration(100);
    d->closeButton->setCursor(Qt::PointingHandCursor);
    d->panel->resize(size());
    // Parked just past the right edge, where the slide in begins.
    d->panel->move(width(), 0);
    d->panel->installEventFilter(d.get());
    auto* layout = new QHBoxLayout(d->panel);
    layout->setContentsMargins(dpiScaledMargins(QMargins(12, 3, 6, 1)));
    layout->setSpacing(dpiScaledX(1));
    layout->addWidget(d->icon);
    layout->addWidget(d->lineEdit);
    layout->addWidget(d->closeButton);
    connect(d->lineEdit, &QLineEdit::textChanged, this, &SearchWidget::searchPatternChanged);
    connect(d->closeButton, &diduda::IconedButton::clicked, this, &SearchWidget::closeButtonClicked);
    d->retranslate();
}

SearchWidget::~SearchWidget() = default;

void SearchWidget::setMaxLength(int length)
{
    d->lineEdit->setMaxLength(length);
}

void SearchWidget::showAnimated()
{
    d->panel->resize(size());
    // The animation is a child of the panel and deletes itself when it stops, so no pointer to it
    // is kept.
    auto* animation = new QPropertyAnimation(d->panel, "geometry", d->panel);
    animation->setDuration(kSlideMs);
    animation->setStartValue(QRect(width(), 0, width(), height()));
    animation->setEndValue(QRect(0, 0, width(), height()));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    show();
    raise();
}

void SearchWidget::hideAnimated()
{
    // Clearing a non-empty field emits textChanged, so searchPatternChanged goes out with an empty
    // pattern as the slide starts, and the receiver can drop its filter.
    d->lineEdit->clear();
    auto* animation = new QPropertyAnimation(d->panel, "geometry", d->panel);
    animation->setDuration(kSlideMs);
    animation->setStartValue(QRect(0, 0, width(), height()));
    animation->setEndValue(QRect(width(), 0, width(), height()));
    // Hiding waits for the end of the animation; hidden at once, the strip would vanish without
    // its slide.
    connect(animation, &QPropertyAnimation::finished, this, &QWidget::hide);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QLineEdit* SearchWidget::lineEdit() const
{
    return d->lineEdit;
}

QWidget* SearchWidget::closeButton() const
{
    return d->closeButton;
}

QWidget* SearchWidget::panel() const
{
    return d->panel;
}

void SearchWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        emit closeButtonClicked();
    // Accepted whatever the key, so that keys typed in the strip do not travel on to the parent
    // widget.
    event->accept();
}

void SearchWidget::resizeEvent(QResizeEvent* event)
{
    // The panel is in no layout, because the animation moves it freely, so its size has to follow
    // by hand.
    d->panel->resize(size());
    QWidget::resizeEvent(event);
}

void SearchWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms::member_list

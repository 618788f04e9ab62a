/*
 * Swaps a single page in a margin-free layout, hiding the old page and leaving its deletion to
 * others.
 */
#include "ui/auth/AuthSlider.h"
#include "ui/auth/AuthSlider_p.h"

#include <QVBoxLayout>

namespace ui::auth {

AuthSlider::AuthSlider(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AuthSliderPrivate>())
{
    d->q = this;
    d->layout = new QVBoxLayout(this);
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->layout->setSpacing(0);
}

AuthSlider::~AuthSlider() = default;

void AuthSlider::setWidget(QWidget* widget)
{
    if (d->current && d->current != widget)
        d->current->hide();
    // Removing a page from the layout neither deletes nor reparents it, so the old one stays the
    // slider's child.
    if (d->current)
        d->layout->removeWidget(d->current);
    d->current = nullptr;
    if (!widget)
        return;
    d->current = widget;
    d->layout->addWidget(widget);
    widget->show();
}

QWidget* AuthSlider::widget() const
{
    return d->current;
}

} // namespace ui::auth

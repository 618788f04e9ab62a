/*
 * Shows a state as a picture by handing it to a single image widget that fills the indicator
 * without margins.
 */
#include "diduda/Checkmark.h"

#include "diduda/Checkmark_p.h"
#include "diduda/MultiStateImageWidget.h"

#include <QHBoxLayout>

namespace diduda {

CheckmarkPrivate::CheckmarkPrivate(Checkmark* checkmark)
    : q(checkmark)
{
}

Checkmark::Checkmark(QWidget* parent)
    : StateIndicator(parent)
    , d(std::make_unique<CheckmarkPrivate>(this))
{
    d->image = new MultiStateImageWidget(QStringLiteral(":/assets/checkmark"));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->image);
}

Checkmark::~Checkmark() = default;

// The duration is left unnamed because the picture changes without animation.
void Checkmark::setState(const ButtonState& state, int)
{
    d->image->setState(state);
}

} // namespace diduda

/*
 * Shows one checkmark picture that fills the indicator and passes each state it is given on to
 * that picture.
 */
#include "ui/auth/AuthCheckmark.h"

#include "diduda/MultiStateImageWidget.h"

#include <QHBoxLayout>

namespace ui::auth {

AuthCheckmark::AuthCheckmark(QWidget* parent)
    : diduda::StateIndicator(parent)
{
    image_ = new diduda::MultiStateImageWidget(QStringLiteral(":/resources/images/common/auth_checkmark"));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding it to the layout makes this widget its parent and owner.
    layout->addWidget(image_);
}

void AuthCheckmark::setState(const diduda::ButtonState& state, int)
{
    image_->setState(state);
}

} // namespace ui::auth

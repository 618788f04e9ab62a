/*
 * Keeps the card on screen in a guarded pointer, so move and hide do nothing once that card has
 * been deleted elsewhere.
 */
#include "ui/coach/CoachPopupPresenter.h"

#include "ui/coach/CoachPopupWidget.h"

namespace ui {

CoachPopupPresenter::CoachPopupPresenter(QWidget* host)
    : host_(host)
{
}

CoachPopupPresenter::~CoachPopupPresenter() = default;

void CoachPopupPresenter::show(widgets::CoachPopupWidget* card, const QPoint& point, QWidget* window)
{
    // Asking again for the current card is ignored, even with another point; move() is what
    // repositions it.
    if (!card || card == card_)
        return;
    card->setParent(window ? window : host_.data());
    card->showAt(point);
    card_ = card;
}

void CoachPopupPresenter::move(const QPoint& point)
{
    if (card_)
        card_->showAt(point);
}

void CoachPopupPresenter::hide()
{
    if (!card_)
        return;
    card_->hide();
    card_ = nullptr;
}

widgets::CoachPopupWidget* CoachPopupPresenter::current() const
{
    return card_;
}

} // namespace ui

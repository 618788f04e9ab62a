/*
 * Keeps a map from id to button and turns the buttons' own signals into group signals that carry
 * the id. addButton makes the connections and removeButton cuts them, while a destroyed button is
 * dropped through forgetButton. In an exclusive group a button that becomes checked unchecks the
 * others first, and its own toggle is reported after that.
 */
#include "diduda/ButtonGroup.h"

#include "diduda/BaseButton.h"
#include "diduda/ButtonGroup_p.h"

#include <QPointer>

namespace diduda {

int ButtonGroupPrivate::idOf(const QObject* button) const
{
    for (auto it = buttons.cbegin(); it != buttons.cend(); ++it) {
        if (static_cast<const QObject*>(it.value()) == button)
            return it.key();
    }
    return -1;
}

// Compares addresses without calling into the button, because it also runs from destroyed, when
// just the QObject part is left. For an unknown button idOf gives -1, which addButton never stores
// as a key, so the removal does nothing.
void ButtonGroupPrivate::forgetButton(const QObject* button)
{
    if (static_cast<const QObject*>(checkedButton) == button)
        checkedButton = nullptr;
    buttons.remove(idOf(button));
}

void ButtonGroupPrivate::onButtonClicked(QObject* sender)
{
    if (sender)
        emit q->buttonClicked(idOf(sender));
}

void ButtonGroupPrivate::onButtonToggled(BaseButton* sender, bool checked)
{
    // Looked up before other buttons change, since their slots may remove the sender. If 1 is
    // checked and 2 becomes checked, buttonToggled(1, false) comes before buttonToggled(2, true).
    const int id = idOf(sender);
    if (exclusive && checked) {
        checkedButton = sender;
        // Slots may add or delete buttons meanwhile: walk a guarded copy.
        QList<QPointer<BaseButton>> others;
        for (BaseButton* button : buttons)
            others.append(button);
        const QPointer<ButtonGroup> alive(q);
        for (const QPointer<BaseButton>& other : others) {
            if (other && other != sender && other->isChecked())
                other->setChecked(false);
            if (!alive)
                return;
        }
    }
    emit q->buttonToggled(id, checked);
}

ButtonGroup::ButtonGroup(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<ButtonGroupPrivate>())
{
    d->q = this;
}

ButtonGroup::~ButtonGroup()
{
    for (BaseButton* button : qAsConst(d->buttons)) {
        if (button->group() == this)
            button->setGroup(nullptr);
    }
}

void ButtonGroup::addButton(BaseButton* button, int id)
{
    if (!button)
        return;
    // Covers a button already in this group too: its old id and connections go first, so its
    // signals are not reported twice.
    if (ButtonGroup* previous = button->group())
        previous->removeButton(button);
    button->setGroup(this);
    if (id == -1)
        id = d->nextAutoId--;
    d->buttons.insert(id, button);
    if (!d->checkedButton && button->isChecked() && d->exclusive)
        d->checkedButton = button;
    connect(button, &BaseButton::clicked, this, [this, button] { d->onButtonClicked(button); });
    connect(button, &BaseButton::toggled, this,
        [this, button](bool checked) { d->onButtonToggled(button, checked); });
    connect(button, &QObject::destroyed, this, [this](QObject* gone) { d->forgetButton(gone); });
}

void ButtonGroup::removeButton(BaseButton* button)
{
    if (!button)
        return;
    disconnect(button, nullptr, this, nullptr);
    d->forgetButton(button);
    if (button->group() == this)
        button->setGroup(nullptr);
}

BaseButton* ButtonGroup::button(int id) const
{
    return d->buttons.value(id, nullptr);
}

QList<BaseButton*> ButtonGroup::buttons() const
{
    return d->buttons.values();
}

BaseButton* ButtonGroup::checkedButton() const
{
    return d->checkedButton;
}

bool ButtonGroup::exclusive() const
{
    return d->exclusive;
}

void ButtonGroup::setExclusive(bool exclusive)
{
    d->exclusive = exclusive;
}

} // namespace diduda

#include "diduda/DefaultWindowContainer.h"

#include "diduda/DefaultWindowContainer_p.h"
#include "diduda/StandInTitleBar.h"

#include <QVBoxLayout>

namespace diduda {

DefaultWindowContainerPrivate::DefaultWindowContainerPrivate(DefaultWindowContainer* container)
    : q(container)
{
}

DefaultWindowContainer::DefaultWindowContainer(QWidget* parent)
    : IWindowContainer(parent)
    , d(std::make_unique<DefaultWindowContainerPrivate>(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The frame is the window manager's; where none runs the window draws the bar itself.
    layout->addWidget(new StandInTitleBar(this));
}

DefaultWindowContainer::~DefaultWindowContainer() = default;

void DefaultWindowContainer::setWidget(QWidget* widget)
{
    d->content = widget;
    if (widget)
        layout()->addWidget(widget);
}

} // namespace diduda

#include "diduda/WindowContainer.h"
#include "diduda/WindowPlacement.h"

#include "diduda/FocusFrame.h"
#include "diduda/IconedButton.h"
#include "diduda/WindowContainer_p.h"
#include "duzi/display/DisplayScale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>

namespace diduda {

HeaderWidget::HeaderWidget(QWidget* parent)
    : WindowContainerHeaderInterface(parent)
    , color_(QStringLiteral("#1895d2"))
    , menuButton_(new IconedButton(QStringLiteral(":/assets/win/menu_button")))
    , titleLabel_(new QLabel())
    , minimizeButton_(new IconedButton(QStringLiteral(":/assets/win/minimize_button")))
    , maximizeButton_(new IconedButton(QStringLiteral(":/assets/win/maximize_button")))
    , restoreButton_(new IconedButton(QStringLiteral(":/assets/win/restore_button")))
    , closeButton_(new IconedButton(QStringLiteral(":/assets/win/close_button")))
{
    controls_ = { menuButton_, closeButton_, minimizeButton_, maximizeButton_, restoreButton_, titleLabel_ };
    menuButton_->setAnimationDuration(0);
    restoreButton_->setAnimationDuration(0);
    menuButton_->hide();
    // The window's menu is reached by Tab as well, first as it reads; its ring shows on the header's
    // colour.
    menuButton_->setFocusPolicy(Qt::TabFocus);
    menuButton_->setObjectName(QStringLiteral("WindowHeader_MenuButton"));
    setFocusRingsOnDarkBackground(this);
    titleLabel_->hide();
    restoreButton_->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(menuButton_, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch();
    layout->addWidget(titleLabel_, 0, Qt::AlignVCenter);
    layout->addStretch();
    for (QWidget* button : { minimizeButton_, maximizeButton_, restoreButton_, closeButton_ })
        layout->addWidget(button, 0, Qt::AlignTop);
    setFixedHeight(dpiScaledY(34));
    nameButtons();
}

void HeaderWidget::nameButtons()
{
    menuButton_->setAccessibleName(QCoreApplication::translate("General", "Window Menu"));
    minimizeButton_->setAccessibleName(QCoreApplication::translate("General", "Minimize"));
    maximizeButton_->setAccessibleName(QCoreApplication::translate("General", "Maximize"));
    restoreButton_->setAccessibleName(QCoreApplication::translate("General", "Restore"));
    closeButton_->setAccessibleName(QCoreApplication::translate("General", "Close"));
}

void HeaderWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        nameButtons();
    WindowContainerHeaderInterface::changeEvent(event);
}

bool HeaderWidget::isControlAt(int x, int y) const
{
    for (const QWidget* control : controls_) {
        if (control != titleLabel_ && control->isVisibleTo(this) && control->geometry().contains(x, y))
            return true;
    }
    return false;
}

void HeaderWidget::updateButtons()
{
    maximizeButton_->setVisible(!noMaximize_ && !maximized_);
    restoreButton_->setVisible(!noMaximize_ && maximized_);
}

void HeaderWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
}

WindowContainerPrivate::WindowContainerPrivate(WindowContainer* container)
    : q(container)
{
}

void WindowContainerPrivate::showWindowMenu()
{
    if (!header || !menu)
        return;
    // The header's own coordinates: it sits inside the window's border.
    const QPoint at
        = header->mapToGlobal(header->menuButton_->geometry().topRight() + dpiScaledPoint(QPoint(-6, 6)));
    const QPointer<QMenu> guard(menu);
    guard->exec(at);
}

WindowContainer::WindowContainer(QWidget* parent)
    : WindowContainerBase(parent)
    , d(std::make_unique<WindowContainerPrivate>(this))
{
    d->header = new HeaderWidget();
    if (parent) {
        d->header->minimizeButton_->hide();
        d->header->noMaximize_ = true;
        d->header->updateButtons();
    }
    setHeaderWidget(d->header);
    // Its title and window buttons: windows opening later keep clear of them.
    keepInSight(d->header);
    connect(d->header->minimizeButton_, &BaseButton::clicked, this, &QWidget::showMinimized);
    connect(d->header->restoreButton_, &BaseButton::clicked, this, &QWidget::showNormal);
    connect(d->header->maximizeButton_, &BaseButton::clicked, this, &QWidget::showMaximized);
    connect(d->header->closeButton_, &BaseButton::clicked, this, &QWidget::close);
    connect(d->header->menuButton_, &BaseButton::clicked, d.get(), &WindowContainerPrivate::showWindowMenu);
}

WindowContainer::~WindowContainer() = default;

void WindowContainer::setHeaderColor(const QColor& color)
{
    d->header->color_ = color;
    d->header->update();
}

void WindowContainer::setTitlePixmap(const QPixmap& pixmap, int topMargin)
{
    d->header->titleLabel_->setContentsMargins(0, topMargin, 0, 0);
    d->header->titleLabel_->setPixmap(pixmap);
    d->header->titleLabel_->setVisible(!pixmap.isNull());
}

void WindowContainer::setTitleVisible(bool visible)
{
    d->header->titleLabel_->setVisible(visible);
}

void WindowContainer::setMenu(QMenu* menu)
{
    d->menu = menu;
    d->header->menuButton_->setVisible(menu != nullptr);
}

void WindowContainer::setMenuButtonVisible(bool visible)
{
    d->header->menuButton_->setVisible(visible);
}

void WindowContainer::setHeaderHeight(int height)
{
    d->header->setFixedHeight(height);
}

int WindowContainer::headerHeight() const
{
    return d->header->height();
}

void WindowContainer::setMinimizable(bool minimizable)
{
    d->header->minimizeButton_->setVisible(minimizable);
    WindowContainerBase::setMinimizable(minimizable);
}

void WindowContainer::setMaximizable(bool maximizable)
{
    d->header->noMaximize_ = !maximizable;
    d->header->updateButtons();
    WindowContainerBase::setMaximizable(maximizable);
}

void WindowContainer::onMaximized()
{
    d->header->maximized_ = true;
    d->header->maximizeButton_->hide();
    d->header->updateButtons();
    WindowContainerBase::onMaximized();
}

void WindowContainer::onRestored()
{
    d->header->maximized_ = false;
    if (!d->header->noMaximize_)
        d->header->maximizeButton_->show();
    d->header->updateButtons();
    WindowContainerBase::onRestored();
}

} // namespace diduda

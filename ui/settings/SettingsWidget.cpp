/*
 * Places the side panel beside a stack of pages, switches between them and centres both in a wide
 * window. The page last asked for is kept in d->wanted, so that a choice made during a slide is
 * caught up with afterwards. Painting and resizing share the same widths and colours as the panel.
 */
#include "ui/settings/SettingsWidget.h"
#include "ui/settings/SettingsWidget_p.h"

#include "diduda/AnimatedStackedWidget.h"
#include "ui/helpers/Dpi.h"
#include "ui/settings/SettingsPageKit.h"
#include "ui/settings/SettingsSidePanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace ui::settings {

SettingsWidget::SettingsWidget(SettingsSidePanel* sidePanel, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<SettingsWidgetPrivate>())
{
    d->sidePanel = sidePanel;
    d->stack = new diduda::AnimatedStackedWidget(this);
    d->stack->setObjectName(QStringLiteral("Settings_PageStack"));
    d->stack->setMinimumWidth(pageMinimumWidth());
    d->stack->setTransitionType(diduda::AnimatedStackedWidget::VerticalSlide);
    d->stack->setDuration(140);
    d->stack->setSlideMode(helpers::dpiScaledY(240));
    QPalette palette = d->stack->palette();
    palette.setColor(QPalette::Window, pageBackgroundColor());
    d->stack->setPalette(palette);
    d->stack->setAutoFillBackground(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The layout makes the panel a child of this widget, which then deletes it.
    layout->addWidget(sidePanel);
    layout->addWidget(d->stack);
    // The stack ignores a change while it slides; the last choice follows once the slide ends.
    connect(d->stack, &QStackedWidget::currentChanged, this, [this] {
        // The comparison stops the handler from calling itself again once the wanted page is
        // current.
        if (d->wanted && d->stack->currentWidget() != d->wanted && d->stack->isVisible())
            d->stack->setCurrentWidget(d->wanted);
    });
}

SettingsWidget::~SettingsWidget() = default;

void SettingsWidget::addPages(const QVector<QPair<SettingsCategory, QWidget*>>& pages)
{
    // A category may come with a null page; it is recorded but not stacked, and setCurrentPage
    // ignores it.
    for (const auto& [category, page] : pages) {
        d->pages.insert(category, page);
        if (page)
            d->stack->addWidget(page);
    }
}

void SettingsWidget::setCurrentPage(SettingsCategory category)
{
    QWidget* page = d->pages.value(category);
    if (!page)
        return;
    // Stored before the switch, or the currentChanged handler would return to the page wanted
    // earlier.
    d->wanted = page;
    if (d->stack->isVisible())
        d->stack->setCurrentWidget(page);
    else
        d->stack->QStackedWidget::setCurrentWidget(page);
}

QWidget* SettingsWidget::currentPage() const
{
    return d->stack->currentWidget();
}

void SettingsWidget::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends the painter before the base class handles the event.
        QPainter painter(this);
        const int half = width() / 2;
        painter.fillRect(rect().adjusted(0, 0, -half, 0), sidePanelBackgroundColor());
        painter.fillRect(rect().adjusted(half, 0, 0, 0), pageBackgroundColor());
    }
    QWidget::paintEvent(event);
}

void SettingsWidget::resizeEvent(QResizeEvent* event)
{
    const int side = sidePanelWidth();
    const int content = pageContentMaxWidth();
    // At an unscaled width of 1500 the margin is (1500 - 236 - 876) / 2 = 194; up to 1112 it is 0.
    // The left half painted in the panel's colour makes this strip look like part of the panel.
    const int left = width() > side + content ? (width() - side - content) / 2 : 0;
    layout()->setContentsMargins(left, 0, 0, 0);
    QWidget::resizeEvent(event);
}

void SettingsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        emit languageChanged();
    QWidget::changeEvent(event);
}

} // namespace ui::settings

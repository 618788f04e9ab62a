/*
 * Builds the main window's body and lays it out. A vertical layout stacks the banners and cast
 * areas around an outer stack, which holds the content widget and the settings page. The content
 * has no layout: placeAll and placeBelowStrip set the strip, left panel, separator and page stack
 * by hand, driven by event spies on the content, the update banner and the upper cast area.
 * setCurrentPage switches the page stack, and the two show methods switch the outer stack.
 */
#include "ui/main/MainWidget.h"

#include "core/utils/EventSpy.h"
#include "diduda/AnimatedStackedWidget.h"
#include "diduda/FocusOrder.h"
#include "ui/helpers/Dpi.h"
#include "ui/main/MainViewWidgetVerticalSeparator.h"
#include "ui/main/MainWidget_p.h"
#include "ui/style/SkinManager.h"
#include "ui/widgets/BackgroundColorWidget.h"

#include <QEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {

namespace {

// A missing page still takes its place in the stack, so the indexes stay those of the views.
QWidget* pageOrPlaceholder(QWidget* page)
{
    return page ? page : new QWidget();
}

void addIfSet(QVBoxLayout* layout, QWidget* widget)
{
    if (widget)
        layout->addWidget(widget);
}

} // namespace

MainWidgetPrivate::MainWidgetPrivate(MainWidget* q)
    : q(q)
{
}

// Uses isHidden, not isVisible: it tells whether the strip itself was hidden, so the answer is
// right even before the window is shown.
int MainWidgetPrivate::stripHeight() const
{
    return strip->isHidden() ? 0 : strip->height();
}

void MainWidgetPrivate::updateStripVisibility()
{
    const bool bannerShown = updateBanner && !updateBanner->isHidden();
    // The cast area counts by its height, so one that is present but 0 high does not bring up the
    // strip.
    const bool castShown = upperCastArea && upperCastArea->height() > 0;
    strip->setVisible(bannerShown || castShown);
}

void MainWidgetPrivate::placeAll()
{
    strip->setGeometry(0, 0, content->width(), strip->height());
    placeBelowStrip();
}

// With a content of 1000 by 600, a strip of 15, a panel of 200 and a separator of 1, the panel
// starts at x 0, the separator at 200 and the pages at 201 with a width of 799, at y 15 with a
// height of 585. Mirrored, the pages start at 0, the separator at 799 and the panel at 800. A
// missing panel counts as width 0.
void MainWidgetPrivate::placeBelowStrip()
{
    const int top = stripHeight();
    const int height = content->height() - top;
    const int panelWidth = leftPanel ? leftPanel->width() : 0;
    // Placed by hand, so mirrored by hand: under a right-to-left language the panel leads on the right.
    const auto place = [this](QWidget* widget, const QRect& leftToRight) {
        widget->setGeometry(QStyle::visualRect(content->layoutDirection(), content->rect(), leftToRight));
    };
    if (leftPanel)
        place(leftPanel, QRect(0, top, panelWidth, height));
    place(separator, QRect(panelWidth, top, separator->width(), height));
    const int pagesLeft = panelWidth + separator->width();
    place(pages, QRect(pagesLeft, top, content->width() - pagesLeft, height));
}

MainWidget::MainWidget(QWidget* leftPanel, QWidget* imContainer, QWidget* roomContainer,
    QWidget* roomBrowserPage, QWidget* homePage, QWidget* leaderboardPage, QWidget* rewardsPage,
    QWidget* settingsPage, QWidget* updateBanner, QWidget* multiWindowUpdateBanner, QWidget* upperCastArea,
    QWidget* lowerCastArea, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<MainWidgetPrivate>(this))
{
    setObjectName(QStringLiteral("MainWidget"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    d->content = new QWidget();
    d->content->setObjectName(QStringLiteral("MainWidget_Content"));
    auto* showSpy = new brevont::utils::EventSpy(d->content, QEvent::Show, d->content);
    // The private object is the context of these connections. It is destroyed before QWidget
    // deletes the children, so their last events no longer reach the lambdas.
    connect(showSpy, &brevont::utils::EventSpy::received, d.get(), [this] {
        // Listeners look at the pages once they are laid out.
        QTimer::singleShot(0, this, &MainWidget::mainContainerShown);
    });
    auto* resizeSpy = new brevont::utils::EventSpy(d->content, QEvent::Resize, d->content);
    connect(resizeSpy, &brevont::utils::EventSpy::received, d.get(), [this] { d->placeAll(); });
    auto* directionSpy = new brevont::utils::EventSpy(d->content, QEvent::LayoutDirectionChange, d->content);
    connect(directionSpy, &brevont::utils::EventSpy::received, d.get(), [this] { d->placeAll(); });

    d->pages = new QStackedWidget();
    d->pages->setObjectName(QStringLiteral("MainWidget_Pages"));
    for (QWidget* page :
        { imContainer, roomContainer, roomBrowserPage, homePage, leaderboardPage, rewardsPage })
        d->pages->addWidget(pageOrPlaceholder(page));
    d->pages->setCurrentIndex(0);

    d->strip = new widgets::BackgroundColorWidget(d->content);
    d->strip->setObjectName(QStringLiteral("MainWidget_Strip"));
    d->strip->setFixedHeight(helpers::dpiScaledY(15));
    d->strip->hide();
    // Kept in d so that it outlives the constructor and can go on signalling. The first colour is
    // set directly; the signal brings the later ones.
    d->stripColor = QSharedPointer<style::SkinDependentColor>::create(style::SkinDependentColor::Accent);
    d->strip->setColor(d->stripColor->color());
    connect(d->stripColor.data(), &style::SkinDependentColor::changed, d->strip,
        &widgets::BackgroundColorWidget::setColor);

    d->leftPanel = leftPanel;
    if (leftPanel)
        leftPanel->setParent(d->content);
    d->pages->setParent(d->content);
    d->separator = new MainViewWidgetVerticalSeparator(d->content);

    d->settingsPage = pageOrPlaceholder(settingsPage);
    d->outerStack = new diduda::AnimatedStackedWidget();
    d->outerStack->setObjectName(QStringLiteral("MainWidget_OuterStack"));
    d->outerStack->addWidget(d->content);
    d->outerStack->addWidget(d->settingsPage);
    d->outerStack->setTransitionType(diduda::AnimatedStackedWidget::HorizontalSlide);
    d->outerStack->setDuration(180);
    d->outerStack->setSlideMode(helpers::dpiScaledX(300));
    // The qualified call goes to the plain QStackedWidget switch, so the content is there from the
    // start with no slide.
    d->outerStack->QStackedWidget::setCurrentWidget(d->content);

    d->updateBanner = updateBanner;
    d->multiWindowUpdateBanner = multiWindowUpdateBanner;
    d->upperCastArea = upperCastArea;
    d->lowerCastArea = lowerCastArea;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    addIfSet(layout, updateBanner);
    addIfSet(layout, upperCastArea);
    layout->addWidget(d->outerStack);
    addIfSet(layout, multiWindowUpdateBanner);
    addIfSet(layout, lowerCastArea);

    // As the window reads: the banners above, the left column, the page beside it, the areas below.
    diduda::keepFocusOrder(this, [d = d.get()] {
        // Read from d whenever the function is called; banners, cast areas or a left panel that
        // were not given appear as null entries.
        return QList<QWidget*> { d->updateBanner, d->upperCastArea, d->leftPanel, d->pages, d->settingsPage,
            d->multiWindowUpdateBanner, d->lowerCastArea };
    });

    // The visibility comes first, because placeBelowStrip takes the strip's height as 0 while it
    // is hidden.
    auto relayout = [this] {
        d->updateStripVisibility();
        d->placeBelowStrip();
    };
    relayout();
    if (updateBanner) {
        for (QEvent::Type type : { QEvent::Show, QEvent::Hide }) {
            auto* spy = new brevont::utils::EventSpy(updateBanner, type, updateBanner);
            connect(spy, &brevont::utils::EventSpy::received, d.get(), relayout);
        }
    }
    if (upperCastArea) {
        // A resize is watched, since the area's height decides: growing from 0 to 120 shows the
        // strip and moves the panel and pages down below it.
        auto* spy = new brevont::utils::EventSpy(upperCastArea, QEvent::Resize, upperCastArea);
        connect(spy, &brevont::utils::EventSpy::received, d.get(), relayout);
    }
}

MainWidget::~MainWidget() = default;

void MainWidget::showMainContainer(bool animated)
{
    if (animated)
        d->outerStack->setCurrentWidget(d->content);
    else
        d->outerStack->QStackedWidget::setCurrentWidget(d->content);
}

void MainWidget::showSettingsPage(bool animated)
{
    if (!d->settingsPage)
        return;
    if (animated)
        d->outerStack->setCurrentWidget(d->settingsPage);
    else
        d->outerStack->QStackedWidget::setCurrentWidget(d->settingsPage);
}

void MainWidget::setCurrentPage(QWidget* page)
{
    // A null page, or one that is not in the stack, leaves the current page as it is. The outer
    // stack is not touched, so settings stay in front until showMainContainer is called.
    if (page && d->pages->indexOf(page) >= 0)
        d->pages->setCurrentWidget(page);
}

QWidget* MainWidget::currentOuterPage() const
{
    return d->outerStack->currentWidget();
}

QWidget* MainWidget::currentPage() const
{
    return d->pages->currentWidget();
}

QWidget* MainWidget::contentContainer() const
{
    return d->content;
}

QWidget* MainWidget::strip() const
{
    return d->strip;
}

void MainWidget::changeEvent(QEvent* event)
{
    // Emitted before the base class handles the event, which is still passed on.
    if (event->type() == QEvent::LanguageChange)
        emit languageChanged();
    QWidget::changeEvent(event);
}

} // namespace ui

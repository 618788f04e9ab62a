/*
 * Paints the sign-in background and shows one of two pages above it. The requested page number is
 * kept apart from what the stack shows, so a request for the loading page can come before that
 * page exists and is met as soon as it is handed in. The pages become children of the stack, which
 * fills the widget without margins.
 */
#include "ui/auth/AuthWidget.h"
#include "ui/auth/AuthWidget_p.h"

#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace ui::auth {

AuthWidget::AuthWidget(QWidget* signInPages, QWidget* loadingPage, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AuthWidgetPrivate>(this))
{
    // A few shapes, drawn at paint time into the exposed part only: a picture of the whole window
    // would keep 1.4 MiB for as long as the sign-in window lives.
    d->background = new QSvgRenderer(QStringLiteral(":/resources/images/authentication/login_background.svg"), d.get());

    d->signInPages = signInPages;
    d->loadingPage = loadingPage;
    d->stack = new QStackedWidget(this);
    if (signInPages)
        d->stack->addWidget(signInPages);
    if (loadingPage)
        d->stack->addWidget(loadingPage);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->stack);

    // Window context lets the keys work wherever the focus is in this window.
    auto* quitKeys = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Alt+Q")), this);
    quitKeys->setContext(Qt::WindowShortcut);
    connect(quitKeys, &QShortcut::activated, this, &AuthWidget::exitOnKeySequence);

    setPage(0);
}

AuthWidget::~AuthWidget() = default;

void AuthWidget::setLoadingPage(QWidget* loadingPage)
{
    if (!loadingPage || d->loadingPage)
        return;
    d->loadingPage = loadingPage;
    d->stack->insertWidget(1, loadingPage);
    // With the number already at 1, the earlier setPage(1) found no page to show, so the switch is
    // made now.
    if (d->page == 1)
        d->stack->setCurrentWidget(loadingPage);
}

void AuthWidget::setPage(int page)
{
    d->page = page;
    if (page == 0 && d->signInPages)
        d->stack->setCurrentWidget(d->signInPages);
    else if (page == 1 && d->loadingPage)
        d->stack->setCurrentWidget(d->loadingPage);
}

int AuthWidget::page() const
{
    return d->page;
}

void AuthWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    // The plain fill comes first and shows wherever the picture leaves pixels uncovered.
    painter.fillRect(rect(), QColor(QStringLiteral("#1795D2")));
    d->background->render(&painter, QRectF(rect()));
}

} // namespace ui::auth

#include "ui/rooms/howto/HowToWidget.h"
#include "ui/rooms/howto/HowToWidget_p.h"

#include "diduda/AnimatedStackedWidget.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/howto/HowToPage.h"
#include "ui/style/Presets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cstdlib>
#include <iterator>

namespace ui::rooms {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

// Wheel movement carried over between every walkthrough of the process.
int howToWheelAccumulator = 0;

struct HowToPageTexts
{
    const char* title;
    const char* text;
    const char* movie;
};

const HowToPageTexts howToPages[] = {
    { QT_TRANSLATE_NOOP("General", "View a member on webcam"), QT_TRANSLATE_NOOP("General", "You can choose a user using a context menu"),
        ":/resources/images/common/how_to/how_to_page_view_member.gif" },
    { QT_TRANSLATE_NOOP("General", "Resize the video windows"), QT_TRANSLATE_NOOP("General", "You can resize the video using the \"+\" and \"-\" controls"),
        ":/resources/images/common/how_to/how_to_page_resize_video.gif" },
    { QT_TRANSLATE_NOOP("General", "Drag’n’drop"), QT_TRANSLATE_NOOP("General", "Drag and drop videos to change positions. Just clip and drag the video"),
        ":/resources/images/common/how_to/how_to_page_drag_and_drop.gif" },
    { QT_TRANSLATE_NOOP("General", "Hide the video area"), QT_TRANSLATE_NOOP("General", "Hide the whole video area by clicking the hide button"),
        ":/resources/images/common/how_to/how_to_page_hide_video_area.gif" },
};

void keepSizeWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

diduda::IconedButton* howToArrow(const QString& icon, int horizontalOffset, QWidget* parent)
{
    auto* button = new diduda::IconedButton(icon, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setIconSize(button->imageSize());
    button->setFixedSize(helpers::dpiScaledSize(QSize(70, 350)));
    button->setIconVerticalOffset(dpiScaledY(-61));
    button->setIconHorizontalOffset(dpiScaledX(horizontalOffset));
    keepSizeWhenHidden(button);
    return button;
}

} // namespace

HowToPage* HowToWidgetPrivate::createPage(const QString& movieFileName)
{
    auto* page = new HowToPage(q);
    page->setMovieFileName(movieFileName);
    return page;
}

int HowToWidgetPrivate::pageCount() const
{
    return static_cast<int>(pageList.size());
}

void HowToWidgetPrivate::updateControls(int index)
{
    previousButton->setVisible(index != 0);
    nextButton->setVisible(index != pageCount() - 1);
    footerStack->setCurrentWidget(
        index == pageCount() - 1 ? static_cast<QWidget*>(getStartedButton) : paginatorHolder);
    paginator->setCurrentIndex(index);
}

void HowToWidgetPrivate::showPreviousPage()
{
    if (pageIndex == 0)
        return;
    pagesStack->setCurrentIndex(--pageIndex);
    updateControls(pageIndex);
}

void HowToWidgetPrivate::showNextPage()
{
    if (pageIndex == pageCount() - 1)
        return;
    pagesStack->setCurrentIndex(++pageIndex);
    updateControls(pageIndex);
}

void HowToWidgetPrivate::retranslate()
{
    auto page = pageList.begin();
    for (const HowToPageTexts& texts : howToPages) {
        auto* howTo = static_cast<HowToPage*>(*page++);
        howTo->setTitle(QCoreApplication::translate("General", texts.title));
        howTo->setDescription(QCoreApplication::translate("General", texts.text));
    }
    getStartedButton->setText(QCoreApplication::translate("General", "Get Started"));
}

HowToWidget::HowToWidget()
    : d(std::make_unique<HowToWidgetPrivate>(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(helpers::dpiScaledSize(QSize(590, 458)));

    d->viewMemberPage = d->createPage(QString::fromUtf8(howToPages[0].movie));
    d->resizeVideoPage = d->createPage(QString::fromUtf8(howToPages[1].movie));
    d->dragAndDropPage = d->createPage(QString::fromUtf8(howToPages[2].movie));
    d->hideVideoAreaPage = d->createPage(QString::fromUtf8(howToPages[3].movie));
    d->pageList = { d->viewMemberPage, d->resizeVideoPage, d->dragAndDropPage, d->hideVideoAreaPage };

    d->pagesStack = new diduda::AnimatedStackedWidget(this);
    d->pagesStack->setTransitionType(diduda::AnimatedStackedWidget::HorizontalSlide);
    d->pagesStack->setSlideFadeEnabled(true);
    d->pagesStack->setSlideMode(dpiScaledX(200));
    d->pagesStack->setDuration(50);
    d->pagesStack->setFixedSize(helpers::dpiScaledSize(QSize(450, 350)));
    for (QWidget* page : d->pageList)
        d->pagesStack->addWidget(page);
    d->pagesStack->setCurrentIndex(0);

    d->previousButton = howToArrow(
        QStringLiteral(":/resources/images/common/how_to/room_how_to_widget_button_left"), 18, this);
    d->nextButton = howToArrow(
        QStringLiteral(":/resources/images/common/how_to/room_how_to_widget_button_right"), -18, this);

    d->paginator = new HowToPaginator(this);
    d->paginator->setFixedSize(helpers::dpiScaledSize(QSize(96, 6)));
    d->paginatorHolder = new QWidget;
    d->paginatorHolder->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    d->paginatorHolder->setFixedHeight(dpiScaledY(37));
    auto* holderLayout = new QVBoxLayout(d->paginatorHolder);
    holderLayout->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 16, 0, 0)));
    holderLayout->setSpacing(0);
    holderLayout->addWidget(d->paginator, 0, Qt::AlignTop | Qt::AlignHCenter);

    d->getStartedButton = new diduda::FlatButton(this);
    d->getStartedButton->setMinimumWidth(dpiScaledX(60));
    d->getStartedButton->setMaximumWidth(dpiScaledX(200));
    d->getStartedButton->setFixedHeight(dpiScaledY(37));
    d->getStartedButton->setBorderVisible(false);
    d->getStartedButton->setBorderRadius(dpiScaledY(19));
    d->getStartedButton->setFont(robotoNormalFontPt(12));
    d->getStartedButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    d->getStartedButton->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(25, 0, 25, 0)));
    d->getStartedButton->setContentsMargins(QMargins());
    d->getStartedButton->setBackgroundColors(style::primaryButtonBackgroundColors());
    d->getStartedButton->setTextColors(style::primaryButtonTextColors());

    d->footerStack = new diduda::AnimatedStackedWidget(this);
    d->footerStack->setTransitionType(diduda::AnimatedStackedWidget::NoTransition);
    d->footerStack->setFixedHeight(dpiScaledY(37));
    d->footerStack->addWidget(d->paginatorHolder);
    d->footerStack->addWidget(d->getStartedButton);
    d->footerStack->setCurrentWidget(d->paginatorHolder);

    d->closeButton
        = new diduda::IconedButton(QStringLiteral(":/resources/images/common/zez_button_close"), this);
    d->closeButton->setFixedSize(d->closeButton->imageSize());
    d->closeButton->setAccessibleName(QStringLiteral("Close button (x Symbol)"));
    d->closeButton->setAccessibleDescription(QStringLiteral("Close button (x Symbol)"));
    d->closeButton->setCursor(Qt::PointingHandCursor);
    keepSizeWhenHidden(d->closeButton);

    auto* pagesRow = new QHBoxLayout;
    pagesRow->setContentsMargins(0, 0, 0, 0);
    pagesRow->setSpacing(0);
    pagesRow->addWidget(d->previousButton, 0, Qt::AlignCenter);
    pagesRow->addWidget(d->pagesStack, 0, Qt::AlignHCenter);
    pagesRow->addWidget(d->nextButton, 0, Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 0, 0, 26)));
    layout->setSpacing(0);
    layout->addWidget(d->closeButton, 0, Qt::AlignTop | Qt::AlignRight);
    layout->addSpacing(dpiScaledY(4));
    layout->addLayout(pagesRow);
    layout->addStretch();
    layout->addWidget(d->footerStack, 0, Qt::AlignCenter);

    d->pageIndex = d->pagesStack->currentIndex();
    d->updateControls(d->pageIndex);
    d->retranslate();
    // Mostly it opens by itself, under whatever the user was about to click.
    setComesUnasked(true);
    setAccessibleName(QStringLiteral("How to pop up"));
    setAccessibleDescription(QStringLiteral("How to pop up"));

    // A page asked for while a slide runs is reached once that slide has landed.
    connect(d->pagesStack, &QStackedWidget::currentChanged, d.get(), [this](int index) {
        if (index != d->pageIndex)
            d->pagesStack->setCurrentIndex(d->pageIndex);
    });
    connect(d->closeButton, &diduda::BaseButton::clicked, this, [this] { reject(); });
    connect(d->previousButton, &diduda::BaseButton::clicked, d.get(), &HowToWidgetPrivate::showPreviousPage);
    connect(d->nextButton, &diduda::BaseButton::clicked, d.get(), &HowToWidgetPrivate::showNextPage);
    connect(d->getStartedButton, &diduda::BaseButton::clicked, this, [this] {
        if (d->pageIndex == d->pageCount() - 1)
            close();
    });
}

HowToWidget::~HowToWidget()
{
    qApp->removeEventFilter(d.get());
}

void HowToWidgetPrivate::takeEscapeFrom(QWidget* window)
{
    if (escapeWindow)
        return;
    escapeWindow = window;
    qApp->installEventFilter(this);
}

bool HowToWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // Opened by itself the walkthrough leaves the keyboard where the user is typing (the typed
    // text stays there); Escape, which no typing needs, still closes it.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
        && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && watched->isWidgetType()
        && q->isVisible()) {
        auto* receiver = static_cast<QWidget*>(watched);
        // Its own keys and those of another card (one shown over it) are theirs.
        bool inACard = false;
        for (QWidget* w = receiver; w && !inACard; w = w->parentWidget())
            inACard = qobject_cast<zez::LayeredWidget*>(w) != nullptr;
        if (!inACard && escapeWindow && receiver->window() == escapeWindow) {
            q->close();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool HowToWidgetPrivate::isOwnKey(int key)
{
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

bool HowToWidgetPrivate::passOn(QKeyEvent* event)
{
    QWidget* target = keysGoTo;
    // What types something stays with the walkthrough, as with any card over the window.
    const QString text = event->text();
    const bool types = !text.isEmpty() && text.at(0).isPrint();
    if (types || isOwnKey(event->key()) || !target || !target->isVisible() || target == q || q->isAncestorOf(target))
        return false;
    // The modifiers as the event holds them: those it reports for a modifier key are turned about.
    QKeyEvent copy(event->type(), event->key(), event->QInputEvent::modifiers(), event->nativeScanCode(),
        event->nativeVirtualKey(), event->nativeModifiers(), event->text(), event->isAutoRepeat(), event->count());
    copy.setTimestamp(event->timestamp());
    QApplication::sendEvent(target, &copy);
    event->accept();
    return true;
}

duzi::base::Reply<bool>* HowToWidget::showOver(QWidget* anchor)
{
    d->closeButton->setVisible(!showsInOwnWindow(anchor));
    if (anchor) {
        QWidget* focused = QApplication::focusWidget();
        d->keysGoTo = focused && focused->window() == anchor->window() ? focused : anchor;
        d->takeEscapeFrom(anchor->window());
    }
    return zez::LayeredWidgetKV::showOver(anchor);
}

bool HowToWidget::closesOnOutsideClick() const
{
    return false;
}

bool HowToWidget::handlesKeys() const
{
    return false;
}

bool HowToWidget::letsKeysThrough() const
{
    return true;
}

int HowToWidget::currentPage() const
{
    return d->pageIndex;
}

bool HowToWidget::isCloseButtonShown() const
{
    return !d->closeButton->isHidden();
}

bool HowToWidget::event(QEvent* event)
{
    // Tab never moves the focus between the walkthrough's buttons.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
        event->accept();
        return true;
    }
    return zez::LayeredWidgetKV::event(event);
}

void HowToWidget::wheelEvent(QWheelEvent* event)
{
    if (event->phase() != Qt::ScrollMomentum) {
        const QPoint delta = wheelScrollDelta(event, 1.0);
        howToWheelAccumulator += std::abs(delta.y()) < std::abs(delta.x()) ? delta.x() : delta.y();
        if (howToWheelAccumulator > 80) {
            howToWheelAccumulator = 0;
            d->showPreviousPage();
        } else if (howToWheelAccumulator < -80) {
            howToWheelAccumulator = 0;
            d->showNextPage();
        }
    }
    QWidget::wheelEvent(event);
}

void HowToWidget::keyPressEvent(QKeyEvent* event)
{
    if (d->passOn(event))
        return;
    const bool lastPage = d->pageIndex == d->pageCount() - 1;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (lastPage)
            close();
        event->accept();
        return;
    case Qt::Key_Escape:
        close();
        break;
    case Qt::Key_Left:
        d->showPreviousPage();
        break;
    case Qt::Key_Right:
        d->showNextPage();
        break;
    default:
        break;
    }
    zez::LayeredWidgetKV::keyPressEvent(event);
}

void HowToWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (d->passOn(event))
        return;
    zez::LayeredWidgetKV::keyReleaseEvent(event);
}

void HowToWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms

/*
 * Shows the busy state of a log-in and runs the animation that swaps it for the sliding panel and
 * back. Opening goes from openSlider() through the fade-out to afterFadeOut(), which slides the
 * panel in. Closing goes from closeSlider() through the slide-out to afterSlideOut(), the fade-in
 * and afterFadeIn(), which reports the stored reaction. Each step starts when the animation before
 * it finishes. stop() doesn't emit finished, so stopping an animation also cancels the steps that
 * would follow it.
 */
#include "ui/auth/AuthPageLoading.h"
#include "ui/auth/AuthPageLoading_p.h"

#include "diduda/FlatButton.h"
#include "diduda/Spinner.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/auth/AuthSlider.h"
#include "ui/auth/AuthWidgetController.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace ui::auth {

namespace {

constexpr int kLoadingFadeMs = 200;
constexpr int kLoadingSlideMs = 100;
constexpr int kLoadingLogoBoxHeight = 191;
constexpr int kLoadingTopMargin = 60;

} // namespace

AuthPageLoading::AuthPageLoading(AuthSlider* slider, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AuthPageLoadingPrivate>(this))
{
    // Known by name, so queued connections and spies can carry it.
    qRegisterMetaType<SliderReaction>();
    using namespace ui::helpers;
    // The slider must not be null: it is used at once. Adding it to the host's layout further down
    // makes it a child of sliderHost, so it is destroyed with this page.
    d->slider = slider;
    d->slider->setFixedSize(signInWindowSize());

    d->logo = new QLabel(this);
    d->logo->setObjectName(QStringLiteral("LoadingLogo"));
    d->logo->setPixmap(cachedSvgPixmap(QStringLiteral(":/resources/images/authentication/login_logo.svg"),
        dpiScaledSize(QSize(201, 57)), Qt::transparent));
    d->logo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    d->logo->resize(dpiScaledSize(QSize(201, kLoadingLogoBoxHeight)));
    // The picture stands on the lower edge of its label, so animating the label's height moves the
    // picture up or down.
    d->logo->setAlignment(Qt::AlignBottom);

    d->cancelButton = new diduda::FlatButton(this);
    d->cancelButton->setFocusPolicy(Qt::TabFocus);
    d->cancelButton->setObjectName(QStringLiteral("LoggingCancelButton"));
    d->cancelButton->setFont(robotoNormalFontPt(12));
    d->cancelButton->setFixedSize(dpiScaledSize(QSize(108, 37)));
    d->cancelButton->setBorderRadius(dpiScaledXF(18));
    d->cancelButton->setAnimationDuration(40);
    d->cancelButton->setCursor(Qt::PointingHandCursor);
    d->cancelButton->setAccessibleName(QStringLiteral("Cancel Button (during loading)"));
    d->cancelButton->setAccessibleDescription(QStringLiteral("Cancel Button (during loading)"));
    d->cancelButton->setBorderVisible(true);
    d->cancelButton->setBackgroundColors(diduda::StateColors(QColor(255, 255, 255, 0),
        QColor(255, 255, 255, 255), QColor(255, 255, 255, 216), QColor(255, 255, 255, 77)));
    d->cancelButton->setBorderColors(diduda::StateColors(QColor(255, 255, 255, 77)));
    d->cancelButton->setTextColors(
        diduda::StateColors(QColor(QStringLiteral("#ffffff")), QColor(QStringLiteral("#2b9dd5")),
            QColor(QStringLiteral("#2b9dd5")), QColor(QStringLiteral("#53A1C3"))));

    // Busy row and Cancel button share this one widget, so a single opacity effect fades them
    // together.
    d->content = new QWidget(this);
    d->content->setObjectName(QStringLiteral("LoadingContent"));
    d->content->setFixedSize(dpiScaledSize(QSize(710, 210)));

    d->infoLabel = new QLabel(d->content);
    d->infoLabel->setObjectName(QStringLiteral("LoadingInfoLabel"));
    d->infoLabel->setFont(robotoNormalFontPt(12));
    QPalette infoPalette = d->infoLabel->palette();
    infoPalette.setColor(QPalette::WindowText, QColor(QStringLiteral("#ffffff")));
    d->infoLabel->setPalette(infoPalette);

    d->spinner = new diduda::Spinner(Qt::Horizontal, Qt::white, Qt::transparent, d->content);

    d->sliderHost = new QWidget(this);
    d->sliderHost->setObjectName(QStringLiteral("LoadingSliderHost"));
    d->sliderHost->setFixedSize(signInWindowSize());
    // Content and host sit in the same main layout; at rest only one of them is shown.
    d->sliderHost->hide();

    auto* row = new QHBoxLayout;
    row->setContentsMargins(dpiScaledMargins(QMargins(0, 1, 0, 0)));
    row->setSpacing(dpiScaledX(8));
    row->addStretch();
    row->addWidget(d->spinner);
    row->addWidget(d->infoLabel);
    row->addStretch();

    auto* contentLayout = new QVBoxLayout(d->content);
    contentLayout->setContentsMargins(dpiScaledMargins(QMargins(0, 6, 0, 25)));
    contentLayout->setSpacing(0);
    contentLayout->addLayout(row);
    contentLayout->addStretch();
    contentLayout->addWidget(d->cancelButton, 0, Qt::AlignHCenter);

    auto* hostLayout = new QVBoxLayout(d->sliderHost);
    hostLayout->setContentsMargins(dpiScaledMargins(QMargins(0, 6, 0, 0)));
    hostLayout->setSpacing(0);
    hostLayout->addStretch();
    hostLayout->addWidget(d->slider, 0, Qt::AlignHCenter);

    d->mainLayout = new QVBoxLayout(this);
    d->mainLayout->setContentsMargins(dpiScaledMargins(QMargins(0, kLoadingTopMargin, 0, 0)));
    d->mainLayout->addWidget(d->logo, 0, Qt::AlignHCenter);
    d->mainLayout->addSpacing(dpiScaledY(6));
    d->mainLayout->addWidget(d->content);
    d->mainLayout->addWidget(d->sliderHost);

    d->contentOpacity = new QGraphicsOpacityEffect(d->content);
    d->contentOpacity->setOpacity(1.0);
    d->content->setGraphicsEffect(d->contentOpacity);

    // Both fades drive the same effect and differ only in the start and end values set before each
    // run.
    for (QPropertyAnimation* fade : { &d->fadeOut, &d->fadeIn }) {
        fade->setTargetObject(d->contentOpacity);
        fade->setPropertyName("opacity");
        fade->setDuration(kLoadingFadeMs);
    }
    // Only the duration is fixed here: start and end depend on where the logo stands when a move
    // begins.
    d->logoGeometry.setTargetObject(d->logo);
    d->logoGeometry.setPropertyName("geometry");
    d->logoGeometry.setDuration(kLoadingFadeMs);
    for (QPropertyAnimation* slide : { &d->slideIn, &d->slideOut }) {
        slide->setTargetObject(d->slider);
        slide->setPropertyName("geometry");
        slide->setDuration(kLoadingSlideMs);
    }
    // These three carry the sequence on. The logo animation and slideIn have no follow-up step.
    connect(&d->fadeOut, &QPropertyAnimation::finished, d.get(), &AuthPageLoadingPrivate::afterFadeOut);
    connect(&d->slideOut, &QPropertyAnimation::finished, d.get(), &AuthPageLoadingPrivate::afterSlideOut);
    connect(&d->fadeIn, &QPropertyAnimation::finished, d.get(), &AuthPageLoadingPrivate::afterFadeIn);

    connect(d->cancelButton, &diduda::FlatButton::clicked, this, &AuthPageLoading::cancelClicked);
    d->retranslate();
}

AuthPageLoading::~AuthPageLoading()
{
    // The animations outlive nothing they point at: stop them before the widgets go.
    for (QPropertyAnimation* animation :
        { &d->fadeOut, &d->fadeIn, &d->logoGeometry, &d->slideIn, &d->slideOut })
        animation->stop();
}

void AuthPageLoading::openSlider()
{
    // The window size is read at each opening, so panel and host fit the size in force at that
    // moment.
    const QSize window = signInWindowSize();
    d->slider->setFixedSize(window);
    d->sliderHost->setFixedSize(window);
    const int height = window.height();
    // The host is as high as the window, so the top margin and the logo have to make room for it.
    d->mainLayout->setContentsMargins(0, 0, 0, 0);
    d->logo->hide();
    // A closing still under way (the answer just sent) gives way: its end would hide the panel again.
    d->slideOut.stop();
    d->fadeIn.stop();

    d->fadeOut.stop();
    d->fadeOut.setStartValue(1.0);
    d->fadeOut.setEndValue(0.0);
    d->fadeOut.start();

    // A hidden widget keeps its last geometry, so the logo's rectangle can still be read. Its top
    // left corner stays, while its height grows to that of the window.
    const QRect logo = d->logo->geometry();
    d->logoGeometry.stop();
    d->logoGeometry.setStartValue(logo);
    d->logoGeometry.setEndValue(QRect(logo.topLeft(), QSize(logo.width(), height)));
    d->logoGeometry.start();
}

void AuthPageLoadingPrivate::afterFadeOut()
{
    // The content leaves the layout before the host enters it, so the two don't compete for the
    // height.
    content->hide();
    sliderHost->show();
    // The panel's field asked for the focus while still hidden, which Qt does not carry over.
    if (QWidget* shown = slider->widget()) {
        if (QWidget* field = shown->focusWidget())
            field->setFocus();
    }
    slideOut.stop();
    // The panel starts just under the visible part and ends flush with the bottom. With host and
    // panel both 500 high and dpiScaledY(1) giving 1, bottom() is 499: the panel moves from y =
    // 499 to 499 + 1 - 500 = 0.
    const QRect host = sliderHost->geometry();
    const QRect hostRect = sliderHost->rect();
    const QRect from(host.x(), hostRect.bottom(), host.width(), host.height());
    QRect to = slider->geometry();
    to.moveTo(host.x(), hostRect.bottom() + ui::helpers::dpiScaledY(1) - slider->height());
    slideIn.stop();
    slideIn.setStartValue(from);
    slideIn.setEndValue(to);
    slideIn.start();
}

// Can be called while the panel is still opening: the slide-out starts from wherever the panel
// stands.
void AuthPageLoading::closeSlider()
{
    d->logo->show();
    // If the opening fade finished after this point, afterFadeOut() would hide the content and
    // slide the panel in again.
    d->fadeOut.stop();
    d->slideIn.stop();
    QRect to = d->slider->geometry();
    to.moveTo(d->sliderHost->x(), d->sliderHost->rect().bottom());
    d->slideOut.stop();
    d->slideOut.setStartValue(d->slider->geometry());
    d->slideOut.setEndValue(to);
    d->slideOut.start();
    d->mainLayout->setContentsMargins(ui::helpers::dpiScaledMargins(QMargins(0, kLoadingTopMargin, 0, 0)));
}

// The panel is out of sight now, so the host is hidden and the content comes back, faded in from
// zero, where the opening fade left it.
void AuthPageLoadingPrivate::afterSlideOut()
{
    sliderHost->hide();
    content->show();
    fadeIn.stop();
    fadeIn.setStartValue(0.0);
    fadeIn.setEndValue(1.0);
    fadeIn.start();
    // Starts from the present rectangle and brings the logo's height back from the one
    // openSlider() gave it.
    const QRect from = logo->geometry();
    logoGeometry.stop();
    logoGeometry.setStartValue(from);
    logoGeometry.setEndValue(QRect(from.topLeft(), QSize(from.width(), kLoadingLogoBoxHeight)));
    logoGeometry.start();
}

// Last step of a closing. With NoReaction stored the page simply shows its busy state again and
// nothing is emitted.
void AuthPageLoadingPrivate::afterFadeIn()
{
    if (closeReaction != AuthPageLoading::NoReaction)
        emit q->closingFinished(closeReaction);
}

void AuthPageLoading::setCloseReaction(SliderReaction reaction)
{
    // Only stored here. It is read when the fade-in ends, so it has to be set before that.
    d->closeReaction = reaction;
}

void AuthPageLoadingPrivate::retranslate()
{
    // The two texts come from different translation contexts. The Cancel button's accessible name
    // stays in English.
    infoLabel->setText(QCoreApplication::translate("Authentication", "Logging in"));
    cancelButton->setText(QCoreApplication::translate("General", "Cancel"));
}

void AuthPageLoading::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

void AuthPageLoading::keyPressEvent(QKeyEvent* event)
{
    // Escape acts like a click on Cancel; the event still goes on to the base class.
    if (event->key() == Qt::Key_Escape)
        emit cancelClicked();
    QWidget::keyPressEvent(event);
}

} // namespace ui::auth

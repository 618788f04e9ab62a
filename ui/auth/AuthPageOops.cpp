/*
 * Builds the page for a failed sign-in and turns its clicks into signals, leaving every decision
 * to whoever listens. The constructor creates the widgets as children of the page, lays them out
 * and lets the private part's retranslate() fill in the fixed texts, which happens again at each
 * language change. Title and message come from the caller and are not touched by that, so a caller
 * who wants them in the new language has to set them again.
 */
#include "ui/auth/AuthPageOops.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/auth/AuthPageOops_p.h"
#include "ui/auth/helpers/AuthButton.h"
#include "ui/auth/helpers/AuthStyle.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ui::auth {

using ui::helpers::dpiScaledMargins;
using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

AuthPageOopsPrivate::AuthPageOopsPrivate(AuthPageOops* q)
    : q(q)
{
}

void AuthPageOopsPrivate::retranslate()
{
    backButton->setText(QCoreApplication::translate("Settings", "Back"));
    // The placeholders stand around the link word, so a translation can move the link within the
    // sentence. The address is only a marker that the constructor's link handler compares against.
    websiteLine->setText(
        QCoreApplication::translate("General", "Try again in a few moments or try our %1Website%2.")
            .arg(QStringLiteral("<a href=\"show_website\" style=\"text-decoration: underline; "
                                "color: #FFFFFF;\">"),
                QStringLiteral("</a>")));
    retryButton->setText(QCoreApplication::translate("Authentication", "Retry Now"));
}

AuthPageOops::AuthPageOops(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AuthPageOopsPrivate>(this))
{
    d->backButton = helpers::makeBackButton(this);
    connect(d->backButton, &diduda::FlatButton::clicked, this, &AuthPageOops::backRequested);

    d->title = new diduda::PlainText(this);
    d->title->setFont(robotoMediumFontPx(dpiScaledY(29)));
    d->title->setTextColor(Qt::white);

    d->message = new diduda::PlainText(this);
    d->message->setFont(robotoNormalFontPx(dpiScaledY(16)));
    d->message->setTextColor(Qt::white);
    d->message->setWordWrap(true);
    d->message->setAlignment(Qt::AlignCenter);

    d->websiteLine = new QLabel(this);
    d->websiteLine->setAlignment(Qt::AlignHCenter);
    d->websiteLine->setFont(robotoNormalFontPx(dpiScaledY(16)));
    d->websiteLine->setTextFormat(Qt::RichText);
    // A longer translation wraps instead of widening the sign-in window.
    d->websiteLine->setWordWrap(true);
    QPalette palette = d->websiteLine->palette();
    // Links have a colour role of their own, so setting the text colour alone would not reach
    // them.
    palette.setColor(QPalette::Active, QPalette::Link, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::white);
    d->websiteLine->setPalette(palette);
    // QLabel doesn't open links itself unless told to, so the click arrives here. Only the marker
    // from retranslate() is passed on as a request for the website.
    connect(d->websiteLine, &QLabel::linkActivated, this, [this](const QString& link) {
        if (link == QLatin1String("show_website"))
            emit websiteRequested();
    });

    // This text never reaches the user: retranslate() at the end of the constructor replaces it
    // with "Retry Now".
    d->retryButton = new diduda::FlatButton(QCoreApplication::translate("Authentication", "Sign Up"), this);
    d->retryButton->setFocusPolicy(Qt::TabFocus);
    d->retryButton->setObjectName(QStringLiteral("LoginSignUpButton"));
    d->retryButton->setFont(robotoNormalFontPt(12));
    d->retryButton->setTextContentsMargins(dpiScaledMargins(QMargins(31, 0, 31, 0)));
    d->retryButton->setFixedHeight(dpiScaledY(37));
    d->retryButton->setBorderRadius(dpiScaledX(18));
    d->retryButton->setBorderVisible(true);
    d->retryButton->setBackgroundColors(helpers::authOutlineButtonBackgroundColors());
    d->retryButton->setBorderColors(helpers::authOutlineButtonBorderColors());
    d->retryButton->setTextColors(helpers::authOutlineButtonTextColors());
    d->retryButton->setAnimationDuration(40);
    d->retryButton->setCursor(Qt::PointingHandCursor);
    d->retryButton->setAccessibleName(QStringLiteral("Retry Now (Button)"));
    d->retryButton->setAccessibleDescription(QStringLiteral("Retry Now (Button)"));
    connect(d->retryButton, &diduda::FlatButton::clicked, this, &AuthPageOops::retryRequested);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(24, 28, 24, 28)));
    layout->setSpacing(0);
    layout->addWidget(d->backButton, 0, Qt::AlignLeft);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(dpiScaledMargins(QMargins(75, 42, 75, 0)));
    inner->setSpacing(0);
    inner->addWidget(d->title, 0, Qt::AlignHCenter);
    inner->addSpacing(dpiScaledY(9));
    // The extra row exists for its side margins: 50 on each side on top of the inner 75, before
    // scaling, which makes the message wrap earlier than the website line.
    auto* messageRow = new QHBoxLayout;
    messageRow->setContentsMargins(dpiScaledMargins(QMargins(50, 0, 50, 0)));
    messageRow->setSpacing(0);
    messageRow->addWidget(d->message, 0, Qt::AlignVCenter);
    inner->addLayout(messageRow);
    // The full width, its text centred: a wrapped line then gets the height of all its lines.
    inner->addWidget(d->websiteLine);
    inner->addSpacing(dpiScaledY(32));
    inner->addWidget(d->retryButton, 0, Qt::AlignHCenter);
    // Takes up the spare height, so the content stays at the top when the window grows.
    inner->addStretch();
    layout->addLayout(inner);

    // Has to come last, as it writes to widgets created above.
    d->retranslate();
}

// Defined here and not in the header, because the unique_ptr can only delete the private part
// where its type is complete.
AuthPageOops::~AuthPageOops() = default;

void AuthPageOops::setTitle(const QString& title)
{
    d->title->setText(title);
}

void AuthPageOops::setMessage(const QString& message)
{
    d->message->setText(message);
}

void AuthPageOops::changeEvent(QEvent* event)
{
    // Tested before the base class gets the event, which still receives every event.
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::auth

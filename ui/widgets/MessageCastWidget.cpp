/*
 * Builds the two forms of a pushed message, a horizontal strip and a card with its contents
 * stacked. Both constructors make the icon, text and close button with the banner helpers, take
 * text and link buttons from the cast, and pass the close click on as their own signal. The cast
 * is read during construction and not kept, so a changed message needs a new widget. A null cast
 * gives a banner without message text or link buttons.
 */
#include "ui/widgets/MessageCastWidget.h"
#include "ui/widgets/MessageCastWidget_p.h"

#include "core/helpers/UrlQueryItems.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "domain/gateway/NoticeRecords.h"
#include "ui/helpers/Dpi.h"
#include "ui/url/UrlOpener.h"
#include "ui/widgets/BannerParts.h"
#include "ui/widgets/WebViewLayeredWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace ui::widgets {

namespace {

constexpr int kMaxCastButtons = 3;

// Opens a cast button's link on the next event-loop turn, so the click finishes first.
void openCastLink(const QUrl& link, bool signOn, bool embed, QWidget* banner)
{
    QPointer<QWidget> guard(banner);
    // The banner is the timer's context: if it is deleted before the next turn, the link is not
    // opened.
    QTimer::singleShot(0, banner, [link, signOn, embed, guard] {
        // The login key only ever goes to the service's own https pages.
        const QUrl target = signOn ? ui::url::withLoginKey(link) : link;
        // Embedded links open in the web view with the banner passed along; the rest go to the URL
        // opener.
        if (embed && guard)
            WebViewLayeredWidget::open(target, guard, QString());
        else
            ui::url::openUrl(target, brevont::domain::LinkOrigin::OthersText);
    });
}

// Adds the cast's first three buttons to `layout`, 12 scaled pixels apart along it.
void addCastButtons(const brevont::domain::MessageCastData* cast, QBoxLayout* layout, bool capWidth,
    int spacing, QWidget* banner)
{
    if (!cast)
        return;
    // Further buttons are dropped without notice: a cast with five shows the first three, one with
    // two shows both.
    const int count = std::min<int>(cast->buttons.size(), kMaxCastButtons);
    for (int i = 0; i < count; ++i) {
        const brevont::domain::MessageCastButton& source = cast->buttons.at(i);
        // Spacing goes in only between buttons, so three of them get two gaps and none at either
        // end.
        if (i > 0)
            layout->addSpacing(spacing);
        diduda::FlatButton* button = banner::makeTextButton(banner::ButtonColors::OnStrip, capWidth, banner);
        button->setText(source.caption);
        layout->addWidget(button, 0, Qt::AlignVCenter);
        // The lambda below gets copies of these values, because source refers into the cast, which
        // may be gone by the time of a click.
        const QUrl link = messagecast::buttonLink(source.url);
        const bool signOn = source.buttonFlag;
        const bool embed = source.isEmbed;
        QObject::connect(button, &diduda::BaseButton::clicked, banner,
            [link, signOn, embed, banner] { openCastLink(link, signOn, embed, banner); });
    }
}

} // namespace

namespace messagecast {

QUrl buttonLink(const QUrl& url)
{
    return core::helpers::appendToUrlQueryItem(url, QStringLiteral("ref"), QStringLiteral("banner"));
}

} // namespace messagecast

MessageCastWidget::MessageCastWidget(
    std::shared_ptr<const brevont::domain::MessageCastData> cast, QWidget* parent)
    : QWidget(parent)
    , d(new MessageCastWidgetPrivate(this))
{
    setObjectName(QStringLiteral("MessageCastWidget"));
    setFixedHeight(ui::helpers::dpiScaledY(39));
    // A plain QWidget paints its palette's Window colour only with this flag set.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, d->backgroundColor);
    setPalette(p);

    d->icon = banner::makeIcon(":/resources/images/update_notification/icon.svg", QSize(23, 23), this);
    d->text = banner::makeText(false, this);
    d->closeButton
        = banner::makeCloseButton(":/resources/images/update_notification/close-button", QSize(30, 30), this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, ui::helpers::dpiScaledX(3), 0);
    layout->setSpacing(0);
    // This stretch and the one after the buttons share the free width equally, which centres the
    // icon, text and buttons as a group. The 30 pixels that follow make up for the close button at
    // the right end.
    layout->addStretch();
    layout->addSpacing(ui::helpers::dpiScaledX(30));
    layout->addWidget(d->icon, 0, Qt::AlignVCenter);
    layout->addSpacing(ui::helpers::dpiScaledX(12));
    layout->addWidget(d->text, 0, Qt::AlignVCenter);
    layout->addSpacing(ui::helpers::dpiScaledX(12));
    // Created without a parent; addLayout() makes it part of the outer layout, which then owns it.
    d->buttonsLayout = new QHBoxLayout();
    layout->addLayout(d->buttonsLayout);
    layout->addStretch();
    layout->addWidget(d->closeButton, 0, Qt::AlignRight | Qt::AlignVCenter);

    if (cast)
        d->text->setText(cast->primaryText);
    addCastButtons(cast.get(), d->buttonsLayout, false, ui::helpers::dpiScaledX(12), this);
    connect(d->closeButton, &diduda::BaseButton::clicked, this, &MessageCastWidget::closeButtonClicked);
}

// Defaulted here because unique_ptr needs the complete private class to delete it, and the public
// header only declares that class.
MessageCastWidget::~MessageCastWidget() = default;

MessageCastMultiwindowWidget::MessageCastMultiwindowWidget(
    std::shared_ptr<const brevont::domain::MessageCastData> cast, QWidget* parent)
    : QWidget(parent)
    , d(new MessageCastMultiwindowWidgetPrivate(this))
{
    setObjectName(QStringLiteral("MessageCastMultiwindowWidget"));
    // The icon and the close button are not added to the layout below; resizeEvent() places them,
    // so they take no room from the text and may lie over it.
    d->icon = banner::makeIcon(
        ":/resources/images/update_notification/icon-multiwindow.svg", QSize(63, 63), this);
    d->text = banner::makeText(true, this);
    d->text->setAlignment(Qt::AlignHCenter);
    d->closeButton = banner::makeCloseButton(
        ":/resources/images/update_notification/close-button-multiwindow", QSize(33, 30), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::helpers::dpiScaledMargins(QMargins(24, 23, 24, 23)));
    layout->setSpacing(0);
    // The full width, centred by the text's own alignment: the lines wrap at the card's width.
    layout->addWidget(d->text);
    layout->addSpacing(ui::helpers::dpiScaledY(12));
    d->buttonsLayout = new QVBoxLayout();
    layout->addLayout(d->buttonsLayout);

    if (cast)
        d->text->setText(cast->primaryText);
    addCastButtons(cast.get(), d->buttonsLayout, true, ui::helpers::dpiScaledY(12), this);
    connect(d->closeButton, &diduda::BaseButton::clicked, this,
        &MessageCastMultiwindowWidget::closeButtonClicked);
}

MessageCastMultiwindowWidget::~MessageCastMultiwindowWidget() = default;

void MessageCastMultiwindowWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The card fills its own background here, where the strip relies on its palette.
    painter.fillRect(rect(), banner::cardColor());
}

void MessageCastMultiwindowWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Both corners are worked out from the new size. On a card of 300 by 200, a close button 33
    // wide goes to (267, 0) and a 63 by 63 icon to (237, 137).
    d->closeButton->move(width() - d->closeButton->width(), 0);
    d->icon->move(width() - d->icon->width(), height() - d->icon->height());
    // On a low card the icon reaches up under the close button; raising the button keeps it
    // visible and clickable.
    d->closeButton->raise();
}

} // namespace ui::widgets

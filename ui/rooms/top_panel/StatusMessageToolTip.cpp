/*
 * Shows a status message with clickable links in a pop-up that lives for one showing. setText
 * turns the text into HTML and sizes label, content and pop-up in that order; showAt then displays
 * it. The hide timer, the mouse leaving and a deactivated window all hide the pop-up, which
 * schedules deletion of the whole object. Link clicks pass from the label through the content to
 * the tooltip's own signal.
 */
#include "ui/rooms/top_panel/StatusMessageToolTip.h"
#include "ui/rooms/top_panel/StatusMessageToolTip_p.h"

#include "core/helpers/TextHelpers.h"
#include "diduda/PlainText.h"
#include "diduda/Popup.h"
#include "duzi/display/Fonts.h"
#include "duzi/display/Pixmaps.h"
#include "duzi/parser/ParseResult.h"
#include "duzi/parser/Parser.h"
#include "duzi/parser/ParserFactory.h"
#include "duzi/parser/Replacer.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTimer>
#include <QVBoxLayout>

namespace ui::rooms {

StatusMessageToolTipContent::StatusMessageToolTipContent(QWidget* parent)
    : QWidget(parent)
    , label_(new diduda::PlainText(this))
{
    label_->setTextFormat(Qt::RichText);
    label_->setWordWrap(true);
    label_->setTextColor(Qt::white);
    label_->setFont(robotoNormalFontPt(10));
    label_->setMaximumSize(helpers::dpiScaledSize(QSize(600, 300)));
    // Never squeezed below what its text asks for; it may grow.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(10, 10, 10, 10)));
    layout->setSpacing(0);
    layout->addWidget(label_);
    connect(label_, &diduda::PlainText::linkActivated, this, &StatusMessageToolTipContent::linkActivated);
}

diduda::PlainText* StatusMessageToolTipContent::label() const
{
    return label_;
}

// Needs the text to be set already, since the hint depends on it. At a scale of one, a hint of 700
// by 40 under the 600 by 300 limit gives a label of 600 by 40 and, with the margins, a content of
// 620 by 60.
void StatusMessageToolTipContent::adjustToText()
{
    const QSize hint = label_->sizeHint().boundedTo(label_->maximumSize());
    const QMargins margins = layout()->contentsMargins();
    label_->setFixedSize(hint);
    setFixedSize(hint.grownBy(margins));
}

bool StatusMessageToolTipPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the guarded content must not be read while it is being destroyed.
    if (event->type() == QEvent::WindowDeactivate && watched == content)
        popup->hide();
    return QObject::eventFilter(watched, event);
}

StatusMessageToolTip::StatusMessageToolTip(QWidget* parent)
    : QObject(parent)
    , d(std::make_unique<StatusMessageToolTipPrivate>(this))
{
    d->content = new StatusMessageToolTipContent(parent);
    d->content->installEventFilter(d.get());
    d->popup = new diduda::Popup(parent);
    d->popup->setToolTipWindow(true);
    d->popup->setShadowVisible(false);
    d->popup->setBackgroundColor(QColor(QStringLiteral("#393f41")));
    d->hideTimer = new QTimer(d.get());
    d->hideTimer->setSingleShot(true);
    d->hideTimer->setInterval(500);
    d->popup->setWidget(d->content);
    d->popup->setContentSize(d->content->size());

    // Entering the pop-up cancels a pending hide, so the pointer has 500 ms to get there and reach
    // a link.
    connect(d->popup, &diduda::Popup::mouseEntered, this, [this] {
        if (d->hideTimer->isActive())
            d->hideTimer->stop();
    });
    connect(d->popup, &diduda::Popup::mouseLeaved, this, [this] { d->popup->hide(); });
    // Deletion is deferred because the hide can start in the content's event filter or the timer's
    // signal, where these objects are still in use.
    connect(d->popup, &diduda::Popup::visibleChanged, this, [this](bool visible) {
        if (!visible)
            deleteLater();
    });
    connect(d->hideTimer, &QTimer::timeout, this, [this] { d->popup->hide(); });
    connect(
        d->content, &StatusMessageToolTipContent::linkActivated, this, &StatusMessageToolTip::linkActivated);
}

// Both widgets were created with the outside parent, so they are deleted here; the timer is a
// child of d and goes with it.
StatusMessageToolTip::~StatusMessageToolTip()
{
    // Deleting the content first keeps the pop-up from deleting it a second time.
    delete d->content;
    delete d->popup;
}

void StatusMessageToolTip::setText(const QString& text)
{
    diduda::PlainText* label = d->content->label();
    const int h = QFontMetrics(label->font()).height();
    const QSize emojiSize(h - helpers::dpiScaledX(5), h - helpers::dpiScaledY(5));
    const QSize iconSize = helpers::dpiScaledSize(QSize(10, 10));
    const QString icon = pixmapToBase64Png(cachedSvgPixmap(
        QStringLiteral(":/resources/images/common/status_url_blue.svg"), iconSize, Qt::transparent));

    // Escaping comes before the conversion: a typed <b> stays visible text, while the markup added
    // afterwards still works.
    QString html = core::helpers::chatTextToHtml(
        duzi::utils::withoutHiddenCharacters(text).toHtmlEscaped(), QColor(QStringLiteral("#ff2abdff")), emojiSize,
        true);
    // With no factory the HTML is shown without the link icon pass.
    if (duzi::parser::ParserFactory* factory = duzi::parser::parserFactory()) {
        duzi::parser::ParseOptions options;
        options.arguments[duzi::parser::LinkIcon] = { icon, iconSize.width(), iconSize.height() };
        html = factory->parser({ duzi::parser::LinkIcon })->parse(html, options)->render();
    }
    label->setText(core::helpers::wrapPreWrapParagraph(html));
    d->content->adjustToText();
    d->popup->setContentSize(d->content->size());
}

void StatusMessageToolTip::showAt(const QPoint& globalPos)
{
    d->popup->showAt(globalPos);
}

// A call while the timer runs starts the 500 ms again: started at 0 and at 300, it fires at 800.
void StatusMessageToolTip::startHideTimer()
{
    d->hideTimer->start();
}

void StatusMessageToolTip::stopHideTimer()
{
    d->hideTimer->stop();
}

bool StatusMessageToolTip::isVisible() const
{
    return d->popup->isVisible();
}

bool StatusMessageToolTip::isHideTimerActive() const
{
    return d->hideTimer->isActive();
}

StatusMessageToolTipContent* StatusMessageToolTip::content() const
{
    return d->content;
}

} // namespace ui::rooms

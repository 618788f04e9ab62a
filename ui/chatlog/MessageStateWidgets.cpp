/*
 * Builds three small widgets for chat rows: a spinner on a flat background, an error line with a
 * retry button, and a notice with a link that asks to show or hide a message. The button and the
 * link only emit signals; the notice changes its wording when setTextShown is called. It is
 * measured again after a change of wording, font, language or width, so its icon stays right
 * behind the text. Hovering that icon opens a pop-up, which closes on leave, hide or destruction.
 */
#include "ui/chatlog/MessageStateWidgets.h"
#include "ui/chatlog/MessageStateWidgets_p.h"

#include "core/utils/EventSpy.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/Spinner.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/FlaggedMessagePopUp.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/SvgImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

#include <climits>

namespace ui::chatlog {

using ui::helpers::dpiScaledMargins;
using ui::helpers::dpiScaledSize;
using ui::helpers::dpiScaledX;

namespace {

// Translations must keep both bracketed placeholders exactly: buildNotice fills them with the
// link's tags and plainText removes them by literal match. The macro only marks the text for
// translation; noticeTemplate looks it up at run time.
const char* const noticeTemplateHidden
    = QT_TRANSLATE_NOOP("General", "Message hidden for safety <%1>Show Anyway<%2>");
const char* const noticeTemplateShown
    = QT_TRANSLATE_NOOP("General", "Message hidden for safety <%1>Hide<%2>");

// 0 stands for a hidden text and 1 for a shown one; other values give an empty string.
QString noticeTemplate(int textShown)
{
    switch (textShown) {
    case 0:
        return QCoreApplication::translate("General", noticeTemplateHidden);
    case 1:
        return QCoreApplication::translate("General", noticeTemplateShown);
    default:
        return {};
    }
}

} // namespace

// ---- ImageLoadingWidget

ImageLoadingWidget::ImageLoadingWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* spinner = new diduda::Spinner(Qt::Horizontal, QColor("#C6C6C6"), QColor("#F8F8F8"), this);
    spinner->setSpacing(dpiScaledX(4));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(spinner);
}

// The spinner gets the same #F8F8F8 as its second colour, so the two should change together. The
// temporary painter is gone before the base class handler runs.
void ImageLoadingWidget::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(rect(), QColor("#F8F8F8"));
    QWidget::paintEvent(event);
}

// ---- MessageErrorWidget

MessageErrorWidgetPrivate::MessageErrorWidgetPrivate(MessageErrorWidget* q)
    : q(q)
{
}

MessageErrorWidget::MessageErrorWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<MessageErrorWidgetPrivate>(this))
{
    d->text = new diduda::PlainText(this);
    d->text->setTextColor(QColor("#EB5757"));
    d->icon = new ui::widgets::SvgImage(
        QStringLiteral(":/resources/images/common/chatlog_message_error_icon.svg"),
        dpiScaledSize(QSize(18, 18)), this);
    d->retryButton = new diduda::FlatButton(this);
    d->retryButton->setBackgroundVisible(false);
    d->retryButton->setBorderVisible(false);
    const QColor blue("#1895D2");
    d->retryButton->setTextColors(diduda::StateColors(blue));
    d->retryButton->setCursor(Qt::PointingHandCursor);
    d->retryButton->setTextContentsMargins(dpiScaledMargins(QMargins(4, 0, 4, 0)));
    d->retryButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    connect(d->retryButton, &diduda::FlatButton::clicked, this, &MessageErrorWidget::retryRequested);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The leading stretch takes the spare width and pushes icon, text and button to the right
    // edge.
    layout->addStretch();
    layout->addWidget(d->icon, 0, Qt::AlignVCenter);
    layout->addSpacing(dpiScaledX(5));
    layout->addWidget(d->text, 0, Qt::AlignVCenter);
    layout->addSpacing(dpiScaledX(1));
    auto* buttonLayout = new QHBoxLayout;
    buttonLayout->setContentsMargins(dpiScaledMargins(QMargins(0, 1, 0, 0)));
    buttonLayout->addWidget(d->retryButton, 0, Qt::AlignVCenter);
    layout->addLayout(buttonLayout);

    d->retryButton->setText(QCoreApplication::translate("General", "RETRY"));
    d->text->setVisible(false);
}

MessageErrorWidget::~MessageErrorWidget() = default;

void MessageErrorWidget::setFontScale(FontScale scale)
{
    d->text->setFont(ui::chatlog::chatFont(ui::chatlog::MessageText, scale));
    d->retryButton->setFont(ui::chatlog::chatFont(ui::chatlog::ErrorEmphasis, scale));
    // The button's size follows its font; the layout must ask again.
    d->retryButton->updateGeometry();
    d->text->updateGeometry();
}

void MessageErrorWidget::setText(const QString& text)
{
    d->text->setText(text);
    d->text->setVisible(!text.isEmpty());
}

// Only the button's label is looked up again; the error text comes from the caller and stays as it
// was set.
void MessageErrorWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retryButton->setText(QCoreApplication::translate("General", "RETRY"));
    QWidget::changeEvent(event);
}

// ---- InappropriateMessageWidget

InappropriateMessageWidgetPrivate::InappropriateMessageWidgetPrivate(InappropriateMessageWidget* q)
    : q(q)
{
}

void InappropriateMessageWidgetPrivate::buildNotice()
{
    // The first placeholder becomes an opening anchor, the second a closing one. The href is a
    // mere marker: the label does not open links by itself and the handler ignores the address.
    text->setText(noticeTemplate(textShown).arg(
        QStringLiteral("a href=\"toggleState\" style=\"text-decoration: underline; color: #A0A0A1;\""),
        QStringLiteral("/a")));
}

// Measures the notice without its tags, wrapped at the room left beside the icon, and fixes the
// label to the width really used. In a widget 300 wide at a scale of 1 the text may take 300 - 20
// - 2 - 24 = 254; if its longest line needs 180, the label is 180 wide and the icon starts at 182.
void InappropriateMessageWidgetPrivate::fitTextWidth()
{
    const QRect measured
        = QFontMetrics(text->font())
              .boundingRect(QRect(0, 0, InappropriateMessageWidget::textWidthFor(q->width()), INT_MAX),
                  Qt::TextWordWrap, InappropriateMessageWidget::plainText(textShown));
    text->setFixedWidth(measured.width());
}

void InappropriateMessageWidgetPrivate::openPopUp()
{
    if (popUp)
        return;
    popUp = new FlaggedMessagePopUp(q->window());
    popUp->showAt(icon);
}

void InappropriateMessageWidgetPrivate::closePopUp()
{
    if (!popUp)
        return;
    // The member is cleared before close(), so a nested call set off by closing finds nothing to
    // do. deleteLater keeps the object alive until control returns to the event loop.
    FlaggedMessagePopUp* open = popUp;
    popUp = nullptr;
    open->close();
    open->deleteLater();
}

// Asks for the opposite state without changing textShown; the wording follows once setTextShown is
// called.
void InappropriateMessageWidgetPrivate::onLinkActivated()
{
    if (textShown == 0)
        emit q->showTextRequested();
    else if (textShown == 1)
        emit q->hideTextRequested();
}

InappropriateMessageWidget::InappropriateMessageWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<InappropriateMessageWidgetPrivate>(this))
{
    d->text = new QLabel(this);
    d->text->setWordWrap(true);
    QPalette palette = d->text->palette();
    palette.setColor(QPalette::WindowText, QColor(26, 29, 31, 89));
    d->text->setPalette(palette);
    d->icon = new ui::widgets::SvgImage(QStringLiteral(":/resources/images/common/flagged_message_icon.svg"),
        dpiScaledSize(QSize(20, 20)), this);

    // The private object is the context of these connections: it is destroyed before the child
    // widgets, which cuts them, so a late event from the icon cannot reach a deleted object.
    auto* toolTipSpy = new brevont::utils::EventSpy(d->icon, QEvent::ToolTip, this);
    connect(toolTipSpy, &brevont::utils::EventSpy::received, d.get(), [this] { d->openPopUp(); });
    auto* leaveSpy = new brevont::utils::EventSpy(d->icon, QEvent::Leave, this);
    connect(leaveSpy, &brevont::utils::EventSpy::received, d.get(), [this] { d->closePopUp(); });
    connect(d->text, &QLabel::linkActivated, d.get(), [this] { d->onLinkActivated(); });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 24, 0)));
    layout->setSpacing(0);
    layout->addWidget(d->text, 0, Qt::AlignVCenter);
    layout->addSpacing(dpiScaledX(2));
    layout->addWidget(d->icon, 0, Qt::AlignVCenter);
    layout->addStretch();

    d->buildNotice();
    d->fitTextWidth();
}

InappropriateMessageWidget::~InappropriateMessageWidget()
{
    // The pop-up is a tool-tip window of the top-level window: it must not outlive the row.
    d->closePopUp();
}

// textShown is set first because both calls after it read it; the two wordings differ in length,
// so the width is fitted again.
void InappropriateMessageWidget::setTextShown(bool shown)
{
    d->textShown = shown ? 1 : 0;
    d->buildNotice();
    d->fitTextWidth();
}

void InappropriateMessageWidget::setFontScale(FontScale scale)
{
    d->text->setFont(ui::chatlog::chatFont(ui::chatlog::MessageText, scale));
    // The width is measured with the label's font, so this must follow setFont.
    d->fitTextWidth();
}

QString InappropriateMessageWidget::plainText(int textShown)
{
    return noticeTemplate(textShown).remove(QStringLiteral("<%1>")).remove(QStringLiteral("<%2>"));
}

int InappropriateMessageWidget::textWidthFor(int widgetWidth)
{
    // Icon, gap and right margin as set in the constructor; a change there must be made here too.
    return widgetWidth - dpiScaledX(20) - dpiScaledX(2) - dpiScaledX(24);
}

void InappropriateMessageWidget::resizeEvent(QResizeEvent* event)
{
    // A change of height alone cannot alter the wrapping, so it is skipped.
    if (event->size().width() != event->oldSize().width())
        d->fitTextWidth();
}

void InappropriateMessageWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        d->buildNotice();
        d->fitTextWidth();
    }
    QWidget::changeEvent(event);
}

void InappropriateMessageWidget::hideEvent(QHideEvent* event)
{
    // A recycled or scrolled-away row takes its pop-up along.
    d->closePopUp();
    QWidget::hideEvent(event);
}

} // namespace ui::chatlog

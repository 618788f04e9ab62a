/*
 * Builds the link-sharing card on a widget it is given, switches its link box between a generating
 * state and a ready link, and paints the card's background. LinkSharingEntireDialog is both the
 * host widget and the parent of that content: it forwards the link, the copy click and language
 * changes, and calls paintCard from its own paint event. A card starts in the generating state
 * with the copy button off; setLink turns it on. The copy click only travels out as a signal, so
 * whoever listens must hold the full link, as the box may show a shortened one.
 */
#include "ui/rooms/share/LinkSharingDialog.h"
#include "ui/rooms/share/LinkSharingDialog_p.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/LinkGeneratingWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace ui::rooms {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

// The texts are marked with QT_TRANSLATE_NOOP under the same "RoomsBrowser" context; with another
// context the lookup would miss and the source text would show.
QString sharingText(const char* text)
{
    return QCoreApplication::translate("RoomsBrowser", text);
}

diduda::PlainText* sharingLabel(const QFont& font, const QColor& color, QWidget* parent)
{
    auto* label = new diduda::PlainText(parent);
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

} // namespace

// QLabel has no click signal, so the close cross is watched through this filter. The press is not
// consumed: the result is the base class's, and the label still gets the event.
bool LinkSharingDialogPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == closeIcon && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        emit q->closeRequested();
    return QObject::eventFilter(watched, event);
}

LinkSharingDialog::LinkSharingDialog(QWidget* widget, QObject* parent)
    : QObject(parent)
    , widget_(widget)
    , d(std::make_unique<LinkSharingDialogPrivate>(this))
{
    d->closeIconPixmap
        = cachedSvgPixmap(QStringLiteral(":/resources/images/common/link_sharing_dialog_close_white.svg"),
            helpers::dpiScaledSize(QSize(14, 14)), Qt::transparent);
    d->closeIcon = new QLabel(widget);
    d->closeIcon->setFixedSize(helpers::dpiScaledSize(QSize(14, 14)));
    d->closeIcon->setMouseTracking(true);
    d->closeIcon->installEventFilter(d.get());
    d->closeIcon->setPixmap(d->closeIconPixmap);
    d->closeIcon->setCursor(Qt::PointingHandCursor);

    QFont titleFont = robotoBoldFontPt(14);
    titleFont.setBold(true);
    d->title = sharingLabel(titleFont, QColor(QStringLiteral("#FFFFFF")), widget);
    d->subtitle = sharingLabel(robotoNormalFontPt(12), QColor(255, 255, 255, 230), widget);

    QFont buttonFont = robotoNormalFontPt(11);
    buttonFont.setWeight(57);
    d->linkBox = new QLabel(widget);
    d->linkBox->setObjectName(QStringLiteral("LinkContainer"));
    // Selecting by object name keeps the background and border off labels inside the box, which
    // inherit the style sheet.
    d->linkBox->setStyleSheet(QStringLiteral("QLabel#LinkContainer {background: #F8F8F8;border: 1px solid "
                                             "rgba(0, 0, 0, 0.15);border-radius: 3px;}"));
    d->generatingIndicator = new widgets::LinkGeneratingWidget(d->linkBox);
    d->linkText = sharingLabel(robotoNormalFontPt(10), QColor(0, 0, 0, 76), d->linkBox);
    d->copyButton = new diduda::FlatButton(d->linkBox);
    d->copyButton->setBorderRadius(dpiScaledY(6));
    d->copyButton->setBorderVisible(false);
    d->copyButton->setBackgroundVisible(true);
    d->copyButton->setEnabled(false);
    d->copyButton->setBackgroundColors(diduda::StateColors(QColor(QStringLiteral("#6BDA3A")),
        QColor(QStringLiteral("#67E530")), QColor(QStringLiteral("#62D231")), QColor(107, 218, 58, 153)));
    d->copyButton->setTextColors(diduda::StateColors(QColor(QStringLiteral("#FFFFFF"))));
    d->copyButton->setFont(buttonFont);
    d->copyButton->setAnimationDuration(100);
    d->copyButton->setFixedHeight(dpiScaledY(46));
    d->copyButton->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(24, 0, 24, 0)));
    d->copyButton->setCursor(Qt::PointingHandCursor);
    connect(d->copyButton, &diduda::BaseButton::clicked, this, [this] { emit copyLinkClicked(); });
    d->linkBox->setContentsMargins(0, 0, 0, 0);
    d->linkBox->setFixedSize(dpiScaledX(640), dpiScaledY(56));
    // Fixed, because setLink shortens the link to this width. Of the box's 640, margins take 25
    // and the text 435, which leaves 180 for the button.
    d->linkText->setFixedWidth(dpiScaledX(435));
    auto* boxLayout = new QHBoxLayout(d->linkBox);
    boxLayout->setContentsMargins(helpers::dpiScaledMargins(QMargins(20, 5, 5, 5)));
    boxLayout->setSpacing(0);
    boxLayout->addWidget(d->generatingIndicator, 0, Qt::AlignLeft | Qt::AlignVCenter);
    boxLayout->addWidget(d->linkText, 0, Qt::AlignLeft | Qt::AlignVCenter);
    boxLayout->addWidget(d->copyButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    d->generatingIndicator->hide();

    d->hintBefore = sharingLabel(robotoNormalFontPt(12), QColor(81, 81, 81, 230), widget);
    d->hintAfter = sharingLabel(robotoNormalFontPt(12), QColor(81, 81, 81, 230), widget);
    d->shareIcon = new QLabel(widget);
    d->shareIcon->setPixmap(cachedSvgPixmap(QStringLiteral(":/resources/images/common/share_icon_gray.svg"),
        helpers::dpiScaledSize(QSize(28, 28)), Qt::transparent));
    d->shareIcon->setFixedSize(helpers::dpiScaledSize(QSize(28, 28)));

    widget->setFixedSize(dpiScaledX(720), dpiScaledY(290));
    widget->setContentsMargins(0, 0, 0, 0);
    // Read after setFixedSize, which resizes the widget at once; paintCard fills this rectangle.
    d->cardRect = QRect(0, 0, widget->width(), widget->height());

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(d->title, 0, Qt::AlignCenter);
    column->addSpacing(dpiScaledY(14));
    column->addWidget(d->subtitle, 0, Qt::AlignCenter);
    column->addSpacing(dpiScaledY(58));
    column->addWidget(d->linkBox, 0, Qt::AlignCenter);
    column->addSpacing(dpiScaledY(19));
    auto* hint = new QHBoxLayout;
    hint->setContentsMargins(0, 0, 0, 0);
    hint->setSpacing(dpiScaledX(9));
    hint->addStretch();
    hint->addWidget(d->hintBefore, 0, Qt::AlignCenter);
    hint->addWidget(d->shareIcon, 0, Qt::AlignCenter);
    hint->addWidget(d->hintAfter, 0, Qt::AlignCenter);
    hint->addStretch();
    column->addLayout(hint);
    column->addStretch();

    d->grid = new QGridLayout(widget);
    d->grid->setContentsMargins(19, 19, 19, 0);
    d->grid->setVerticalSpacing(dpiScaledY(3));
    d->grid->setHorizontalSpacing(dpiScaledX(7));
    d->grid->addWidget(d->closeIcon, 0, 1, Qt::AlignRight | Qt::AlignHCenter);
    // Spans both columns, so the cross in the second one does not push the texts off centre.
    d->grid->addLayout(column, 1, 0, 1, 2, Qt::AlignCenter);

    showGenerating();
    retranslate();
}

LinkSharingDialog::~LinkSharingDialog() = default;

// The copy button is off because there is no link to copy yet. Also takes a card that already
// shows a link back to the waiting state.
void LinkSharingDialog::showGenerating()
{
    d->linkText->setText(sharingText(QT_TRANSLATE_NOOP("RoomsBrowser", "Generating link")));
    d->generatingIndicator->show();
    d->copyButton->setEnabled(false);
}

// Shows the link, cut to fit with dots, and switches from waiting to ready. The uncut link is not
// kept here.
void LinkSharingDialog::setLink(const QString& link)
{
    const QMargins margins = d->linkText->contentsMargins();
    const int avail = d->linkText->width() - margins.left() - margins.right();
    const QFontMetrics metrics(d->linkText->font());
    QString shown = link;
    if (metrics.horizontalAdvance(shown) > avail) {
        const QString dots = QStringLiteral("...");
        // The dots count only once the link is known not to fit. With 435 available and dots 9
        // wide, characters go until the rest is at most 426; if nothing fits, the dots stand
        // alone.
        while (!shown.isEmpty() && metrics.horizontalAdvance(shown) + metrics.horizontalAdvance(dots) > avail)
            shown.chop(1);
        shown += dots;
    }
    d->linkText->setText(shown);
    d->generatingIndicator->hide();
    d->copyButton->setEnabled(true);
}

void LinkSharingDialog::retranslate()
{
    d->title->setText(sharingText(QT_TRANSLATE_NOOP("RoomsBrowser", "Invite friends to this room")));
    d->subtitle->setText(sharingText(QT_TRANSLATE_NOOP("RoomsBrowser", "Copy and paste the link below into chats, emails or browsers.")));
    d->copyButton->setText(sharingText(QT_TRANSLATE_NOOP("RoomsBrowser", "Copy Link")));
    // The marker splits the sentence around the icon: "Use the " goes before it and the part from
    // " in the top right corner" after.
    const QStringList parts
        = sharingText(QT_TRANSLATE_NOOP("RoomsBrowser", "Use the %share_icon% in the top right corner to access this link at any time."))
              .split(QStringLiteral("%share_icon%"));
    // A translation without the marker gives one part; the hint labels then keep what they had.
    if (parts.size() > 1) {
        d->hintBefore->setText(parts.first());
        d->hintAfter->setText(parts.last());
    }
}

void LinkSharingDialog::paintCard(QPainter* painter)
{
    const int w = widget_->width();
    const int h = widget_->height();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, w, h), dpiScaledX(10), dpiScaledY(10));
    // Set before any drawing: the band is rendered into a plain rectangle and could otherwise
    // stick out past the rounded corners.
    painter->setClipPath(clip);
    painter->setPen(Qt::white);
    painter->setBrush(Qt::white);
    painter->drawRoundedRect(d->cardRect, dpiScaledX(10), dpiScaledY(10));
    // Drawn after the white fill, which would cover it otherwise; the band takes the top 125 of
    // the card's 290 units.
    QSvgRenderer band(QStringLiteral(":/resources/images/common/link_sharing_dialog_bottom.svg"));
    band.render(painter, QRectF(0, 0, w, dpiScaledY(125)));
}

QString LinkSharingDialog::shownLink() const
{
    return d->linkText->text();
}

bool LinkSharingDialog::isCopyEnabled() const
{
    return d->copyButton->isEnabled();
}

// In the coordinates of the widget the card was built on.
QRect LinkSharingDialog::linkBoxGeometry() const
{
    return d->linkBox->geometry();
}

int LinkSharingDialog::copyButtonWidth() const
{
    return d->copyButton->width();
}

QMargins LinkSharingDialog::layoutMargins() const
{
    return d->grid->contentsMargins();
}

int LinkSharingDialog::verticalSpacing() const
{
    return d->grid->verticalSpacing();
}

LinkSharingEntireDialog::LinkSharingEntireDialog()
    : content_(new LinkSharingDialog(this, this))
{
    // Transparent, so that no solid window colour fills the area outside the card's rounded
    // corners.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::transparent);
    setPalette(palette);
    setOpaquePaint(false);
    connect(content_, &LinkSharingDialog::copyLinkClicked, this, &LinkSharingEntireDialog::copyLinkClicked);
    // Comes from within the close icon's event filter, so objects of this card are still on the
    // call stack; deleteLater waits until control is back in the event loop.
    connect(content_, &LinkSharingDialog::closeRequested, this, [this] {
        close();
        deleteLater();
    });
}

LinkSharingEntireDialog::~LinkSharingEntireDialog() = default;

void LinkSharingEntireDialog::setLink(const QString& link)
{
    content_->setLink(link);
}

LinkSharingDialog* LinkSharingEntireDialog::content() const
{
    return content_;
}

bool LinkSharingEntireDialog::closesOnOutsideClick() const
{
    return false;
}

bool LinkSharingEntireDialog::handlesKeys() const
{
    return false;
}

void LinkSharingEntireDialog::paintEvent(QPaintEvent* event)
{
    // The card goes on top of what the base class paints; the child labels are painted later, over
    // both.
    zez::LayeredWidgetKV::paintEvent(event);
    QPainter painter(this);
    content_->paintCard(&painter);
}

void LinkSharingEntireDialog::changeEvent(QEvent* event)
{
    // Qt sends LanguageChange to widgets when a translator is installed or removed; the content is
    // no widget and gets no such event itself.
    if (event->type() == QEvent::LanguageChange)
        content_->retranslate();
    zez::LayeredWidgetKV::changeEvent(event);
}

} // namespace ui::rooms

/*
 * Builds two independent widgets. The first is a message page with a picture, text lines, a button
 * and a link; its texts are set in one place, retranslate, which runs at construction, on a change
 * of error type and on a change of language. The second is a container that paints a drop shadow
 * around the widgets added to it, with its layout margins leaving room for the shadow.
 */
#include "ui/rooms/browser/RoomsViewError.h"

#include "diduda/ClickableLabel.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/base/DropShadow.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/style/Presets.h"
#include "ui/widgets/SvgImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace ui::rooms {

class RoomsViewErrorPrivate
{
public:
    // Selects the first line: 0 is the failed search, 1 the request to choose a category. Any
    // other value leaves that line as it was.
    int errorType = 0;
    widgets::SvgImage* picture = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* firstLine = nullptr;
    diduda::PlainText* leadIn = nullptr;
    diduda::PlainText* tail = nullptr;
    diduda::FlatButton* button = nullptr;
    diduda::ClickableLabel* link = nullptr;

    // Cuts one translated message into the pieces that stand around the real button. In the
    // English text the first <br> ends the first line; the second part splits at [%1] into "Create
    // your own room" before the button and "or head back to our main" after it. The third part,
    // [%2], is not used, because the link has its own text.
    void retranslate()
    {
        title->setText(QCoreApplication::translate("RoomsBrowser", "Nothing to see here!"));
        link->setText(QStringLiteral("<u>") + QCoreApplication::translate("RoomsBrowser", "chat room listing page")
            + QStringLiteral(".</u>"));
        button->setText(QCoreApplication::translate("RoomsBrowser", "Create Room"));
        const QString message = QCoreApplication::translate("RoomsBrowser",
            "We cant find any chat rooms matching your search...<br>Create your own room [%1] or head back to our "
            "main <br>[%2].");
        const QString lineBreak = QStringLiteral("<br>");
        const QString buttonMark = QStringLiteral("[%1]");
        // A translation that lost its marks keeps the lines it had rather than showing them garbled.
        if (!message.contains(lineBreak) || !message.contains(buttonMark))
            return;
        const QStringList parts = message.split(lineBreak);
        const QStringList around = parts.value(1).split(buttonMark);
        if (errorType == 0)
            firstLine->setText(parts.value(0));
        else if (errorType == 1)
            firstLine->setText(QCoreApplication::translate(
                "RoomsBrowser", "Choose a category you are interested in to find a room."));
        // The spaces next to the mark are trimmed, as the row layout has its own gap of 9 on both
        // sides of the button.
        leadIn->setText(around.first().trimmed());
        tail->setText(around.last().trimmed());
    }
};

RoomsViewError::RoomsViewError(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<RoomsViewErrorPrivate>())
{
    setObjectName(QStringLiteral("RoomsViewError"));
    d->picture = new widgets::SvgImage(QStringLiteral(":/resources/images/common/empty_search_and_recent_rooms.svg"),
        helpers::dpiScaledSize(QSize(170, 170)), this);
    QFont titleFont = robotoNormalFontPt(18);
    titleFont.setWeight(QFont::Light);
    QFont lineFont = robotoNormalFontPt(10);
    lineFont.setWeight(QFont::Light);
    d->title = new diduda::PlainText(this);
    d->title->setFont(titleFont);
    d->title->setTextColor(blackAlpha204());
    d->firstLine = new diduda::PlainText(this);
    d->firstLine->setFont(lineFont);
    d->firstLine->setTextColor(blackAlpha204());
    d->leadIn = new diduda::PlainText(this);
    d->leadIn->setFont(lineFont);
    d->leadIn->setTextColor(blackAlpha180());
    d->tail = new diduda::PlainText(this);
    d->tail->setFont(lineFont);
    d->tail->setTextColor(blackAlpha180());
    d->button = new diduda::FlatButton(this);
    d->button->setObjectName(QStringLiteral("RoomsViewError_CreateRoom"));
    d->button->setBackgroundVisible(true);
    d->button->setBorderVisible(true);
    d->button->setTextColors(style::primaryButtonTextColors());
    d->button->setBackgroundColors(style::primaryButtonBackgroundColors());
    d->button->setBorderColors(style::primaryButtonBorderColors());
    d->button->setFont(robotoNormalFontPt(10));
    d->button->setFixedHeight(helpers::dpiScaledY(23));
    d->button->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(31, 0, 31, 0)));
    // Half of the fixed height, which gives the button round ends; change both together.
    d->button->setBorderRadius(helpers::dpiScaledY(23) / 2);
    d->button->setAnimationDuration(100);
    d->link = new diduda::ClickableLabel(this);
    d->link->setObjectName(QStringLiteral("RoomsViewError_Link"));
    d->link->setFont(lineFont);
    QPalette palette = d->link->palette();
    palette.setColor(QPalette::WindowText, QColor(QStringLiteral("#48B1FA")));
    d->link->setPalette(palette);
    d->link->setCursor(Qt::PointingHandCursor);
    connect(d->button, &diduda::BaseButton::clicked, this, &RoomsViewError::createRoomClicked);
    connect(d->link, &diduda::ClickableLabel::clicked, this, &RoomsViewError::listingPageClicked);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // This stretch and the one at the end share the spare height and keep the block centred
    // vertically.
    layout->addStretch();
    layout->addWidget(d->picture, 0, Qt::AlignHCenter);
    layout->addSpacing(helpers::dpiScaledY(19));
    layout->addWidget(d->title, 0, Qt::AlignHCenter);
    layout->addSpacing(helpers::dpiScaledY(14));
    layout->addWidget(d->firstLine, 0, Qt::AlignHCenter);
    layout->addSpacing(helpers::dpiScaledY(7));
    // The sentence with the button in its middle is a row of three widgets; the stretches on both
    // sides keep it centred.
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(d->leadIn, 0, Qt::AlignVCenter);
    row->addSpacing(helpers::dpiScaledX(9));
    row->addWidget(d->button, 0, Qt::AlignVCenter);
    row->addSpacing(helpers::dpiScaledX(9));
    row->addWidget(d->tail, 0, Qt::AlignVCenter);
    row->addStretch();
    layout->addLayout(row);
    layout->addSpacing(helpers::dpiScaledY(3));
    layout->addWidget(d->link, 0, Qt::AlignHCenter);
    layout->addStretch();
    // Comes last because it writes to the labels, the button and the link, which must all exist by
    // then.
    d->retranslate();
}

RoomsViewError::~RoomsViewError() = default;

// Takes effect at once, as all texts are set again for the new type.
void RoomsViewError::setErrorType(int type)
{
    d->errorType = type;
    d->retranslate();
}

int RoomsViewError::errorType() const
{
    return d->errorType;
}

// Hides the whole sentence and not just the button, since its two halves make no sense alone. The
// title, the first line and the link stay.
void RoomsViewError::setCreateRoomVisible(bool visible)
{
    d->leadIn->setVisible(visible);
    d->button->setVisible(visible);
    d->tail->setVisible(visible);
}

QString RoomsViewError::titleText() const
{
    return d->title->text();
}

QString RoomsViewError::firstLineText() const
{
    return d->firstLine->text();
}

void RoomsViewError::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

// shadowMargins is used twice and has to agree with the layout: it insets the children there and
// marks the content area in paintEvent.
class WidgetWithShadowPrivate
{
public:
    diduda::base::DropShadow shadow;
    QMargins shadowMargins;
    QVBoxLayout* layout = nullptr;
};

WidgetWithShadow::WidgetWithShadow(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<WidgetWithShadowPrivate>())
{
    setContentsMargins(0, 0, 0, 0);
    d->layout = new QVBoxLayout();
    d->layout->setAlignment(Qt::AlignCenter);
    d->layout->setContentsMargins(d->shadowMargins);
    setLayout(d->layout);
}

WidgetWithShadow::~WidgetWithShadow() = default;

// Widgets are stacked from top to bottom, each centred; the layout makes them children of this
// container.
void WidgetWithShadow::addWidget(QWidget* widget)
{
    d->layout->addWidget(widget, 0, Qt::AlignCenter);
}

void WidgetWithShadow::setShadowSize(int size)
{
    d->shadow.setSize(size);
}

void WidgetWithShadow::setShadowCornerRadius(qreal radius)
{
    d->shadow.setCornerRadius(radius);
}

void WidgetWithShadow::setShadowColor(const QColor& color)
{
    d->shadow.setColor(color);
}

// Sets the layout and the stored copy together, then asks for a repaint, as the area left free of
// shadow moves with the margins.
void WidgetWithShadow::setShadowMargins(const QMargins& margins)
{
    d->layout->setContentsMargins(margins);
    d->shadowMargins = margins;
    update();
}

void WidgetWithShadow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the upper half of the content area is taken: a widget of 200 by 100 with margins of 10
    // gives an inner rectangle of 180 by 80, cut to 180 by 40.
    QRect inner = rect().marginsRemoved(d->shadowMargins);
    inner.setHeight(inner.height() / 2);
    const QRect outer = d->shadow.outerRect(rect());
    // A QPainterPath fills by the odd-even rule by default, so where the two rectangles overlap
    // the clip has a hole. The shadow is therefore not painted behind the upper half of the
    // content, but it is around it and behind the lower half.
    QPainterPath clip;
    clip.addRect(inner);
    clip.addRect(outer);
    painter.setClipPath(clip, Qt::ReplaceClip);
    d->shadow.paint(&painter, outer);
}

} // namespace ui::rooms

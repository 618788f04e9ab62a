/*
 * Builds three small parts of the talking area: its title, the invitation shown when nobody talks,
 * and the notice shown while audio connects. Each keeps its texts in plain labels that hold
 * already translated strings, so a language change has to set them again. The title and the
 * invitation remember a number that selects the wording, which lets one refresh serve both a
 * changed number and a changed language.
 */
#include "ui/rooms/microphone/TalkingNowParts.h"
#include "ui/rooms/microphone/TalkingNowParts_p.h"

#include "diduda/PlainText.h"
#include "diduda/Spinner.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "duzi/display/Pixmaps.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ui::rooms {

namespace {

// Looks a text up at run time. Because it receives a variable, the callers wrap their literals in
// QT_TRANSLATE_NOOP; without that, the translation tools would not find them.
QString talkingText(const char* text)
{
    return QCoreApplication::translate("General", text);
}

} // namespace

// ---- title

TalkingNowTitleWidgetPrivate::TalkingNowTitleWidgetPrivate(TalkingNowTitleWidget* q)
    : q(q)
{
}

// Sets the title and gives it a tooltip only when it does not fit. If the text needs 90 pixels and
// the label has 70, the tooltip carries the full text; at 90 or more it is cleared.
void TalkingNowTitleWidgetPrivate::refresh()
{
    // Only 1 selects the reconnecting text; any other number gives the normal title.
    const QString text = textId == 1 ? talkingText(QT_TRANSLATE_NOOP("General", "Reconnecting...")) : talkingText(QT_TRANSLATE_NOOP("General", "Talking Now"));
    const int advance = QFontMetrics(label->font()).horizontalAdvance(text);
    label->setText(text);
    label->setToolTip(label->width() < advance ? text : QString());
}

// The tooltip depends on the label's width, so it is worked out again at each resize. The event is
// passed on, not consumed, and the label still handles it.
bool TalkingNowTitleWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label && event->type() == QEvent::Resize)
        refresh();
    return QObject::eventFilter(watched, event);
}

TalkingNowTitleWidget::TalkingNowTitleWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<TalkingNowTitleWidgetPrivate>(this))
{
    d->label = new diduda::PlainText(this);
    d->label->setObjectName(QStringLiteral("TalkingNow_Title"));
    d->label->setFixedHeight(helpers::dpiScaledY(15));
    d->label->setFont(robotoNormalFontPx(helpers::dpiScaledY(13)));
    d->label->setTextColor(blackAlpha153());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->label);
    // The label has no final width at this point; the resize from the first layout pass corrects
    // the tooltip through this filter.
    d->label->installEventFilter(d.get());
    d->refresh();
}

// The label is a child and is deleted by the QWidget base, after d is gone, so the filter is taken
// off while both still exist.
TalkingNowTitleWidget::~TalkingNowTitleWidget()
{
    d->label->removeEventFilter(d.get());
}

void TalkingNowTitleWidget::setTextId(int id)
{
    d->textId = id;
    d->refresh();
}

QString TalkingNowTitleWidget::text() const
{
    return d->label->text();
}

QString TalkingNowTitleWidget::labelToolTip() const
{
    return d->label->toolTip();
}

// Translated text also changes in length, so the whole refresh is needed here, including the
// tooltip check.
void TalkingNowTitleWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->refresh();
    QWidget::changeEvent(event);
}

// ---- nobody talks

void NobodyTalksWidgetPrivate::refresh()
{
    title->setText(talkingText(QT_TRANSLATE_NOOP("General", "Want to say something?")));
    // Type 1 points the user to the queue; any other type suggests clicking the microphone.
    hint->setText(textType == 1 ? talkingText(QT_TRANSLATE_NOOP("General", "Join Queue to talk")) : talkingText(QT_TRANSLATE_NOOP("General", "Click Mic to talk")));
}

NobodyTalksWidget::NobodyTalksWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<NobodyTalksWidgetPrivate>(this))
{
    // The fixed vertical policy keeps a surrounding layout from stretching the part beyond its
    // size hint.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    d->icon = new QLabel(this);
    d->icon->setFixedSize(helpers::dpiScaledSize(QSize(16, 16)));
    d->icon->setPixmap(cachedSvgPixmap(QStringLiteral(":/resources/images/common/gray_mic_icon.svg"),
        helpers::dpiScaledSize(QSize(16, 16)), Qt::transparent));

    d->title = new diduda::PlainText(this);
    d->title->setObjectName(QStringLiteral("NobodyTalks_Title"));
    d->title->setTextColor(blackAlpha204());
    d->title->setFont(robotoNormalFontPt(10));
    d->title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    d->title->setWordWrap(true);

    d->hint = new diduda::PlainText(this);
    d->hint->setObjectName(QStringLiteral("NobodyTalks_Hint"));
    d->hint->setTextColor(blackAlpha153());
    d->hint->setFont(robotoNormalFontPt(9));
    d->hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    d->hint->setWordWrap(true);

    auto* iconColumn = new QVBoxLayout();
    // The same top margin of 3 is used in the text column, so the icon starts level with the title
    // even when the texts wrap.
    iconColumn->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 3, 0, 0)));
    iconColumn->setSpacing(0);
    iconColumn->addWidget(d->icon, 0, Qt::AlignTop);
    auto* textColumn = new QVBoxLayout();
    textColumn->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 3, 11, 0)));
    textColumn->setSpacing(helpers::dpiScaledY(5));
    textColumn->addWidget(d->title);
    textColumn->addWidget(d->hint);
    // Takes up spare height below the hint, keeping both texts together at the top.
    textColumn->addStretch();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(helpers::dpiScaledMargins(QMargins(10, 0, 0, 0)));
    row->setSpacing(helpers::dpiScaledX(6));
    row->addLayout(iconColumn);
    row->addLayout(textColumn);
    // Both labels are empty until this call, which fills them for the initial text type.
    d->refresh();
}

NobodyTalksWidget::~NobodyTalksWidget() = default;

// Keeps the type as well as applying it, since a later language change has to rebuild the same
// hint.
void NobodyTalksWidget::setTextType(int type)
{
    d->textType = type;
    d->refresh();
}

QString NobodyTalksWidget::title() const
{
    return d->title->text();
}

QString NobodyTalksWidget::hint() const
{
    return d->hint->text();
}

void NobodyTalksWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->refresh();
    QWidget::changeEvent(event);
}

// ---- reconnect

TalkingReconnectWidget::TalkingReconnectWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<TalkingReconnectWidgetPrivate>(this))
{
    const QSize disc = helpers::dpiScaledSize(QSize(35, 35));
    d->icon = new QLabel(this);
    d->icon->setFixedSize(disc);
    // A square of one colour is cut to a circle, so no image file is needed for the disc.
    d->icon->setPixmap(circularPixmap(filledPixmap(disc, QColor(QStringLiteral("#eaeaea")))));
    d->icon->move(0, 0);

    // The spinner is a child of the disc and has the same size, so it covers the disc exactly and
    // moves along when the row layout places it.
    d->spinner = new diduda::Spinner(1, blackAlpha51(), Qt::transparent, d->icon);
    d->spinner->setFixedSize(disc);
    d->spinner->setSizes(helpers::dpiScaledX(4), helpers::dpiScaledX(2), helpers::dpiScaledX(2));
    d->spinner->setInterval(180);

    d->text = new diduda::PlainText(this);
    d->text->setObjectName(QStringLiteral("TalkingReconnect_Text"));
    d->text->setTextColor(blackAlpha153());
    d->text->setFont(robotoNormalFontPt(10));
    d->text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // In a narrow strip the words go onto a second line beside the disc rather than fade out.
    d->text->setWordWrap(true);
    d->text->setText(talkingText(QT_TRANSLATE_NOOP("General", "Connecting audio service...")));

    auto* textColumn = new QVBoxLayout();
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(helpers::dpiScaledY(4));
    textColumn->addWidget(d->text, 0, Qt::AlignLeft | Qt::AlignVCenter);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(helpers::dpiScaledMargins(QMargins(11, 0, 10, 0)));
    row->setSpacing(helpers::dpiScaledX(10));
    row->addWidget(d->icon, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addLayout(textColumn);
    // Absorbs extra width at the right end, so that the disc and the text stay together on the
    // left.
    row->addStretch();
}

TalkingReconnectWidget::~TalkingReconnectWidget() = default;

QString TalkingReconnectWidget::text() const
{
    return d->text->text();
}

// There is only one wording here, so it is set again directly without a stored number. It must
// match the text given in the constructor.
void TalkingReconnectWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->text->setText(talkingText(QT_TRANSLATE_NOOP("General", "Connecting audio service...")));
    QWidget::changeEvent(event);
}

} // namespace ui::rooms

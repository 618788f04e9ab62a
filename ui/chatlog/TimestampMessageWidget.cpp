/*
 * Shows a day caption between two lines, and measures the same row without needing a widget.
 * Caption height and margins come from tables indexed by font scale, which both timestampRowSize
 * and applyScale read, so a measured row and a laid-out one agree. A new scale passes through
 * applyScale; a new time or a language change passes through writeCaption, which builds the text
 * from the stored time. The private object holds that state, and the constructor must create
 * caption and layout before it calls either of the two.
 */
#include "ui/chatlog/TimestampMessageWidget.h"
#include "duzi/base/Clock.h"
#include "ui/chatlog/TimestampMessageWidget_p.h"

#include "core/languages/Languages.h"
#include "diduda/PlainText.h"
#include "diduda/Separator.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QMap>
#include <QPainter>

namespace ui::chatlog {

using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

namespace {

// The scale is the index into the list, and the entry found is then scaled for the screen. An
// index outside the list gives 0 instead of reading past its end.
int timestampTableValue(std::initializer_list<int> values, FontScale scale)
{
    const int level = int(scale);
    if (level < 0 || level >= int(values.size()))
        return 0;
    return dpiScaledY(*(values.begin() + level));
}

} // namespace

int timestampCaptionHeight(FontScale scale)
{
    return timestampTableValue({ 16, 16, 20, 20, 21, 25, 31 }, scale);
}

int timestampTopMargin(FontScale scale)
{
    return timestampTableValue({ 10, 10, 8, 8, 8, 6, 3 }, scale);
}

int timestampBottomMargin(FontScale scale)
{
    return timestampTableValue({ 10, 10, 8, 8, 7, 5, 2 }, scale);
}

// Before screen scaling the three tables add up to 36 at each of the seven levels, for example 10
// + 16 + 10 at level 0 and 6 + 25 + 5 at level 5. A larger font thus takes its room from the
// margins; a changed table entry needs a matching change in another table to keep this.
QSize timestampRowSize(FontScale scale, int width)
{
    return QSize(
        width, timestampTopMargin(scale) + timestampCaptionHeight(scale) + timestampBottomMargin(scale));
}

// The current day is passed in, so the choice between the two words and a written date depends on
// the arguments, and the wording on the current language.
QString timestampCaptionText(const QDate& date, const QDate& today)
{
    if (!date.isValid())
        return {};
    if (date == today)
        return QCoreApplication::translate("General", "Today");
    if (date == today.addDays(-1))
        return QCoreApplication::translate("General", "Yesterday");
    // The locale follows the language chosen in the program, so the date matches the translated
    // words above.
    const QLocale locale = core::localeForLanguage(core::currentLanguage());
    QString format = locale.dateFormat(QLocale::LongFormat);
    if (date.year() == today.year()) {
        // The year goes, with the one separator that stood before or after it.
        format.remove(QLatin1Char('y'));
        // "MMMM d, yyyy" has become "MMMM d, " here; trimming leaves "MMMM d," and the comma is
        // chopped, giving "MMMM d". "d MMMM yyyy" needs the trim alone, since it then starts with
        // d and ends with M, both letters of a date field.
        format = format.trimmed();
        if (!format.isEmpty()) {
            const QChar last = format.back().toLower();
            const QChar first = format.front().toLower();
            if (last != QLatin1Char('d') && last != QLatin1Char('m'))
                format.chop(1);
            else if (first != QLatin1Char('d') && first != QLatin1Char('m'))
                format.remove(0, 1);
        }
    }
    return locale.toString(date, format);
}

TimestampMessageWidgetPrivate::TimestampMessageWidgetPrivate(TimestampMessageWidget* q)
    : q(q)
{
}

// Needs caption and layout to exist already.
void TimestampMessageWidgetPrivate::applyScale()
{
    caption->setFixedHeight(timestampCaptionHeight(fontScale));
    caption->setFont(ui::chatlog::chatFont(ui::chatlog::DividerLabel, fontScale));
    layout->setContentsMargins(
        dpiScaledX(16), timestampTopMargin(fontScale), dpiScaledX(16), timestampBottomMargin(fontScale));
}

void TimestampMessageWidgetPrivate::writeCaption()
{
    // An invalid time leaves the caption as it is; setTime clears it beforehand for that case.
    if (!time.isValid())
        return;
    caption->setText(timestampCaptionText(time.date(), duzi::base::currentDate()));
}

TimestampMessageWidget::TimestampMessageWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<TimestampMessageWidgetPrivate>(this))
{
    d->caption = new diduda::PlainText(this);
    // Maximum keeps the caption from growing past its text, so the spare width goes to the lines
    // on both sides.
    d->caption->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    d->caption->setAlignment(Qt::AlignVCenter);
    d->caption->setTextColor(colors::secondaryText());
    d->leftLine = new diduda::Separator(this);
    d->rightLine = new diduda::Separator(this);
    for (diduda::Separator* line : { d->leftLine, d->rightLine }) {
        line->setFixedHeight(dpiScaledY(1));
        line->setColor(colors::separator());
    }
    d->layout = new QHBoxLayout(this);
    d->layout->setSpacing(dpiScaledX(14));
    d->layout->addWidget(d->leftLine);
    d->layout->addWidget(d->caption);
    d->layout->addWidget(d->rightLine);
    d->applyScale();
    d->writeCaption();
}

TimestampMessageWidget::~TimestampMessageWidget() = default;

void TimestampMessageWidget::setLocalId(int localId)
{
    d->localId = localId;
}

int TimestampMessageWidget::localId() const
{
    return d->localId;
}

void TimestampMessageWidget::setFontScale(FontScale scale)
{
    if (scale == d->fontScale)
        return;
    d->fontScale = scale;
    d->applyScale();
}

void TimestampMessageWidget::setTime(const QDateTime& time)
{
    d->time = time;
    // A recycled row must not keep an earlier day's caption.
    if (!time.isValid())
        d->caption->clear();
    d->writeCaption();
}

void TimestampMessageWidget::setSelected(bool selected)
{
    if (selected == d->selected)
        return;
    d->selected = selected;
    update();
}

void TimestampMessageWidget::paintEvent(QPaintEvent* event)
{
    // The fill comes before the children are painted, so caption and lines stay visible on top.
    // The temporary painter ends with this statement, before the base class handler runs.
    if (d->selected)
        QPainter(this).fillRect(rect(), colors::selectedRowBackground());
    QWidget::paintEvent(event);
}

void TimestampMessageWidget::changeEvent(QEvent* event)
{
    // The day words and the date format both depend on the language, so the caption is built again
    // from the stored time.
    if (event->type() == QEvent::LanguageChange)
        d->writeCaption();
    QWidget::changeEvent(event);
}

} // namespace ui::chatlog

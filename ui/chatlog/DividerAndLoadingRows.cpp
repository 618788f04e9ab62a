/*
 * Implements the row that marks where new messages begin and the row shown while messages load,
 * together with the measures both depend on. Heights and margins come from small tables indexed by
 * font scale and are converted for the screen's DPI when read. The constructors apply the default
 * scale themselves, and setFontScale repeats the scale-dependent steps for a new one. Selection
 * only changes the background painted behind the child widgets.
 */
#include "ui/chatlog/DividerAndLoadingRows.h"
#include "ui/chatlog/DividerAndLoadingRows_p.h"

#include "diduda/PlainText.h"
#include "diduda/Separator.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/controls/SpinnerWithBg.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QMap>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::chatlog {

using ui::helpers::dpiScaledMargins;
using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

namespace {

const QColor rowSelectionColor("#9EDEFF");

// The tables hold unscaled values and the DPI factor is applied at each read, so the static tables
// never contain scaled numbers.
int rowsTableValue(const QMap<FontScale, int>& table, FontScale scale)
{
    return dpiScaledY(table.value(scale, 0));
}

// A value's position in the list is its level: in { 16, 16, 20, ... } the third value, 20, belongs
// to Level2. Inserting or dropping a value shifts all levels after it.
QMap<FontScale, int> rowsLevelTable(std::initializer_list<int> values)
{
    QMap<FontScale, int> table;
    int level = 0;
    for (int value : values)
        table.insert(FontScale(level++), value);
    return table;
}

// Looked up on each call, so calling it again after a language change gives the new translation.
QString newDividerText()
{
    return QCoreApplication::translate("General", "New");
}

QString loadingText()
{
    return QCoreApplication::translate("General", "Loading messages");
}

} // namespace

int loadingLabelHeight(FontScale scale)
{
    static const QMap<FontScale, int> table = rowsLevelTable({ 20, 20, 20, 20, 21, 23, 28 });
    return rowsTableValue(table, scale);
}

int newDividerLabelHeight(FontScale scale)
{
    static const QMap<FontScale, int> table = rowsLevelTable({ 16, 16, 20, 20, 21, 25, 31 });
    return rowsTableValue(table, scale);
}

// The margins shrink as the label grows, so that top margin, label height and bottom margin add up
// to 36 at every level: 10 + 16 + 10 at Level0, 8 + 21 + 7 at Level4, 3 + 31 + 2 at Level6. A
// change to one of the three tables has to be balanced in the others.
int newDividerTopMargin(FontScale scale)
{
    static const QMap<FontScale, int> table = rowsLevelTable({ 10, 10, 8, 8, 8, 6, 3 });
    return rowsTableValue(table, scale);
}

int newDividerBottomMargin(FontScale scale)
{
    static const QMap<FontScale, int> table = rowsLevelTable({ 10, 10, 8, 8, 7, 5, 2 });
    return rowsTableValue(table, scale);
}

// The scale is ignored because the label and its margins total the same 36 at every level.
QSize newDividerRowSize(FontScale, int width)
{
    return QSize(width, dpiScaledY(36));
}

// Uses the same height that LoadingMessageWidget fixes for itself, so the delegate's row and the
// live widget agree.
QSize loadingRowSize(FontScale scale, int width)
{
    return QSize(width, metrics::loadingRowHeight(scale));
}

Container::Container(QWidget* parent)
    : QWidget(parent)
{
}

// Without a pen there is no outline, and the fill reaches the edges. Absolute radii keep the
// corners the same size however wide the text makes the tag.
void Container::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors::newDivider());
    painter.drawRoundedRect(rect(), dpiScaledX(4), dpiScaledY(4), Qt::AbsoluteSize);
}

// ---- NewDividerMessageWidget

NewDividerMessageWidgetPrivate::NewDividerMessageWidgetPrivate(NewDividerMessageWidget* q)
    : q(q)
{
}

void NewDividerMessageWidgetPrivate::applyMargins()
{
    const FontScale scale = FontScale(fontScale);
    layout->setContentsMargins(
        dpiScaledX(16), newDividerTopMargin(scale), dpiScaledX(16), newDividerBottomMargin(scale));
}

NewDividerMessageWidget::NewDividerMessageWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<NewDividerMessageWidgetPrivate>(this))
{
    d->tag = new Container(this);
    auto* tagLayout = new QHBoxLayout(d->tag);
    tagLayout->setContentsMargins(dpiScaledMargins(QMargins(4, 1, 4, 1)));
    tagLayout->setSpacing(0);
    // Keeps the tag from being squeezed below what its label and padding need.
    tagLayout->setSizeConstraint(QLayout::SetMinimumSize);
    d->tagLabel = new diduda::PlainText(d->tag);
    d->tagLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    d->tagLabel->setAlignment(Qt::AlignVCenter);
    d->tagLabel->setTextColor(colors::newDividerText());
    d->tagLabel->setFixedHeight(newDividerLabelHeight(FontScale(d->fontScale)));
    d->tagLabel->setFont(ui::chatlog::chatFont(ui::chatlog::DividerLabel, FontScale(d->fontScale)));
    tagLayout->addWidget(d->tagLabel);

    d->line = new diduda::Separator(this);
    d->line->setFixedHeight(dpiScaledY(1));
    d->line->setColor(colors::newDivider());

    d->layout = new QHBoxLayout(this);
    d->layout->setSpacing(dpiScaledX(4));
    // Only the line has a stretch factor, so it takes up the width that the tag leaves free.
    d->layout->addWidget(d->line, 1, Qt::AlignVCenter);
    d->layout->addWidget(d->tag, 0, Qt::AlignVCenter);

    // Needs the layout created just above.
    d->applyMargins();
    d->tagLabel->setText(newDividerText());
}

NewDividerMessageWidget::~NewDividerMessageWidget() = default;

void NewDividerMessageWidget::setLocalId(int localId)
{
    d->localId = localId;
}

int NewDividerMessageWidget::localId() const
{
    return d->localId;
}

// An unchanged scale can be skipped, even on the first call with 2, because the constructor has
// already applied that default.
void NewDividerMessageWidget::setFontScale(int scale)
{
    if (scale == d->fontScale)
        return;
    d->fontScale = scale;
    d->tagLabel->setFixedHeight(newDividerLabelHeight(FontScale(scale)));
    d->tagLabel->setFont(ui::chatlog::chatFont(ui::chatlog::DividerLabel, FontScale(scale)));
    d->applyMargins();
}

void NewDividerMessageWidget::setSelected(bool selected)
{
    if (selected == d->selected)
        return;
    d->selected = selected;
    update();
}

void NewDividerMessageWidget::paintEvent(QPaintEvent* event)
{
    // The temporary painter is destroyed at the end of this statement, so painting on the row is
    // finished before the base handler runs.
    if (d->selected)
        QPainter(this).fillRect(rect(), rowSelectionColor);
    QWidget::paintEvent(event);
}

void NewDividerMessageWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->tagLabel->setText(newDividerText());
    QWidget::changeEvent(event);
}

// ---- LoadingMessageWidget

LoadingMessageWidgetPrivate::LoadingMessageWidgetPrivate(LoadingMessageWidget* q)
    : q(q)
{
}

LoadingMessageWidget::LoadingMessageWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<LoadingMessageWidgetPrivate>(this))
{
    const FontScale scale = FontScale(d->fontScale);
    setFixedHeight(metrics::loadingRowHeight(scale));

    // Created without a parent; adding it to the row's layout below makes it a child of the row.
    d->spinner = new ui::controls::SpinnerWithBg;
    d->spinner->setArcColor(Qt::white);
    // An alpha of 127 out of 255 makes the background about half transparent.
    d->spinner->setBackgroundColor(QColor(26, 29, 31, 127));
    d->spinner->setBackgroundWidth(dpiScaledX(3));
    d->spinner->setArcWidth(dpiScaledX(4));
    d->spinner->setArcLength(30);
    d->spinner->setFixedSize(metrics::loadingSpinnerSize(scale));

    d->label = new diduda::PlainText(this);
    d->label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    d->label->setAlignment(Qt::AlignVCenter);
    d->label->setTextColor(colors::secondaryText());
    d->label->setFixedHeight(loadingLabelHeight(scale));
    d->label->setFont(ui::chatlog::chatFont(ui::chatlog::LoadingText, scale));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(dpiScaledY(6));
    layout->setContentsMargins(dpiScaledMargins(QMargins(16, 20, 10, 20)));
    layout->addWidget(d->spinner, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    layout->addWidget(d->label, 0, Qt::AlignHCenter);

    d->label->setText(loadingText());
}

LoadingMessageWidget::~LoadingMessageWidget() = default;

void LoadingMessageWidget::setLocalId(int localId)
{
    d->localId = localId;
}

int LoadingMessageWidget::localId() const
{
    return d->localId;
}

// The row height, spinner and label all follow the scale and have to change together. The spacing
// and margins do not depend on it and stay as the constructor set them.
void LoadingMessageWidget::setFontScale(int scale)
{
    if (scale == d->fontScale)
        return;
    d->fontScale = scale;
    const FontScale level = FontScale(scale);
    setFixedHeight(metrics::loadingRowHeight(level));
    d->spinner->setFixedSize(metrics::loadingSpinnerSize(level));
    d->label->setFixedHeight(loadingLabelHeight(level));
    d->label->setFont(ui::chatlog::chatFont(ui::chatlog::LoadingText, level));
}

void LoadingMessageWidget::setSelected(bool selected)
{
    if (selected == d->selected)
        return;
    d->selected = selected;
    update();
}

void LoadingMessageWidget::paintEvent(QPaintEvent* event)
{
    if (d->selected)
        QPainter(this).fillRect(rect(), rowSelectionColor);
    QWidget::paintEvent(event);
}

// Only the text is replaced; the label's height depends on the scale, not on the language.
void LoadingMessageWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->label->setText(loadingText());
    QWidget::changeEvent(event);
}

} // namespace ui::chatlog

/*
 * Composes a line edit and an icon button into one search box and forwards both Return and a
 * button click to the searchStarted signal, which carries no text. The constructor builds and
 * styles the children; the text, clipboard and placeholder methods then delegate to the line edit,
 * which holds the text, so there is no second copy to keep in step. The box paints its own rounded
 * background behind the transparent field and passes Tab focus on to it.
 */
#include "ui/widgets/SearchEditWidget.h"

#include "diduda/CustomToolTipPainter.h"
#include "diduda/IconedButton.h"
#include "diduda/LineEdit.h"
#include "diduda/base/Presets.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace ui::widgets {

class SearchEditWidgetPrivate : public QObject
{
public:
    SearchEditWidget* q = nullptr;
    QHBoxLayout* layout = nullptr;
    diduda::LineEdit* lineEdit = nullptr;
    diduda::IconedButton* searchButton = nullptr;
    QColor backgroundColor = Qt::white;
};

SearchEditWidget::SearchEditWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<SearchEditWidgetPrivate>())
{
    d->q = this;
    diduda::CustomToolTipPainter::install(this);
    setFocusPolicy(Qt::StrongFocus);

    d->lineEdit = new diduda::LineEdit(this);
    d->lineEdit->setBorderVisible(false);
    d->lineEdit->setFont(robotoNormalFontPx(helpers::dpiScaledY(13)));
    d->lineEdit->setTextColors(diduda::translucentBlackColors());
    d->lineEdit->setPlaceholderColors(diduda::inputPlaceholderColors());
    // Both the normal and the focused background must be transparent, or the field would cover the
    // rounded fill drawn in paintEvent.
    d->lineEdit->setBackgroundColors(diduda::StateColors(Qt::transparent));
    d->lineEdit->setFocusedBackgroundColors(diduda::StateColors(Qt::transparent));
    // Edits to this copy take effect only through setPalette below; the other colour roles stay as
    // they were.
    QPalette palette = d->lineEdit->palette();
    palette.setColor(QPalette::Highlight, diduda::selectionHighlightColor());
    palette.setColor(QPalette::HighlightedText, blackAlpha180());
    d->lineEdit->setPalette(palette);
    connect(d->lineEdit, &QLineEdit::returnPressed, this, &SearchEditWidget::searchStarted);

    d->searchButton
        = new diduda::IconedButton(QStringLiteral(":/resources/images/common/global-room-search-icon"), this);
    d->searchButton->setIconSize(d->searchButton->imageSize());
    d->searchButton->setFixedSize(helpers::dpiScaledSize(QSize(16, 16)));
    d->searchButton->setIconVerticalOffset(helpers::dpiScaledY(1));
    connect(d->searchButton, &diduda::IconedButton::clicked, this, &SearchEditWidget::searchStarted);

    d->layout = new QHBoxLayout(this);
    d->layout->setSpacing(helpers::dpiScaledX(8));
    d->layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 0, 8, 0)));
    d->layout->addWidget(d->lineEdit);
    d->layout->addWidget(d->searchButton);
}

// Defined here because unique_ptr needs the complete private class to delete it, and the header
// only forward-declares it.
SearchEditWidget::~SearchEditWidget() = default;

QString SearchEditWidget::text() const
{
    return d->lineEdit->text();
}

void SearchEditWidget::setText(const QString& text)
{
    d->lineEdit->setText(text);
}

void SearchEditWidget::clear()
{
    d->lineEdit->clear();
}

void SearchEditWidget::copy()
{
    d->lineEdit->copy();
}

void SearchEditWidget::cut()
{
    d->lineEdit->cut();
}

void SearchEditWidget::paste()
{
    d->lineEdit->paste();
}

void SearchEditWidget::selectAll()
{
    d->lineEdit->selectAll();
}

QString SearchEditWidget::placeholderText() const
{
    return d->lineEdit->placeholderText();
}

void SearchEditWidget::setPlaceholderText(const QString& text)
{
    d->lineEdit->setPlaceholderText(text);
}

void SearchEditWidget::setMaxLength(int length)
{
    d->lineEdit->setMaxLength(length);
}

void SearchEditWidget::setEditContentsMargins(const QMargins& margins)
{
    d->lineEdit->setContentsMargins(margins);
}

// Shift+Tab from the field reaches the box next, so forwarding focus in that case would trap the
// user in the field; stepping to the previous widget lets the focus move on.
void SearchEditWidget::focusInEvent(QFocusEvent* event)
{
    // The box and its field are one stop for Tab: the box shows no focus of its own.
    if (event->reason() == Qt::TabFocusReason)
        d->lineEdit->setFocus(Qt::TabFocusReason);
    else if (event->reason() == Qt::BacktabFocusReason)
        focusPreviousChild();
    QWidget::focusInEvent(event);
}

void SearchEditWidget::focusAtEnd(Qt::FocusReason reason)
{
    d->lineEdit->setFocus(reason);
    // Moves the cursor behind the last character without selecting. It must follow setFocus,
    // because a Tab focus reason makes QLineEdit select its whole text.
    d->lineEdit->end(false);
}

void SearchEditWidget::setEditAccessibleName(const QString& name)
{
    d->lineEdit->setAccessibleName(name);
    d->lineEdit->setAccessibleDescription(name);
}

void SearchEditWidget::setSearchButtonAccessibleName(const QString& name)
{
    d->searchButton->setAccessibleName(name);
    d->searchButton->setAccessibleDescription(name);
}

QLineEdit* SearchEditWidget::lineEdit() const
{
    return d->lineEdit;
}

QWidget* SearchEditWidget::searchButton() const
{
    return d->searchButton;
}

void SearchEditWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(d->backgroundColor);
    painter.setPen(Qt::NoPen);
    // AbsoluteSize makes 14 a radius in painter units rather than a percentage of the rectangle,
    // so the corners keep their shape as the box grows.
    painter.drawRoundedRect(rect(), 14, 14, Qt::AbsoluteSize);
}

} // namespace ui::widgets

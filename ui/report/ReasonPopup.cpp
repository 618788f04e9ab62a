/*
 * Builds a fixed-width dark box around one wrapped label. The constructor does all the layout
 * once, and the text is kept beside the label so that it can be read back unchanged.
 */
#include "ui/report/ReasonPopup.h"

#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ui::report {

class ReasonPopupPrivate
{
public:
    QString text;
    QLabel* label = nullptr;
};

ReasonPopup::ReasonPopup(const QString& text, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ReasonPopupPrivate>())
{
    d->text = text;
    d->label = new QLabel(this);
    // The reasons come from the service: shown as they are, never as markup.
    d->label->setTextFormat(Qt::PlainText);
    d->label->setFont(robotoNormalFontPx(helpers::dpiScaledY(13)));
    d->label->setWordWrap(true);
    d->label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    // Word wrap needs a known width to work out the height. 310 plus the 10 px margin on either
    // side gives the 330 set on the box below, so change these three together.
    d->label->setFixedWidth(helpers::dpiScaledX(310));
    d->label->setAlignment(Qt::AlignLeft);
    QPalette labelPalette = d->label->palette();
    labelPalette.setColor(QPalette::WindowText, Qt::white);
    d->label->setPalette(labelPalette);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(10, 10, 10, 10)));
    layout->setSpacing(0);
    layout->addWidget(d->label, 0, Qt::AlignCenter);
    d->label->setText(text);
    d->label->adjustSize();
    setFixedWidth(helpers::dpiScaledX(330));
    // A plain child widget does not paint its own background, so without this the palette colour
    // set below would not show.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, backgroundColor());
    setPalette(palette);
}

// Defined here because the unique_ptr needs the complete private class to delete it.
ReasonPopup::~ReasonPopup() = default;

QColor ReasonPopup::backgroundColor()
{
    return QColor(QStringLiteral("#42484A"));
}

QString ReasonPopup::text() const
{
    return d->text;
}

} // namespace ui::report

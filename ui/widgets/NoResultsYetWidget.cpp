/*
 * Lays out a fixed picture over a centred, word-wrapped hint and keeps the hint in the current
 * language. The constructor builds the label, fills it through retranslate() and stacks it under
 * the picture; a language change runs retranslate() again. The label is a child of the widget, and
 * the private object merely points to it.
 */
#include "ui/widgets/NoResultsYetWidget.h"

#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/NoResultsYetWidget_p.h"
#include "ui/widgets/SvgImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace ui::widgets {

using namespace ui::helpers;

NoResultsYetWidgetPrivate::NoResultsYetWidgetPrivate(NoResultsYetWidget* q)
    : q(q)
{
}

NoResultsYetWidgetPrivate::~NoResultsYetWidgetPrivate() = default;

void NoResultsYetWidgetPrivate::retranslate()
{
    // The context and the English sentence together form the lookup key. If either no longer
    // matches the translation catalogue, Qt falls back to the English text.
    message->setText(QCoreApplication::translate(
        "AddZul", "Enter your zul's nickname in the field above to start searching."));
}

NoResultsYetWidget::NoResultsYetWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<NoResultsYetWidgetPrivate>(this))
{
    // Must be created before retranslate() is called, which dereferences it unchecked.
    d->message = new diduda::PlainText(this);
    d->message->setObjectName(QStringLiteral("NoResultsYetWidget_Message"));
    d->message->setTextFormat(Qt::PlainText);
    d->message->setWordWrap(true);
    d->message->setAlignment(Qt::AlignCenter);
    d->message->setFont(robotoLightFontPt(10));
    d->message->setTextColor(blackAlpha127());
    d->retranslate();

    auto* picture = new SvgImage(QStringLiteral(":/resources/images/common/add_zul/no_results_yet_image.svg"),
        dpiScaledSize(QSize(150, 150)), this);

    auto* layout = new QVBoxLayout(this);
    // The side margins of 70 narrow the hint, so it wraps well inside the window's edges.
    layout->setContentsMargins(dpiScaledMargins(QMargins(70, 0, 70, 0)));
    layout->setSpacing(0);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(49));
    layout->addWidget(d->message);
}

NoResultsYetWidget::~NoResultsYetWidget() = default;

QString NoResultsYetWidget::text() const
{
    return d->message->text();
}

void NoResultsYetWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::widgets

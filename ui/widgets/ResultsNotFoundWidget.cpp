#include "ui/widgets/ResultsNotFoundWidget.h"

#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/SvgImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace ui::widgets {

class ResultsNotFoundWidgetPrivate
{
public:
    int type = 0;
    diduda::PlainText* line = nullptr;
    diduda::PlainText* searched = nullptr;
};

ResultsNotFoundWidget::ResultsNotFoundWidget(int type, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ResultsNotFoundWidgetPrivate>())
{
    d->type = type;
    auto* picture = new SvgImage(QStringLiteral(":/resources/images/common/results_not_found.svg"),
        helpers::dpiScaledSize(QSize(54, 54)), this);
    d->line = new diduda::PlainText(this);
    d->line->setTextFormat(Qt::PlainText);
    d->line->setFont(robotoLightFontPt(11));
    d->line->setTextColor(blackAlpha204());
    d->line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    d->line->setWordWrap(true);
    // The searched text is typed by the user: never markup.
    d->searched = new diduda::PlainText(this);
    d->searched->setTextFormat(Qt::PlainText);
    d->searched->setFont(robotoLightFontPt(11));
    d->searched->setTextColor(blackAlpha127());
    d->searched->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addSpacing(helpers::dpiScaledY(15));
    layout->addWidget(d->line);
    layout->addSpacing(helpers::dpiScaledY(2));
    layout->addWidget(d->searched);
    layout->addStretch();
    d->line->setText(QCoreApplication::translate("ContactList", "No results found for"));
}

ResultsNotFoundWidget::~ResultsNotFoundWidget() = default;

void ResultsNotFoundWidget::setSearchText(const QString& text)
{
    d->searched->setText(d->type == 0 ? text : QStringLiteral("'%1'").arg(text.toUpper()));
}

QString ResultsNotFoundWidget::shownSearchText() const
{
    return d->searched->text();
}

void ResultsNotFoundWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->line->setText(QCoreApplication::translate("ContactList", "No results found for"));
    QWidget::changeEvent(event);
}

} // namespace ui::widgets

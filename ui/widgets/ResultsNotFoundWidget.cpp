#include "ui/widgets/ResultsNotFoundWidget.h"

#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/PixmapWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace ui::widgets {

class ResultsNotFoundWidgetPrivate
{
public:
    void retranslate()
    {
        label->setText(QCoreApplication::translate("ContactList", "No results found for") + QLatin1Char(' ')
            + searchText);
    }

    PixmapWidget* picture = nullptr;
    QLabel* label = nullptr;
    QString searchText;
};

ResultsNotFoundWidget::ResultsNotFoundWidget(int, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ResultsNotFoundWidgetPrivate>())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(12, 12, 12, 12)));
    layout->setSpacing(helpers::dpiScaledY(10));
    const QSize pictureSize = helpers::dpiScaledSize(QSize(54, 54));
    d->picture
        = new PixmapWidget(cachedSvgPixmap(QStringLiteral(":/resources/images/common/results_not_found.svg"),
                               pictureSize, Qt::transparent),
            this);
    d->picture->setFixedSize(pictureSize);
    d->label = new QLabel(this);
    // Searched text is the user's own input: never read as markup.
    d->label->setTextFormat(Qt::PlainText);
    d->label->setWordWrap(true);
    d->label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    d->label->setFont(robotoNormalFontPx(helpers::dpiScaledY(13)));
    QPalette palette = d->label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0, 153));
    d->label->setPalette(palette);
    layout->addWidget(d->picture, 0, Qt::AlignHCenter);
    layout->addWidget(d->label);
    d->retranslate();
}

ResultsNotFoundWidget::~ResultsNotFoundWidget() = default;

void ResultsNotFoundWidget::setSearchText(const QString& text)
{
    d->searchText = text;
    d->retranslate();
}

QString ResultsNotFoundWidget::searchText() const
{
    return d->searchText;
}

QString ResultsNotFoundWidget::text() const
{
    return d->label->text();
}

void ResultsNotFoundWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::widgets

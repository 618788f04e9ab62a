/*
 * Shows a picture, a "no results" line and the searched text, in a plain or a picker style. The
 * kind is fixed at construction and decides fonts, colours, picture, wording and whether there is
 * a "browse all" button. The private object holds the kind, the child pointers and the text as the
 * caller gave it. setSearchText() fills the second line, while retranslate() sets the title and
 * button text, first at the end of the constructor and again on a language change.
 */
#include "ui/widgets/ResultsNotFoundWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "duzi/display/Colors.h"
#include "ui/widgets/SvgImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace ui::widgets {

class ResultsNotFoundWidgetPrivate
{
public:
    // Any kind other than the two searches counts as plain.
    bool isPicker() const { return kind == ResultsNotFoundWidget::EmojiSearch || kind == ResultsNotFoundWidget::StickerSearch; }

    void retranslate()
    {
        // The picker's capitals are a separate source string with its own translation; the title
        // isn't converted to upper case in code.
        title->setText(isPicker() ? QCoreApplication::translate("ContactList", "NO RESULTS FOR")
                                  : QCoreApplication::translate("ContactList", "No results found for"));
        // Null in the plain style, which has no button.
        if (browseButton)
            browseButton->setText(QCoreApplication::translate("ContactList", "BROWSE ALL"));
    }

    int kind = ResultsNotFoundWidget::Plain;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* searchText = nullptr;
    diduda::FlatButton* browseButton = nullptr;
    // The search text before quoting and upper-casing, which can't be undone reliably.
    QString givenText;
};

ResultsNotFoundWidget::ResultsNotFoundWidget(int kind, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ResultsNotFoundWidgetPrivate>())
{
    // Must be set before isPicker() is asked; otherwise the default kind would give every widget
    // the plain style.
    d->kind = kind;
    const bool picker = d->isPicker();
    // The picker font is sized in scaled pixels, the plain one in points.
    const QFont font = picker ? robotoMediumFontPx(helpers::dpiScaledY(18)) : robotoLightFontPt(11);
    const QColor pickerColor(26, 29, 31, 89);

    d->title = new diduda::PlainText(this);
    d->title->setWordWrap(true);
    d->title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    d->title->setFont(font);
    d->title->setTextColor(picker ? pickerColor : blackAlpha204());

    // Searched text is the user's own input: shown as plain text.
    d->searchText = new diduda::PlainText(this);
    d->searchText->setTextFormat(Qt::PlainText);
    d->searchText->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    d->searchText->setFont(font);
    // The picker uses one grey for both lines; the plain style makes the searched text fainter
    // than the title, with an alpha of 127 against 204.
    d->searchText->setTextColor(picker ? pickerColor : blackAlpha127());

    if (picker) {
        d->browseButton = new diduda::FlatButton(this);
        d->browseButton->setBorderRadius(helpers::dpiScaledY(37) / 2);
        d->browseButton->setFixedHeight(helpers::dpiScaledY(14));
        d->browseButton->setAnimationDuration(0);
        d->browseButton->setContentAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        d->browseButton->setBackgroundVisible(false);
        d->browseButton->setBorderVisible(false);
        // The last colour has an alpha of 0, so the label is invisible in that state.
        d->browseButton->setTextColors(diduda::StateColors(QColor(QStringLiteral("#1895D2")),
            QColor(QStringLiteral("#71c5ff")), QColor(QStringLiteral("#51b0f2")), QColor(255, 255, 255, 0)));
        d->browseButton->setFont(robotoMediumFontPx(helpers::dpiScaledY(14)));
        d->browseButton->setCursor(Qt::PointingHandCursor);
        // Removes the default space around the label, which has just 14 scaled pixels of height to
        // fit into.
        d->browseButton->setTextContentsMargins(QMargins());
        connect(d->browseButton, &diduda::BaseButton::clicked, this, &ResultsNotFoundWidget::browseAllRequested);
    }

    // The last branch is the fallback, so an unknown kind gets the plain picture, in line with
    // isPicker().
    const QString picture = kind == EmojiSearch ? QStringLiteral(":/resources/images/common/results_not_found_emoji.svg")
        : kind == StickerSearch                 ? QStringLiteral(":/resources/images/common/results_not_found_sticker.svg")
                                                : QStringLiteral(":/resources/images/common/results_not_found.svg");
    auto* image = new SvgImage(picture, helpers::dpiScaledSize(picker ? QSize(73, 73) : QSize(54, 54)), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Keeps the lines together in the middle instead of spreading them over the widget's height.
    layout->setAlignment(Qt::AlignVCenter);
    layout->addWidget(image, 0, Qt::AlignHCenter);
    layout->addSpacing(helpers::dpiScaledY(15));
    layout->addWidget(d->title);
    layout->addSpacing(helpers::dpiScaledY(picker ? 12 : 2));
    layout->addWidget(d->searchText);
    // The button exists in the picker style alone, and so does the gap above it.
    if (d->browseButton) {
        layout->addSpacing(helpers::dpiScaledY(8));
        layout->addWidget(d->browseButton);
    }
    // Comes after the button is created, so that its label is set as well.
    d->retranslate();
}

ResultsNotFoundWidget::~ResultsNotFoundWidget() = default;

void ResultsNotFoundWidget::setSearchText(const QString& text)
{
    d->givenText = text;
    // In the picker style "cat" is shown as 'CAT', in the plain style unchanged. The text is
    // inserted by a single arg() call, so a "%1" typed by the user stays as it is.
    d->searchText->setText(d->isPicker() ? QStringLiteral("'%1'").arg(text.toUpper()) : text);
}

QString ResultsNotFoundWidget::searchText() const
{
    return d->givenText;
}

QString ResultsNotFoundWidget::text() const
{
    // Joins both lines as displayed, such as "NO RESULTS FOR 'CAT'" in an English picker; use
    // searchText() for the original input.
    return d->title->text() + QLatin1Char(' ') + d->searchText->text();
}

void ResultsNotFoundWidget::changeEvent(QEvent* event)
{
    // The searched text isn't translated, so retranslate() leaves that line alone.
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::widgets

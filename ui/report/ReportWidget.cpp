/*
 * Lets the user pick one reason and then moves the report on. The constructor builds the widgets
 * and layouts without any text; retranslate() then fills in the texts, and runs again on each
 * language change. A click on a row's radio button stores a copy of that row's reason and enables
 * Next. The page ends through accept() or reject(), after which the caller reads selectedReason()
 * and screenshotRequested() to learn what was chosen.
 */
#include "ui/report/ReportWidget.h"

#include "diduda/ButtonGroup.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "diduda/RadioButton.h"
#include "diduda/ScrollArea.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"
#include "ui/report/ListItem.h"
#include "ui/report/ReportPageParts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ui::report {

using helpers::dpiScaledMargins;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

class ReportWidgetPrivate
{
public:
    // Kept as given, because the title is built from it again on each language change.
    QString subjectName;
    bool isRoom = false;
    // Tells a rejection by the screenshot link from one by Cancel or the cross.
    bool screenshotRequested = false;
    // Empty until a row is clicked. It is a copy, so refreshReasons() has to renew it when the
    // language changes.
    std::optional<ReasonItem> selectedReason;
    diduda::IconedButton* closeButton = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* intro = nullptr;
    diduda::PlainText* question = nullptr;
    diduda::ScrollArea* scrollArea = nullptr;
    QWidget* content = nullptr;
    // Row i shows reason i; refreshReasons() and selectReason() both rely on that order.
    QVector<ListItem*> rows;
    QWidget* separator = nullptr;
    QLabel* screenshotNotice = nullptr;
    diduda::FlatButton* nextButton = nullptr;
    diduda::FlatButton* cancelButton = nullptr;
    ReportWidget* q = nullptr;

    void retranslate();
    void refreshReasons();
};

namespace {

// `width` is in design pixels and scaled here, while `font` must be scaled already. The fixed
// width lets the wrapped text settle its own height.
diduda::PlainText* makeReasonPageText(QWidget* parent, const QFont& font, const QColor& color, int width)
{
    diduda::PlainText* text = makeReportText(parent, font, color);
    text->setFixedWidth(dpiScaledX(width));
    text->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    return text;
}

} // namespace

ReportWidget::ReportWidget(const QString& subjectName, bool isRoom)
    : d(std::make_unique<ReportWidgetPrivate>())
{
    d->q = this;
    d->subjectName = subjectName;
    d->isRoom = isRoom;
    setOpaquePaint(true);

    // Created without a parent; it goes to the scroll area by setWidget() once its layout is
    // filled.
    d->content = new QWidget();
    d->scrollArea = new diduda::ScrollArea(this);
    d->scrollArea->setWheelStepFactor(0.4F);
    // Tab goes to the reasons in it; the area itself shows no focus and takes no keys.
    d->scrollArea->setFocusPolicy(Qt::NoFocus);

    d->closeButton = makeReportCloseButton(this);

    d->title = makeReasonPageText(this, robotoMediumFontPx(dpiScaledY(19)), blackAlpha230(), 350);
    d->intro = makeReasonPageText(d->content, robotoNormalFontPx(dpiScaledY(15)), blackAlpha153(), 313);
    d->intro->setContentsMargins(0, 0, 0, 0);
    d->question = makeReasonPageText(d->content, robotoMediumFontPx(dpiScaledY(15)), blackAlpha230(), 350);
    d->question->setContentsMargins(0, 0, 0, 0);

    // The radio buttons sit in separate row widgets, so the group is what makes them exclude each
    // other.
    auto* group = new diduda::ButtonGroup(d->content);
    group->setExclusive(true);
    for (int i = 0; i < reportReasons().size(); ++i) {
        auto* row = new ListItem(d->content);
        group->addButton(row->radioButton());
        d->rows.append(row);
        // The row is asked for its reason at click time, so the stored title is in the language
        // shown then. nextButton does not exist yet at this point, which is fine because the
        // handler first runs on a click, after the constructor.
        connect(row->radioButton(), &diduda::BaseButton::clicked, this, [this, row] {
            d->selectedReason = row->reason();
            d->nextButton->setEnabled(true);
        });
    }

    d->separator = new QWidget(d->content);
    d->separator->setFixedHeight(dpiScaledY(2));
    d->separator->setFixedWidth(dpiScaledX(376));
    d->separator->setAutoFillBackground(true);
    QPalette separatorPalette = d->separator->palette();
    separatorPalette.setColor(QPalette::Window, QColor(QStringLiteral("#E6E6E6")));
    d->separator->setPalette(separatorPalette);

    d->screenshotNotice = makeReportLinkLabel(d->content, 340, QColor(QStringLiteral("#666666")));
    // The flag is set before reject(), so whoever reacts to the rejection already sees it. The
    // handler does not look at the link's target, as the notice holds a single link.
    connect(d->screenshotNotice, &QLabel::linkActivated, this, [this] {
        d->screenshotRequested = true;
        reject();
    });

    d->nextButton = makeReportButton(this, true, QMargins(23, 0, 24, 0));
    // Stays disabled until a row is clicked, so pressing Next implies that selectedReason holds a
    // value.
    d->nextButton->setEnabled(false);
    connect(d->nextButton, &diduda::FlatButton::clicked, this, &ReportWidget::accept);
    d->cancelButton = makeReportButton(this, false, QMargins(16, 0, 16, 0));
    connect(d->cancelButton, &diduda::FlatButton::clicked, this, &ReportWidget::reject);

    auto* header = new QVBoxLayout();
    header->setContentsMargins(dpiScaledMargins(QMargins(0, 18, 18, 0)));
    header->setSpacing(0);
    header->addWidget(d->closeButton, 0, Qt::AlignRight);
    header->addSpacing(dpiScaledY(2));
    header->addWidget(d->title, 0, Qt::AlignLeft);

    auto* contentOuter = new QVBoxLayout(d->content);
    contentOuter->setContentsMargins(0, 0, 0, 0);
    contentOuter->setSpacing(0);
    // Keeps the content at least as tall as its layout needs, so a small page makes the area
    // scroll instead of squeezing the rows.
    contentOuter->setSizeConstraint(QLayout::SetMinimumSize);
    auto* contentLayout = new QVBoxLayout();
    contentLayout->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 36, 0)));
    contentLayout->setSpacing(0);
    contentLayout->addWidget(d->intro, 0, Qt::AlignLeft);
    contentLayout->addSpacing(dpiScaledY(20));
    contentLayout->addWidget(d->question, 0, Qt::AlignLeft);
    contentLayout->addSpacing(dpiScaledY(20));
    for (ListItem* row : qAsConst(d->rows)) {
        contentLayout->addWidget(row, 0, Qt::AlignLeft);
        contentLayout->addSpacing(dpiScaledY(14));
    }
    // Adds to the 14 that follows the last row, which leaves 19 before the separator.
    contentLayout->addSpacing(dpiScaledY(5));
    contentLayout->addWidget(d->separator);
    contentLayout->addSpacing(dpiScaledY(20));
    contentLayout->addWidget(d->screenshotNotice, 0, Qt::AlignLeft);
    contentLayout->addSpacing(dpiScaledY(12));
    contentOuter->addLayout(contentLayout);
    d->scrollArea->setWidget(d->content);

    // The buttons are outside the scroll area and stay in view while the reasons scroll.
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 36, 20)));
    buttons->setSpacing(dpiScaledX(20));
    buttons->addStretch();
    buttons->addWidget(d->cancelButton);
    buttons->addWidget(d->nextButton);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(dpiScaledMargins(QMargins(36, 0, 0, 0)));
    page->setSpacing(0);
    page->addLayout(header);
    page->addSpacing(dpiScaledY(20));
    page->addWidget(d->scrollArea);
    page->addSpacing(dpiScaledY(8));
    page->addLayout(buttons);

    // Must come last: it writes to the buttons, texts and rows created above.
    d->retranslate();
}

ReportWidget::~ReportWidget() = default;

void ReportWidgetPrivate::retranslate()
{
    nextButton->setText(QCoreApplication::translate("Report", "Next"));
    cancelButton->setText(QCoreApplication::translate("General", "Cancel"));
    const QString name = duzi::utils::displayedText(subjectName);
    // The name is put in by the last arg() call, so a "%1" inside a name is left as it is.
    title->setText(isRoom ? QCoreApplication::translate("Report", "Report %1 Room").arg(name)
                          : QCoreApplication::translate("Report", "Report %1").arg(name));
    question->setText(isRoom ? QCoreApplication::translate("Report", "What are you reporting this room for?")
                             : QCoreApplication::translate("Report", "What are you reporting this member for?"));
    intro->setText(QCoreApplication::translate("Report",
        "We are going to ask you a couple of questions to help us investigate your report quickly and "
        "accurately."));
    // The markers let a translation place the link anywhere in the sentence. The two-argument
    // arg() replaces both in one pass.
    screenshotNotice->setText(
        QCoreApplication::translate("Report", "%1This screenshot%2 will be sent along with your report as evidence.")
            .arg(QStringLiteral(
                     "<a href=\"show_screenshot\" style=\"text-decoration: none; color: #5AB9FB;\">"),
                QStringLiteral("</a>")));
    refreshReasons();
}

// Gives the rows their texts, at construction and after a language change. The chosen reason is
// looked up again by index: with index 2 selected, it becomes reasons[2] in the new language, so
// its title matches the row on screen.
void ReportWidgetPrivate::refreshReasons()
{
    const QVector<ReasonItem> reasons = reportReasons();
    for (int i = 0; i < rows.size() && i < reasons.size(); ++i)
        rows[i]->setReason(reasons[i]);
    if (selectedReason && selectedReason->index >= 0 && selectedReason->index < reasons.size())
        selectedReason = reasons[selectedReason->index];
}

// Goes through click() so that the handler set up in the constructor runs and stores the reason;
// just checking the button would leave Next disabled. An index outside the rows is ignored.
void ReportWidget::selectReason(int index)
{
    if (index >= 0 && index < d->rows.size())
        d->rows[index]->radioButton()->click();
}

// Empty if no reason was picked, which can be the case after a rejection, so check before use.
std::optional<ReasonItem> ReportWidget::selectedReason() const
{
    return d->selectedReason;
}

bool ReportWidget::screenshotRequested() const
{
    return d->screenshotRequested;
}

QVector<ListItem*> ReportWidget::rows() const
{
    return d->rows;
}

bool ReportWidget::closesOnOutsideClick() const
{
    return false;
}

bool ReportWidget::handlesKeys() const
{
    return false;
}

void ReportWidget::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed. The base class gets the event
    // in either case.
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    zez::LayeredWidget::changeEvent(event);
}

} // namespace ui::report

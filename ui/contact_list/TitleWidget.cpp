/*
 * Builds three fixed-height list rows: a section title, a busy row and a row for an empty search.
 * The title keeps two flags in its private part, clickable and hovered, and refreshColour()
 * derives the text colour from both, so whichever flag changes is followed by a call to it. Clicks
 * come in through a ClickNotifier and go out as the title's own signal. The heights are static
 * functions scaled for the screen, which the constructors apply to the widgets themselves.
 */
#include "ui/contact_list/TitleWidget.h"

#include "diduda/CustomToolTipPainter.h"
#include "diduda/MultiStateImageWidget.h"
#include "diduda/PlainText.h"
#include "diduda/Spinner.h"
#include "ui/contact_list/RowMirroring.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/ClickNotifier.h"
#include "ui/widgets/ResultsNotFoundWidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui::contact_list {

class TitleWidgetPrivate
{
public:
    // The text is black at 80 % opacity (204 of 255) when the title is both clickable and hovered,
    // else at 60 % (153 of 255). A title that can't be clicked therefore doesn't react to the
    // pointer.
    void refreshColour()
    {
        label->setTextColor(clickable && hovered ? QColor(0, 0, 0, 204) : QColor(0, 0, 0, 153));
    }

    TitleWidget* q = nullptr;
    diduda::PlainText* label = nullptr;
    diduda::MultiStateImageWidget* arrow = nullptr;
    bool clickable = false;
    bool hovered = false;
};

TitleWidget::TitleWidget(QWidget* parent)
    : QWidget(parent)
    , d(new TitleWidgetPrivate)
{
    d->q = this;
    setContextMenuPolicy(Qt::CustomContextMenu);
    setFixedHeight(itemHeight());
    diduda::CustomToolTipPainter::install(this);
    d->label = new diduda::PlainText(this);
    QFont font(QStringLiteral("Roboto"));
    font.setStyleName(QStringLiteral("Normal"));
    font.setPointSize(10);
    d->label->setFont(font);
    d->label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Section titles are the program's own texts: markup in them is meant.
    d->label->setTextFormat(Qt::AutoText);
    // Colour and hidden arrow have to match clickable == false here: setClickable(false) on a new
    // title returns early and would not set them.
    d->label->setTextColor(QColor(0, 0, 0, 153));
    d->label->setFixedHeight(itemHeight());
    d->arrow
        = new diduda::MultiStateImageWidget(QStringLiteral(":/resources/images/common/down-arrow"), this);
    // The arrow is not in the layout, so its size and place are set by hand.
    d->arrow->setFixedSize(d->arrow->sizeHint());
    placeMirrored(d->arrow, QPoint(helpers::dpiScaledX(212), helpers::dpiScaledY(19)));
    d->arrow->hide();
    auto* layout = new QHBoxLayout(this);
    setMirroredMargins(layout, helpers::dpiScaledMargins(QMargins(16, 2, 0, 16)));
    layout->setSpacing(0);
    layout->addWidget(d->label);
    auto* clicks = new widgets::ClickNotifier(this);
    // The signal is passed on without looking at clickable; a receiver that cares asks
    // isClickable().
    connect(clicks, &widgets::ClickNotifier::clicked, this, &TitleWidget::clicked);
}

// Defined here, where TitleWidgetPrivate is complete, as the unique_ptr needs that to delete it.
TitleWidget::~TitleWidget() = default;

void TitleWidget::setText(const QString& text)
{
    d->label->setText(text);
}

void TitleWidget::setClickable(bool clickable)
{
    if (d->clickable == clickable)
        return;
    d->clickable = clickable;
    d->refreshColour();
    d->arrow->setVisible(clickable);
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool TitleWidget::isClickable() const
{
    return d->clickable;
}

int TitleWidget::itemHeight()
{
    return helpers::dpiScaledY(36);
}

void TitleWidget::enterEvent(QEvent* event)
{
    // Recorded for a plain title too: if setClickable(true) comes while the pointer is inside,
    // refreshColour() picks the dark colour at once.
    d->hovered = true;
    d->refreshColour();
    if (d->clickable)
        d->arrow->setState(diduda::ButtonState(0, diduda::base::VisualState::Hover));
    QWidget::enterEvent(event);
}

void TitleWidget::leaveEvent(QEvent* event)
{
    d->hovered = false;
    d->refreshColour();
    if (d->clickable)
        d->arrow->setState(diduda::ButtonState(0, diduda::base::VisualState::Normal));
    QWidget::leaveEvent(event);
}

LoadingItemWidget::LoadingItemWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* spinner = new diduda::Spinner(1, QColor(QStringLiteral("#b0b0b0")), Qt::transparent, this);
    setFixedHeight(itemHeight());
    setStyleSheet(QStringLiteral(".QFrame { background-color: white; }"));
    auto* layout = new QHBoxLayout(this);
    // With no stretch and these alignments the spinner keeps its own size, centred at the bottom
    // of the row.
    layout->addWidget(spinner, 0, Qt::AlignHCenter | Qt::AlignBottom);
}

int LoadingItemWidget::itemHeight()
{
    return helpers::dpiScaledY(46);
}

class NoResultsFoundItemWidgetPrivate
{
public:
    widgets::ResultsNotFoundWidget* message = nullptr;
};

NoResultsFoundItemWidget::NoResultsFoundItemWidget(QWidget* parent)
    : QWidget(parent)
    , d(new NoResultsFoundItemWidgetPrivate)
{
    setFixedHeight(itemHeight());
    setObjectName(QStringLiteral("ContactListWidget_NoSearchResultsText"));
    d->message = new widgets::ResultsNotFoundWidget(0, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch takes the spare height, so the message sits at the bottom of the row.
    layout->addStretch();
    layout->addWidget(d->message);
}

NoResultsFoundItemWidget::~NoResultsFoundItemWidget() = default;

void NoResultsFoundItemWidget::setSearchText(const QString& text)
{
    d->message->setSearchText(text);
}

int NoResultsFoundItemWidget::itemHeight()
{
    return helpers::dpiScaledY(170);
}

} // namespace ui::contact_list

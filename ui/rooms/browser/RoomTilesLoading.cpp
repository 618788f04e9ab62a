/*
 * Builds a fixed-height row with a spinner centred above a caption, and looks the caption up again
 * when the language changes.
 */
#include "ui/rooms/browser/RoomTilesLoading.h"

#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/controls/SpinnerWithBg.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace ui::rooms {

// Holds plain pointers: the parent widget deletes both children, so nothing is freed here.
class RoomTilesLoadingPrivate
{
public:
    controls::SpinnerWithBg* spinner = nullptr;
    diduda::PlainText* label = nullptr;

    void retranslate() { label->setText(QCoreApplication::translate("General", "Loading rooms")); }
};

RoomTilesLoading::RoomTilesLoading(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<RoomTilesLoadingPrivate>())
{
    // The same 90 as in tileSize, so the widget matches the height a table sets aside for it;
    // change both together.
    setFixedHeight(helpers::dpiScaledY(90));
    d->spinner = new controls::SpinnerWithBg();
    d->spinner->setArcColor(QColor(QStringLiteral("#F2F2F2")));
    d->spinner->setBackgroundColor(QColor(26, 29, 31, 127));
    d->spinner->setBackgroundWidth(helpers::dpiScaledX(3));
    d->spinner->setArcWidth(helpers::dpiScaledX(4));
    d->spinner->setArcLength(30);
    d->spinner->setFixedSize(helpers::dpiScaledSize(QSize(24, 24)));

    d->label = new diduda::PlainText(this);
    d->label->setObjectName(QStringLiteral("RoomTilesLoading_Label"));
    d->label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    d->label->setAlignment(Qt::AlignVCenter);
    d->label->setTextColor(QColor(26, 29, 31, 165));
    d->label->setFont(robotoNormalFontPx(helpers::dpiScaledY(15)));

    auto* layout = new QVBoxLayout();
    layout->setSpacing(helpers::dpiScaledY(6));
    // Before scaling, the margins take 20 at the top and 20 at the bottom of the 90, which leaves
    // 50: 24 for the spinner, 6 for the spacing and 20 for the text.
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(16, 20, 10, 20)));
    layout->addWidget(d->spinner, 0, Qt::AlignCenter);
    layout->addWidget(d->label, 0, Qt::AlignHCenter);
    // Installing the layout also makes this widget the parent of the spinner, which was created
    // without one.
    setLayout(layout);
    d->retranslate();
}

// Defined here because unique_ptr needs the complete private class to delete it.
RoomTilesLoading::~RoomTilesLoading() = default;

QSize RoomTilesLoading::tileSize()
{
    return helpers::dpiScaledSize(QSize(100, 90));
}

void RoomTilesLoading::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms

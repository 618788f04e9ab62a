/*
 * Lays out the badge card and fixes its size in the constructor. The name row and the sentence sit
 * in an inner layout with margins, while the button is in the outer layout and so spans the full
 * width. Widths are set before the text, and the text before the final adjustSize, because the
 * height follows from how the sentence wraps. A click on the button is only passed on as
 * learnMoreClicked.
 */
#include "ui/widgets/UsernameWidgetPopup.h"

#include "diduda/FlatButton.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/UsernameWidgetPopup_p.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ui::widgets {

using namespace ui::helpers;

UsernameWidgetPopupPrivate::UsernameWidgetPopupPrivate(UsernameWidgetPopup* q)
    : q(q)
{
}

UsernameWidgetPopup::UsernameWidgetPopup(const QString& achievementName, QWidget* nameWidget, QWidget* parent)
    : QWidget(parent)
    , d(new UsernameWidgetPopupPrivate(this))
{
    d->achievementName = achievementName;
    d->nameWidget = nameWidget;
    // From here on the name widget is owned by the card, whatever parent the caller gave it.
    nameWidget->setParent(this);
    nameWidget->setObjectName(QStringLiteral("badgeName"));
    // The name in the card is for display: mouse events pass through it to the card.
    nameWidget->setAttribute(Qt::WA_TransparentForMouseEvents);

    d->label = new QLabel(this);
    d->label->setObjectName(QStringLiteral("badgeSentence"));
    // The badge name comes from the service: never rich text.
    d->label->setTextFormat(Qt::PlainText);
    d->label->setFont(robotoNormalFontPx(dpiScaledY(13)));
    d->label->setWordWrap(true);
    d->label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    QPalette labelPalette = d->label->palette();
    // An alpha of 204 out of 255 is black at 80 percent.
    labelPalette.setColor(QPalette::WindowText, QColor(0, 0, 0, 204));
    d->label->setPalette(labelPalette);

    d->button = new diduda::FlatButton(this);
    d->button->setObjectName(QStringLiteral("learnMoreButton"));
    d->button->setBorderVisible(false);
    d->button->setBackgroundVisible(true);
    d->button->setFixedHeight(dpiScaledY(34));
    d->button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    d->button->setBorderRadius(0);
    d->button->setFont(robotoNormalFontPx(dpiScaledY(12)));
    d->button->setCursor(Qt::PointingHandCursor);
    d->button->setBackgroundColors(
        diduda::StateColors(QColor("#EFF5FB"), QColor("#D0E7FA"), QColor("#D0E7FA"), QColor("#EFF5FB")));
    d->button->setTextColors(diduda::StateColors(QColor("#008ccf")));
    connect(d->button, &diduda::FlatButton::clicked, this, &UsernameWidgetPopup::learnMoreClicked);

    setFixedWidth(dpiScaledX(258));
    nameWidget->setFixedHeight(dpiScaledY(20));
    // A wrapping label needs a known width to work out its height. Of these 219 units the right
    // margin of 20 set below leaves 199 for the text.
    d->label->setFixedWidth(dpiScaledX(219));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(dpiScaledMargins(QMargins(12, 12, 12, 0)));
    inner->setSpacing(0);
    auto* nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->setSpacing(0);
    nameRow->addWidget(nameWidget);
    nameRow->addStretch();
    inner->addLayout(nameRow);
    inner->addSpacing(dpiScaledY(7));
    d->label->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 20, 0)));
    inner->addWidget(d->label);
    outer->addLayout(inner);
    outer->addSpacing(dpiScaledY(10));
    outer->addWidget(d->button);

    d->label->setText(QCoreApplication::translate(
        "GameInvite", "This user has achieved %1 - they are one of Brevont’s top supporters!")
                          .arg(achievementName));
    d->label->adjustSize();
    d->button->setText(QCoreApplication::translate("Sliders", "Learn more"));
    d->button->adjustSize();
    // Whoever places the card reads its size right after construction, so it has to be final here.
    // Before scaling the height is 12 + 20 + 7 + label + 10 + 34, that is 83 plus the label.
    adjustSize();
}

// Defined here because unique_ptr needs the complete private type to delete it.
UsernameWidgetPopup::~UsernameWidgetPopup() = default;

} // namespace ui::widgets

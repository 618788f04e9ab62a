/*
 * Builds a row of five tab buttons inside a scroller and turns a press on one into the matching
 * signal of the header. Choosing a tab from code goes through the same buttons, so listeners need
 * only the signals. The skin's accent colour is held in the private struct and feeds both the
 * painted background and the scroller's fade. Button texts are set once all the buttons exist and
 * again on a language change.
 */
#include "ui/rooms/admin/HeaderWidget.h"

#include "diduda/TabScroller.h"
#include "diduda/TabScrollerButton.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/style/SkinManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace ui::rooms::ac {

using helpers::dpiScaledMargins;
using helpers::dpiScaledSize;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

// The raw pointers are not deleted here: the scroller and the buttons are created with the header
// as parent and go with it. The colour is held by value and goes with the struct.
struct HeaderWidgetPrivate
{
    HeaderWidget* q = nullptr;
    diduda::TabScroller* scroller = nullptr;
    diduda::TabScrollerButton* generalButton = nullptr;
    diduda::TabScrollerButton* roomModeButton = nullptr;
    diduda::TabScrollerButton* bansButton = nullptr;
    diduda::TabScrollerButton* adminsButton = nullptr;
    diduda::TabScrollerButton* youTubeButton = nullptr;
    style::SkinDependentColor background { style::SkinDependentColor::Accent };

    // Needs all five buttons, so the constructor calls it after the last one is made. It asks
    // QCoreApplication for the texts because this struct is no QObject and has no tr() of its own.
    void retranslate()
    {
        generalButton->setText(QCoreApplication::translate("AdminConsole", "General"));
        roomModeButton->setText(QCoreApplication::translate("AdminConsole", "Room Mode"));
        bansButton->setText(QCoreApplication::translate("AdminConsole", "Bans & Bounces"));
        adminsButton->setText(QCoreApplication::translate("AdminConsole", "Admins"));
        youTubeButton->setText(QCoreApplication::translate("AdminConsole", "YouTube"));
    }
};

HeaderWidget::HeaderWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<HeaderWidgetPrivate>())
{
    d->q = this;
    setFixedHeight(dpiScaledY(50));
    auto* outer = new QHBoxLayout;
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, dpiScaledY(10));

    d->scroller = new diduda::TabScroller(d->background.color(), this);
    d->scroller->setFixedHeight(dpiScaledY(50));
    d->scroller->setArrowButtonsMargins(dpiScaledMargins(QMargins(12, 0, 12, 0)));
    d->scroller->setFrameMargins(dpiScaledMargins(QMargins(20, 0, 20, 0)));
    d->scroller->setTabsContentsMargins(QMargins());
    d->scroller->setSpacing(dpiScaledX(14));
    d->scroller->setLeftButtonIcon(
        QStringLiteral(":/resources/images/admin_console/tab_white_left_icon"), dpiScaledSize(QSize(20, 50)));
    d->scroller->setRightButtonIcon(
        QStringLiteral(":/resources/images/admin_console/tab_white_right_icon"), dpiScaledSize(QSize(20, 50)));
    d->scroller->setFadeWidth(dpiScaledX(30));
    d->scroller->setScrollDuration(100);
    d->scroller->setIndicatorColor(QColor(QStringLiteral("#0ae5fe")));
    d->scroller->setIndicatorHeight(dpiScaledY(2));
    d->scroller->setIndicatorOffset(dpiScaledY(12));

    diduda::StateColors textColors;
    const QColor white(QStringLiteral("#ffffff"));
    // Set 0 begins with white at alpha 153 of 255, which is 60 percent; its other three colours
    // and the whole of set 1 are full white.
    textColors.setColors(0, QColor(255, 255, 255, 153), white, white, white);
    textColors.setColors(1, white, white, white, white);

    // Takes the colours by reference, which holds because it is called only within this
    // constructor. The text stays empty until retranslate().
    const auto makeButton = [this, &textColors](int id) {
        auto* button = new diduda::TabScrollerButton(QString(), this);
        button->setFixedHeight(dpiScaledY(50));
        button->setTextColors(textColors);
        button->setFont(robotoNormalFontPx(dpiScaledY(15)));
        d->scroller->addButton(button, id);
        return button;
    };
    d->generalButton = makeButton(0);
    d->roomModeButton = makeButton(1);
    d->bansButton = makeButton(2);
    d->adminsButton = makeButton(3);
    // The ids are not positions: the fifth button has id 5, and 4 is not used.
    d->youTubeButton = makeButton(5);
    d->generalButton->setObjectName(QStringLiteral("AdminConsole_GeneralTab"));
    d->roomModeButton->setObjectName(QStringLiteral("AdminConsole_RoomModeTab"));
    d->bansButton->setObjectName(QStringLiteral("AdminConsole_BansTab"));
    d->adminsButton->setObjectName(QStringLiteral("AdminConsole_AdminsTab"));
    d->youTubeButton->setObjectName(QStringLiteral("AdminConsole_YouTubeTab"));
    d->retranslate();

    auto* inner = new QHBoxLayout;
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, dpiScaledY(4));
    outer->addWidget(d->scroller);
    outer->addLayout(inner);
    outer->addSpacing(dpiScaledX(10));
    setLayout(outer);

    connect(d->generalButton, &diduda::BaseButton::clicked, this, &HeaderWidget::clickedGeneralTab);
    connect(d->roomModeButton, &diduda::BaseButton::clicked, this, &HeaderWidget::clickedRoomModeTab);
    connect(d->bansButton, &diduda::BaseButton::clicked, this, &HeaderWidget::clickedBansTab);
    connect(d->adminsButton, &diduda::BaseButton::clicked, this, &HeaderWidget::clickedAdminsTab);
    connect(d->youTubeButton, &diduda::BaseButton::clicked, this, &HeaderWidget::clickedYouTubeTab);
    // The scroller was given the colour as a value, so a skin change has to be passed on to it;
    // the header itself reads the new colour at its next paint.
    connect(&d->background, &style::SkinDependentColor::changed, this, [this](const QColor& color) {
        update();
        d->scroller->setFadeColor(color);
    });
}

// Defined here because the unique_ptr needs the complete private struct to delete it.
HeaderWidget::~HeaderWidget() = default;

// Clicks the button instead of setting a state, so the connection that serves the user's press
// serves code too.
void HeaderWidget::selectGeneralTab()
{
    d->generalButton->click();
}

void HeaderWidget::selectRoomModeTab()
{
    d->roomModeButton->click();
}

void HeaderWidget::selectBansTab()
{
    d->bansButton->click();
}

void HeaderWidget::selectAdminsTab()
{
    d->adminsButton->click();
}

void HeaderWidget::selectYouTubeTab()
{
    d->youTubeButton->click();
}

// Hides or shows the button alone; the choice is not moved to another tab here.
void HeaderWidget::setRoomModeTabVisible(bool visible)
{
    d->roomModeButton->setVisible(visible);
}

void HeaderWidget::setYouTubeTabVisible(bool visible)
{
    d->youTubeButton->setVisible(visible);
}

// Reads the button's own hidden flag. After setVisible(true) inside a window that is not shown
// this gives true, where isVisible() would give false.
bool HeaderWidget::isRoomModeTabVisible() const
{
    return !d->roomModeButton->isHidden();
}

bool HeaderWidget::isYouTubeTabVisible() const
{
    return !d->youTubeButton->isHidden();
}

QColor HeaderWidget::backgroundColor() const
{
    return d->background.color();
}

void HeaderWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), d->background.color());
}

void HeaderWidget::changeEvent(QEvent* event)
{
    // The base class still gets the event after the texts are renewed.
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms::ac

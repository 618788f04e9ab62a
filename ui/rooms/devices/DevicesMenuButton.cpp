/*
 * Draws and lays out one row of a device menu. The check mark is the button's own icon, and the
 * left text margin shrinks while it shows so that the text stays in place. The paid badge is a
 * child widget made on first use; a private object filters its events and turns enter and leave
 * into the button's signals. Badge position and right text margin both depend on the badge's
 * width, so the badge takes its size in its constructor and is moved again on each resize.
 */
#include "ui/rooms/devices/DevicesMenuButton.h"
#include "ui/rooms/devices/DevicesMenuButton_p.h"

#include "diduda/PlainText.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/style/MenuMetrics.h"
#include "ui/widgets/SvgImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace ui::rooms {

namespace {

// The green "PAID" mark with an info sign.
class PaidInfoBadge : public QWidget
{
public:
    explicit PaidInfoBadge(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("DevicesMenu_PaidBadge"));
        setFixedHeight(helpers::dpiScaledY(15));
        auto* label = new diduda::PlainText(this);
        QFont font = robotoBoldFontPx(helpers::dpiScaledY(9));
        font.setBold(true);
        label->setFont(font);
        label->setWordWrap(false);
        label->setAlignment(Qt::AlignVCenter);
        label->setText(QCoreApplication::translate("General", "PAID"));
        label->setTextColor(QColor(QStringLiteral("#71BD40")));
        label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        auto* picture
            = new widgets::SvgImage(QStringLiteral(":/resources/images/common/mic_menu_info_icon.svg"),
                helpers::dpiScaledSize(QSize(15, 15)), this);
        auto* layout = new QHBoxLayout(this);
        layout->setSpacing(helpers::dpiScaledX(4));
        layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(5, 0, 5, 0)));
        auto* inner = new QHBoxLayout();
        inner->setContentsMargins(0, 0, 0, 0);
        inner->setSpacing(0);
        inner->addWidget(label);
        layout->addLayout(inner);
        layout->addWidget(picture);
        // No layout manages the badge inside the button, so it has to size itself; placeBadge()
        // and the text margin read its width right after construction.
        resize(sizeHint());
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(QStringLiteral("#D1F4BA")));
        painter.drawRoundedRect(rect(), helpers::dpiScaledXF(8), helpers::dpiScaledYF(7));
        QWidget::paintEvent(event);
    }
};

} // namespace

// Right-aligned with a gap of 12 and centred vertically. Unscaled, a badge 50 wide and 15 high in
// a row of 200 by 28 lands at x = 200 - 50 - 12 = 138 and y = (28 - 15) / 2 = 6.
void DevicesMenuButtonPrivate::placeBadge()
{
    badge->move(q->width() - badge->width() - helpers::dpiScaledX(12), (q->height() - badge->height()) / 2);
}

bool DevicesMenuButtonPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == badge) {
        // The centre goes out in global coordinates because the microphone menu places a separate
        // popup window by it.
        if (event->type() == QEvent::Enter)
            emit q->paidInfoBadgeMouseEntered(badge->mapToGlobal(badge->rect().center()));
        else if (event->type() == QEvent::Leave)
            emit q->paidInfoBadgeMouseLeft();
    }
    // Events are only watched, not consumed, so the badge still gets them.
    return QObject::eventFilter(watched, event);
}

DevicesMenuButton::DevicesMenuButton(QWidget* parent)
    : diduda::FlatButton(parent)
    , d(std::make_unique<DevicesMenuButtonPrivate>(this))
{
    setFixedHeight(ui::style::menuItemHeight());
    setCursor(Qt::PointingHandCursor);
    setBorderVisible(false);
    setBorderRadius(0);
    setContentAlignment(Qt::AlignLeft);
    setFont(robotoNormalFontPx(helpers::dpiScaledY(14)));
    setIcon(QStringLiteral(":/resources/images/common/check_mark_icon"));
    setIconVisible(false);
    setAnimationDuration(0);
    setTextContentsMargins(helpers::dpiScaledMargins(QMargins(24, 0, 16, 0)));
    QMargins main = contentsMargins();
    main.setLeft(helpers::dpiScaledX(12));
    setContentsMargins(main);
    setBackgroundColors(
        diduda::StateColors(QColor(QStringLiteral("#FFFFFF")), QColor(QStringLiteral("#F5F5F5")),
            QColor(QStringLiteral("#F5F5F5")), QColor(QStringLiteral("#FFFFFF"))));
    const QColor text(0, 0, 0, 140);
    setTextColors(diduda::StateColors(text, text, text, QColor(0, 0, 0, 76)));
    connect(
        this, &diduda::BaseButton::toggled, this,
        [this](bool checked) {
            setIconVisible(checked);
            QMargins margins = textContentsMargins();
            // Icon and margin add up to 24 either way: with an icon 14 wide the margin drops to 10
            // while checked, so the text doesn't jump.
            margins.setLeft(helpers::dpiScaledX(24) - (checked ? iconSize().width() : 0));
            setTextContentsMargins(margins);
        },
        Qt::DirectConnection);
}

DevicesMenuButton::~DevicesMenuButton() = default;

void DevicesMenuButton::setPaidInfoBadgeVisible(bool visible)
{
    // Any first call creates the badge, even one with false, which leaves it hidden.
    if (!d->badge) {
        d->badge = new PaidInfoBadge(this);
        d->badge->installEventFilter(d.get());
        d->placeBadge();
    }
    d->badge->setVisible(visible);
    QMargins margins = textContentsMargins();
    // Keeps the text clear of the badge: for one 50 wide, 50 + 12 + 6 = 68. The 12 is the edge gap
    // that placeBadge() uses, so change it in both places; the 6 separates badge and text.
    margins.setRight(visible ? d->badge->width() + helpers::dpiScaledX(12) + helpers::dpiScaledX(6)
                             : helpers::dpiScaledX(12));
    setTextContentsMargins(margins);
}

// Null until setPaidInfoBadgeVisible() has been called once.
QWidget* DevicesMenuButton::paidInfoBadge() const
{
    return d->badge;
}

void DevicesMenuButton::resizeEvent(QResizeEvent* event)
{
    // Otherwise the badge would stay where the old row width had put it.
    if (d->badge)
        d->placeBadge();
    diduda::FlatButton::resizeEvent(event);
}

} // namespace ui::rooms

/*
 * Draws a centred, wrapped message on a dark card of fixed width whose height follows the text.
 * The reason given at construction picks the sentence, and the text is built again when the room
 * name or the application's language changes. Painting follows the window's translucency:
 * see-through black where it works, a solid grey where it does not.
 */
#include "ui/rooms/muted/MutedNotificationWidget.h"
#include "ui/rooms/muted/MutedNotificationWidget_p.h"

#include "diduda/base/Translucency.h"
#include "duzi/display/Fonts.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace ui::rooms {

void MutedNotificationWidgetPrivate::setMessage()
{
    // The placeholder stays inside the translated sentence, so a translation can put the name
    // where its grammar wants it; the name goes in only afterwards. An unknown reason leaves the
    // label as it was.
    QString text;
    if (reason == MutedNotificationWidget::SelfMuted)
        text = QCoreApplication::translate("RoomsBrowser",
            "You are muted in the %ROOMNAME%. Click on the microphone icon to unmute yourself.");
    else if (reason == MutedNotificationWidget::MutedByAdmin)
        text = QCoreApplication::translate("RoomsBrowser", "The Admin has muted you in the %ROOMNAME%.");
    else
        return;
    label->setText(text.replace(QStringLiteral("%ROOMNAME%"), duzi::utils::displayedText(roomName)));
}

MutedNotificationWidget::MutedNotificationWidget(QWidget* parent, MuteReason reason)
    : QWidget(parent)
    , d(new MutedNotificationWidgetPrivate(reason, this))
{
    d->label = new QLabel(this);
    QFont font = robotoNormalFontPt(16);
    font.setWeight(QFont::Medium);
    d->label->setFont(font);
    QPalette palette = d->label->palette();
    palette.setColor(QPalette::WindowText, QColor(QStringLiteral("#FFFFFF")));
    d->label->setPalette(palette);
    // Room names are typed by other users: never markup.
    d->label->setTextFormat(Qt::PlainText);
    d->label->setWordWrap(true);
    d->label->setAlignment(Qt::AlignCenter);
    d->label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // The layout fixes the size to its hint; a label of the inner width keeps the whole at 464.
    d->label->setFixedWidth(helpers::dpiScaledX(464 - 32 - 32));
    setFixedWidth(helpers::dpiScaledX(464));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(
        helpers::dpiScaledX(32), helpers::dpiScaledY(26), helpers::dpiScaledX(32), helpers::dpiScaledY(26));
    layout->addWidget(d->label);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The room name is still empty here; setRoomName builds the text again.
    d->setMessage();
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::Tool);
    // Showing the notice must not take the keyboard from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    d->translucent = diduda::base::applyWindowTranslucency(this);
    // Translucency can change while the notice lives, so the new state is stored and the card
    // repainted.
    diduda::base::followWindowTranslucency(this, [this](bool now) {
        d->translucent = now;
        update();
    });
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);
}

MutedNotificationWidget::~MutedNotificationWidget() = default;

void MutedNotificationWidget::setRoomName(const QString& name)
{
    d->roomName = name;
    d->setMessage();
}

QString MutedNotificationWidget::message() const
{
    return d->label->text();
}

void MutedNotificationWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!d->translucent) {
        // The see-through black as it looks over a light window.
        painter.fillRect(rect(), QColor(51, 51, 51));
        return;
    }
    // Black at 0.8 lets a fifth of the background through: over white that is 255 × 0.2 = 51, the
    // grey of the opaque branch.
    painter.setOpacity(0.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(rect());
}

void MutedNotificationWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->setMessage();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms

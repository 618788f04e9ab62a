/*
 * Lays out the strip as a header above the reconnect row, the nobody-talks row and the talker
 * rows, and switches between them as its setters are called. A setter stores its value in the
 * private object or passes it to a part, and the private object then derives what is visible from
 * the stored state. Talker rows become children of the strip when they enter its layout, but
 * deleting a removed row is left to the caller.
 */
#include "ui/rooms/microphone/TalkingNowWidget.h"
#include "ui/rooms/microphone/TalkingNowWidget_p.h"

#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/microphone/TalkerWidget.h"
#include "ui/rooms/microphone/TalkingNowParts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace ui::rooms {

// Derives both rows from audioConnected and rows, so it must run after a change to either. Talker
// rows are not touched: while the audio is away, existing ones stay below the reconnect row.
void TalkingNowWidgetPrivate::applyVisibility()
{
    reconnect->setVisible(!audioConnected);
    nobodyTalks->setVisible(audioConnected && rows.isEmpty());
}

void TalkingNowWidgetPrivate::refreshMicTime()
{
    // 125 seconds give "2:05" in the first colour; 9 give "0:09" in the second, because the limit
    // is 10.
    micTimeLabel->setText(QString::asprintf("%d:%02d", remainingMicTime / 60, remainingMicTime % 60));
    micTimeLabel->setTextColor(
        remainingMicTime >= 10 ? QColor(QStringLiteral("#1895D2")) : QColor(QStringLiteral("#EB5757")));
    micTimeLabel->setVisible(remainingMicTime > 0);
}

// Asks for the height at the strip's full width, which is also the row's width because the outer
// layout has no side margins.
void TalkingNowWidgetPrivate::fitNobodyTalks()
{
    // In a narrow column the prompt wraps: the row grows to its lines rather than cut them.
    const int lines = nobodyTalks->heightForWidth(q->width());
    // Without a height-for-width layout QWidget answers -1, and the scaled 39 stands. A new
    // minimum causes another LayoutRequest and so another pass through event(); that pass sets the
    // same value, which does nothing, so it ends there.
    nobodyTalks->setMinimumHeight(std::max(helpers::dpiScaledY(39), lines));
}

TalkingNowWidget::TalkingNowWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<TalkingNowWidgetPrivate>(this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    setMinimumHeight(helpers::dpiScaledY(90));

    d->title = new TalkingNowTitleWidget(this);
    d->title->setContentsMargins(0, 0, 0, 0);
    d->micTimeLabel = new diduda::PlainText(this);
    d->micTimeLabel->setObjectName(QStringLiteral("TalkingNow_MicTime"));
    d->micTimeLabel->setFont(robotoBoldFontPx(helpers::dpiScaledY(12)));
    d->micTimeLabel->setFixedHeight(helpers::dpiScaledY(15));
    d->refreshMicTime();

    d->nobodyTalks = new NobodyTalksWidget(this);
    // 39 tall, or as tall as its wrapped lines (fitNobodyTalks).
    d->nobodyTalks->setMinimumHeight(helpers::dpiScaledY(39));
    d->reconnect = new TalkingReconnectWidget(this);
    d->reconnect->setFixedHeight(helpers::dpiScaledY(45));
    d->applyVisibility();

    d->rowsLayout = new QVBoxLayout();
    d->rowsLayout->setContentsMargins(0, 0, 0, 0);
    d->rowsLayout->setSpacing(0);
    auto* header = new QHBoxLayout();
    header->setContentsMargins(helpers::dpiScaledMargins(QMargins(13, 13, 12, 9)));
    header->setSpacing(helpers::dpiScaledX(4));
    header->addWidget(d->title);
    header->addStretch();
    header->addWidget(d->micTimeLabel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 0, 0, 10)));
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addWidget(d->reconnect);
    layout->addWidget(d->nobodyTalks);
    layout->addLayout(d->rowsLayout);
    // Takes the slack when the content is shorter than the minimum height, so the rows stay at the
    // top.
    layout->addStretch();
}

TalkingNowWidget::~TalkingNowWidget() = default;

void TalkingNowWidget::addTalker(TalkerWidget* row)
{
    if (!row)
        return;
    d->rows.append(row);
    d->rowsLayout->addWidget(row);
    d->applyVisibility();
}

void TalkingNowWidget::removeTalker(TalkerWidget* row)
{
    // Null is never in the list, as addTalker() refuses it, so a null row just refreshes the
    // visibility.
    const int index = d->rows.indexOf(row);
    if (row && index >= 0) {
        d->rows.remove(index);
        // The row stays a child of the strip until the caller deletes it, and goes with the strip
        // if that comes first.
        d->rowsLayout->removeWidget(row);
    }
    d->applyVisibility();
}

void TalkingNowWidget::setAudioConnected(bool connected)
{
    d->audioConnected = connected;
    d->applyVisibility();
}

void TalkingNowWidget::setWaitingListNotEmpty(bool notEmpty)
{
    d->nobodyTalks->setTextType(notEmpty ? 1 : 0);
}

void TalkingNowWidget::setRemainingMicTime(int seconds)
{
    d->remainingMicTime = seconds;
    d->refreshMicTime();
}

void TalkingNowWidget::setReconnecting(bool reconnecting)
{
    d->title->setTextId(reconnecting ? 1 : 0);
}

bool TalkingNowWidget::event(QEvent* event)
{
    // Before the layout places the rows: at a new width, or when the row's texts changed.
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
        d->fitNobodyTalks();
    return QWidget::event(event);
}

QVector<TalkerWidget*> TalkingNowWidget::talkers() const
{
    return d->rows;
}

QWidget* TalkingNowWidget::titleWidget() const
{
    return d->title;
}

QWidget* TalkingNowWidget::micTimeLabel() const
{
    return d->micTimeLabel;
}

QWidget* TalkingNowWidget::nobodyTalksWidget() const
{
    return d->nobodyTalks;
}

QWidget* TalkingNowWidget::reconnectWidget() const
{
    return d->reconnect;
}

} // namespace ui::rooms

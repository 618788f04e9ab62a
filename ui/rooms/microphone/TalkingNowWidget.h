#pragma once

#include <QWidget>

#include <memory>

namespace ui::rooms {

class TalkerWidget;
class TalkingNowWidgetPrivate;

// The "Talking Now" strip: the title and the user's remaining microphone time, then the reconnect
// row, the nobody-talks row or one row per talker. Its controller creates and deletes the rows.
class TalkingNowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TalkingNowWidget(QWidget* parent = nullptr);
    ~TalkingNowWidget() override;

    void addTalker(TalkerWidget* row);
    // Detaches the row without deleting it.
    void removeTalker(TalkerWidget* row);
    void setAudioConnected(bool connected);
    void setWaitingListNotEmpty(bool notEmpty);
    void setRemainingMicTime(int seconds);
    void setReconnecting(bool reconnecting);

    QVector<TalkerWidget*> talkers() const;
    QWidget* titleWidget() const;
    QWidget* micTimeLabel() const;
    QWidget* nobodyTalksWidget() const;
    QWidget* reconnectWidget() const;

protected:
    bool event(QEvent* event) override;

private:
    std::unique_ptr<TalkingNowWidgetPrivate> d;
};

} // namespace ui::rooms

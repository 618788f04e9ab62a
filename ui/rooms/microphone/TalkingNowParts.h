#pragma once

#include <QWidget>

#include <memory>

namespace ui::rooms {

class TalkingNowTitleWidgetPrivate;
class NobodyTalksWidgetPrivate;
class TalkingReconnectWidgetPrivate;

// The strip's title: "Talking Now", or "Reconnecting..." while the room audio reconnects.
class TalkingNowTitleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TalkingNowTitleWidget(QWidget* parent = nullptr);
    ~TalkingNowTitleWidget() override;

    // 0 "Talking Now", 1 "Reconnecting...".
    void setTextId(int id);
    QString text() const;
    QString labelToolTip() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<TalkingNowTitleWidgetPrivate> d;
};

// The hint shown while the room audio is connected and nobody talks.
class NobodyTalksWidget : public QWidget
{
    Q_OBJECT

public:
    explicit NobodyTalksWidget(QWidget* parent = nullptr);
    ~NobodyTalksWidget() override;

    // 0 "Click Mic to talk", 1 "Join Queue to talk".
    void setTextType(int type);
    QString title() const;
    QString hint() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<NobodyTalksWidgetPrivate> d;
};

// "Connecting audio service..." with a busy spinner over a grey disc.
class TalkingReconnectWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TalkingReconnectWidget(QWidget* parent = nullptr);
    ~TalkingReconnectWidget() override;

    QString text() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<TalkingReconnectWidgetPrivate> d;
};

} // namespace ui::rooms

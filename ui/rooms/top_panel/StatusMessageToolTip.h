#pragma once

#include <QObject>
#include <QWidget>

#include <memory>

namespace diduda {
class PlainText;
}

namespace ui::rooms {

// The inside of the status-message pop-up: one word-wrapped white label of rich text built from
// escaped parts.
class StatusMessageToolTipContent : public QWidget
{
    Q_OBJECT

public:
    explicit StatusMessageToolTipContent(QWidget* parent = nullptr);

    diduda::PlainText* label() const;
    // Fits the widget to its label, within the label's 600 x 300 bound.
    void adjustToText();

signals:
    void linkActivated(const QString& url);

private:
    diduda::PlainText* label_;
};

class StatusMessageToolTipPrivate;

// The hover pop-up of the top panel's status line: the whole message, wrapped, on a dark
// background, with clickable links. Hides shortly after the pointer leaves and deletes itself.
class StatusMessageToolTip : public QObject
{
    Q_OBJECT

public:
    explicit StatusMessageToolTip(QWidget* parent);
    ~StatusMessageToolTip() override;

    void setText(const QString& text);
    void showAt(const QPoint& globalPos);
    void startHideTimer();
    void stopHideTimer();

    bool isVisible() const;
    bool isHideTimerActive() const;
    StatusMessageToolTipContent* content() const;

signals:
    void linkActivated(const QString& url);

private:
    std::unique_ptr<StatusMessageToolTipPrivate> d;
};

} // namespace ui::rooms

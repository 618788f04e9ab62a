#pragma once

#include <QWidget>

#include <memory>

namespace brevont::domain {
struct MessageCastData;
} // namespace brevont::domain

namespace ui::widgets {

class MessageCastWidgetPrivate;
class MessageCastMultiwindowWidgetPrivate;

// A message pushed by the service, as the main window's teal strip 39 pixels high, with up to three
// link buttons. Its controller places it and hides it on closeButtonClicked().
class MessageCastWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MessageCastWidget(
        std::shared_ptr<const brevont::domain::MessageCastData> cast, QWidget* parent = nullptr);
    ~MessageCastWidget() override;

signals:
    void closeButtonClicked();

private:
    std::unique_ptr<MessageCastWidgetPrivate> d;
};

// The same message as a green card for multi-window mode: the close button keeps to the top-right
// corner and the picture to the bottom-right one.
class MessageCastMultiwindowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MessageCastMultiwindowWidget(
        std::shared_ptr<const brevont::domain::MessageCastData> cast, QWidget* parent = nullptr);
    ~MessageCastMultiwindowWidget() override;

signals:
    void closeButtonClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<MessageCastMultiwindowWidgetPrivate> d;
};

namespace messagecast {

// Where a cast button leads: its URL with "banner" appended to the value of "ref", when present.
QUrl buttonLink(const QUrl& url);

} // namespace messagecast

} // namespace ui::widgets

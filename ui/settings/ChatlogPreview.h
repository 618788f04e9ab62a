#pragma once

#include <QWidget>

#include <memory>

namespace ui::chatlog {
class TextMessageWidget;
}

namespace ui::settings {

class ChatlogPreviewPrivate;

// A framed sample of a room chat log written by the signed-in user, drawn by the chat log's own
// row widgets, so avatars, font size and group spacing look as they will in a room. Takes no
// clicks.
class ChatlogPreview : public QWidget
{
    Q_OBJECT

public:
    explicit ChatlogPreview(QWidget* parent);
    ~ChatlogPreview() override;

    void setAvatarsVisible(bool visible);
    void setFontSize(int pixels);
    void setSpacing(int pixels);
    QVector<chatlog::TextMessageWidget*> rows() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ChatlogPreviewPrivate* d;
};

} // namespace ui::settings

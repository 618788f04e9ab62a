#pragma once

#include "duzi/toasts/BaseCustomNotificationWidget.h"

#include <QPixmap>

#include <memory>

namespace ui::sliders {

class CustomSliderWidgetPrivate;

// The card of a slider: a white card with a blue stripe on its left edge, the sender's picture, a
// title (only without a second picture), the message with its emoji as pictures, an optional second
// picture on the right and a close cross.
class CustomSliderWidget : public duzi::toasts::BaseCustomNotificationWidget
{
    Q_OBJECT

public:
    CustomSliderWidget(
        const QString& title, const QString& message, const QPixmap& picture, const QPixmap& largePicture);
    ~CustomSliderWidget() override;

    void setMessage(const QString& message) override;

    // The message as shown (rich text of the converted message).
    QString messageText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<CustomSliderWidgetPrivate> d;
};

// The message as the card shows it: escaped, emoji written as text turned into emoji, then links
// kept and emoji drawn as 20 by 20 pictures. Plain escaped text without the chat-text parser.
QString sliderMessageHtml(const QString& message);

} // namespace ui::sliders

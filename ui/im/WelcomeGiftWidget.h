#pragma once

#include <QWidget>

#include <memory>

namespace ui::im {

class WelcomeGiftWidgetPrivate;

// One gift offered on the welcome card of a new private conversation: its animation, a caption
// and a button that asks for that gift to be sent.
class WelcomeGiftWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WelcomeGiftWidget(int giftId, QWidget* parent = nullptr);
    ~WelcomeGiftWidget() override;

    void setText(const QString& text);
    void setButtonText(const QString& text);
    int giftId() const;
    // The player of the gift's animation (empty until the animation arrives).
    QWidget* player() const;

signals:
    void sendGiftRequested(int giftId);

private:
    std::unique_ptr<WelcomeGiftWidgetPrivate> d;
};

} // namespace ui::im

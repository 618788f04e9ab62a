#pragma once

#include <QWidget>

#include <memory>

class QPixmap;

namespace ui::im {

class WelcomeToNonPrivateUserWidgetPrivate;

// The card of a new conversation with a peer who takes messages from anyone: both users'
// pictures and an invitation to send a gift.
class WelcomeToNonPrivateUserWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WelcomeToNonPrivateUserWidget(QWidget* parent = nullptr);
    ~WelcomeToNonPrivateUserWidget() override;

    void setPeerName(const QString& name);
    void setMyPicture(const QPixmap& picture);
    void setPeerPicture(const QPixmap& picture);

signals:
    void sendGiftRequested();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<WelcomeToNonPrivateUserWidgetPrivate> d;
};

} // namespace ui::im

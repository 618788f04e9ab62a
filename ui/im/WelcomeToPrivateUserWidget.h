#pragma once

#include <QWidget>

#include <memory>

namespace ui::im {

class WelcomeToPrivateUserWidgetPrivate;

// The card of a new conversation with a peer whose account takes messages only from their
// contacts: offers two gifts to ask for a chat with.
class WelcomeToPrivateUserWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WelcomeToPrivateUserWidget(QWidget* parent = nullptr);
    ~WelcomeToPrivateUserWidget() override;

    void setPeerName(const QString& name);

signals:
    void sendGiftRequested(int vgiftId);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<WelcomeToPrivateUserWidgetPrivate> d;
};

} // namespace ui::im

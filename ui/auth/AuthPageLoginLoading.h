#pragma once

#include <QWidget>

#include <memory>

namespace diduda::animation {
class Animation;
}

namespace ui::auth {

class AuthPageLoginLoadingPrivate;

// The sign-in window's page while connecting: an animation, one line of waiting messages and,
// when the page controller asks, "Retry Now". Paints a blue gradient with confetti behind it.
class AuthPageLoginLoading : public QWidget
{
    Q_OBJECT

public:
    explicit AuthPageLoginLoading(QWidget* parent = nullptr);
    ~AuthPageLoginLoading() override;

    // Shows the next message of the rotation; after the last one the rotation is reshuffled.
    void showNextMessage();
    // A fresh rotation: "Connecting to Brevont..." first, then the rest in a new order.
    void resetMessages();
    void showConnectionTrouble();
    void setRetryVisible(bool visible);
    void setAnimation(std::shared_ptr<diduda::animation::Animation> animation);
    // Plays the animation from its first frame; it runs while the page is visible.
    void start();

signals:
    void retryRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class AuthPageLoginLoadingPrivate;
    std::unique_ptr<AuthPageLoginLoadingPrivate> d;
};

} // namespace ui::auth

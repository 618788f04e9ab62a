/*
 * Keeps the connecting page's message list and position, its widgets and its share of the cached
 * background. messageIndex names the line to show next; background is null until the first paint
 * and again after the page is hidden.
 */
#pragma once

#include <QObject>
#include <QPixmap>
#include <QStringList>

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace diduda::animation {
class AnimationPlayer;
}

namespace ui::auth {

class AuthPageLoginLoading;

class AuthPageLoginLoadingPrivate : public QObject
{
    Q_OBJECT

public:
    explicit AuthPageLoginLoadingPrivate(AuthPageLoginLoading* q);

    void buildRotation();
    void retranslate();
    void renderBackground();
    void releaseBackground();

    QStringList messages;
    int messageIndex = 0;
    diduda::animation::AnimationPlayer* animation = nullptr;
    diduda::FlatButton* retryButton = nullptr;
    diduda::PlainText* messageText = nullptr;
    QPixmap background;
    AuthPageLoginLoading* q = nullptr;
};

} // namespace ui::auth

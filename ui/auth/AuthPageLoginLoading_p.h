#pragma once

#include <QObject>
#include <QPixmap>
#include <QStringList>

class QSvgRenderer;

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
    explicit AuthPageLoginLoadingPrivate(AuthPageLoginLoading* owner);

    void buildRotation();
    void retranslate();
    void renderBackground();

    QStringList messages;
    int messageIndex = 0;
    diduda::animation::AnimationPlayer* animation = nullptr;
    diduda::FlatButton* retryButton = nullptr;
    diduda::PlainText* messageText = nullptr;
    QPixmap background;
    // Parsed once per page; the background is drawn straight from it at each size.
    QSvgRenderer* confetti = nullptr;
    AuthPageLoginLoading* q = nullptr;
};

} // namespace ui::auth

/*
 * State of the loading page: its widgets, the five animations and the reaction to report once a
 * closing ends.
 */
#pragma once

#include "ui/auth/AuthPageLoading.h"

#include <QObject>
#include <QPropertyAnimation>

class QGraphicsOpacityEffect;
class QLabel;
class QVBoxLayout;

namespace diduda {
class FlatButton;
class Spinner;
} // namespace diduda

namespace ui::auth {

class AuthPageLoadingPrivate : public QObject
{
    Q_OBJECT

public:
    explicit AuthPageLoadingPrivate(AuthPageLoading* q)
        : q(q)
    {
    }

    void afterFadeOut();
    void afterSlideOut();
    void afterFadeIn();
    void retranslate();

    AuthPageLoading* q = nullptr;
    // Kept because its margins change with each opening and closing.
    QVBoxLayout* mainLayout = nullptr;
    QLabel* logo = nullptr;
    QWidget* content = nullptr;
    QLabel* infoLabel = nullptr;
    diduda::Spinner* spinner = nullptr;
    diduda::FlatButton* cancelButton = nullptr;
    QGraphicsOpacityEffect* contentOpacity = nullptr;
    // Held by value, so the animations go with this object, before the page's base class deletes
    // the child widgets they move.
    QPropertyAnimation fadeOut;
    QPropertyAnimation fadeIn;
    QPropertyAnimation logoGeometry;
    QPropertyAnimation slideIn;
    QPropertyAnimation slideOut;
    QWidget* sliderHost = nullptr;
    AuthSlider* slider = nullptr;
    // Read by afterFadeIn(); the default means that nothing is reported.
    AuthPageLoading::SliderReaction closeReaction = AuthPageLoading::NoReaction;
};

} // namespace ui::auth

#pragma once

#include "ui/auth/AuthWidget.h"

#include <QObject>
#include <QPixmap>

class QStackedWidget;

namespace ui::auth {

class AuthWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit AuthWidgetPrivate(AuthWidget* owner)
        : QObject(owner)
        , owner(owner)
    {
    }

    AuthWidget* owner = nullptr;
    int page = 0;
    QPixmap background;
    QStackedWidget* stack = nullptr;
    QWidget* signInPages = nullptr;
    QWidget* loadingPage = nullptr;
};

} // namespace ui::auth

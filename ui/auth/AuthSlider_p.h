#pragma once

#include "ui/auth/AuthSlider.h"

#include <QObject>
#include <QPointer>

class QVBoxLayout;

namespace ui::auth {

class AuthSliderPrivate : public QObject
{
    Q_OBJECT

public:
    // Guarded: the page may be deleted by its owner while it is shown here.
    QPointer<QWidget> current;
    QVBoxLayout* layout = nullptr;
    AuthSlider* q = nullptr;
};

} // namespace ui::auth

#pragma once

#include <QObject>

namespace diduda {

class Checkmark;
class MultiStateImageWidget;

class CheckmarkPrivate : public QObject
{
public:
    explicit CheckmarkPrivate(Checkmark* owner);

    Checkmark* owner = nullptr;
    MultiStateImageWidget* image = nullptr;
};

} // namespace diduda

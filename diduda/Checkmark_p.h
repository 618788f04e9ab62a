/*
 * Keeps the image widget that the indicator's constructor creates and setState updates.
 */
#pragma once

#include <QObject>

namespace diduda {

class Checkmark;
class MultiStateImageWidget;

class CheckmarkPrivate : public QObject
{
public:
    explicit CheckmarkPrivate(Checkmark* q);

    Checkmark* q = nullptr;
    MultiStateImageWidget* image = nullptr;
};

} // namespace diduda

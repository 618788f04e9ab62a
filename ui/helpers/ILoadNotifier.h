#pragma once

#include <QObject>

namespace ui::helpers {

// The load state of one page, for the widgets that show it.
class ILoadNotifier : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void loading();
    void loaded();
    void error(int code = -1);
};

} // namespace ui::helpers

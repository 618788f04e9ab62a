#pragma once

#include <QObject>

class QWidget;

namespace diduda {

namespace base {
class MultiStateImage;
}

// A child of the widget, so it goes with it.
class MultiStateImageWidgetPrivate : public QObject
{
public:
    explicit MultiStateImageWidgetPrivate(QWidget* owner);
    ~MultiStateImageWidgetPrivate() override;

    void replaceImage(const QString& path);

    QWidget* owner = nullptr;
    base::MultiStateImage* image = nullptr;
};

} // namespace diduda

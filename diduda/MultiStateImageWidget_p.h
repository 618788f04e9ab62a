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
    explicit MultiStateImageWidgetPrivate(QWidget* q);
    ~MultiStateImageWidgetPrivate() override;

    void replaceImage(const QString& path);

    QWidget* q = nullptr;
    base::MultiStateImage* image = nullptr;
};

} // namespace diduda

#pragma once

#include <QObject>
#include <QPixmap>

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace ui::widgets {

class AchievementWidget;

// Also the context of the icon requests: a reply that comes after the widget is gone is dropped.
class AchievementWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit AchievementWidgetPrivate(AchievementWidget* q);

    void loadImage();
    void onIconReady(duzi::base::Reply<QByteArray>* reply, int requestedLevel);
    void clearImage();

    AchievementWidget* q = nullptr;
    QPixmap pixmap;
    int level = 0;
    int imageHeight = 0;
};

} // namespace ui::widgets

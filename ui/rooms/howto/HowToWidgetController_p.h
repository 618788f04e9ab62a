#pragma once

#include <QObject>
#include <QSharedPointer>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain
namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui::rooms {

class HowToWidgetController;

class HowToWidgetControllerPrivate : public QObject
{
    Q_OBJECT

public:
    void tryShowHowTo(QWidget* roomWidget);

    HowToWidgetController* q = nullptr;
    brevont::domain::SettingsRepository* settings = nullptr;
    QSharedPointer<core::rooms::Session> session;
    bool howToPending = false;
    int howToChecksDue = 0;
    int delayMs = 20000;
};

} // namespace ui::rooms

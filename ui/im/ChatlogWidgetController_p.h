/*
 * Holds the state behind ChatlogWidgetController: it owns the shared chat-log controller through a
 * unique_ptr but merely observes the main interactor, whose QPointer turns null when that object
 * is deleted.
 */
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

namespace ui {
class MainInteractor;
}

namespace ui::chatlog {
class BaseChatlogWidgetController;
}

namespace ui::im {

class ChatlogWidgetController;

class ChatlogWidgetControllerPrivate : public QObject
{
public:
    explicit ChatlogWidgetControllerPrivate(ChatlogWidgetController* q);
    ~ChatlogWidgetControllerPrivate() override;

    ChatlogWidgetController* q;
    std::unique_ptr<ui::chatlog::BaseChatlogWidgetController> chatlogController;
    QPointer<MainInteractor> mainInteractor;
};

} // namespace ui::im

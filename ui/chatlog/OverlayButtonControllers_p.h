/*
 * Private state of the overlay button controllers: a plain pointer to the button, which the
 * container owns, and a QPointer that turns null once the container is destroyed.
 */
#pragma once

#include "ui/chatlog/OverlayButtonControllers.h"

#include <QObject>
#include <QPointer>

namespace ui::chatlog {

class ChatlogScrollToNewMessagesButton;

class NavigateToNextMentionButtonControllerPrivate
{
public:
    NavigateToNextMentionButton* button = nullptr;
    QPointer<QWidget> container;
};

// A QObject because Qt accepts nothing else as an event filter.
class ScrollToNewMessagesButtonControllerPrivate : public QObject
{
    Q_OBJECT

public:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void place();

    ChatlogScrollToNewMessagesButton* button = nullptr;
    QPointer<QWidget> container;
};

class ScrollToPresentButtonControllerPrivate
{
public:
    ChatlogScrollToPresentButton* button = nullptr;
    QPointer<QWidget> container;
};

} // namespace ui::chatlog

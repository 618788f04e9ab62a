#pragma once

#include "ui/chatlog/FontScale.h"

#include <QObject>

#include <memory>

class QWidget;

namespace ui::chatlog {

class NavigateToNextMentionButton;
class ChatlogScrollToPresentButton;
class NavigateToNextMentionButtonControllerPrivate;
class ScrollToNewMessagesButtonControllerPrivate;
class ScrollToPresentButtonControllerPrivate;

// The "@N" button over the chat log; the button is a hidden child of the container.
class NavigateToNextMentionButtonController : public QObject
{
    Q_OBJECT

public:
    explicit NavigateToNextMentionButtonController(QWidget* container);
    ~NavigateToNextMentionButtonController() override;

    NavigateToNextMentionButton* button() const;
    void setVisible(bool visible);
    void setMentionsCount(int count);
    void setFontScale(FontScale scale);

signals:
    void navigateButtonClicked();
    void closeButtonClicked();

private:
    std::unique_ptr<NavigateToNextMentionButtonControllerPrivate> d;
};

// The "N new messages" button, kept centred 20 px below the top of the container.
class ScrollToNewMessagesButtonController : public QObject
{
    Q_OBJECT

public:
    explicit ScrollToNewMessagesButtonController(QWidget* container);
    ~ScrollToNewMessagesButtonController() override;

    void setVisible(bool visible);
    void setNewMessagesCount(int count);
    void setFontScale(FontScale scale);

signals:
    void scrollButtonClicked();
    void closeButtonClicked();

private:
    std::unique_ptr<ScrollToNewMessagesButtonControllerPrivate> d;
};

// The "Jump to present" button.
class ScrollToPresentButtonController : public QObject
{
    Q_OBJECT

public:
    explicit ScrollToPresentButtonController(QWidget* container);
    ~ScrollToPresentButtonController() override;

    ChatlogScrollToPresentButton* button() const;
    void setVisible(bool visible);
    void setFontScale(FontScale scale);

signals:
    void buttonClicked();

private:
    std::unique_ptr<ScrollToPresentButtonControllerPrivate> d;
};

} // namespace ui::chatlog

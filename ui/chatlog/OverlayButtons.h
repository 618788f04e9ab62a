/*
 * Declares the three floating jump buttons of the chat log, all built on diduda::FlatButton with
 * their state in a private object. The two with a cross report it through closeButtonClicked,
 * apart from the clicked signal of the button itself. Callers set the scale and, where there is
 * one, the count; the buttons work out text, icons and size from these.
 */
#pragma once

#include "diduda/FlatButton.h"
#include "ui/chatlog/FontScale.h"

#include <memory>

namespace ui::chatlog {

class NavigateToNextMentionButtonPrivate;
class ChatlogScrollToNewMessagesButtonPrivate;
class ChatlogScrollToPresentButtonPrivate;

// "@N": goes to the next unread mention; its cross closes it.
class NavigateToNextMentionButton : public diduda::FlatButton
{
    Q_OBJECT

public:
    explicit NavigateToNextMentionButton(QWidget* parent = nullptr);
    // Out of line because the private class is just declared here, and unique_ptr needs its full
    // type to delete it.
    ~NavigateToNextMentionButton() override;

    void setFontScale(FontScale scale);
    void setCount(int count);

signals:
    void closeButtonClicked();

protected:
    // Keeps the cross at the right edge.
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class NavigateToNextMentionButtonPrivate;
    std::unique_ptr<NavigateToNextMentionButtonPrivate> d;
};

// "N new messages" with an up arrow; its cross closes it.
class ChatlogScrollToNewMessagesButton : public diduda::FlatButton
{
    Q_OBJECT

public:
    explicit ChatlogScrollToNewMessagesButton(QWidget* parent = nullptr);
    ~ChatlogScrollToNewMessagesButton() override;

    void setFontScale(FontScale scale);
    // Counts above 99 are displayed as 99+.
    void setCount(int count);

signals:
    void closeButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Adjusts the size to the current label before the button appears.
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ChatlogScrollToNewMessagesButtonPrivate;
    std::unique_ptr<ChatlogScrollToNewMessagesButtonPrivate> d;
};

// "Jump to present" with a down arrow.
class ChatlogScrollToPresentButton : public diduda::FlatButton
{
    Q_OBJECT

public:
    explicit ChatlogScrollToPresentButton(QWidget* parent = nullptr);
    ~ChatlogScrollToPresentButton() override;

    // Passing the scale already in use does nothing.
    void setFontScale(FontScale scale);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ChatlogScrollToPresentButtonPrivate;
    std::unique_ptr<ChatlogScrollToPresentButtonPrivate> d;
};

} // namespace ui::chatlog

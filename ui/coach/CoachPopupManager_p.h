#pragma once

#include "ui/coach/CoachPopupManager.h"

#include <QPointer>
#include <QVector>

class QLabel;
class QFrame;
class QPushButton;

namespace ui {

class CoachPopupManagerPrivate
{
public:
    struct Pending
    {
        core::CoachPopupType type;
        QPointer<QWidget> widget;
        int x = 0;
        int y = 0;
    };

    CoachPopupManager* q = nullptr;
    CoachPopupManagerServices services;
    QPointer<QWidget> mainWindow;
    QVector<Pending> pending;
    std::optional<core::CoachPopupType> current;
    QPointer<QFrame> card;
    QLabel* title = nullptr;
    QLabel* text = nullptr;
    QPushButton* gotIt = nullptr;
    QPushButton* skipAll = nullptr;
    // Once a group is all read it stays read for the manager's life.
    mutable bool imRead = false;
    mutable bool roomBrowserRead = false;
    mutable bool roomRead = false;

    bool isRead(core::CoachPopupType type) const;
    bool allRead(std::initializer_list<core::CoachPopupType> types) const;
    void markRead(core::CoachPopupType type);
    void hideCard();
    void showNext();
    void ensureCard();
    void fillCard();
    void place(const Pending& entry);
};

} // namespace ui

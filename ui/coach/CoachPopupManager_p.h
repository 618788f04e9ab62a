#pragma once

#include "ui/coach/CoachPopupManager.h"
#include "ui/coach/CoachPopupWidget.h"

#include <QHash>
#include <QMetaObject>
#include <QPoint>
#include <QPointer>
#include <QVector>

namespace ui {

class CoachPopupPresenter;

class CoachPopupManagerPrivate : public QObject
{
    Q_OBJECT

public:
    CoachPopupManager* q = nullptr;
    CoachPopupManagerServices services;
    std::unique_ptr<CoachPopupPresenter> presenter;
    QHash<int, widgets::CoachPopupWidget::ArrowPosition> arrows;
    QHash<int, QString> titles;
    QHash<int, QString> messages;
    // The anchors are guarded: an entry may wait a while for the user before it shows.
    struct Queued
    {
        CoachPopupInfo info;
        QPointer<QWidget> anchor;
    };
    QVector<Queued> queue;
    // The quiet the next card waits for, counted from the last input anywhere in the program.
    int inputPauseMs = 3000;
    // The card's turn asked for and not come yet; 0 when none.
    int slotTicket = 0;
    // Owned; the host window may take it down first.
    QPointer<widgets::CoachPopupWidget> card;
    core::CoachPopupType shownType = core::CoachPopupType::AllRoomsTab;
    QPointer<QWidget> shownAnchor;
    QPoint shownPosition;
    QVector<QWidget*> watchedAncestors;
    // Dropped when the card goes, so widgets of earlier cards cannot touch the card now shown.
    QVector<QMetaObject::Connection> watchConnections;
    mutable bool mainWindowGroupRead = false;
    mutable bool roomGroupRead = false;
    mutable bool imGroupRead = false;

    void fillTexts();
    bool isUnread(core::CoachPopupType type) const;
    bool allRead(std::initializer_list<int> types) const;
    void markRead(core::CoachPopupType type);
    // Forgets the entries ahead that are read or whose control went.
    void dropStale();
    // Asks for the next entry's turn; it shows once the user leaves the program alone.
    void showNext();
    void stopWaiting();
    // A card or menu came up, or the user writes: the card on screen goes back to the front of the
    // queue and comes again later.
    void giveWay();
    widgets::CoachPopupWidget* createPopupWidget(core::CoachPopupType type);
    void showPopup(const CoachPopupInfo& info);
    void hideCurrent();
    void onGotIt();
    void onSkipAll();
    QPoint shownScreenPoint() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui

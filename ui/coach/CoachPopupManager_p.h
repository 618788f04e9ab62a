#pragma once

#include "ui/coach/CoachPopupManager.h"
#include "ui/coach/CoachPopupWidget.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMetaObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>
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
    // Input less than this long ago holds the next card back.
    int inputPauseMs = 3000;
    QElapsedTimer sinceInput;
    // Tries again once the input has paused; a line being written or a card or menu still open is
    // looked at again a while later.
    QTimer pause;
    bool retryQueued = false;
    QVector<QMetaObject::Connection> attentionConnections;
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
    void showNext();
    // The user is busy: the next card waits, and comes once the way is clear.
    void waitForTheUser();
    void stopWaiting();
    void retrySoon();
    int pauseLeft() const;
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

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
    QVector<CoachPopupInfo> queue;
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
    widgets::CoachPopupWidget* createPopupWidget(core::CoachPopupType type);
    void showPopup(const CoachPopupInfo& info);
    void hideCurrent();
    void onGotIt();
    void onSkipAll();
    QPoint shownScreenPoint() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui

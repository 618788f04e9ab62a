/*
 * Holds the current view, the back history and the steps that change them for
 * MainViewStateController.
 */
#pragma once

#include "ui/main/MainViewStateController.h"

#include <QVector>

namespace ui {

class MainViewStateControllerPrivate : public QObject
{
public:
    using StatePtr = std::shared_ptr<helpers::MainViewStateInterface>;

    explicit MainViewStateControllerPrivate(MainViewStateController* q);

    bool isCurrent(helpers::MainViewState type) const;
    bool isMultiWindow() const { return isCurrent(helpers::MainViewState::MultiWindow); }
    void setState(StatePtr state, bool animated);
    void recordCurrentInHistory();

    MainViewStateController* q;
    StatePtr currentState;
    // Oldest first, and no entry is null.
    QVector<StatePtr> history;
    // False makes the next recordCurrentInHistory skip the view being left, once.
    bool rememberCurrent = true;
};

} // namespace ui

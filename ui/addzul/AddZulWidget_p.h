/*
 * Declares the private half of the window: its pages and search box, the state of the running
 * search, and the functions that build rows and keep them current. AddZulWidget owns it through a
 * unique_ptr, so the widget's destructor must be compiled where this type is complete.
 */
#pragma once

#include "ui/addzul/AddZulWidget.h"

#include <QMap>
#include <QObject>

namespace diduda {
class AnimatedStackedWidget;
class List;
class PlainText;
} // namespace diduda

namespace ui::widgets {

class AddZulItemWidget;
class AddZulSearchWidget;
class InviteCodeWidgetController;
class NoResultsYetWidget;
class ResultsNotFoundWidget;

// Being a QObject lets it serve as a connection's context, but without Q_OBJECT it can declare no
// signals of its own.
class AddZulWidgetPrivate : public QObject
{
public:
    explicit AddZulWidgetPrivate(AddZulWidget* q);
    ~AddZulWidgetPrivate() override;

    void retranslate();
    void startSearch();
    void onSearchDone(AddZulSearchReply* reply);
    void showNotFound();
    void showResults(const AddZulSearchHits& hits);
    AddZulItemWidget* createRow(brevont::domain::UserId userId);
    void updateRowFromInfo(
        brevont::domain::UserId userId, const QString& nickname, const QColor& color, int achievementLevel);
    void requestRowMenu(brevont::domain::UserId userId, const QPoint& pointFromParent);
    void setRowIsZul(brevont::domain::UserId userId, bool isZul);
    void updateRowPicture(brevont::domain::UserId userId);
    AddZulItemWidget* row(brevont::domain::UserId userId) const;
    // Contact objects are never held: each is watched by id and looked up when it changes.
    void watchRoles(brevont::domain::UserId userId);
    void onRoleChanged(int userId);
    bool isZul(brevont::domain::UserId userId) const;
    QPixmap picture(brevont::domain::UserId userId, const QString& nickname) const;

    AddZulWidget* q = nullptr;
    AddZulSearchWidget* searchBox = nullptr;
    NoResultsYetWidget* waiting = nullptr;
    ResultsNotFoundWidget* notFound = nullptr;
    diduda::AnimatedStackedWidget* pages = nullptr;
    InviteCodeWidgetController* inviteCodeController = nullptr;
    QString searchText;
    diduda::PlainText* caption = nullptr;
    diduda::List* list = nullptr;
    // value() returns 0 for a missing key, just as for a stored 0, so check contains() or pass
    // another default.
    QMap<int, int> rowIndex;
    // Counts searches started: only the latest one's answer is shown.
    quint64 searchGeneration = 0;
    // The pointers may be null and the function empty; calling an empty std::function throws.
    AddZulSearchServices services;
};

} // namespace ui::widgets

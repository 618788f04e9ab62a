#pragma once

#include <QAbstractListModel>
#include <QSharedPointer>

#include <memory>

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui {

class MentionSuggestionListModelPrivate;

// The room's mention candidates whose name starts with the typed word: the group words the user
// may use first ("all" needs an admin level), then the members. A new filter empties the model; the first page of matching rows is inserted on the
// next event-loop turn, further pages when the view reaches the end.
class MentionSuggestionListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        UserIdRole = 257,
        TypeRole = 258,
        NicknameRole = 259,
        NameColorRole = 260,
        AchievementRole = 261,
        FlairRole = 262,
        AdminLevelRole = 263,
        CurrentRole = 264,
    };

    MentionSuggestionListModel(QSharedPointer<core::rooms::Session> session, QObject* parent);
    ~MentionSuggestionListModel() override;

    // Stored lower-cased.
    void setFilter(const QString& text);
    QString filter() const;
    void clearFilter();
    int currentRow() const;
    void setCurrentRow(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    // Appends the next page of the candidates found.
    void fetchMore(const QModelIndex& parent) override;

    static constexpr int pageSize = 20;

private:
    std::unique_ptr<MentionSuggestionListModelPrivate> d;
};

} // namespace ui

#pragma once

#include <QAbstractListModel>
#include <QSharedPointer>

#include <memory>

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui {

class MentionSuggestionListModelPrivate;

// The suggestions for the word being typed after "@": the group words the user may use first
// ("all" needs an admin level), then the room's mentionable users, asked of the room session a
// page at a time (the next page when the view reaches the end). A new filter empties the model;
// answers for an earlier filter are dropped.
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
    friend class MentionSuggestionListModelPrivate;
    std::unique_ptr<MentionSuggestionListModelPrivate> d;
};

} // namespace ui

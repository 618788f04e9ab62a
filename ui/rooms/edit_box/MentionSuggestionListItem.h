/*
 * Declares the row widget of the mention list and the delegate that drives it. The delegate
 * creates a row, connects its click and writes the model's data through the setters; a click comes
 * back as itemClicked with the row's index. The setters for optional parts also show or hide them,
 * so a row filled again for another suggestion needs each of them called.
 */
#pragma once

#include "ui/widgets/BaseItemDelegate.h"

#include <QModelIndex>
#include <QWidget>

#include <memory>

namespace brevont::domain {
class Achievement;
enum class AdminLevel : int;
}

namespace ui {

class MentionSuggestionListItemPrivate;
class MentionSuggestionListItemDelegatePrivate;

// One suggestion: a person (round avatar, name in colour, badges) or one of the special targets
// all, admins and here (fixed picture, "@word", whom it notifies).
class MentionSuggestionListItem : public QWidget
{
    Q_OBJECT

public:
    explicit MentionSuggestionListItem(QWidget* parent = nullptr);
    ~MentionSuggestionListItem() override;

    static QSize avatarSize();
    static QFont nicknameFont();
    // Static, so a row can be measured before a widget exists for it.
    static QSize calculateSize(const QString& nickname, const QString& description, bool hasFlair,
        bool hasAchievement, bool isAdmin);

    void setAvatar(const QPixmap& pixmap);
    void setNickname(const QString& text, const QColor& color);
    // An empty text hides the description, and the row then paints its hover ring as for a person.
    void setDescription(const QString& text);
    void setAchievement(const brevont::domain::Achievement& achievement);
    void setFlair(const QString& flair);
    void setAdminLevel(brevont::domain::AdminLevel level);
    // Independent of hovering; the delegate sets it from the model's current row.
    void setHighlighted(bool highlighted);

    QString nickname() const;
    QString description() const;
    bool isHighlighted() const;
    // Which optional parts are shown, for tests and reuse checks.
    bool showsAchievement() const;
    bool showsFlair() const;
    bool showsAdminIcon() const;

signals:
    // Sent when the left button is released inside the row.
    void clicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<MentionSuggestionListItemPrivate> d;
};

// Makes, fills and measures the suggestion rows from the suggestion model's roles.
class MentionSuggestionListItemDelegate : public widgets::BaseItemDelegate
{
    Q_OBJECT

public:
    explicit MentionSuggestionListItemDelegate(QObject* parent = nullptr);
    ~MentionSuggestionListItemDelegate() override;

signals:
    // The index is invalid if the row has left the model by the time of the click.
    void itemClicked(const QModelIndex& index);

protected:
    QWidget* createItemWidget(const QModelIndex& index, QWidget* parent) const override;
    void connectItemWidget(QWidget* widget, const QModelIndex& index) const override;
    void disconnectItemWidget(QWidget* widget) const override;
    void updateItemWidget(
        QWidget* widget, const QModelIndex& index, const QVector<int>& roles) const override;
    void setItemWidgetSelected(QWidget* widget, const QModelIndex& index, bool selected) const override;
    QSize itemSizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    int itemWidgetKind(const QModelIndex& index) const override;

private:
    std::unique_ptr<MentionSuggestionListItemDelegatePrivate> d;
};

} // namespace ui

#pragma once

#include "diduda/ListItem.h"

#include <QColor>

#include <memory>

namespace brevont::domain {
class Achievement;
class BigSpenderTier;
class Gift;
enum class AdminLevel : int;
}

namespace ui::rooms::member_list {

class MemberContentWidget;
class MemberItemWidgetPrivate;
struct ButtonItemWidgetPrivate;
struct TitleItemWidgetPrivate;
struct MicQueueTitleItemWidgetPrivate;
struct NoResultsFoundItemWidgetPrivate;

// The member list's content width limit.
int contentMaxWidth();

// One member: queue position, the member content, the row background and hover tracking.
class MemberItemWidget : public diduda::ListItem
{
    Q_OBJECT

public:
    explicit MemberItemWidget(QWidget* parent = nullptr);
    ~MemberItemWidget() override;

    void setFlair(const QString& flair);
    void setAchievement(const brevont::domain::Achievement& achievement);
    void setBigSpenderTier(const brevont::domain::BigSpenderTier& tier);
    void setGift(const brevont::domain::Gift& gift);
    void setAdminLevel(brevont::domain::AdminLevel level);
    void setPresenter(bool presenter);
    void setDisplayName(const QString& name);
    void setNameColor(const QColor& color);
    void setIgnored(bool ignored);
    void setRestrictButtonAvailable(bool available);
    void setUnrestrictButtonAvailable(bool available);
    void setCamState(int state);
    void setContextMenuShown(bool shown);
    void setHighlightedInMicQueue(bool highlighted);
    void setMicQueuePosition(int position);

    bool isContextMenuShown() const;
    bool isHighlightedInMicQueue() const;
    bool isHovered() const;
    // Empty while no position column is shown.
    QString micQueuePositionText() const;
    MemberContentWidget* content() const;

signals:
    void camIconButtonClicked();
    void restrictButtonClicked();
    void unrestrictButtonClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<MemberItemWidgetPrivate> d;
};

// The "Restrict All Speakers" row.
class ButtonItemWidget : public diduda::ListItem
{
    Q_OBJECT

public:
    explicit ButtonItemWidget(QWidget* parent = nullptr);
    ~ButtonItemWidget() override;

    void setText(const QString& text);
    QString text() const;

signals:
    void clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<ButtonItemWidgetPrivate> d;
};

// A section title with its member count and, for the speakers, the search button.
class TitleItemWidget : public diduda::ListItem
{
    Q_OBJECT

public:
    explicit TitleItemWidget(QWidget* parent = nullptr);
    ~TitleItemWidget() override;

    void setTitle(const QString& title);
    void setMemberCount(int count);
    void setSeparatorVisible(bool visible);
    void setSearchButtonVisible(bool visible);

    QString title() const;
    QString memberCountText() const;
    QWidget* searchButton() const;
    // The row height for a title with or without its separator.
    static int heightFor(bool separatorVisible);

signals:
    void searchButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<TitleItemWidgetPrivate> d;
};

// The microphone-queue title: count, search button and the four queue buttons.
class MicQueueTitleItemWidget : public diduda::ListItem
{
    Q_OBJECT

public:
    enum class Part { SearchButton, JoinButton, LeaveButton, ClearButton, UnrestrictAllButton };

    explicit MicQueueTitleItemWidget(QWidget* parent = nullptr);
    ~MicQueueTitleItemWidget() override;

    void setTitle(const QString& title);
    void setMemberCount(int count);
    void setSearchButtonVisible(bool visible);
    void setSeparatorVisible(bool visible);
    void setJoinButtonText(const QString& text);
    void setLeaveButtonText(const QString& text);
    void setClearButtonText(const QString& text);
    void setUnrestrictAllButtonText(const QString& text);
    void setJoinButtonVisible(bool visible);
    void setLeaveButtonVisible(bool visible);
    void setClearButtonVisible(bool visible);
    void setUnrestrictAllButtonVisible(bool visible);
    void setJoinButtonEnabled(bool enabled);
    void setBottomSpacerVisible(bool visible);

    QString title() const;
    QWidget* part(Part part) const;
    // The height rule, for the list to size the row without making it.
    static int heightFor(bool separator, bool joinOrLeave, bool clearOrUnrestrictAll, bool bottomSpacer);

signals:
    void searchButtonClicked();
    void joinButtonClicked();
    void leaveButtonClicked();
    void clearButtonClicked();
    void unrestrictAllButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyButtonRules();
    std::unique_ptr<MicQueueTitleItemWidgetPrivate> d;
};

// Holds the place over which the member list lays its floating search field.
class SearchFieldPlaceholderItemWidget : public diduda::ListItem
{
public:
    explicit SearchFieldPlaceholderItemWidget(QWidget* parent = nullptr);
};

// "No results found for" with the searched text.
class NoResultsFoundItemWidget : public diduda::ListItem
{
public:
    explicit NoResultsFoundItemWidget(QWidget* parent = nullptr);
    ~NoResultsFoundItemWidget() override;

    void setSearchText(const QString& text);
    QString text() const;

private:
    std::unique_ptr<NoResultsFoundItemWidgetPrivate> d;
};

} // namespace ui::rooms::member_list

#pragma once

#include <QWidget>

#include <memory>

namespace ui::rooms::member_list {

class MemberContentWidgetPrivate;

// One room member in a 22-pixel line: the coloured name, small badges, the camera icon and, while
// the line is hovered, the admin's restrict or unrestrict button.
class MemberContentWidget : public QWidget
{
    Q_OBJECT

public:
    enum CamIconState { Available = 0, Viewing = 1, Restricted = 2, Hidden = 3 };

    explicit MemberContentWidget(QWidget* parent = nullptr);
    ~MemberContentWidget() override;

    void setDisplayName(const QString& name);
    QString displayName() const;
    void setNameColor(const QColor& color);
    QColor nameColor() const;
    void setBigSpenderTier(int tier);
    void setAchievement(int achievement);
    void setFlair(const QString& flair);
    void setGift(int gift);
    void setAdminLevel(int level);
    void setPresenter(bool presenter);
    void setIgnored(bool ignored);
    void setRestrictButtonAvailable(bool available);
    void setUnrestrictButtonAvailable(bool available);
    void setCamState(int state);
    int camState() const;
    void setHovered(bool hovered);

    // The parts, for the rows that embed the block and for tests (null until first needed).
    QWidget* nameWidget() const;
    QWidget* badgeWidget() const;
    QWidget* ignoredIcon() const;
    QWidget* giftWidget() const;
    QWidget* flairWidget() const;
    // The box that holds the name and narrows when the line is short.
    QWidget* nameBox() const;
    QWidget* achievementWidget() const;
    QWidget* camButton() const;
    QWidget* restrictButton() const;
    QWidget* unrestrictButton() const;

signals:
    void camIconButtonClicked();
    void restrictButtonClicked();
    void unrestrictButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<MemberContentWidgetPrivate> d;
};

} // namespace ui::rooms::member_list

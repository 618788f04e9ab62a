#pragma once

#include <QWidget>

#include <memory>

namespace ui::rooms {

namespace member_list {
class MemberContentWidget;
}

class TalkerWidgetPrivate;

// One member who talks now: a green microphone and the member's line of the member list.
class TalkerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TalkerWidget(QWidget* parent = nullptr);
    ~TalkerWidget() override;

    void setName(const QString& name);
    void setNameColor(const QColor& color);
    void setAdminLevel(int level);
    void setAchievementId(int id);
    void setBigSpenderTier(int tier);
    void setGiftId(int id);
    void setFlairIcon(const QString& name);
    void setIgnored(bool ignored);
    void setPresenter(bool presenter);
    // 0, 1 and 2 pass as they are; anything else hides the camera indicator.
    void setCameraState(int state);
    void setRestrictButtonVisible(bool visible);
    void setUnrestrictButtonVisible(bool visible);
    void setContextMenuShown(bool shown);

    member_list::MemberContentWidget* content() const;
    bool isHighlighted() const;

signals:
    void clicked();
    void rightButtonClicked();
    void restrictButtonClicked();
    void unrestrictButtonClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<TalkerWidgetPrivate> d;
};

} // namespace ui::rooms

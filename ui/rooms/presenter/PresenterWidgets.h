#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace core::video {
class Viewer;
}

namespace ui::rooms {

class PresenterInfoWidgetPrivate;
class PresenterDisconnectedPlaceholderPrivate;
class PresenterVideoWidgetPrivate;

// The presenter's card in presentation mode: avatar, name, badge or flair, and a state line.
class PresenterInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PresenterInfoWidget(QWidget* parent = nullptr);
    ~PresenterInfoWidget() override;

    static QSize avatarSize();
    void setAvatar(const QPixmap& pixmap);
    void setUserId(int userId);
    void setUsername(const QString& name);
    void setNameColor(const QColor& color);
    void setAchievementId(int id);
    void setFlairIcon(const QString& name);
    void setGiftIconVisible(bool visible);
    void setSubtitle(const QString& text);
    void setBigSpenderTier(int tier);

private:
    std::unique_ptr<PresenterInfoWidgetPrivate> d;
};

// The presenter's video, with an overlay made by the controller's factory while the mouse is over
// it or the video is blurred.
class PresenterVideoWidget : public QWidget
{
    Q_OBJECT

public:
    using OverlayFactory = std::function<QWidget*(const std::shared_ptr<core::video::Viewer>&)>;

    PresenterVideoWidget(OverlayFactory overlayFactory, QWidget* parent = nullptr);
    ~PresenterVideoWidget() override;

    void setViewer(const std::shared_ptr<core::video::Viewer>& viewer);
    void clearViewer();
    QWidget* overlay() const;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<PresenterVideoWidgetPrivate> d;
};

// Shown instead of the presenter's video once the presenter got disconnected; admins get a button
// to pick another presenter.
class PresenterDisconnectedPlaceholder : public QWidget
{
    Q_OBJECT

public:
    explicit PresenterDisconnectedPlaceholder(QWidget* parent = nullptr);
    ~PresenterDisconnectedPlaceholder() override;

    QRect selectButtonGlobalRect() const;
    void setSelectButtonVisible(bool visible);
    bool isIconShown() const;

signals:
    void selectPresenterButtonClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<PresenterDisconnectedPlaceholderPrivate> d;
};

} // namespace ui::rooms

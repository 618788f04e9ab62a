#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

namespace ui::video {

struct BlurredVideoOverlayWidgetPrivate;
struct PresenterVideoOverlayWidgetPrivate;

// What the blurred-video overlay offers besides its upgrade invitation.
struct BlurredVideoOverlayOptions
{
    bool showRoomNameButton = false;
    bool showCloseButton = false;
    bool showAttachButton = false;
    bool showDetachButton = false;
    bool showShrinkButton = false;
    bool showExpandButton = false;
    QString userName;
    QString roomName;
};

// Over a video shown blurred: "Unlock all videos" with an Upgrade button; while the pointer is over
// it, the member's name, the tile buttons asked for and an options button. Passive: its owner
// answers the signals.
class BlurredVideoOverlayWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BlurredVideoOverlayWidget(const BlurredVideoOverlayOptions& options);
    ~BlurredVideoOverlayWidget() override;

    // The centre of the options button, in global coordinates.
    QPoint menuAnchorGlobal() const;

    // The name, the tile buttons and the options button, shown while the pointer is over the overlay.
    bool areTileButtonsShown() const;
    // Below this width the Upgrade button and the bottom margin take their compact sizes.
    bool isCompact() const;

signals:
    void roomNameButtonClicked();
    void shrinkButtonClicked();
    void expandButtonClicked();
    void attachButtonClicked();
    void detachButtonClicked();
    void closeButtonClicked();
    void optionsButtonClicked();
    void upgradeButtonClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<BlurredVideoOverlayWidgetPrivate> d;
};

struct PresenterVideoOverlayOptions
{
    bool adminMode = false;
    QString presenterName;
};

// Over the presenter's video: a gift button for the presenter, for admins a button to pick another
// presenter, and an options button, always shown over a dark gradient.
class PresenterVideoOverlayWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PresenterVideoOverlayWidget(const PresenterVideoOverlayOptions& options);
    ~PresenterVideoOverlayWidget() override;

    QPoint menuAnchorGlobal() const;

signals:
    void giftButtonClicked();
    void selectAnotherPresenterButtonClicked();
    void optionsButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<PresenterVideoOverlayWidgetPrivate> d;
};

} // namespace ui::video

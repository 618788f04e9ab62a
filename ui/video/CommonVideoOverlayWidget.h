#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace ui::video {

class CommonVideoOverlayWidgetPrivate;

// The hover overlay on another member's video: name, window buttons, member actions and an
// options button. Reports clicks only; its creator chose the buttons and answers them.
class CommonVideoOverlayWidget : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        bool showRoomName = false;
        bool showAttach = false;
        bool showDetach = false;
        bool showShrink = false;
        bool showExpand = false;
        bool showSendMessage = false;
        bool showRestrict = false;
        bool showUnrestrict = false;
        bool showBounce = false;
        bool showSelectUser = false;
        bool showGift = false;
        bool showNext = false;
        QString userName;
        QString roomName;
    };

    explicit CommonVideoOverlayWidget(const Options& options);
    ~CommonVideoOverlayWidget() override;

    // The centre of the options button, in global coordinates.
    QPoint menuAnchorGlobal() const;
    // Whether the tile can grow and shrink now: a size button that cannot act is greyed out. Asked
    // as the overlay shows, as the pointer comes to a button, and on `updateSizeButtons`.
    void setSizeChecks(std::function<bool()> canExpand, std::function<bool()> canShrink);
    void updateSizeButtons();

signals:
    void roomNameButtonClicked();
    void shrinkButtonClicked();
    void expandButtonClicked();
    void attachButtonClicked();
    void detachButtonClicked();
    void closeButtonClicked();
    void selectUserButtonClicked();
    void giftButtonClicked();
    void nextButtonClicked();
    void sendMessageButtonClicked();
    void restrictButtonClicked();
    void unrestrictButtonClicked();
    void bounceButtonClicked();
    void optionsButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<CommonVideoOverlayWidgetPrivate> d;
};

} // namespace ui::video

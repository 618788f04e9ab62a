#pragma once

#include <QMargins>
#include <QWidget>

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace ui::video {

// What an empty tile offers: a round button over a line of text, which gives way to a tool tip
// on the button when the tile is too small for it.
class SlotEmptyStatePanel : public QWidget
{
public:
    enum Kind {
        ShareCamera = 0,
        AddUser = 1,
    };

    SlotEmptyStatePanel(Kind kind, int theme, QWidget* parent = nullptr);

    diduda::FlatButton* button() const { return button_; }
    bool isLabelShown() const;
    QString labelText() const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void retranslate();
    bool isSmall() const;

    Kind kind_;
    int theme_;
    diduda::FlatButton* button_ = nullptr;
    diduda::PlainText* label_ = nullptr;
};

// "Your cam is already shared in %1" under a crossed camera.
class CamIsAlreadySharedWidget : public QWidget
{
public:
    explicit CamIsAlreadySharedWidget(int theme, QWidget* parent = nullptr);
    void setRoomName(const QString& roomName);
    QString labelText() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QString roomName_;
    diduda::PlainText* label_ = nullptr;
};

// The "Your Video" pill on the own tile.
class IndicatorWidget : public QWidget
{
public:
    explicit IndicatorWidget(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    diduda::PlainText* label_ = nullptr;
};

} // namespace ui::video

#pragma once

#include "diduda/Popup.h"

#include <QWidget>

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

class QVBoxLayout;

namespace ui::rooms {

// The balloon above the microphone button: where the user stands in the microphone queue and one
// button to join or leave it.
class MicButtonPopup : public diduda::Popup
{
    Q_OBJECT

public:
    class MicButtonPopupContent;

    explicit MicButtonPopup(QWidget* parent = nullptr);
    ~MicButtonPopup() override;

    void setTexts(const QString& text, const QString& buttonText);
    // Centred above the anchor (global), the bottom edge at its height.
    void showAt(const QPoint& anchor);

    QString text() const;
    QString buttonText() const;
    diduda::FlatButton* button() const;

signals:
    void buttonClicked();

private:
    MicButtonPopupContent* content_;
};

class MicButtonPopup::MicButtonPopupContent : public QWidget
{
    Q_OBJECT

public:
    explicit MicButtonPopupContent(MicButtonPopup* popup);

    void relayout();

    MicButtonPopup* popup;
    diduda::PlainText* label;
    diduda::FlatButton* button;
    QVBoxLayout* layout;
    int anchorWidth = 0;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace ui::rooms

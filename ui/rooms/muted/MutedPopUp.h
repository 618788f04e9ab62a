#pragma once

#include "diduda/Popup.h"

#include <QWidget>

#include <memory>

namespace diduda {
class CheckBox;
class FlatButton;
class PlainText;
} // namespace diduda

namespace ui::rooms {

// The muted pop-up's inside: title, two lines, the check box and the Dismiss button.
class Content : public QWidget
{
    Q_OBJECT

public:
    explicit Content(QWidget* parent = nullptr);

    void retranslate();

    diduda::PlainText* title = nullptr;
    diduda::PlainText* secondLine = nullptr;
    diduda::PlainText* settingsLine = nullptr;
    diduda::CheckBox* checkBox = nullptr;
    diduda::FlatButton* dismissButton = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateHeight();

    QColor textColor_;
};

class MutedPopUpPrivate;

// Tells the user, right after entering a room, that room audio starts muted; hangs below its
// anchor with the arrow pointing at it.
class MutedPopUp : public diduda::Popup
{
    Q_OBJECT

public:
    explicit MutedPopUp(QWidget* parent = nullptr);
    ~MutedPopUp() override;

    void showBelow(const QRect& globalRect);
    void close();

    Content* content() const;

signals:
    void dismissClicked();
    void dontShowAgainToggled(bool checked);
    void settingsClicked();

private:
    std::unique_ptr<MutedPopUpPrivate> d;
};

} // namespace ui::rooms

#pragma once

#include "diduda/base/DropShadow.h"

#include <QFrame>

class QHBoxLayout;

namespace diduda {

class ComboBoxPopup;

class ComboBoxPopupPrivate : public QFrame
{
public:
    ComboBoxPopupPrivate(ComboBoxPopup* q, QWidget* comboBox);

    void updateWindowGeometry();
    QMargins shadowRoom() const;

    ComboBoxPopup* q = nullptr;
    QWidget* content = nullptr;
    QSize contentSize { -1, -1 };
    QHBoxLayout* layout = nullptr;
    QPoint position;
    base::DropShadow shadow;
    QMargins shadowMargins;
    bool shadowEnabled = true;
    QColor shadowColor { 0, 0, 0, 150 };
    QColor backgroundColor;
    double radius = 0;
    bool borderVisible = true;
    QColor borderColor { QStringLiteral("#71c5ff") };
    // False where translucent windows show black: no shadow and no room for it.
    bool translucent = true;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

} // namespace diduda

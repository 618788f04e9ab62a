#pragma once

#include "diduda/WindowContainerHeaderInterface.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVector>

class QLabel;
class QMenu;

namespace diduda {

class IconedButton;
class WindowContainer;

// The header bar of WindowContainer: a coloured strip with the window's buttons.
class HeaderWidget : public WindowContainerHeaderInterface
{
    Q_OBJECT

public:
    explicit HeaderWidget(QWidget* parent = nullptr);

    bool isControlAt(int x, int y) const override;
    // Maximise or restore, as the window's state and the maximisable flag say.
    void updateButtons();

    QColor color_;
    QVector<QWidget*> controls_;
    IconedButton* menuButton_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    IconedButton* minimizeButton_ = nullptr;
    IconedButton* maximizeButton_ = nullptr;
    IconedButton* restoreButton_ = nullptr;
    IconedButton* closeButton_ = nullptr;
    bool noMaximize_ = false;
    bool maximized_ = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The buttons show only icons: a reader says what each does, in the program's language.
    void nameButtons();
};

class WindowContainerPrivate : public QObject
{
public:
    explicit WindowContainerPrivate(WindowContainer* q);

    void showWindowMenu();

    WindowContainer* q = nullptr;
    HeaderWidget* header = nullptr;
    QPointer<QMenu> menu;
};

} // namespace diduda

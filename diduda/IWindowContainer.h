#pragma once

#include <QWidget>

namespace diduda {

// A window that hosts one content widget.
class IWindowContainer : public QWidget
{
    Q_OBJECT

public:
    explicit IWindowContainer(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~IWindowContainer() override;

    virtual void setWidget(QWidget* widget) = 0;
};

} // namespace diduda

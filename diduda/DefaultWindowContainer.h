#pragma once

#include "diduda/IWindowContainer.h"

#include <memory>

namespace diduda {

class DefaultWindowContainerPrivate;

// A plain window with the system's own frame around one content widget; on a display without a
// window manager it draws a stand-in title bar above the content.
class DefaultWindowContainer : public IWindowContainer
{
    Q_OBJECT

public:
    explicit DefaultWindowContainer(QWidget* parent = nullptr);
    ~DefaultWindowContainer() override;

    void setWidget(QWidget* widget) override;

private:
    std::unique_ptr<DefaultWindowContainerPrivate> d;
};

} // namespace diduda

#include "ui/im/CastWidgetController.h"

#include <QVBoxLayout>
#include <QWidget>

namespace ui {

namespace {

QWidget* makeCastContainer(const QString& name)
{
    auto* container = new QWidget();
    container->setObjectName(name);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    container->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return container;
}

} // namespace

CastWidgetController::CastWidgetController()
    : first_(makeCastContainer(QStringLiteral("CastWidget_FirstContainer")))
    , second_(makeCastContainer(QStringLiteral("CastWidget_SecondContainer")))
{
}

CastWidgetController::~CastWidgetController()
{
    for (QWidget* container : { first_.data(), second_.data() }) {
        if (container && !container->parent())
            delete container;
    }
}

QWidget* CastWidgetController::firstContainer() const
{
    return first_;
}

QWidget* CastWidgetController::secondContainer() const
{
    return second_;
}

} // namespace ui

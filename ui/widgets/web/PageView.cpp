/*
 * Keeps one installed factory for the program and sends every request for a web page widget
 * through it. Without a factory the create functions log a warning and return null, which callers
 * must handle.
 */
#include "ui/widgets/web/PageView.h"

#include <QDebug>

namespace ui::widgets::web {
namespace {

std::shared_ptr<PageViewFactory>& installedPageViewFactory()
{
    // Built on first use, so it does not depend on the initialisation order of other statics.
    static std::shared_ptr<PageViewFactory> factory;
    return factory;
}

} // namespace

PageView::~PageView() = default;

PageViewFactory::~PageViewFactory() = default;

// Drops the mode, so a factory that overrides only the two-argument create still serves every
// call.
PageView* PageViewFactory::create(QWidget* parent, const QString& objectName, int)
{
    return create(parent, objectName);
}

void setPageViewFactory(std::shared_ptr<PageViewFactory> factory)
{
    installedPageViewFactory() = std::move(factory);
}

std::shared_ptr<PageViewFactory> pageViewFactory()
{
    return installedPageViewFactory();
}

PageView* createPageView(QWidget* parent, const QString& objectName, int mode)
{
    // The local copy keeps the factory alive during create, even if another is installed
    // meanwhile.
    const std::shared_ptr<PageViewFactory> factory = installedPageViewFactory();
    if (!factory) {
        qWarning().noquote() << "No web view back end; the page" << objectName << "stays empty";
        return nullptr;
    }
    return factory->create(parent, objectName, mode);
}

PageView* PageViewFactory::createHost(QWidget* parent, const QString& objectName)
{
    return create(parent, objectName, 1);
}

PageView* createPageHost(QWidget* parent, const QString& objectName)
{
    const std::shared_ptr<PageViewFactory> factory = installedPageViewFactory();
    if (!factory) {
        qWarning().noquote() << "No web view back end; the page" << objectName << "stays empty";
        return nullptr;
    }
    return factory->createHost(parent, objectName);
}

} // namespace ui::widgets::web

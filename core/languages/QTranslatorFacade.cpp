#include "core/languages/QTranslatorFacade.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTranslator>

namespace brevont::translation {

namespace {
bool g_installed = false;
} // namespace

QTranslator* QTranslatorFacade::translator()
{
    // Deliberately never deleted: it must stay valid until the application object is gone.
    static QTranslator* instance = new QTranslator();
    return instance;
}

bool QTranslatorFacade::load(const QString& filePath)
{
    if (!translator()->load(filePath)) {
        qWarning() << "QTranslatorFacade: cannot load translation" << filePath;
        return false;
    }
    return true;
}

bool QTranslatorFacade::install()
{
    if (!QCoreApplication::instance())
        return false;
    // Installing again moves it to the front and sends LanguageChange, so widgets re-translate.
    g_installed = QCoreApplication::installTranslator(translator());
    return g_installed;
}

void QTranslatorFacade::remove()
{
    if (QCoreApplication::instance())
        QCoreApplication::removeTranslator(translator());
    g_installed = false;
}

bool QTranslatorFacade::isInstalled()
{
    return g_installed;
}

} // namespace brevont::translation

/*
 * Builds a page that shows just the translated name of its settings category and deletes it with
 * the controller, unless something else deleted it before.
 */
#include "ui/settings/CaptionedPageController.h"

#include "ui/widgets/CaptionedPage.h"

#include <QCoreApplication>

namespace ui::settings {

namespace {

// Indexed by the value of SettingsCategory, so order and length must match that enum. Value 4
// gives the caption "Video & Audio" and the object name "SettingsWidget_Page4".
const char* const kCaptionedCategoryNames[] = {
    QT_TRANSLATE_NOOP("Settings", "General"),
    QT_TRANSLATE_NOOP("Settings", "Privacy"),
    QT_TRANSLATE_NOOP("Settings", "Messaging"),
    QT_TRANSLATE_NOOP("Settings", "Chat Room"),
    QT_TRANSLATE_NOOP("Settings", "Video & Audio"),
    QT_TRANSLATE_NOOP("Settings", "Sound & Notifications"),
    QT_TRANSLATE_NOOP("Settings", "Appearance"),
};

widgets::CaptionedPage* createCaptionedCategoryPage(SettingsCategory category)
{
    const int index = static_cast<int>(category);
    return new widgets::CaptionedPage(QStringLiteral("SettingsWidget_Page%1").arg(index),
        QCoreApplication::translate("Settings", kCaptionedCategoryNames[index]));
}

} // namespace

CaptionedPageController::CaptionedPageController(SettingsCategory category)
    : page_(createCaptionedCategoryPage(category))
{
}

CaptionedPageController::~CaptionedPageController()
{
    // The guarded pointer is null if a parent already deleted the page, and deleting null does
    // nothing.
    delete page_.data();
}

QWidget* CaptionedPageController::page()
{
    return page_;
}

} // namespace ui::settings

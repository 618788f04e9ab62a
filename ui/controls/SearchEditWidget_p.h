#pragma once

#include "ui/controls/SearchEditWidget.h"

#include <QObject>
#include <QString>

namespace diduda {
class IconedButton;
class LineEdit;
class MultiStateImageWidget;
} // namespace diduda

namespace ui::controls {

class SearchEditWidgetPrivate : public QObject
{
public:
    explicit SearchEditWidgetPrivate(SearchEditWidget* q);

    SearchEditWidget* q;
    diduda::MultiStateImageWidget* searchIcon = nullptr;
    diduda::LineEdit* edit = nullptr;
    diduda::IconedButton* closeButton = nullptr;
    QString accessiblePrefix;
};

} // namespace ui::controls

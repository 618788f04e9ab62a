/*
 * Private half of the widget; message stays null until the widget's constructor creates it, so
 * retranslate() must not run earlier.
 */
#pragma once

#include <QObject>

namespace diduda {
class PlainText;
} // namespace diduda

namespace ui::widgets {

class NoResultsYetWidget;

class NoResultsYetWidgetPrivate : public QObject
{
public:
    explicit NoResultsYetWidgetPrivate(NoResultsYetWidget* q);
    ~NoResultsYetWidgetPrivate() override;

    void retranslate();

    NoResultsYetWidget* q = nullptr;
    diduda::PlainText* message = nullptr;
};

} // namespace ui::widgets

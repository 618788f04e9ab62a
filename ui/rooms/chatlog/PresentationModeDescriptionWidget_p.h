/*
 * Holds the child widgets and the expanded flag of the presentation mode banner. It is no QObject,
 * so timers and connections use the banner itself as context.
 */
#pragma once

class QLabel;

namespace diduda {
class IconedButton;
class MultiStateImageWidget;
class PlainText;
} // namespace diduda

namespace ui::rooms {

class PresentationModeDescriptionWidget;

class PresentationModeDescriptionWidgetPrivate
{
public:
    explicit PresentationModeDescriptionWidgetPrivate(PresentationModeDescriptionWidget* q);

    void retranslate();
    void toggle();
    void setExpanded(bool expanded);
    void refitHeight();

    PresentationModeDescriptionWidget* q;
    // The child pointers are not owned here; the banner's layout makes them its children.
    diduda::MultiStateImageWidget* statusIcon = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::IconedButton* closeButton = nullptr;
    QLabel* description = nullptr;
    bool expanded = false;
};

} // namespace ui::rooms

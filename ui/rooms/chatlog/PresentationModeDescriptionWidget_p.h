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
    explicit PresentationModeDescriptionWidgetPrivate(PresentationModeDescriptionWidget* owner);

    void retranslate();
    void toggle();
    void setExpanded(bool expanded);
    void refitHeight();

    PresentationModeDescriptionWidget* owner;
    diduda::MultiStateImageWidget* statusIcon = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::IconedButton* closeButton = nullptr;
    QLabel* description = nullptr;
    bool expanded = false;
};

} // namespace ui::rooms

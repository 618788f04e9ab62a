#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>

class QLabel;

namespace diduda {
class IconedButton;
class PlainText;
} // namespace diduda

namespace ui::sliders {

class CustomSliderWidget;

// A plain record, deleted by the card's destructor.
class CustomSliderWidgetPrivate
{
public:
    CustomSliderWidget* q = nullptr;
    QLabel* title = nullptr;
    diduda::PlainText* message = nullptr;
    QLabel* senderPicture = nullptr;
    QLabel* sentPicture = nullptr;
    diduda::IconedButton* closeButton = nullptr;
    bool incomingSticker = false;
    bool hasPicture = false;
    // The message as given, for the "changed?" test of setMessage.
    QString source;
    // Shows the latest source; new messages coming faster than a reader follows wait for it.
    void showSource();
    QElapsedTimer shownAt;
    QTimer showLater;
};

} // namespace ui::sliders

#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

class QWidget;

namespace diduda {
class Popup;
class PlainText;
} // namespace diduda

namespace ui::chatlog {

class FlaggedMessagePopUp;

class FlaggedMessagePopUpPrivate : public QObject
{
    Q_OBJECT

public:
    explicit FlaggedMessagePopUpPrivate(FlaggedMessagePopUp* q);

    static FlaggedMessagePopUpPrivate* get(FlaggedMessagePopUp* popUp) { return popUp->d.get(); }

    void retranslateAndResize();
    int paragraphHeight(const diduda::PlainText* paragraph) const;
    void makeFrame(QWidget* window, int arrowSide);

    QPointer<diduda::Popup> popup;
    QColor textColor { "#1A1D1F" };
    diduda::PlainText* explanation = nullptr;
    diduda::PlainText* reassurance = nullptr;
    FlaggedMessagePopUp* q;
    // Where the widget goes back when the frame is dropped, so the frame never deletes it.
    QPointer<QWidget> home;
};

} // namespace ui::chatlog

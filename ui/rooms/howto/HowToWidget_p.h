#pragma once

#include "ui/rooms/howto/HowToWidget.h"

#include <QPointer>

#include <list>

namespace diduda {
class AnimatedStackedWidget;
class FlatButton;
class IconedButton;
} // namespace diduda

namespace ui::rooms {

class HowToPage;
class HowToPaginator;

class HowToWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit HowToWidgetPrivate(HowToWidget* q)
        : q(q)
    {
    }

    HowToPage* createPage(const QString& movieFileName);
    void showPreviousPage();
    void showNextPage();
    void updateControls(int index);
    void retranslate();
    int pageCount() const;
    void takeEscapeFrom(QWidget* window);
    bool eventFilter(QObject* watched, QEvent* event) override;

    HowToWidget* q;
    diduda::IconedButton* closeButton = nullptr;
    diduda::IconedButton* previousButton = nullptr;
    diduda::IconedButton* nextButton = nullptr;
    diduda::FlatButton* getStartedButton = nullptr;
    HowToPaginator* paginator = nullptr;
    QWidget* paginatorHolder = nullptr;
    diduda::AnimatedStackedWidget* pagesStack = nullptr;
    diduda::AnimatedStackedWidget* footerStack = nullptr;
    HowToPage* viewMemberPage = nullptr;
    HowToPage* resizeVideoPage = nullptr;
    HowToPage* dragAndDropPage = nullptr;
    HowToPage* hideVideoAreaPage = nullptr;
    std::list<QWidget*> pageList;
    // The page asked for last; the stack reports it only once its slide has run.
    int pageIndex = 0;
    // Runs from the show until clicks are taken again.
    // The window the walkthrough was shown over: Escape typed anywhere in it closes the walkthrough.
    QPointer<QWidget> escapeWindow;
    // Where the keyboard was in that window: the keys the walkthrough has no use for and that
    // type nothing (the push-to-talk key) go on there.
    QPointer<QWidget> keysGoTo;

    static bool isOwnKey(int key);
    // True when the key went on to the window beneath.
    bool passOn(QKeyEvent* event);
};

} // namespace ui::rooms

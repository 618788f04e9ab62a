/*
 * Keeps pointers to the search strip's parts, which belong to the Qt parent tree and not to this
 * object. It is a QObject so that it can serve as the panel's event filter.
 */
#pragma once

#include <QObject>

class QWidget;

namespace diduda {
class IconedButton;
class LineEdit;
class MultiStateImageWidget;
}

namespace ui::rooms::member_list {

class SearchWidget;

class SearchWidgetPrivate : public QObject
{
public:
    explicit SearchWidgetPrivate(SearchWidget* q);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void retranslate();

    SearchWidget* q;
    diduda::MultiStateImageWidget* icon = nullptr;
    diduda::LineEdit* lineEdit = nullptr;
    diduda::IconedButton* closeButton = nullptr;
    QWidget* panel = nullptr;
};

} // namespace ui::rooms::member_list

#pragma once

#include "ui/rooms/presenter/SelectMemberMenuWidget.h"

#include <QVector>

class QScrollArea;
class QVBoxLayout;

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace ui::rooms {

class SelectMemberMenuWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    struct Row
    {
        int uid = 0;
        core::rooms::Id roomId;
        int adminRank = 0;
        int subscriptionRank = 0;
        QString sortName;
        diduda::FlatButton* button = nullptr;
    };

    explicit SelectMemberMenuWidgetPrivate(SelectMemberMenuWidget* q)
        : q(q)
    {
    }

    void updateState();

    SelectMemberMenuWidget* q;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* emptyText = nullptr;
    QScrollArea* scroll = nullptr;
    QVBoxLayout* rowsLayout = nullptr;
    QVector<Row> rows;
};

} // namespace ui::rooms

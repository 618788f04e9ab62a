#pragma once

#include "diduda/Popup.h"
#include "diduda/ToolTip.h"

#include <QObject>
#include <QVBoxLayout>
#include <QWidget>

namespace diduda {

class PlainText;

class ToolTipContent : public QWidget
{
public:
    explicit ToolTipContent(QWidget* parent);

    QVBoxLayout* layout = nullptr;
    PlainText* label = nullptr;
};

class ToolTipPrivate : public QObject
{
public:
    ToolTipPrivate(ToolTip* q, QWidget* parentWidget);

    bool eventFilter(QObject* watched, QEvent* event) override;

    ToolTip* q = nullptr;
    QWidget* parentWidget = nullptr;
    std::unique_ptr<Popup> popup;
    ToolTipContent* content = nullptr; // owned by the pop-up
    Qt::TextFormat textFormat = Qt::PlainText;
};

} // namespace diduda

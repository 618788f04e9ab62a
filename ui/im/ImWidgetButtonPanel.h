#pragma once

#include "ui/coach/CoachPopupAnchor.h"

#include <QWidget>

#include <memory>

namespace ui::im {

class ImWidgetButtonPanelPrivate;

// The round action buttons at the right end of a conversation header, right to left: menu, gift,
// call, add to contacts. Sized to the visible buttons, packed against its right edge.
class ImWidgetButtonPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ImWidgetButtonPanel(QWidget* parent = nullptr);
    ~ImWidgetButtonPanel() override;

    void setAddZulButtonVisible(bool visible);
    void setCallButtonVisible(bool visible);
    // The call button keeps its state.
    void setButtonsEnabled(bool enabled);
    void setPeerName(const QString& name);
    CoachPopupAnchor addZulButtonAnchor() const;
    CoachPopupAnchor sendGiftButtonAnchor() const;

    static QSize buttonSize();
    static int buttonSpacing();

signals:
    void addZulButtonClicked();
    void giftButtonClicked();
    // Where the menu's top-right corner goes: just past the menu button's bottom-right corner.
    void menuButtonClicked(QPoint globalTopRightMenuPosition);
    void callButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ImWidgetButtonPanelPrivate> d;
};

} // namespace ui::im

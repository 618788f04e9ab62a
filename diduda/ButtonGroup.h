#pragma once

#include <QList>
#include <QObject>

#include <memory>

namespace diduda {

class BaseButton;
class ButtonGroupPrivate;

// Links checkable buttons under integer ids; when exclusive (the default) at most one is checked
// and the checked one cannot be unchecked directly.
class ButtonGroup : public QObject
{
    Q_OBJECT

public:
    explicit ButtonGroup(QObject* parent = nullptr);
    // Buttons outliving the group forget it.
    ~ButtonGroup() override;

    // id -1 hands out an automatic id (-2, -3, ...).
    void addButton(BaseButton* button, int id = -1);
    void removeButton(BaseButton* button);
    BaseButton* button(int id) const;
    // In ascending id order.
    QList<BaseButton*> buttons() const;
    BaseButton* checkedButton() const;
    bool exclusive() const;
    void setExclusive(bool exclusive);

signals:
    void buttonClicked(int id);
    void buttonToggled(int id, bool checked);

private:
    friend class ButtonGroupPrivate;
    std::unique_ptr<ButtonGroupPrivate> d;
};

} // namespace diduda

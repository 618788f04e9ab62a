#pragma once

#include "diduda/ComboBox.h"

#include <memory>

namespace ui::controls {

class NicknameComboBoxPrivate;

// The password page's nickname field. It does not fill its list: it asks the page for all
// nicknames or for the ones matching the text, and keeps which of the two lists is shown
// (1 all, 0 matching) with the one shown before.
class NicknameComboBox : public diduda::ComboBox
{
    Q_OBJECT

public:
    explicit NicknameComboBox(QWidget* parent = nullptr);
    ~NicknameComboBox() override;

    int listMode() const;
    void setListMode(int mode);
    void resetListMode();

signals:
    void showAllNicknames();
    void showMatchingNicknames();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class NicknameComboBoxPrivate;
    std::unique_ptr<NicknameComboBoxPrivate> d;
};

} // namespace ui::controls

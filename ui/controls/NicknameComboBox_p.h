#pragma once

#include "ui/controls/NicknameComboBox.h"

namespace ui::controls {

class NicknameComboBoxPrivate
{
public:
    explicit NicknameComboBoxPrivate(NicknameComboBox* q);

    void selectNext();
    void selectPrevious();
    void select(int index);

    NicknameComboBox* q = nullptr;
    int listMode = 1;
    int previousListMode = 1;
};

} // namespace ui::controls

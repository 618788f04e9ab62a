#pragma once

#include <QString>
#include <QStringList>

namespace duzi::emojione {

// One tab of the emoji picker: the catalogue categories it shows, in order.
struct EmojiTab
{
    QString name;
    QStringList categories;
    int tabOrder = 0;
};

} // namespace duzi::emojione

#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

namespace brevont::domain {

// One microphone or speaker as the audio engine lists it.
struct AudioDevice
{
    int id = 0;
    QString friendlyName;
    QString guid;
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::AudioDevice)

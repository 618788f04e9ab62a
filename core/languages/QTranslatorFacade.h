#pragma once

#include <QString>

class QTranslator;

namespace brevont::translation {

// The one process-wide translator. It has no parent and outlives the application object;
// the facade loads a catalogue into it and installs it into or removes it from the application.
// GUI thread only.
class QTranslatorFacade
{
public:
    static QTranslator* translator();

    // Replaces the loaded catalogue; false (and nothing loaded) when the file cannot be read.
    static bool load(const QString& filePath);
    // Installs the translator into the running application; false when there is none.
    static bool install();
    static void remove();
    static bool isInstalled();
};

} // namespace brevont::translation

/*
 * Holds the filter mask and the settings pointer, as a QObject that can receive the settings'
 * signal.
 */
#pragma once

#include <QObject>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace core::rooms {

class SystemMessagesFilter;

class SystemMessagesFilterPrivate : public QObject
{
    Q_OBJECT

public:
    SystemMessagesFilterPrivate(SystemMessagesFilter* q, brevont::domain::SettingsRepository* settings);

    SystemMessagesFilter* q;
    // Sum of Category bits; 0 hides every listed notice type.
    int filter = 0;
    brevont::domain::SettingsRepository* settings;

    bool testCategory(int category) const;

public slots:
    void onCurrentUserSpecified();
};

} // namespace core::rooms

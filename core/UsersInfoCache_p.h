/*
 * Holds the entries and their file format; construction loads the file and destruction saves it.
 */
#pragma once

#include "core/UsersInfoCache.h"

#include <QMap>

namespace core {

class UsersInfoCachePrivate
{
public:
    explicit UsersInfoCachePrivate(UsersInfoCache* q);
    ~UsersInfoCachePrivate();

    static QString filePath();
    void load();
    void save() const;

    UsersInfoCache* q;
    // Written first in the file; raise it when the entry layout changes.
    qint32 version = 2;
    QMap<qint32, UsersInfoCache::Entry> entries;
};

} // namespace core

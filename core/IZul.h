#pragma once

#include "domain/UserId.h"

#include <QString>

namespace core {

// A user the contact manager knows: a contact, a recent conversation or a search result.
class IZul
{
public:
    // Role bits of the user record.
    enum Role : int {
        ZulRole = 1,
        RecentRole = 2,
        SearchResultRole = 4,
    };

    virtual ~IZul() = default;

    virtual brevont::domain::UserId userId() const = 0;
    virtual QString nickname() const = 0;
    // The same nickname under the name the list rows use.
    virtual QString name() const { return nickname(); }
    virtual int roles() const = 0;

    bool isZul() const { return roles() & ZulRole; }
    bool isRecent() const { return roles() & RecentRole; }
    bool isSearchResult() const { return roles() & SearchResultRole; }
};

} // namespace core

#pragma once

#include <QObject>

namespace core::rooms {

// A content filter of the room directory's lists. It is in force while the user may not switch it
// off (not available) or has switched it on.
class IFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~IFilter() override;

    virtual bool accepts(int categoryId, int subcategoryId, const int& rating) const = 0;
    virtual bool acceptsCategory(int categoryId) const = 0;
    virtual bool acceptsSubcategory(int categoryId, int subcategoryId) const = 0;
    // The user's switch.
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    // Whether the user may switch the filter off.
    virtual bool isAvailable() const = 0;

signals:
    void changed();
};

} // namespace core::rooms

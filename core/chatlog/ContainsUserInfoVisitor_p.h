/*
 * Stores the looked-for record and the last answer, with the comparison and reset the visits go
 * through.
 */
#pragma once

#include "core/chatlog/ContainsUserInfoVisitor.h"

#include <QObject>

namespace core::chatlog {

class ContainsUserInfoVisitorPrivate : public QObject
{
public:
    explicit ContainsUserInfoVisitorPrivate(ContainsUserInfoVisitor* q)
        : q(q)
    {
    }

    // Answers for one entry and lets the looked-for record go.
    void answer(bool holdsRecord)
    {
        contains = holdsRecord;
        userInfo.reset();
    }

    // The null test stops an entry without a record from matching the empty userInfo left by
    // answer().
    bool holds(const std::shared_ptr<ChatlogUserInfo>& record) const { return record && record == userInfo; }

    ContainsUserInfoVisitor* q;
    std::shared_ptr<ChatlogUserInfo> userInfo;
    bool contains = false;
};

} // namespace core::chatlog

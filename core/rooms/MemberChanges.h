#pragma once

#include <QMetaType>
#include <QObject>

namespace core::rooms {

// What changed in a member: each value stands for the member signal of the same name.
enum class MemberChange : int {
    Restricted,
    Publishing,
    FlairIcon,
    ViewedNow,
    Ignored,
    Achievement,
    GiftId,
    AskingForMic,
    MuteState,
    BigSpenderTier,
};

// The changes of all members of one room in one stream: a member reports each change here just
// before its own signal, so a list of thousands of members listens through one connection instead
// of several per member.
class MemberChanges : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void report(int uid, core::rooms::MemberChange what) { emit memberChanged(uid, what); }

signals:
    void memberChanged(int uid, core::rooms::MemberChange what);
};

} // namespace core::rooms

Q_DECLARE_METATYPE(core::rooms::MemberChange)

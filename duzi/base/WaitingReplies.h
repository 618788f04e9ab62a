#pragma once

class QObject;

namespace duzi::base {

// For a producer that parents the replies it hands out to itself until they complete: called from its
// destructor, every reply still among its children is released and fails on a later turn, so its
// receivers hear of it and the reply deletes itself as any completed one does.
void failWaitingReplies(QObject* owner);

} // namespace duzi::base

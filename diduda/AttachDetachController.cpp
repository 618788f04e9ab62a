/*
 * Gives the controller template a non-template QObject base to carry its signal.
 */
#include "diduda/AttachDetachController.h"

namespace diduda {

BaseAttachDetachController::BaseAttachDetachController(QObject* parent)
    : QObject(parent)
{
}

BaseAttachDetachController::~BaseAttachDetachController() = default;

} // namespace diduda

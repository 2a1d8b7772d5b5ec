/*
 * Builds the message thrown when an empty RecordPtr is used.
 */
#include "backend/records/RecordPtr.h"

#include "engine/core/Enum.h"

MissingRecord::MissingRecord(const std::type_info& pointerType)
    : runtime_error("The backend sent no " + Engine::ShortTypeName(pointerType)) {}

#include "engine/core/Object.h"

#include "engine/core/Enum.h"
#include "engine/core/RunState.h"

namespace Engine {

Object::Object() : lifeline(new Detail::Lifeline{.object = this}) {
    // Outside a run nothing tells objects apart by id, but 0 would mean "no object".
    lifeline->id = RunState::current ? ++RunState::current->lastId : -1;
}

Object::~Object() {
    lifeline->object = nullptr;
    Detail::Release(lifeline);
}

void Detail::Release(Lifeline* lifeline) noexcept {
    if (--lifeline->holders == 0) delete lifeline;
}

void Detail::ThrowMissing(const std::type_info& pointerType, bool wasDestroyed) {
    std::string name = ShortTypeName(pointerType);
    name.erase(name.find_first_of(" *"));
    throw MissingObject(wasDestroyed ? "The " + name + " has been destroyed" : "There is no " + name);
}

}  // namespace Engine

/// Conversions for the physics sources that call Bullet. No public header includes this one.
#pragma once

#include <LinearMath/btVector3.h>

#include "engine/core/Math.h"

namespace Engine {

inline btVector3 ToBullet(const Vector3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vector3 FromBullet(const btVector3& vector) {
    return Vector3(vector.x(), vector.y(), vector.z());
}

}  // namespace Engine

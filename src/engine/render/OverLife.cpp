/*
 * Decodes ranges and over-life curves from JSON, and explicitly builds the codecs for the curve
 * types.
 */
#include "engine/render/OverLife.h"

#include "engine/core/Json.h"

namespace Engine {

void JsonCodec<FloatRange>::Read(FloatRange& range, const JsonInput& in) {
    Vector2 ends;
    ReadJson(ends, in);
    range = {ends.x, ends.y};
}

template <class T>
void JsonCodec<OverLife<T>>::Read(OverLife<T>& curve, const JsonInput& in) {
    // A bare value becomes the single key, which `At` then returns at any age.
    if (!in.IsArray()) return ReadJson((curve.keys = {T{}}).front(), in);
    if (in.ArraySize() == 0) in.Fail("expected at least one value");
    ReadJson(curve.keys, in);
}

template struct JsonCodec<OverLife<float>>;
template struct JsonCodec<OverLife<Color>>;

}  // namespace Engine

/// JSON for the member types that only wire records have. Include it wherever such a record is described.
#pragma once

#include "backend/records/RecordPtr.h"
#include "engine/core/Json.h"
#include "engine/core/Utc.h"

namespace Engine {

template <class T>
struct JsonCodec<RecordPtr<T>> {
    static constexpr bool kReadsNull = true;

    static void Read(RecordPtr<T>& record, const JsonInput& in) {
        // Null empties the pointer. Anything else is read into a new record, so copies of the old
        // pointer keep the old one unchanged.
        record = in.IsNull() ? nullptr : MakeRecord<T>();
        if (record) ReadJson(*record, in);
    }
    static void Write(const RecordPtr<T>& record, JsonOutput& out) { record ? WriteJson(*record, out) : out.Null(); }
};

template <class T>
struct JsonCodec<RecordList<T>> : Detail::ListCodec<RecordList<T>> {
    static void Read(RecordList<T>& list, const JsonInput& in) {
        // Named in full because this Read hides the base's.
        Detail::ListCodec<RecordList<T>>::Read(list, in);
        // Runs after the whole list is read: [a, null, b] ends as two entries, with b at index 1
        // and not 2.
        std::erase(list, nullptr);
    }
};

template <>
struct JsonCodec<UtcTime> {
    static void Read(UtcTime& time, const JsonInput& in) {
        const auto read = ParseIso8601(in.AsText());
        // The next line needs a value, so Fail must not return.
        if (!read) in.Fail("not an ISO 8601 date and time: " + in.Dump());
        time = *read;
    }
    static void Write(UtcTime time, JsonOutput& out) { out.String(FormatIso8601(time)); }
};

}  // namespace Engine

#include "engine/core/Json.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace Engine {

void RecordType::AddField(const Field& field) {
    fields.push_back(field);
}

void RecordType::AddMethod(Method method) {
    methods.push_back(std::move(method));
}

void RecordType::Read(void* record, const JsonInput& in) const {
    for (std::size_t index = 0; index < in.ObjectSize(); ++index) {
        const JsonInput member = in.At(index);
        if (!ReadField(record, member.Key(), member) && in.Source().authored) member.Fail("unknown field");
    }
}

bool RecordType::ReadField(void* record, std::string_view name, const JsonInput& in) const {
    // An exact match comes first, for the record that has two keys differing only in case.
    auto found = std::ranges::find(fields, name, &Field::name);
    if (found == fields.end()) {
        found =
            std::ranges::find_if(fields, [&](const Field& field) { return Text::EqualsIgnoreCase(field.name, name); });
    }
    if (found != fields.end() && !found->base) {
        found->type->read(found->locate(record, found->member), in);
        return true;
    }
    return std::ranges::any_of(fields, [&](const Field& field) {
        return field.base && field.base->ReadField(field.locate(record, nullptr), name, in);
    });
}

void RecordType::Write(const void* record, JsonOutput& out) const {
    out.Open('{');
    WriteMembers(record, out);
    out.Close('}');
}

void RecordType::WriteMembers(const void* record, JsonOutput& out) const {
    for (const Field& field : fields) {
        const void* value = field.locate(const_cast<void*>(record), field.member);
        if (field.base) {
            field.base->WriteMembers(value, out);
        } else {
            out.Key(field.name);
            field.type->write(value, out);
        }
    }
}

void RecordType::Copy(void* to, const void* from) const {
    for (const Field& field : fields) {
        void* target = field.locate(to, field.member);
        const void* source = field.locate(const_cast<void*>(from), field.member);
        field.base ? field.base->Copy(target, source) : field.type->copy(target, source);
    }
}

bool RecordType::HasHandler(std::string_view name) const {
    return std::ranges::find(methods, name, &Method::name) != methods.end() ||
           std::ranges::any_of(fields, [&](const Field& field) { return field.base && field.base->HasHandler(name); });
}

bool RecordType::CallHandler(void* record, std::string_view name, const Argument& argument) const {
    if (const auto method = std::ranges::find(methods, name, &Method::name); method != methods.end()) {
        method->call(record, argument);
        return true;
    }
    return std::ranges::any_of(fields, [&](const Field& field) {
        return field.base && field.base->CallHandler(field.locate(record, nullptr), name, argument);
    });
}

void JsonCodec<Quaternion>::Read(Quaternion& rotation, const JsonInput& in) {
    Vector3 degrees;
    ReadJson(degrees, in);
    rotation = Euler(degrees);
}

}  // namespace Engine

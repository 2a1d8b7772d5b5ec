/// How wire records hold one another. The backend may send null for anything, so:
///
/// - a nested record, or a reply's `data`, is a `RecordPtr`: false when absent, and an exception if used then;
/// - a list is a `RecordList`: empty when absent, and without its null entries;
/// - a text is a `std::string`, empty when absent, unless it has to be written back as null.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <vector>

/// Thrown by using a record that the backend did not send.
class MissingRecord : public std::runtime_error {
public:
    explicit MissingRecord(const std::type_info& pointerType);
};

/// A checked `shared_ptr`: copies share the one record.
template <class T>
class RecordPtr {
public:
    RecordPtr() = default;
    RecordPtr(std::nullptr_t) {}
    RecordPtr(std::shared_ptr<T> record) : record(std::move(record)) {}

    explicit operator bool() const { return record != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!record) throw MissingRecord(typeid(T*));
        return record.get();
    }

    /// By identity.
    bool operator==(const RecordPtr&) const = default;

private:
    std::shared_ptr<T> record;
};

template <class T>
using RecordList = std::vector<RecordPtr<T>>;

template <class T>
RecordPtr<T> MakeRecord(T value = {}) {
    return std::make_shared<T>(std::move(value));
}

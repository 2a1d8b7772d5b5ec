/// An open file descriptor, closed when its owner ends.
#pragma once

#include <unistd.h>

#include <utility>

namespace Engine {

class Descriptor {
public:
    explicit Descriptor(int number = -1) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    /// -1 when nothing is open.
    operator int() const { return number; }

private:
    int number;
};

}  // namespace Engine

// A tracker's library, loaded at run time, whose functions are found by name.
#pragma once

#include "base/files.h"

#include <functional>

namespace koralu {

// Gives null for a function that the library lacks. The library stays loaded for as long as a copy of this lives.
using Driver = std::function<void*(const char* name)>;

// A library that cannot be loaded has no functions. `maker` names it in the console line that says so, and `loaded`
// learns whether it was.
Driver load_driver(const Path& file, const char* maker, bool* loaded = nullptr);

template <class Signature> class DriverFunction;

// A missing function does nothing, and gives -1 if it has a result.
template <class Result, class... Arguments> class DriverFunction<Result(Arguments...)> {
public:
    DriverFunction(const Driver& driver, const char* name)
        : name(name), function_(reinterpret_cast<Result (*)(Arguments...)>(driver(name))) {}

    explicit operator bool() const { return function_; }
    Result operator()(Arguments... arguments) const { return function_ ? function_(arguments...) : Result(-1); }

    const char* const name;

private:
    Result (*function_)(Arguments...);
};

} // namespace koralu

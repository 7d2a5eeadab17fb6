// A tracker's library made of lambdas.
#pragma once

#include "gaze/driver.h"

#include <map>

namespace koralu::test {

struct SimulatedFunction {
    // The plus turns the lambda into a plain function pointer, which works only without captures.
    SimulatedFunction(auto lambda) : address(reinterpret_cast<void*>(+lambda)) {}
    void* address;
};

inline Driver simulated_driver(std::map<std::string, SimulatedFunction> functions) {
    return [functions = std::move(functions)](const char* name) {
        // A name that is not listed gives null, as a symbol lookup does.
        return functions.contains(name) ? functions.at(name).address : nullptr;
    };
}

} // namespace koralu::test

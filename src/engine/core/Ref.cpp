/*
 * Logs the readable type name behind a null Ref, then aborts, so a failed dereference never
 * returns to its caller.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void AbortOnNullRef(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns malloc'd memory, so free must release it.
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    const std::string name = status == 0 && readable ? readable.get() : type.name();
    Log::Error("Dereferenced a null or destroyed Ref<" + name + ">; stopping");
    std::abort();
}

}  // namespace engine

/*
 * Loads the FluidSynth library at run time and hands out its functions as a table of pointers, or
 * null if the library or a listed function cannot be found.
 */
#include "ui/fluid_synth_library.h"

#include <dlfcn.h>

#include <optional>
#include <type_traits>

namespace {

std::optional<FluidSynthLibrary> Open() {
    void* handle = dlopen(KELVORO_FLUIDSYNTH_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return std::nullopt;
    }
    FluidSynthLibrary library;
    bool complete = true;
    auto bind = [&](auto& function, const char* name) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        complete = complete && function != nullptr;
    };
// Each listed name serves as both the member to fill and the symbol to look up.
#define KELVORO_FLUID_SYNTH_BIND(name) bind(library.name, #name);
    KELVORO_FLUID_SYNTH_FUNCTIONS(KELVORO_FLUID_SYNTH_BIND)
#undef KELVORO_FLUID_SYNTH_BIND
    if (!complete) {
        dlclose(handle);
        return std::nullopt;
    }
    return library;
}

}  // namespace

const FluidSynthLibrary* FluidSynth() {
    // Tried once, at the first call, and a failure is remembered too. After a success the library
    // stays loaded, so the pointers remain valid.
    static const std::optional<FluidSynthLibrary> library = Open();
    return library ? &*library : nullptr;
}

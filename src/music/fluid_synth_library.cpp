/*
 * Loads a FluidSynth shared library with dlopen and fills a table of function pointers by symbol
 * name. FluidSynth() makes one attempt per process and keeps its result, failure included, for
 * later callers.
 */
#include "music/fluid_synth_library.h"

#include <dlfcn.h>

#include <type_traits>

std::optional<FluidSynthLibrary> OpenFluidSynth(const char* soname) {
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return std::nullopt;
    }
    FluidSynthLibrary library;
    bool complete = true;
    auto bind = [&](auto& function, const char* name) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        // One missing symbol keeps the flag false, so the caller gets a full table or nothing.
        complete = complete && function != nullptr;
    };
#define KELVORO_FLUID_SYNTH_BIND(name) bind(library.name, #name);
    KELVORO_FLUID_SYNTH_FUNCTIONS(KELVORO_FLUID_SYNTH_BIND)
#undef KELVORO_FLUID_SYNTH_BIND
    if (!complete) {
        dlclose(handle);
        return std::nullopt;
    }
    return library;
}

const FluidSynthLibrary* FluidSynth() {
    static const std::optional<FluidSynthLibrary> library =
        OpenFluidSynth(KELVORO_FLUIDSYNTH_SONAME);
    return library ? &*library : nullptr;
}

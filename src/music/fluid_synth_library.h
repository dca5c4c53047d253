#pragma once

// libfluidsynth, opened at run time by the music's own thread instead of being linked: the first
// window does not wait for the library and the forty it needs, and a machine without it is
// merely silent. Only the header is used at build time.

#include <fluidsynth.h>

#include <optional>

// The library's functions the sequencer calls, each under its own name.
#define KELVORO_FLUID_SYNTH_FUNCTIONS(X) \
    X(fluid_set_log_function)            \
    X(new_fluid_settings)                \
    X(delete_fluid_settings)             \
    X(fluid_settings_setstr)             \
    X(fluid_settings_setint)             \
    X(fluid_settings_setnum)             \
    X(new_fluid_synth)                   \
    X(delete_fluid_synth)                \
    X(fluid_is_soundfont)                \
    X(fluid_synth_sfload)                \
    X(fluid_synth_write_float)           \
    X(fluid_synth_all_notes_off)         \
    X(new_fluid_audio_driver2)           \
    X(delete_fluid_audio_driver)         \
    X(new_fluid_player)                  \
    X(delete_fluid_player)               \
    X(fluid_player_add_mem)              \
    X(fluid_player_play)                 \
    X(fluid_player_stop)                 \
    X(fluid_player_get_status)           \
    X(fluid_player_get_total_ticks)      \
    X(fluid_player_get_current_tick)

struct FluidSynthLibrary {
#define KELVORO_FLUID_SYNTH_POINTER(name) decltype(&::name) name = nullptr;
    KELVORO_FLUID_SYNTH_FUNCTIONS(KELVORO_FLUID_SYNTH_POINTER)
#undef KELVORO_FLUID_SYNTH_POINTER
};

// The library of that soname, or nothing when it is not installed or lacks one of the functions.
// A library found stays open for the rest of the process.
std::optional<FluidSynthLibrary> OpenFluidSynth(const char* soname);

// The installed FluidSynth, opened on the first call; null without one.
const FluidSynthLibrary* FluidSynth();

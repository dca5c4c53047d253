#include "music/midi_sequencer.h"

#ifdef _WIN32
#include "music/midi_out_sequencer.h"
#include "music/winmm_midi_output.h"
#else
#include "music/fluid_synth_sequencer.h"
#endif

std::unique_ptr<MidiSequencer> MidiSequencer::Create(const SequencerSetup& setup) {
#ifdef _WIN32
    // The system's synthesizer sounds by itself: there is nothing to render without a device.
    if (!setup.soundDevice) {
        return nullptr;
    }
    std::optional<MidiOutput> output = OpenSystemMidiOutput();
    return output ? CreateMidiOutSequencer(std::move(*output)) : nullptr;
#else
    return CreateFluidSynthSequencer(setup);
#endif
}

/*
 * Creates the sequencer by delegating to the FluidSynth implementation.
 */
#include "ui/mod_midi_sqc.h"

#include "ui/fluid_synth_sequencer.h"

std::unique_ptr<MidiSequencer> MidiSequencer::Create(const SequencerSetup& setup) {
    return CreateFluidSynthSequencer(setup);
}

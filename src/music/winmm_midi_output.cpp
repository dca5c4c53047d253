// windows.h stays in this file: it defines names such as `byte` that the rest of the program uses.
#include "music/winmm_midi_output.h"

#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

#include <memory>

namespace {

// The open device, closed with the last copy of the output's functions. Meanwhile the system's
// timer runs at its finest step, so that the sequencer's thread wakes within a millisecond of a
// message's time rather than within a tick of the default 15.6 ms.
struct Device {
    HMIDIOUT handle;
    explicit Device(HMIDIOUT opened) : handle(opened) { timeBeginPeriod(1); }
    ~Device() {
        midiOutReset(handle);
        midiOutClose(handle);
        timeEndPeriod(1);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
};

}  // namespace

std::optional<MidiOutput> OpenSystemMidiOutput() {
    if (midiOutGetNumDevs() == 0) {
        return std::nullopt;
    }
    HMIDIOUT handle = nullptr;
    if (midiOutOpen(&handle, MIDI_MAPPER, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
        return std::nullopt;
    }
    const auto device = std::make_shared<Device>(handle);
    return MidiOutput{[device](std::uint32_t message) { midiOutShortMsg(device->handle, message); },
                      // Every note off on every channel, and the sustain pedal released.
                      [device] { midiOutReset(device->handle); }};
}

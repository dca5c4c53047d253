/*
 * Parses the text notation into notes and chords with absolute ticks. A line is split into bars at
 * '|' and each bar into words at spaces, and both parsers move a bar start along from the tick
 * they are given. Any malformed token or bar throws, so a caller gets a whole line or nothing.
 */
#include "score.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Keeps empty parts, so n separators give n + 1 parts and a trailing one gives an empty last part.
// The parts are views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (from <= text.size()) {
        // With no separator left, find returns npos and min cuts it to the text's end. The next
        // from is then size + 1, which ends the loop.
        const std::size_t to = std::min(text.find(separator, from), text.size());
        parts.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    return parts;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::string_view part : Split(text, ' ')) {
        if (!part.empty()) {
            words.push_back(part);
        }
    }
    return words;
}

// Marked noreturn so that ParseChordSymbol may end in this call without returning a chord.
[[noreturn]] void Malformed(std::string_view what, std::string_view token) {
    throw std::invalid_argument(std::string(what) + ": " + std::string(token));
}

// Reads "C", "C#", "Bb" from the front of text; returns the pitch class and the letters used.
std::pair<int, std::size_t> PitchClass(std::string_view text) {
    static constexpr int kNaturals[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') {
        Malformed("no pitch letter", text);
    }
    int pitchClass = kNaturals[text[0] - 'A'];
    std::size_t used = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        pitchClass += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    // The wrap keeps the result in 0 to 11: Cb is 0 - 1, which becomes 11, and B# is 11 + 1, which
    // becomes 0.
    return {(pitchClass + 12) % 12, used};
}

Tick NoteLength(std::string_view text, Metre metre) {
    const bool dotted = !text.empty() && text.back() == '.';
    if (dotted) {
        text.remove_suffix(1);
    }
    const std::string digits(text);
    // The list of exact spellings also guards the division and stoi below from zero and from text
    // that is no number.
    if (digits != "1" && digits != "2" && digits != "4" && digits != "8" && digits != "16") {
        Malformed("bad note length", text);
    }
    // At 480 ticks a quarter, "4" gives 480, and "4." gives 480 + 240 = 720.
    const Tick plain = static_cast<Tick>(metre.ticksPerQuarter * 4 / std::stoi(digits));
    return dotted ? plain + plain / 2 : plain;
}

Chord ParseChordSymbol(std::string_view symbol) {
    const auto [root, used] = PitchClass(symbol);
    const std::string quality(symbol.substr(used));
    if (quality.empty()) {
        return {root, {0, 4, 7}};
    }
    if (quality == "m") {
        return {root, {0, 3, 7}};
    }
    if (quality == "7") {
        return {root, {0, 4, 7, 10}};
    }
    if (quality == "m7") {
        return {root, {0, 3, 7, 10}};
    }
    if (quality == "maj7") {
        return {root, {0, 4, 7, 11}};
    }
    Malformed("unknown chord", symbol);
}

}  // namespace

int BarCount(std::string_view line) {
    return static_cast<int>(Split(line, '|').size());
}

// Rests advance the time without adding a note. The beat is measured from the bar's start, so
// accents do not depend on where the section lies in the song.
std::vector<TimedNote> ParseMelody(std::string_view line, Metre metre, Tick start) {
    std::vector<TimedNote> notes;
    Tick barStart = start;
    for (std::string_view bar : Split(line, '|')) {
        Tick at = barStart;
        for (std::string_view token : Words(bar)) {
            const std::size_t colon = token.find(':');
            if (colon == std::string_view::npos) {
                Malformed("note without a length", token);
            }
            const Tick length = NoteLength(token.substr(colon + 1), metre);
            const std::string_view pitch = token.substr(0, colon);
            if (pitch != "r") {
                const auto [pitchClass, used] = PitchClass(pitch);
                const std::string octave(pitch.substr(used));
                if (octave.size() != 1 || octave[0] < '0' || octave[0] > '9') {
                    Malformed("bad octave", token);
                }
                // Octave 4 begins at key 60, so C5 is (5 + 1) * 12 + 0 = 72.
                const int key = (octave[0] - '0' + 1) * 12 + pitchClass;
                const double beat = (at - barStart) / static_cast<double>(metre.ticksPerQuarter);
                notes.push_back({at, length, key, beat});
            }
            at += length;
        }
        if (at - barStart != metre.Bar()) {
            Malformed("bar does not fill the metre", bar);
        }
        barStart = at;
    }
    return notes;
}

std::vector<TimedChord> ParseChords(std::string_view line, Metre metre, Tick start) {
    std::vector<TimedChord> chords;
    Tick barStart = start;
    for (std::string_view bar : Split(line, '|')) {
        const std::vector<std::string_view> symbols = Words(bar);
        // The empty test must come first, since it keeps the remainder from dividing by zero.
        // Three chords share 1920 ticks as 640 each, while seven are refused.
        if (symbols.empty() || metre.Bar() % symbols.size() != 0) {
            Malformed("a bar needs chords that share it evenly", bar);
        }
        const Tick share = metre.Bar() / static_cast<Tick>(symbols.size());
        for (std::size_t i = 0; i < symbols.size(); ++i) {
            chords.push_back(
                {barStart + static_cast<Tick>(i) * share, share, ParseChordSymbol(symbols[i])});
        }
        barStart += metre.Bar();
    }
    return chords;
}

int KeyAtOrAbove(int pitchClass, int lowest) {
    // The remainder of a negative number is negative in C++, hence the second wrap: for C from 31,
    // -31 % 12 is -7, plus 12 is 5, giving key 36.
    return lowest + ((pitchClass - lowest) % 12 + 12) % 12;
}

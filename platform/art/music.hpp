#pragma once
// The music: a score of parts (an instrument and its notes, in beats) played by the synthesiser. A score
// fills its track's length exactly (the tempo is chosen from the number of bars), and is rendered as one pass
// of an endless loop: the tails of the last notes and the reverb ring on into the start, so the loop has no
// seam. The ten tracks are written in songs_*.cpp with the small notation below.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/synth.hpp"

namespace art {

struct Instrument {
    Tone voice;          // its waveform, envelope, filter, volume and pan (timing and pitch come from notes)
    double unison = 0;   // cents of a second, detuned copy of every note (0: none): fat pads and leads
    double pitchDrop = 0; // semitones the note starts above its pitch, falling within pitchDropTime (kicks, toms)
    double pitchDropTime = 0.05;
    double reverb = 0.15; // send to the room
    double echo = 0;      // send to the echo
    bool noise = false;   // a noise instrument (snares, hats): the note's key sets the filter's cut-off
};

struct Note {
    double beat = 0;   // start, in beats from the track's start
    double beats = 1;  // length
    double key = 60;   // note number (60: middle C)
    double velocity = 1;
};

struct Part {
    std::string name;
    Instrument instrument;
    std::vector<Note> notes;
};

struct Song {
    std::string title;
    int beatsPerBar = 4;
    int bars = 32;
    double swing = 0;        // 0..0.5: off-beat eighths come late by this fraction of an eighth
    double reverbSize = 0.5, reverbDamping = 0.4, reverbMix = 1;
    double echoBeats = 0.75, echoFeedback = 0.35;
    double volume = 0.85;    // peak after the mix
    std::vector<Part> parts;
    double beats() const { return static_cast<double>(bars) * beatsPerBar; }
};

// The score of a role's track.
Song composeTrack(MusicRole role);
// Renders one seamless pass of the score, exactly `seconds` long (the tempo stretches to fit).
SoundBuffer renderSong(const Song& song, double seconds, int rate = kMusicRate);
// A hash of the whole score (every note and every instrument setting) and of the synthesiser's version.
std::uint64_t songFingerprint(const Song& song);

// ---- notation for writing scores ----
// Notes: "C5/1 E5/.5 G5 r/.5 Bb4/2" - a name with its octave (sharps '#', flats 'b'), '/' and a length in beats
// (the length carries on to the next note when left out); "r" is a rest; "_" holds the previous note longer.
// Returns the notes starting at `beat`; `transpose` in semitones.
std::vector<Note> melody(std::string_view text, double beat = 0, double transpose = 0, double velocity = 1);
// A rhythm on a grid of `step` beats: 'x' a hit, 'X' an accent, 'o' a soft hit, '.' nothing; spaces are ignored.
std::vector<Note> rhythm(std::string_view pattern, double key, double step = 0.25, double beat = 0);
// The note numbers of a chord named like "C", "Am", "G7", "Fmaj7", "Bdim", "Dsus4", "E5", with its root in
// the octave of `octave` (C4 is 60).
std::vector<int> chord(std::string_view name, int octave = 4);
// A progression: one chord name a bar, or several in a bar split by ':' ("C:G" is two beats each in 4/4).
struct ChordAt {
    double beat = 0, beats = 4;
    std::string name;
};
std::vector<ChordAt> progression(std::string_view text, int beatsPerBar, double beat = 0);

// Appends `notes` shifted by `beatOffset`, repeated `times`, every `every` beats.
void repeatInto(std::vector<Note>& into, const std::vector<Note>& notes, double beatOffset, int times, double every);

// Common instruments, to be adjusted per track.
Instrument pluck(Wave wave, double volume, double brightness = 3000);
Instrument lead(Wave wave, double volume, double vibrato = 0.15);
Instrument pad(double volume, double cutoff = 1800);
Instrument bass(Wave wave, double volume, double cutoff = 900);
Instrument bell(double volume);
Instrument brass(double volume);
Instrument kick(double volume);
Instrument snare(double volume);
Instrument hat(double volume, bool open = false);
Instrument shaker(double volume);
Instrument woodblock(double volume);

} // namespace art

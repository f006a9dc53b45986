#pragma once
// What the ten scores share: parts built from a chord progression (bass figures, strums, arpeggios, held
// chords), drum grooves repeated over bars, and harmony a third below a tune. Used by songs_*.cpp only.
#include <string_view>

#include "platform/art/music.hpp"

namespace art::score {

// A bass figure per chord: 'R' root, '3' third, '5' fifth, '8' octave, '7' the chord's seventh (or the root's
// minor seventh), '.' rest, '-' holds the note before; the figure's steps share the chord's length.
std::vector<Note> bassLine(const std::vector<ChordAt>& chords, std::string_view figure, int octave,
                           double velocity = 1);
// Chords struck on a rhythm per chord: 'x' down, 'X' accented, 'o' soft, 'u' upward, '.' rest, '-' hold.
std::vector<Note> strums(const std::vector<ChordAt>& chords, std::string_view figure, int octave,
                         double spread = 0.012);
// Chord tones in order: digits index the chord's tones upward through the octaves; '.' rest.
std::vector<Note> arpeggio(const std::vector<ChordAt>& chords, std::string_view figure, double step, int octave,
                           double velocity = 0.8);
// Whole chords held for their length.
std::vector<Note> held(const std::vector<ChordAt>& chords, int octave, double velocity = 0.8);
// A rhythm of one bar (see rhythm()) played from `firstBar` for `bars` bars.
std::vector<Note> groove(std::string_view pattern, double key, int beatsPerBar, int firstBar, int bars,
                         double step = 0.25);
// The tune moved `steps` degrees along a major (or natural minor) scale of the tonic's pitch class (0 is C).
std::vector<Note> diatonic(const std::vector<Note>& tune, int tonic, bool major, int steps, double velocity = 0.8);
// Concatenates.
std::vector<Note> join(std::initializer_list<std::vector<Note>> parts);
std::vector<ChordAt> joinChords(std::initializer_list<std::vector<ChordAt>> parts);

Part part(std::string name, Instrument instrument, std::vector<Note> notes, double pan = 0);

Song mainTheme();
Song credits();
Song world1();
Song boss1();
Song world2();
Song boss2();
Song world3();
Song boss3();
Song world5();
Song happyEnding();

} // namespace art::score

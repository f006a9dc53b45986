/*
 * Picks the composer for a music role and supplies the builders that composers assemble songs
 * from. The builders take chords or notes placed at absolute beats and return new lists, so one
 * result can feed another builder, such as diatonic, or go straight into part. Bass lines, strums
 * and arpeggios restart their figure on each chord, while groove repeats one bar at a fixed
 * spacing. No state is kept between calls, so parts can be built in any order.
 */
#include "platform/art/songs.hpp"

#include <cmath>

namespace art {

Song composeTrack(MusicRole role) {
    switch (role) {
    case MusicRole::MainTheme: return score::mainTheme();
    case MusicRole::Credits: return score::credits();
    case MusicRole::World1: return score::world1();
    case MusicRole::Boss1: return score::boss1();
    case MusicRole::World2: return score::world2();
    case MusicRole::Boss2: return score::boss2();
    case MusicRole::World3: return score::world3();
    case MusicRole::Boss3: return score::boss3();
    case MusicRole::World5: return score::world5();
    case MusicRole::HappyEnding: return score::happyEnding();
    }
    // Reached only by a value with no case above, which then gets the main theme.
    return score::mainTheme();
}

namespace score {

namespace {

// The note a figure's symbol names in a chord.
bool toneOf(char symbol, const std::vector<int>& keys, double& key) {
    if (keys.empty()) return false;
    int root = keys[0];
    switch (symbol) {
    case 'R': key = root; return true;
    // A chord with too few tones gets a major third, a fifth or a minor seventh built on its root:
    // a lone 36 gives 40 for '3', 43 for '5' and 46 for '7'.
    case '3': key = keys.size() > 1 ? keys[1] : root + 4; return true;
    case '5': key = keys.size() > 2 ? keys[2] : root + 7; return true;
    case '7': key = keys.size() > 3 ? keys[3] : root + 10; return true;
    case '8': key = root + 12; return true;
    default: return false;
    }
}

} // namespace

std::vector<Note> bassLine(const std::vector<ChordAt>& chords, std::string_view figure, int octave, double velocity) {
    std::vector<Note> out;
    for (const ChordAt& c : chords) {
        std::vector<int> keys = chord(c.name, octave);
        // Eight symbols on a four-beat chord make half-beat steps; on a two-beat chord the same
        // figure runs twice as fast.
        double step = c.beats / static_cast<double>(figure.size());
        for (std::size_t i = 0; i < figure.size(); ++i) {
            double key;
            // A '-' that opens a figure lengthens the last note of the chord before. If nothing
            // has been played yet, it falls through to toneOf, which rejects it, so it acts as a
            // rest.
            if (figure[i] == '-' && !out.empty()) out.back().beats += step;
            else if (toneOf(figure[i], keys, key)) out.push_back({c.beat + step * static_cast<double>(i), step, key, velocity});
        }
    }
    return out;
}

std::vector<Note> strums(const std::vector<ChordAt>& chords, std::string_view figure, int octave, double spread) {
    std::vector<Note> out;
    for (const ChordAt& c : chords) {
        std::vector<int> keys = chord(c.name, octave);
        double step = c.beats / static_cast<double>(figure.size());
        // Starting at the end of the list keeps a leading '-' from lengthening the previous chord,
        // unlike in bassLine.
        std::size_t lastHit = out.size();
        for (std::size_t i = 0; i < figure.size(); ++i) {
            char s = figure[i];
            if (s == '-') {
                for (std::size_t k = lastHit; k < out.size(); ++k) out[k].beats += step;
                continue;
            }
            double vel = s == 'X' ? 1.0 : s == 'o' ? 0.5 : s == 'u' ? 0.65 : 0.8;
            // Rests leave before lastHit moves, so a later '-' still refers to the last real hit.
            if (s != 'x' && s != 'X' && s != 'o' && s != 'u') continue;
            lastHit = out.size();
            for (std::size_t k = 0; k < keys.size(); ++k) {
                // An upstroke reverses the keys but not the delays: with a spread of 0.012, the
                // third key struck starts 0.024 beats late either way.
                std::size_t idx = s == 'u' ? keys.size() - 1 - k : k;
                out.push_back({c.beat + step * static_cast<double>(i) + spread * static_cast<double>(k), step, double(keys[idx]), vel});
            }
        }
    }
    return out;
}

std::vector<Note> arpeggio(const std::vector<ChordAt>& chords, std::string_view figure, double step, int octave,
                           double velocity) {
    std::vector<Note> out;
    for (const ChordAt& c : chords) {
        std::vector<int> keys = chord(c.name, octave);
        if (keys.empty()) continue;
        // The step must be above zero and the figure must not be empty, because one divides here
        // and the other is the modulus below.
        int steps = static_cast<int>(std::lround(c.beats / step));
        for (int i = 0; i < steps; ++i) {
            char s = figure[static_cast<std::size_t>(i) % figure.size()];
            if (s < '0' || s > '9') continue;
            int idx = s - '0';
            // Digits beyond the last tone wrap round and rise an octave per lap: with three tones,
            // 4 is tone 1 plus 12 and 6 is tone 0 plus 24.
            double key = keys[static_cast<std::size_t>(idx) % keys.size()] + 12 * (idx / static_cast<int>(keys.size()));
            out.push_back({c.beat + step * i, step, key, velocity});
        }
    }
    return out;
}

std::vector<Note> held(const std::vector<ChordAt>& chords, int octave, double velocity) {
    std::vector<Note> out;
    for (const ChordAt& c : chords)
        for (int k : chord(c.name, octave)) out.push_back({c.beat, c.beats, double(k), velocity});
    return out;
}

std::vector<Note> groove(std::string_view pattern, double key, int beatsPerBar, int firstBar, int bars, double step) {
    std::vector<Note> out;
    std::vector<Note> bar = rhythm(pattern, key, step, 0);
    // The bar was built at beat 0, so it only needs shifting: firstBar 4 in four-beat bars starts
    // at beat 16. Pattern length times step should equal beatsPerBar, or the copies overlap or
    // leave gaps.
    repeatInto(out, bar, static_cast<double>(firstBar) * beatsPerBar, bars, beatsPerBar);
    return out;
}

std::vector<Note> diatonic(const std::vector<Note>& tune, int tonic, bool major, int steps, double velocity) {
    static constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
    static constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
    const int* scale = major ? kMajor : kMinor;
    std::vector<Note> out;
    for (Note n : tune) {
        int k = static_cast<int>(std::lround(n.key)) - tonic;
        // Floor rather than integer division keeps pc within 0 to 11 below the tonic too: k = -1
        // gives octave -1 and pc 11.
        int octave = static_cast<int>(std::floor(k / 12.0));
        int pc = k - octave * 12;
        int degree = 0;
        for (int d = 0; d < 7; ++d)
            if (scale[d] <= pc) degree = d;
        int target = degree + steps;
        int oct = octave + static_cast<int>(std::floor(target / 7.0));
        int deg = target - static_cast<int>(std::floor(target / 7.0)) * 7;
        // The last term carries over any offset from the scale. With tonic 7, major and -2 steps,
        // key 67 has degree 0 and becomes 64, and the off-scale 68 becomes 65.
        n.key = tonic + oct * 12 + scale[deg] + (pc - scale[degree]);
        n.velocity *= velocity;
        out.push_back(n);
    }
    return out;
}

// Beats are neither shifted nor sorted, so each part must already carry its own start.
std::vector<Note> join(std::initializer_list<std::vector<Note>> parts) {
    std::vector<Note> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<ChordAt> joinChords(std::initializer_list<std::vector<ChordAt>> parts) {
    std::vector<ChordAt> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The instrument is a copy, so one instrument can serve several parts with different pans; the pan
// given here replaces the one it carried.
Part part(std::string name, Instrument instrument, std::vector<Note> notes, double pan) {
    instrument.voice.pan = pan;
    return Part{std::move(name), instrument, std::move(notes)};
}

} // namespace score
} // namespace art

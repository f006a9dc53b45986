// World 2 ("march of the purple penguins"), world 3 ("invasion of the blue squids"), their bosses and the
// western bonus world ("mariachi party").
#include "platform/art/songs.hpp"

namespace art::score {

// World 2: a pompous march for tuba, brass and a glockenspiel over a snare, B flat major.
Song world2() {
    Song s;
    s.title = "march of the purple penguins";
    // Twenty-eight bars of four beats make 112 beats, the sum of the sections below. Lengthening a
    // section means changing this count, the start beats after it and the bar counts of the
    // grooves.
    s.beatsPerBar = 4, s.bars = 28;
    s.reverbSize = 0.5;
    // The last argument is the beat a section starts on. Four chords of four beats fill beats 0 to
    // 16, so the next sections start at 16, 48 and 80, and the last one ends at 112. A wrong start
    // would leave a gap or an overlap in the harmony.
    auto intro = progression("Bb F Bb F", 4, 0);
    // A colon puts two chords into one entry, so Eb:F still takes a single bar: eight entries of
    // four beats make 32.
    auto a = progression("Bb F Bb Eb:F Bb Gm C:F Bb", 4, 16);
    auto b = progression("Eb Bb F Bb Eb Bb C:F F", 4, 48);
    auto a2 = progression("Bb F Bb Eb:F Bb Gm C:F Bb", 4, 80);
    auto all = joinChords({intro, a, b, a2});
    // A note without a length takes the length before it, so F4/.5 Bb4 D5 F5 is four half beats.
    // The lengths must add up to 32, the size of the section; the rest r/2 fills the last bar.
    std::string tuneA = "F4/.5 Bb4 D5 F5 F5/1 D5 C5/.5 D5 Eb5 F5 C5/2 D5/.5 F5 Bb5/1 A5/.5 Bb5 C6/1 Bb5/1 G5 A5 F5 "
                        "F5/.75 F5/.25 D5/.5 F5 Bb5/2 G5/.5 A5 Bb5 G5 D5/2 E5/1 G5 F5 A5 Bb5/2 r/2";
    std::string tuneB = "G5/1.5 F5/.5 Eb5/1 G5 F5/1.5 D5/.5 Bb4/2 C5/1 D5/.5 Eb5 F5/1 A5 Bb5/2 F5 "
                        "Eb6/1.5 D6/.5 C6/1 Bb5 D6/1.5 C6/.5 Bb5/2 G5/1 Bb5 A5 C6 F5/2 r/2";
    // These start beats repeat those of the chord sections. Moving one without the other would set
    // the tune against the wrong harmony.
    auto tune = join({melody(tuneA, 16), melody(tuneB, 48), melody(tuneA, 80)});
    Instrument horn = brass(0.24);
    Instrument glock = bell(0.15);
    glock.voice.fmRatio = 4.2;
    Instrument tuba = bass(Wave::Square, 0.4, 500);
    tuba.voice.duty = 0.45, tuba.voice.attack = 0.02;
    Instrument chords = brass(0.1);
    chords.voice.decay = 0.15, chords.voice.sustain = 0.3;
    Instrument drum = snare(0.22);
    drum.voice.release = 0.09;
    // The glockenspiel doubles the tune twelve semitones up in the first A section, plays two
    // scale steps below that line in the return, and rests in between. The last two numbers of a
    // groove are its first bar and its count of bars: the cymbal waits for bar 4, where the tune
    // enters, and 4 + 24 reaches the end at 28.
    s.parts = {
        part("horn", horn, tune, 0),
        part("glockenspiel", glock, join({melody(tuneA, 16, 12), diatonic(melody(tuneA, 80, 12), 10, true, -2)}), 0.35),
        part("tuba", tuba, bassLine(all, "R.5.R.5.", 2), 0),
        part("after-beats", chords, strums(all, "..x...x.", 4, 0.004), -0.3),
        part("snare", drum, groove("X.ox.xo.X.oxX.xx", 0, 4, 0, 28), 0.15),
        part("bass drum", kick(0.4), groove("X.......x.......", 36, 4, 0, 28), 0),
        part("cymbal", hat(0.08, true), groove("x...............", 0, 4, 4, 24), -0.2),
    };
    return s;
}

// The boss of world 2: a grim military theme in G minor with low brass, timpani and a choir.
Song boss2() {
    Song s;
    s.title = "The penguin general";
    s.beatsPerBar = 4, s.bars = 34;
    s.reverbSize = 0.6, s.volume = 0.9;
    auto intro = progression("Gm Gm", 4, 0);
    // Sixteen chords take 64 beats, twice the 32 of the phrase, so the melody goes through the
    // phrase at beat 8 and again at 40 before the slow section at 72.
    auto a = progression("Gm Gm Eb D Gm Gm Cm D Gm Gm Eb D Gm Gm Cm D", 4, 8);
    auto b = progression("Eb F Gm Gm Eb F D D", 4, 72);
    auto a2 = progression("Gm Gm Eb D Gm Gm Cm D", 4, 104);
    auto all = joinChords({intro, a, b, a2});
    std::string phrase = "D5/1 G5/1.5 A5/.5 Bb5/1 A5/.5 G5 F#5/1 D5/2 Eb5/1 G5/1.5 Bb5/.5 C6/1 D6/2 A5/2 "
                         "Bb5/1 A5 G5 Bb5 D6/1.5 C6/.5 Bb5/2 C6/1 Bb5 A5 G5 F#5/4";
    std::string slow = "Bb4/2 C5 D5/3 Bb4/1 Eb5/2 D5 G4/4 Bb4/2 C5 D5/2 F5 F#5/4 A5/4";
    auto tune = join({melody(phrase, 8), melody(phrase, 40), melody(slow, 72, 12), melody(phrase, 104)});
    Instrument trumpet = lead(Wave::Square, 0.18, 0.1);
    trumpet.voice.duty = 0.3, trumpet.unison = 7;
    Instrument low = brass(0.22);
    // The cutoff rises from 700 to 1500 Hz, so a note starts dull and opens up as it sounds.
    low.voice.cutoff = 700, low.voice.cutoffEnd = 1500;
    Instrument timpani = kick(0.5);
    timpani.pitchDrop = 4, timpani.voice.decay = 0.5;
    // The choir gets only the chords of b and a2, so it enters at beat 72. The alarm starts at bar
    // 18, which is the same beat (18 x 4 = 72), and its eight bars end with section b at beat 104.
    s.parts = {
        part("trumpet", trumpet, tune, 0.1),
        part("low brass", low, bassLine(all, "R..RR.3.5.R.8-7-", 2), -0.1),
        part("choir", pad(0.09, 1000), held(joinChords({b, a2}), 3), 0),
        part("timpani", timpani, groove("X..xX..xX..xXxxx", 31, 4, 0, 34), 0),
        part("snare", snare(0.2), groove("x.xxX.x.x.xxX.xx", 0, 4, 8, 26), 0.2),
        part("alarm", bell(0.1), groove("x.......x.......", 86, 4, 18, 8), -0.4),
    };
    return s;
}

// World 3, "invasion of the blue squids": a pulsing arpeggio, a wailing theremin and electronic drums,
// E minor.
Song world3() {
    Song s;
    s.title = "invasion of the blue squids";
    s.beatsPerBar = 4, s.bars = 26;
    // The echo returns after 0.75 beats, three of the arpeggio's 0.25-beat steps, so the repeats
    // fall on its grid. A delay that is no multiple of 0.25 would put them between the notes.
    s.reverbSize = 0.7, s.echoBeats = 0.75, s.echoFeedback = 0.45;
    auto intro = progression("Em Em", 4, 0);
    auto a = progression("Em C G D Em C Am B", 4, 8);
    auto b = progression("C D Em Em C D B B", 4, 40);
    auto a2 = progression("Em C G D Em C Am B", 4, 72);
    auto all = joinChords({intro, a, b, a2});
    std::string tuneA = "E5/2 G5/1 F#5 E5/2 B4/2 D5/1 E5 G5 B5 A5/3 F#5/1 E5/2 G5/1 B5 C6/2 B5/1 G5 A5/1 G5 E5 C5 D#5/2 F#5/2";
    std::string tuneB = "G5/.5 E5 C6/1 B5 G5 F#5/.5 A5 D6/1 C6 A5 B5/2 G5/2 E5/4 E6/1 D6 C6 G5 F#6/1 E6 D6 A5 D#6/2 B5/2 F#5/4";
    // Both tunes last 32 beats, so the three entries join without a gap: 8, 40, 72, and the end at
    // 104, which is 26 bars of four.
    auto tune = join({melody(tuneA, 8), melody(tuneB, 40), melody(tuneA, 72)});
    Instrument theremin = lead(Wave::Sine, 0.3, 0.4);
    theremin.voice.attack = 0.09, theremin.voice.vibratoRate = 6.5, theremin.echo = 0.3;
    Instrument arp = pluck(Wave::Saw, 0.1, 2600);
    arp.voice.decay = 0.15, arp.echo = 0.35;
    Instrument sub = bass(Wave::Sine, 0.5, 0);
    sub.voice.decay = 0.4, sub.voice.sustain = 0.7;
    Instrument clap = snare(0.2);
    clap.voice.freq = 1200, clap.voice.release = 0.12;
    // Kick and clap leave out the two intro bars and come in with the theremin at bar 2 (beat 8),
    // while the arpeggio, pad, bass and hats run from the start.
    s.parts = {
        part("theremin", theremin, tune, 0),
        part("arpeggio", arp, arpeggio(all, "0120", 0.25, 4), 0.3),
        part("pad", pad(0.08, 1300), held(all, 3), 0),
        part("sub bass", sub, bassLine(all, "R.......R...R...", 2), 0),
        part("kick", kick(0.55), groove("X.......X.x.....", 33, 4, 2, 24), 0),
        part("clap", clap, groove("....X.......X...", 0, 4, 2, 24), -0.1),
        part("hats", hat(0.06), groove("xoxoxoxoxoxoxoxo", 0, 4, 0, 26), 0.4),
    };
    return s;
}

// The boss of world 3: an alarm over a squelching bass and four-on-the-floor drums, A minor.
Song boss3() {
    Song s;
    s.title = "The squid mothership";
    s.beatsPerBar = 4, s.bars = 38;
    s.reverbSize = 0.4, s.volume = 0.9, s.echoBeats = 0.5;
    auto intro = progression("Am Am", 4, 0);
    auto a = progression("Am Am F G Am Am F E Am Am F G Am Am F E", 4, 8);
    auto b = progression("F G Am Am F G E E", 4, 72);
    auto a2 = progression("Am Am F G Am Am F E", 4, 104);
    auto outro = progression("Am F G E", 4, 136);
    auto all = joinChords({intro, a, b, a2, outro});
    std::string tuneA = "A5/.5 A5 C6 A5 E6/1 D6/.5 C6 B5/.5 C6 B5 G5 E5/2 F5/.5 A5 C6 F6 E6/1 C6 D6/.5 B5 G5 B5 D6/2 "
                        "A5/.5 A5 C6 A5 E6/1 D6/.5 C6 B5/.5 C6 D6 E6 A6/2 F6/.5 E6 D6 C6 D6/1 C6/.5 B5 G#5/2 E5/2";
    std::string siren = "F5/2 A5 G5 B5 C6/4 A5/4 F5/2 A5 G5 B5 G#5/4 B5/4";
    std::string alarm = "A5/1 E6 A5 E6 A5 E6 G#5 E6";
    // The alarm is eight notes of one beat. One copy fills the two-bar intro, but the four-bar
    // outro needs two, at 136 and 144; the second ends at 152, which is 38 bars of four.
    auto tune = join({melody(alarm, 0), melody(tuneA, 8), melody(tuneA, 40), melody(siren, 72), melody(tuneA, 104),
                      melody(alarm, 136), melody(alarm, 144)});
    Instrument alarmLead = lead(Wave::Square, 0.17, 0.05);
    alarmLead.voice.duty = 0.5, alarmLead.unison = 10;
    Instrument acid = bass(Wave::Saw, 0.28, 2400);
    // The cutoff falls from 2400 to 260 Hz while the strong resonance stresses the frequencies
    // around it, which gives the squelch.
    acid.voice.cutoffEnd = 260, acid.voice.resonance = 0.82, acid.voice.decay = 0.12, acid.voice.sustain = 0.5;
    Instrument clap = snare(0.25);
    clap.voice.freq = 1400, clap.voice.release = 0.1;
    // The strings play in b and the outro only, beats 72 to 104 and 136 to 152. Kick and open hat
    // start at bar 2, clap and closed hat at bar 8, so the drums thicken in two steps; first bar
    // plus count gives 38 for all four.
    s.parts = {
        part("alarm", alarmLead, tune, 0),
        part("acid", acid, bassLine(all, "R.RR8.R.RR.R8.RR", 2), 0),
        part("strings", pad(0.07, 1500), held(joinChords({b, outro}), 3), 0),
        part("kick", kick(0.6), groove("X...X...X...X...", 33, 4, 2, 36), 0),
        part("clap", clap, groove("....X.......X...", 0, 4, 8, 30), 0.1),
        part("open hat", hat(0.09, true), groove("..x...x...x...x.", 0, 4, 2, 36), -0.3),
        part("hat", hat(0.05), groove("xoxoxoxoxoxoxoxo", 0, 4, 8, 30), 0.35),
    };
    return s;
}

// World 5, "mariachi party": a fast waltz for trumpets in thirds, violins, strummed guitars and a guitarron,
// D major.
Song world5() {
    Song s;
    s.title = "mariachi party";
    // With three beats to the bar, 60 bars are 180 beats, and the sections of 16, 16, 16 and 12
    // chords start at 0, 48, 96 and 144.
    s.beatsPerBar = 3, s.bars = 60;
    s.reverbSize = 0.45;
    auto a = progression("D D A A A A D D D D G G D A D D", 3, 0);
    auto b = progression("G G D D A A D D G G D D A A D D", 3, 48);
    auto a2 = progression("D D A A A A D D D D G G D A D D", 3, 96);
    // These are the first twelve chords of b, 36 beats, exactly the length of tuneB1. The closing
    // tuneB2 is therefore a separate string: it follows at beat 84 the first time and is left out
    // here.
    auto b2 = progression("G G D D A A D D G G D D", 3, 144);
    auto all = joinChords({a, b, a2, b2});
    std::string tuneA = "F#5/1 A5 D6 C#6/.5 D6 E6/1 D6 C#6/1 E5 A5 G5/1.5 F#5/.5 E5/1 E5/.5 F#5 G5/1 A5 B5/1 C#6 E6 "
                        "D6/2 A5/1 F#5/3 F#5/1 A5 D6 E6/.5 F#6 E6/1 D6 B5/1 D6 G6 F#6/1 E6 D6 A5/1 D6 F#6 E6/1 C#6 A5 "
                        "D6/2 r/1 r/3";
    std::string tuneB1 = "B5/1.5 A5/.5 G5/1 D5/1 G5 B5 A5/1.5 G5/.5 F#5/1 D5/3 E5/1 F#5 G5 A5/1 B5 C#6 D6/1.5 C#6/.5 B5/1 "
                         "A5/3 B5/.5 C#6 D6/1 B5 G5/1 B5 D6 F#6/1.5 E6/.5 D6/1 A5/3";
    std::string tuneB2 = "C#6/1 E6 C#6 A5/1 G5 E5 D5/1 F#5 A5 D6/3";
    auto tune = join({melody(tuneA, 0), melody(tuneB1, 48), melody(tuneB2, 84), melody(tuneA, 96), melody(tuneB1, 144)});
    Instrument trumpet = brass(0.27);
    trumpet.voice.cutoff = 2000, trumpet.voice.cutoffEnd = 4200, trumpet.voice.attack = 0.02;
    // The copy has to come after the changes to the trumpet's filter and attack, so that both
    // trumpets share them and differ in volume alone.
    Instrument second = trumpet;
    second.voice.volume = 0.19;
    Instrument violin = lead(Wave::Saw, 0.1, 0.25);
    violin.voice.cutoff = 3000, violin.unison = 9;
    Instrument vihuela = pluck(Wave::Saw, 0.09, 3600);
    vihuela.voice.decay = 0.16;
    Instrument guitarron = pluck(Wave::Triangle, 0.55, 1300);
    guitarron.voice.decay = 0.45, guitarron.voice.sustain = 0.15;
    Instrument clap = snare(0.13);
    clap.voice.freq = 1500, clap.voice.release = 0.07;
    // The second trumpet is computed from the whole tune, two scale steps lower, so an edit to the
    // tune moves both. The violins join in the B sections only, an octave below. The waltz grooves
    // pass a step of 0.5 because six characters must cover three beats; the claps begin at bar 16,
    // which is beat 48, together with the violins.
    s.parts = {
        part("trumpet", trumpet, tune, 0.15),
        part("trumpet 2", second, diatonic(tune, 2, true, -2), -0.2),
        part("violins", violin, join({melody(tuneB1, 48, -12), melody(tuneB2, 84, -12), melody(tuneB1, 144, -12)}), -0.45),
        part("vihuela", vihuela, strums(all, "..xuxu", 4, 0.008), 0.45),
        part("guitarron", guitarron, bassLine(all, "R...5.", 2), 0),
        part("claps", clap, groove("..x.x.", 0, 3, 16, 44, 0.5), -0.15),
        part("shaker", shaker(0.07), groove("xoxoxo", 0, 3, 0, 60, 0.5), 0.3),
    };
    return s;
}

} // namespace art::score

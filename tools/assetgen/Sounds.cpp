/*
 * Computes the game's sounds as float samples from sines and seeded noise, then packs them as WAV
 * or MP3 bytes. Effects are layered into a Buffer of fixed length and passed through finish, which
 * sets the level and fades the end. Music is layered into a Loop that wraps round, then goes
 * through echo and normalise, which keep the seam intact. Noise comes from fixed seeds, so the
 * same request gives the same samples each time.
 */
#include "Sounds.h"

#include "AssetTable.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace gen {

namespace {

constexpr double kRate = kSampleRate;
constexpr double kTau = 6.283185307179586;

// Deterministic noise in [-1, 1].
struct Noise {
    // A xorshift state of 0 would stay 0 for good, so the constructor scrambles the seed first;
    // small neighbouring seeds also start far apart.
    uint32_t s;
    explicit Noise(uint32_t seed) : s(seed * 747796405u + 2891336453u) {}
    float operator()() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // Maps the 32-bit range to -1 up to 1: 0 gives -1 and 2147483648 gives 0.
        return static_cast<float>(s / 2147483648.0 - 1.0);
    }
};

struct Buffer {
    std::vector<float> x;
    explicit Buffer(double seconds) : x(static_cast<size_t>(seconds * kRate), 0.0f) {}
    size_t n() const { return x.size(); }
    void add(size_t i, double v) {
        // Samples past the end are dropped, so a layer may outlast its buffer; Loop::add wraps
        // them instead.
        if (i < x.size()) x[i] += static_cast<float>(v);
    }
};

// Rises in a straight line to 1 over `attack` seconds, then falls exponentially: `decay` seconds
// after the top it is at about 0.37. It never reaches 0 by itself, which is why callers multiply
// by a closing ramp.
double envelope(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// A tone whose frequency glides from f0 to f1 over its length, with a few odd harmonics for body.
void tone(Buffer& b, double start, double length, double f0, double f1, double gain, double attack,
          double decay, int harmonics = 1, double bright = 0.5) {
    // The phase is summed sample by sample because the frequency changes; computing sin(kTau * f *
    // t) from the current f would bend the glide.
    double phase = 0;
    const size_t first = static_cast<size_t>(start * kRate), count = static_cast<size_t>(length * kRate);
    for (size_t k = 0; k < count; ++k) {
        const double t = k / kRate, u = t / length;
        // Glides by equal ratios, as pitch is heard: from 1400 to 180 Hz the midpoint is about 502
        // Hz, not 790. Both ends must be above 0.
        const double f = f0 * std::pow(f1 / f0, u);
        phase += kTau * f / kRate;
        double v = 0, norm = 0;
        // Dividing by the sum of the weights keeps the peak within `gain` however many harmonics
        // are added. With harmonics 5 and bright 0.5 the weights are 1, 0.167 and 0.05, so norm is
        // about 1.217.
        for (int h = 1; h <= harmonics; h += 2) {
            const double a = std::pow(bright, (h - 1) / 2.0) / h;
            v += a * std::sin(phase * h);
            norm += a;
        }
        const double tail = std::min(1.0, (length - t) / 0.005);   // no click at the cut
        b.add(first + k, gain * v / norm * envelope(t, attack, decay) * tail);
    }
}

// Filtered noise: `lowpass` 0-1 (1 passes everything), decaying like `decay`.
void noise(Buffer& b, double start, double length, double gain, double attack, double decay, double lowpass,
           uint32_t seed, double highpass = 0.0) {
    Noise rnd(seed);
    double lp = 0, hpPrev = 0, hpOut = 0;
    const size_t first = static_cast<size_t>(start * kRate), count = static_cast<size_t>(length * kRate);
    for (size_t k = 0; k < count; ++k) {
        const double t = k / kRate;
        // One-pole low-pass: each sample moves lp by the share `lowpass` towards the new noise
        // value, so 0.08 leaves a rumble and 1 the raw noise.
        lp += lowpass * (rnd() - lp);
        // One-pole high-pass over the low-passed signal; it passes on changes in lp and lets
        // steady values die away. Nearer 1 cuts more of the low end, and 0 skips the stage.
        hpOut = highpass > 0 ? (1 - highpass) * (hpOut + lp - hpPrev) : lp;
        hpPrev = lp;
        const double tail = std::min(1.0, (length - t) / 0.005);
        b.add(first + k, gain * hpOut * envelope(t, attack, decay) * tail);
    }
}

// Equal temperament: 12 semitones double the frequency, so note(3) is about 523 Hz (C5) and
// note(-12) is 220 Hz.
double note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Scales the loudest sample to `peak`, so the gains passed to tone and noise only set the balance
// between layers and not the final loudness. Changes the buffer in place and returns a copy.
std::vector<float> finish(Buffer& b, double peak = 0.8) {
    float top = 0;
    for (float v : b.x) top = std::max(top, std::fabs(v));
    // A silent buffer is left as it is, which avoids dividing by 0.
    if (top > 0)
        for (float& v : b.x) v = v * static_cast<float>(peak / top);
    const size_t fade = std::min<size_t>(b.n(), static_cast<size_t>(0.01 * kRate));
    // Counts back from the end, so the very last sample is multiplied by 0 and the ramp covers at
    // most 10 ms.
    for (size_t k = 0; k < fade; ++k) b.x[b.n() - 1 - k] *= static_cast<float>(k) / fade;
    return b.x;
}

// Three layers whose times mostly follow `length`: a falling boom, a long rumble and a short
// bright crack. With lowFreq 38 the boom glides from 95 to 38 Hz. The crack uses seed + 1 so that
// it is not the rumble's noise again.
void explosion(Buffer& b, double length, double lowFreq, uint32_t seed) {
    tone(b, 0, length * 0.7, lowFreq * 2.5, lowFreq, 0.9, 0.002, length * 0.18);
    noise(b, 0, length, 0.8, 0.003, length * 0.22, 0.08, seed);
    noise(b, 0, length * 0.3, 0.35, 0.001, 0.04, 0.6, seed + 1);
}

}  // namespace

// Each case sizes its own buffer in seconds, adds layers and returns the finished samples. Layer
// times are in seconds from the start of the buffer, so lengthening a layer may need a longer
// buffer too, or its end is cut off.
std::vector<float> synthEffect(int effect) {
    switch (effect) {
        case kClick: {
            Buffer b(0.06);
            tone(b, 0, 0.06, 1900, 1500, 0.8, 0.001, 0.012, 3, 0.3);
            noise(b, 0, 0.01, 0.25, 0.0005, 0.003, 0.9, 11);
            return finish(b, 0.6);
        }
        // Two rising notes, B5 then E6, with a quiet E7 an octave above the second. The second
        // starts at 0.08, just before the first ends at 0.09, so there is no gap.
        case kBuy: {
            Buffer b(0.5);
            tone(b, 0, 0.09, note(14), note(14), 0.6, 0.002, 0.06, 5, 0.5);
            tone(b, 0.08, 0.42, note(19), note(19), 0.7, 0.002, 0.16, 5, 0.5);
            tone(b, 0.08, 0.42, note(31), note(31), 0.15, 0.002, 0.1, 1);
            return finish(b);
        }
        // A C major arpeggio, C5 E5 G5 C6; the last note starts at 0.18 and ends at 0.43, inside
        // the buffer.
        case kUpgrade: {
            Buffer b(0.5);
            const int steps[] = {3, 7, 10, 15};
            for (int k = 0; k < 4; ++k) tone(b, k * 0.06, 0.25, note(steps[k]), note(steps[k]), 0.6, 0.002, 0.09, 3, 0.6);
            return finish(b);
        }
        case kReset: {
            Buffer b(0.6);
            tone(b, 0, 0.55, 1400, 180, 0.6, 0.01, 0.25, 3, 0.5);
            noise(b, 0, 0.6, 0.3, 0.05, 0.2, 0.2, 21);
            return finish(b);
        }
        case kNewWeapon: {
            Buffer b(0.7);
            for (int s : {3, 7, 10}) tone(b, 0, 0.6, note(s), note(s), 0.35, 0.004, 0.25, 5, 0.6);
            tone(b, 0.04, 0.6, note(27), note(27), 0.25, 0.002, 0.2, 1);
            tone(b, 0.08, 0.55, note(34), note(34), 0.18, 0.002, 0.15, 1);
            return finish(b);
        }
        case kTickTock: {
            Buffer b(0.4);
            tone(b, 0, 0.08, 1250, 1150, 0.8, 0.0005, 0.018, 3, 0.4);
            tone(b, 0.25, 0.1, 820, 760, 0.7, 0.0005, 0.022, 3, 0.4);
            return finish(b, 0.7);
        }
        case kTimeOut: {
            Buffer b(0.9);
            tone(b, 0, 0.35, note(7), note(7), 0.6, 0.005, 0.3, 5, 0.7);
            tone(b, 0.3, 0.6, note(2), note(-2), 0.6, 0.005, 0.3, 5, 0.7);
            return finish(b);
        }
        case kAd: {
            Buffer b(0.7);
            for (int k = 0; k < 8; ++k) {
                // Stepping by 5 modulo 12 scatters the notes without repeating one: the offsets
                // are 0, 5, 10, 3, 8, 1, 6, 11.
                const int s = 19 + (k * 5) % 12;
                tone(b, k * 0.06, 0.2, note(s), note(s), 0.4, 0.001, 0.06, 3, 0.5);
            }
            return finish(b);
        }
        case kBossDead: {
            Buffer b(1.6);
            explosion(b, 1.6, 38, 31);
            noise(b, 0.35, 1.2, 0.4, 0.02, 0.35, 0.1, 32);
            return finish(b, 0.9);
        }
        case kBrokenBox: {
            Buffer b(0.4);
            tone(b, 0, 0.2, 160, 70, 0.7, 0.001, 0.05);
            noise(b, 0, 0.35, 0.6, 0.001, 0.07, 0.5, 41);
            for (int k = 0; k < 4; ++k) noise(b, 0.03 + k * 0.045, 0.05, 0.3, 0.0005, 0.01, 0.8, 42 + k);
            return finish(b);
        }
        case kBuffShield: {
            Buffer b(0.9);
            tone(b, 0, 0.85, 300, 900, 0.5, 0.05, 0.4, 3, 0.6);
            // Slightly sharp of the first tone, so the two beat against each other, from 3 times a
            // second at the start towards 9 at the end.
            tone(b, 0, 0.85, 303, 909, 0.4, 0.05, 0.4, 1);
            tone(b, 0.2, 0.65, note(24), note(24), 0.2, 0.05, 0.25, 1);
            return finish(b);
        }
        case kHit: {
            Buffer b(0.14);
            tone(b, 0, 0.13, 320, 120, 0.8, 0.001, 0.035);
            noise(b, 0, 0.05, 0.35, 0.0005, 0.012, 0.6, 51);
            return finish(b, 0.7);
        }
        case kKnifeBuff: {
            Buffer b(0.6);
            for (int k = 0; k < 6; ++k) tone(b, k * 0.05, 0.2, note(k * 4), note(k * 4), 0.45, 0.002, 0.07, 5, 0.7);
            return finish(b);
        }
        case kKnifeJesus: {
            Buffer b(1.3);
            for (int s : {-9, -5, -2, 3}) tone(b, 0, 1.25, note(s), note(s), 0.3, 0.15, 0.6, 3, 0.4);
            noise(b, 0, 1.2, 0.35, 0.05, 0.4, 0.05, 61);
            return finish(b);
        }
        case kKnifeLazer: {
            Buffer b(0.45);
            tone(b, 0, 0.42, 2400, 240, 0.6, 0.002, 0.2, 7, 0.8);
            tone(b, 0, 0.42, 2460, 250, 0.3, 0.002, 0.2, 1);
            return finish(b);
        }
        case kKnifeNuclear: {
            Buffer b(2.2);
            explosion(b, 2.2, 32, 71);
            noise(b, 0.1, 2.0, 0.5, 0.1, 0.6, 0.04, 72);
            return finish(b, 0.95);
        }
        case kKnifeShot: {
            Buffer b(0.3);
            noise(b, 0, 0.03, 0.5, 0.0005, 0.008, 0.9, 81);
            tone(b, 0, 0.28, 2600, 2500, 0.35, 0.001, 0.07, 1);
            tone(b, 0, 0.12, 240, 130, 0.6, 0.001, 0.03);
            return finish(b);
        }
        case kKnifeWave: {
            Buffer b(0.9);
            noise(b, 0, 0.9, 0.7, 0.2, 0.25, 0.12, 91);
            noise(b, 0.05, 0.8, 0.3, 0.25, 0.2, 0.5, 92, 0.9);
            tone(b, 0, 0.8, 90, 60, 0.4, 0.1, 0.3);
            return finish(b);
        }
        // Two chords: the first stops at 0.16 and the second enters at 0.18 and rings on.
        case kResult: {
            Buffer b(1.0);
            for (int s : {3, 7, 10}) tone(b, 0, 0.16, note(s), note(s), 0.3, 0.003, 0.1, 5, 0.6);
            for (int s : {5, 8, 12, 15}) tone(b, 0.18, 0.8, note(s), note(s), 0.3, 0.003, 0.35, 5, 0.6);
            return finish(b);
        }
        case kShurikenBig: {
            Buffer b(0.32);
            tone(b, 0, 0.3, 220, 660, 0.7, 0.005, 0.15, 3, 0.5);
            return finish(b);
        }
        case kShurikenBudda: {
            Buffer b(2.0);
            // The ratios are not whole numbers, which makes the sum sound like struck metal.
            // Higher partials are quieter and die sooner: for k = 4 the gain is 0.1 and the decay
            // about 0.35 s, against 0.5 and 0.9 s for k = 0.
            const double partials[] = {1.0, 2.32, 4.25, 6.63, 9.38};
            for (int k = 0; k < 5; ++k)
                tone(b, 0, 1.95, 110 * partials[k], 110 * partials[k] * 0.995, 0.5 / (k + 1), 0.004, 0.9 / (1 + k * 0.4));
            noise(b, 0, 0.05, 0.2, 0.001, 0.02, 0.3, 101);
            return finish(b);
        }
        case kShurikenGun: {
            Buffer b(0.3);
            noise(b, 0, 0.25, 0.7, 0.0005, 0.04, 0.5, 111);
            tone(b, 0, 0.18, 900, 200, 0.5, 0.001, 0.05, 3, 0.6);
            return finish(b);
        }
        case kWeaponElectronic: {
            Buffer b(0.45);
            Noise rnd(121);
            for (int k = 0; k < 9; ++k) {
                // A random pitch between 700 and 2500 Hz for each burst. Bursts last 0.05 s but
                // start 0.045 s apart, so the 5 ms closing ramp of one lies under the start of the
                // next.
                const double f = 700 + (rnd() + 1) * 900;
                tone(b, k * 0.045, 0.05, f, f * 0.7, 0.5, 0.0005, 0.02, 9, 0.9);
            }
            noise(b, 0, 0.42, 0.25, 0.002, 0.15, 0.9, 122, 0.7);
            return finish(b);
        }
        case kWeaponExplosion: {
            Buffer b(0.75);
            explosion(b, 0.75, 55, 131);
            return finish(b, 0.9);
        }
    }
    // An unknown effect gives an empty vector.
    return {};
}

// ---- Music ----------------------------------------------------------------------------------------

namespace {

// A loop of `n` samples; notes that run past the end carry on from the start, so the loop is seamless.
struct Loop {
    std::vector<float> x;
    explicit Loop(size_t n) : x(n, 0.0f) {}
    // The modulo needs a loop of at least one sample.
    void add(size_t i, double v) { x[i % x.size()] += static_cast<float>(v); }
};

void loopTone(Loop& l, double start, double length, double freq, double gain, double attack, double decay,
              int harmonics, double bright, double vibrato = 0) {
    const size_t first = static_cast<size_t>(start * kRate), count = static_cast<size_t>(length * kRate);
    double phase = 0;
    for (size_t k = 0; k < count; ++k) {
        const double t = k / kRate;
        phase += kTau * freq * (1 + vibrato * std::sin(kTau * 5.5 * t)) / kRate;
        double v = 0, norm = 0;
        for (int h = 1; h <= harmonics; ++h) {
            const double a = std::pow(bright, h - 1) / h;
            v += a * std::sin(phase * h);
            norm += a;
        }
        const double tail = std::min(1.0, (length - t) / 0.01);
        l.add(first + k, gain * v / norm * envelope(t, attack, decay) * tail);
    }
}

void kick(Loop& l, double start, double gain) {
    const size_t first = static_cast<size_t>(start * kRate), count = static_cast<size_t>(0.35 * kRate);
    double phase = 0;
    for (size_t k = 0; k < count; ++k) {
        const double t = k / kRate;
        // The pitch drops from 155 towards 45 Hz with a time constant of 30 ms, which gives the
        // thump its attack.
        phase += kTau * (45 + 110 * std::exp(-t / 0.03)) / kRate;
        l.add(first + k, gain * std::sin(phase) * std::exp(-t / 0.12) * std::min(1.0, (0.35 - t) / 0.01));
    }
}

// The same filters as noise, but starting at full level with no attack ramp, and wrapping round
// the loop.
void hiss(Loop& l, double start, double length, double gain, double decay, double lowpass, uint32_t seed,
          double highpass) {
    Noise rnd(seed);
    double lp = 0, hpPrev = 0, hp = 0;
    const size_t first = static_cast<size_t>(start * kRate), count = static_cast<size_t>(length * kRate);
    for (size_t k = 0; k < count; ++k) {
        const double t = k / kRate;
        lp += lowpass * (rnd() - lp);
        hp = highpass > 0 ? (1 - highpass) * (hp + lp - hpPrev) : lp;
        hpPrev = lp;
        l.add(first + k, gain * hp * std::exp(-t / decay) * std::min(1.0, (length - t) / 0.004));
    }
}

void snare(Loop& l, double start, double gain, uint32_t seed) {
    hiss(l, start, 0.22, gain, 0.06, 0.7, seed, 0.2);
    // With one harmonic the brightness does not matter: pow(0, 0) is 1, so the body is a plain 190
    // Hz sine.
    loopTone(l, start, 0.12, 190, gain * 0.5, 0.001, 0.04, 1, 0);
}

// Circular echo: two passes round the loop so the echo of the end lands on the start too.
void echo(Loop& l, double seconds, double feedback) {
    // The delay must not exceed the loop, or k + n - d would wrap below 0.
    const size_t d = static_cast<size_t>(seconds * kRate), n = l.x.size();
    std::vector<float> wet(n, 0.0f);
    for (int pass = 0; pass < 2; ++pass)
        for (size_t k = 0; k < n; ++k) wet[k] = static_cast<float>(feedback * (l.x[(k + n - d) % n] + wet[(k + n - d) % n]));
    for (size_t k = 0; k < n; ++k) l.x[k] += wet[k] * 0.5f;
}

std::vector<float> normalise(Loop& l, double peak) {
    float top = 0;
    for (float v : l.x) top = std::max(top, std::fabs(v));
    // Soft limiting: tanh squeezes the peaks and lifts quiet parts, and dividing by tanh(1.2) puts
    // the loudest sample exactly at `peak`. Half the top level comes out at about 0.64 of it. The
    // loop must not be silent, since `top` divides. There is no fade as in finish, because it
    // would break the seam.
    for (float& v : l.x) v = static_cast<float>(std::tanh(1.2 * v / top) / std::tanh(1.2) * peak);
    return l.x;
}

// Chords as semitones from A4 (root, third, fifth); melodies as scale steps.
struct Chord {
    int root, third, fifth;
};

std::vector<float> menuMusic() {
    constexpr double bpm = 96, beat = 60 / bpm;
    constexpr int bars = 16;
    // 16 bars of 4 beats at 0.625 s make a loop of 40 s.
    Loop l(static_cast<size_t>(bars * 4 * beat * kRate));
    const Chord chords[] = {{0, 3, 7}, {-4, 0, 3}, {-9, -5, -2}, {-2, 2, 5}};   // Am F C G
    const int pentatonic[] = {0, 3, 5, 7, 10, 12, 15, 17};
    const int melody[4][8] = {{4, 3, 2, 3, 4, 5, 4, 2}, {2, 1, 0, 1, 2, 4, 3, 1},
                              {4, 5, 6, 5, 4, 2, 3, 4}, {5, 4, 3, 2, 1, 2, 0, -1}};
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& c = chords[bar % 4];
        const double t0 = bar * 4 * beat;
        for (int s : {c.root, c.third, c.fifth})   // soft pad
            loopTone(l, t0, 4 * beat + 0.4, note(s - 12), 0.07, 0.6, 2.5, 4, 0.35, 0.003);
        for (int b = 0; b < 4; ++b)   // bass
            loopTone(l, t0 + b * beat, beat * 0.9, note(c.root - 24 + (b == 2 ? 7 : 0)), 0.22, 0.01, 0.35, 3, 0.3);
        for (int e = 0; e < 8; ++e) {   // arpeggio
            const int s = (e % 3 == 0) ? c.root : (e % 3 == 1) ? c.third : c.fifth;
            loopTone(l, t0 + e * beat / 2, beat * 0.6, note(s + 12), 0.06, 0.004, 0.18, 3, 0.4);
        }
        if (bar >= 4) {   // the melody joins after the first four bars and varies with the phrase
            // A row lasts two bars: the even bar plays all 8 notes, the odd bar every second one.
            // Bar 4 therefore starts at row 2.
            const int* m = melody[(bar / 2) % 4];
            for (int e = 0; e < 8; e += (bar % 2 ? 2 : 1)) {
                // The -1 in the table is raised to 0, the lowest step, so it sounds and is not a
                // rest.
                const int step = std::max(0, m[e]);
                loopTone(l, t0 + e * beat / 2, beat * 0.7, note(pentatonic[step] + 12), 0.1, 0.01, 0.3, 4, 0.5, 0.004);
            }
        }
        if (bar >= 2)
            for (int b = 0; b < 4; ++b) {
                if (b % 2 == 0) kick(l, t0 + b * beat, 0.22);
                // A seed per beat keeps the off-beat hats from sounding identical.
                hiss(l, t0 + b * beat + beat / 2, 0.06, 0.05, 0.02, 0.9, 500 + bar * 4 + b, 0.85);
            }
    }
    echo(l, beat * 0.75, 0.3);
    return normalise(l, 0.75);
}

std::vector<float> battleMusic() {
    constexpr double bpm = 140, beat = 60 / bpm;
    constexpr int bars = 20;
    // 20 bars at 140 beats a minute last about 34.3 s.
    Loop l(static_cast<size_t>(bars * 4 * beat * kRate));
    const Chord chords[] = {{-7, -4, 0}, {-11, -7, -4}, {-9, -5, -2}, {0, 4, 7}};   // Dm Bb C A
    const int riff[16] = {0, 0, 12, 0, 7, 0, 10, 12, 0, 0, 12, 0, 15, 12, 10, 7};
    const int lead[4][8] = {{12, 15, 17, 15, 12, 10, 12, 7}, {10, 12, 14, 12, 10, 7, 5, 7},
                            {12, 14, 15, 17, 19, 17, 15, 14}, {16, 14, 12, 11, 12, 14, 16, 19}};
    for (int bar = 0; bar < bars; ++bar) {
        // Each chord holds for two bars, so the round takes 8 bars and the loop ends halfway
        // through the third, on the second chord.
        const Chord& c = chords[(bar / 2) % 4];
        const double t0 = bar * 4 * beat;
        for (int s16 = 0; s16 < 16; ++s16) {   // driving bass in sixteenths
            const double t = t0 + s16 * beat / 4;
            // The last sixteenth of each beat jumps up an octave.
            loopTone(l, t, beat / 4 * 0.85, note(c.root - 24 + (s16 % 4 == 3 ? 12 : 0)), 0.16, 0.003, 0.08, 5, 0.5);
            if (bar >= 2) hiss(l, t, 0.05, s16 % 2 ? 0.035 : 0.06, 0.015, 0.9, 900 + bar * 16 + s16, 0.8);
        }
        for (int b = 0; b < 4; ++b) {
            kick(l, t0 + b * beat, 0.4);
            if (b % 2 == 1 && bar >= 1) snare(l, t0 + b * beat, 0.3, 700 + bar * 4 + b);
        }
        for (int s : {c.root, c.third, c.fifth})   // stabs on the off-beats
            for (int b = 0; b < 4; ++b)
                loopTone(l, t0 + b * beat + beat / 2, beat * 0.3, note(s), 0.045, 0.003, 0.1, 6, 0.6);
        // Plays in the first two bars of every four, and without a break from bar 12 on.
        if (bar % 4 < 2 || bar >= 12) {   // the riff, then the lead in the second half
            for (int s16 = 0; s16 < 16; s16 += 2)
                loopTone(l, t0 + s16 * beat / 4, beat * 0.45, note(c.root + riff[s16]), 0.07, 0.004, 0.12, 6, 0.55);
        }
        if (bar >= 8) {
            const int* m = lead[bar % 4];
            for (int e = 0; e < 8; ++e)
                loopTone(l, t0 + e * beat / 2, beat * 0.5, note(m[e] + c.root % 12 - 0), 0.09, 0.005, 0.25, 5, 0.6, 0.005);
        }
    }
    echo(l, beat * 0.5, 0.25);
    return normalise(l, 0.8);
}

}  // namespace

// Anything other than kMenuMusic gives the battle loop.
std::vector<float> synthMusic(int music) { return music == kMenuMusic ? menuMusic() : battleMusic(); }

// ---- Encoders --------------------------------------------------------------------------------------

namespace {

// Clamps first, since a value beyond the 16-bit range would not survive the cast. Scaling by 32767
// keeps both sides equal: -1 gives -32767.
int16_t pcm(float v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

// Writes the low byte first, as WAV needs, whatever the byte order of the machine: 0x1234 becomes
// 34 12.
void put16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
}

void put32(std::string& s, uint32_t v) {
    put16(s, static_cast<uint16_t>(v & 0xffff));
    put16(s, static_cast<uint16_t>(v >> 16));
}

}  // namespace

std::string wavBytes(const std::vector<float>& samples) {
    const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    std::string s = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 100 samples make 200 data bytes, a size of
    // 236 and a file of 244.
    put32(s, 36 + data);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);   // PCM
    put16(s, 1);   // mono
    put32(s, kSampleRate);
    // Bytes per second, then bytes per sample frame and bits per sample; the three must agree with
    // mono 16-bit data.
    put32(s, kSampleRate * 2);
    put16(s, 2);
    put16(s, 16);
    s += "data";
    put32(s, data);
    for (float v : samples) put16(s, static_cast<uint16_t>(pcm(v)));
    return s;
}

// Every return after lame_init has succeeded closes the encoder first. Settings must be in place
// before lame_init_params, and the tag can only be fetched after the flush and before the close.
std::string mp3LoopBytes(const std::vector<float>& samples, std::string& error) {
    lame_global_flags* gf = lame_init();
    if (!gf) {
        error = "LAME did not start";
        return "";
    }
    lame_set_in_samplerate(gf, kSampleRate);
    lame_set_out_samplerate(gf, kSampleRate);
    lame_set_num_channels(gf, 1);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, 128);
    lame_set_quality(gf, 5);
    // The Info tag carries the encoder delay and padding, so gapless decoders play exactly the loop.
    lame_set_bWriteVbrTag(gf, 1);
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        error = "LAME rejected its settings";
        return "";
    }
    std::vector<short> pcm16(samples.size());
    for (size_t k = 0; k < samples.size(); ++k) pcm16[k] = pcm(samples[k]);
    // LAME's worst case is 1.25 times the samples plus 7200 bytes; the rest leaves room for the
    // flush, which writes into the same buffer.
    std::vector<unsigned char> out(samples.size() * 5 / 4 + 7200 + 16384);
    const int n = lame_encode_buffer(gf, pcm16.data(), nullptr, static_cast<int>(pcm16.size()), out.data(),
                                     static_cast<int>(out.size()));
    // Flushes the frames LAME still holds, directly after the n bytes already written; skipped
    // when encoding has failed.
    const int tail = n < 0 ? -1 : lame_encode_flush(gf, out.data() + n, static_cast<int>(out.size()) - n);
    if (n < 0 || tail < 0) {
        lame_close(gf);
        error = "LAME failed to encode";
        return "";
    }
    out.resize(static_cast<size_t>(n + tail));
    unsigned char tag[2880];
    const size_t tagSize = lame_get_lametag_frame(gf, tag, sizeof tag);
    // LAME reserves the first frame of the stream for the tag, so the copy replaces bytes and the
    // length stays the same. A size of 0 leaves the stream untouched.
    if (tagSize > 0 && tagSize <= out.size()) std::copy(tag, tag + tagSize, out.begin());   // over the placeholder
    lame_close(gf);
    return std::string(out.begin(), out.end());
}

}  // namespace gen

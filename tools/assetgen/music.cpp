// The music of a game in progress: an upbeat chip-tune loop in A minor at 150 beats a minute.
// Everything is laid into one circular buffer, so a note or an echo that runs past the last bar
// sounds at the start instead: the loop's end flows into its beginning without a seam.
#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "loudness.h"
#include "synth.h"

namespace zumbra::assetgen {
namespace {

constexpr double kRate = kMusicRate;
constexpr int kBeatsPerMinute = 150;
constexpr int kEighth = kMusicRate * 60 / kBeatsPerMinute / 2;
constexpr int kSixteenth = kEighth / 2;
constexpr int kBar = kEighth * 8;

// One bar: its chord and the lead's eight eighth notes. A note name starts a note, "." holds the
// one before, "-" is a rest.
struct Bar {
  std::string_view chord;
  std::string_view lead;
};

constexpr std::array<Bar, 8> kTheme = {{
    {"Am", "A4 . C5 E5 . A5 G5 E5"},
    {"F", "F5 . E5 C5 . A4 C5 ."},
    {"C", "G4 . C5 E5 . G5 E5 C5"},
    {"G", "D5 . . B4 . G4 . -"},
    {"Am", "A4 . C5 E5 . A5 G5 E5"},
    {"F", "F5 . A5 . G5 F5 E5 D5"},
    {"G", "E5 . D5 . B4 . G4 B4"},
    {"E", "G#4 . B4 . E5 . . -"},
}};

constexpr std::array<Bar, 8> kBridge = {{
    {"F", "C6 . A5 . F5 . A5 C6"},
    {"G", "B5 . G5 . D5 . G5 B5"},
    {"Em", "E5 . G5 B5 . G5 E5 G5"},
    {"Am", "A5 . . . E5 . C5 ."},
    {"Dm", "D5 . F5 A5 . F5 D5 F5"},
    {"G", "G5 . B5 D6 . B5 G5 ."},
    {"C", "E5 . G5 C6 . G5 E5 C5"},
    {"E", "B4 . E5 G#5 . B5 . -"},
}};

constexpr std::array<Bar, 8> kBreak = {{
    {"Am", "E5 . . . . . . ."},
    {"F", "F5 . . . A5 . . ."},
    {"C", "G5 . . . E5 . . ."},
    {"G", "D5 . . . B4 . . ."},
    {"Am", "A5 . . . C6 . . ."},
    {"F", "A5 . . . F5 . . ."},
    {"G", "G5 . . . B5 . . ."},
    {"E", "B5 . . . G#5 . E5 ."},
}};

enum class Groove { Drive, Bounce, HalfTime };

struct Section {
  std::span<const Bar> bars;
  Groove groove;
  double leadDuty;  // narrow pulses sound nasal and bright, wide ones soft
  bool arpeggio;
};

const std::array<Section, 4> kSong = {{
    {kTheme, Groove::Drive, 0.25, false},
    {kBridge, Groove::Bounce, 0.25, true},
    {kTheme, Groove::Drive, 0.125, true},
    {kBreak, Groove::HalfTime, 0.5, true},
}};

int PitchClass(char letter) {
  static constexpr std::string_view kLetters = "C D EF G A B";
  return static_cast<int>(kLetters.find(letter));
}

// "G#4" -> MIDI note number.
int ParseNote(std::string_view name) {
  int pc = PitchClass(name[0]);
  size_t i = 1;
  if (name[i] == '#') {
    ++pc;
    ++i;
  }
  return 12 * (name[i] - '0' + 1) + pc;
}

// The chord's root in the bass octave and its three tones above it.
struct Chord {
  int root;
  std::array<int, 3> tones;
};

Chord ParseChord(std::string_view name) {
  int root = 36 + PitchClass(name[0]);  // C2..B2
  if (root > 40) root -= 12;            // keep the bass between A1 and E2, where it thumps
  bool minor = name.size() > 1 && name[1] == 'm';
  return {root, {0, minor ? 3 : 4, 7}};
}

class Loop {
 public:
  explicit Loop(size_t length) : samples_(length, 0.0) {}
  double& At(long index) { return samples_[static_cast<size_t>(index) % samples_.size()]; }
  size_t Size() const { return samples_.size(); }
  std::vector<double>& Samples() { return samples_; }

 private:
  std::vector<double> samples_;
};

// A note of the lead or the bass: a pulse with a short attack, a little decay and a release.
void PlayPulse(Loop& loop, long start, int lengthSamples, int midi, double duty, double level, double decay,
               double vibrato) {
  const double hz = NoteHz(midi);
  const double release = 0.05;
  const int total = lengthSamples + static_cast<int>(release * kRate);
  double phase = 0;
  for (int i = 0; i < total; ++i) {
    double t = i / kRate;
    double wobble = t > 0.15 ? vibrato * std::sin(kTwoPi * 5.5 * t) : 0.0;
    double step = hz * std::pow(2.0, wobble / 12.0) / kRate;
    phase += step;
    if (phase >= 1.0) phase -= 1.0;
    double envelope = std::min(1.0, t / 0.004) * (0.65 + 0.35 * std::exp(-t / decay));
    if (i >= lengthSamples) envelope *= std::exp(-(i - lengthSamples) / (0.012 * kRate));
    loop.At(start + i) += level * envelope * Pulse(phase, step, duty);
  }
}

void PlayBassNote(Loop& loop, long start, int lengthSamples, int midi) {
  const double hz = NoteHz(midi);
  LowPass tone(700, kRate);
  double phase = 0;
  const int total = lengthSamples + static_cast<int>(0.02 * kRate);
  for (int i = 0; i < total; ++i) {
    double t = i / kRate;
    phase += hz / kRate;
    if (phase >= 1.0) phase -= 1.0;
    double envelope = std::min(1.0, t / 0.003) * (0.55 + 0.45 * std::exp(-t / 0.08));
    if (i >= lengthSamples) envelope *= 1.0 - static_cast<double>(i - lengthSamples) / (total - lengthSamples);
    double voice = 0.6 * Triangle(phase) + 0.5 * tone.Step(Pulse(phase, hz / kRate, 0.5));
    loop.At(start + i) += envelope * voice;
  }
}

// Drum sounds are made once and stamped wherever the pattern asks for them.
struct Kit {
  std::vector<double> kick, snare, hat, openHat;
};

Kit MakeKit() {
  Kit kit;
  Noise noise(kSoundSeed + 7);
  auto make = [&](double seconds, auto&& voice) {
    std::vector<double> out(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < out.size(); ++i) out[i] = voice(static_cast<double>(i) / kRate);
    return out;
  };
  double kickPhase = 0;
  kit.kick = make(0.32, [&](double t) {
    kickPhase += (48 + 120 * std::exp(-t / 0.028)) / kRate;
    return std::sin(kTwoPi * kickPhase) * Strike(t, 0.0008, 0.11) * (t < 0.3 ? 1.0 : (0.32 - t) / 0.02);
  });
  LowPass snareBody(5200, kRate);
  LowPass snareLow(500, kRate);
  kit.snare = make(0.22, [&](double t) {
    double n = noise.Next();
    double band = snareBody.Step(n) - snareLow.Step(n);
    double ring = std::sin(kTwoPi * 190 * t) * Strike(t, 0.001, 0.04);
    return (1.4 * band * Strike(t, 0.0008, 0.065) + 0.6 * ring) * (t < 0.2 ? 1.0 : (0.22 - t) / 0.02);
  });
  LowPass hatLow(7000, kRate);
  kit.hat = make(0.06, [&](double t) {
    double n = noise.Next();
    return (n - hatLow.Step(n)) * Strike(t, 0.0005, 0.012);
  });
  LowPass openLow(6500, kRate);
  kit.openHat = make(0.25, [&](double t) {
    double n = noise.Next();
    return (n - openLow.Step(n)) * Strike(t, 0.001, 0.08) * (t < 0.23 ? 1.0 : (0.25 - t) / 0.02);
  });
  return kit;
}

void Stamp(Loop& loop, long start, const std::vector<double>& sound, double level) {
  for (size_t i = 0; i < sound.size(); ++i) loop.At(start + static_cast<long>(i)) += level * sound[i];
}

// Sixteen steps a bar; which of them each drum plays, by groove.
void PlayDrums(Loop& drums, const Kit& kit, long barStart, Groove groove, bool fillBar) {
  for (int step = 0; step < 16; ++step) {
    long at = barStart + static_cast<long>(step) * kSixteenth;
    bool kick = false, snare = false;
    switch (groove) {
      case Groove::Drive:
        kick = step % 4 == 0;
        snare = step == 4 || step == 12;
        break;
      case Groove::Bounce:
        kick = step == 0 || step == 3 || step == 8 || step == 10;
        snare = step == 4 || step == 12;
        break;
      case Groove::HalfTime:
        kick = step == 0 || step == 10;
        snare = step == 8;
        break;
    }
    if (fillBar && step >= 12) snare = true;
    if (kick) Stamp(drums, at, kit.kick, 0.9);
    if (snare) Stamp(drums, at, kit.snare, fillBar && step > 12 ? 0.35 + 0.08 * (step - 12) : 0.5);
    if (step % 2 == 0) Stamp(drums, at, step == 14 ? kit.openHat : kit.hat, step % 4 == 2 ? 0.28 : 0.16);
  }
}

void PlayLead(Loop& lead, long barStart, std::string_view notes, double duty) {
  // Collect the bar's tokens first, so a held note knows how long it lasts.
  std::array<std::string_view, 8> tokens{};
  size_t count = 0;
  for (size_t pos = 0; pos < notes.size() && count < tokens.size();) {
    size_t end = notes.find(' ', pos);
    if (end == std::string_view::npos) end = notes.size();
    tokens[count++] = notes.substr(pos, end - pos);
    pos = end + 1;
  }
  for (size_t i = 0; i < count; ++i) {
    if (tokens[i] == "." || tokens[i] == "-") continue;
    size_t slots = 1;
    while (i + slots < count && tokens[i + slots] == ".") ++slots;
    int length = static_cast<int>(slots) * kEighth - kEighth / 6;
    PlayPulse(lead, barStart + static_cast<long>(i) * kEighth, length, ParseNote(tokens[i]), duty, 1.0, 0.12,
              slots > 2 ? 0.18 : 0.0);
  }
}

void PlayHarmony(Loop& bass, Loop& arp, long barStart, const Chord& chord, Groove groove, bool arpeggio) {
  // The bass jumps octaves on every eighth: the engine of the tune.
  for (int e = 0; e < 8; ++e) {
    bool skip = groove == Groove::HalfTime && e % 4 == 3;
    if (skip) continue;
    int midi = chord.root + (e % 2 == 1 ? 12 : 0);
    PlayBassNote(bass, barStart + static_cast<long>(e) * kEighth, kEighth * 4 / 5, midi);
  }
  if (!arpeggio) return;
  static constexpr int kOrder[] = {0, 1, 2, 1, 0, 1, 2, 3};
  for (int s = 0; s < 16; ++s) {
    int tone = kOrder[s % 8];
    int midi = chord.root + 36 + (tone == 3 ? 12 : chord.tones[tone]);
    PlayPulse(arp, barStart + static_cast<long>(s) * kSixteenth, kSixteenth / 2, midi, 0.125, 1.0, 0.03, 0.0);
  }
}

// A dotted-quarter echo with feedback, read around the loop so the repeats of the last bar fall
// on the first.
std::vector<double> Echo(Loop& dry, long delay, double feedback, int repeats) {
  std::vector<double> wet(dry.Size(), 0.0);
  const long n = static_cast<long>(dry.Size());
  double gain = 1.0;
  for (int r = 1; r <= repeats; ++r) {
    gain *= feedback;
    for (long i = 0; i < n; ++i) wet[static_cast<size_t>((i + r * delay) % n)] += gain * dry.At(i);
  }
  return wet;
}

}  // namespace

std::vector<double> SynthesizeMusic() {
  size_t bars = 0;
  for (const Section& s : kSong) bars += s.bars.size();
  const size_t length = bars * kBar;
  Loop lead(length), bass(length), arp(length), drums(length);
  const Kit kit = MakeKit();

  long barStart = 0;
  for (const Section& section : kSong) {
    for (size_t b = 0; b < section.bars.size(); ++b) {
      const Bar& bar = section.bars[b];
      PlayLead(lead, barStart, bar.lead, section.leadDuty);
      PlayHarmony(bass, arp, barStart, ParseChord(bar.chord), section.groove, section.arpeggio);
      PlayDrums(drums, kit, barStart, section.groove, b + 1 == section.bars.size());
      barStart += kBar;
    }
  }

  std::vector<double> echo = Echo(lead, 3L * kEighth, 0.35, 4);
  LowPass leadTone(5500, kRate);
  std::vector<double> mix(length);
  // Two passes of the lead's filter so its state at the loop point is the settled one.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < length; ++i) mix[i] = leadTone.Step(lead.Samples()[i] + 0.6 * echo[i]);
  for (size_t i = 0; i < length; ++i) {
    double sum = 0.26 * mix[i] + 0.34 * bass.Samples()[i] + 0.07 * arp.Samples()[i] + 0.55 * drums.Samples()[i];
    mix[i] = std::tanh(1.3 * sum);
  }
  // Written at its loudness; the mixer plays it well under the effects.
  NormalizeLoudness(mix, kMusicRate, kMusicLoudness, kPeakKnee, kPeakCeiling);
  return mix;
}

}  // namespace zumbra::assetgen

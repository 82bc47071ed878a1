#pragma once
// The whole state of the game: one set of variables that the window's handlers, the sprites'
// moves and the frame tick read and write directly. Every variable starts at 0 (texts empty).
#include <array>
#include <cstdint>

#include "records/records_file.h"

namespace zumbra {

// The screens, as CurScreen and NextScreen name them.
enum : uint8_t {
  ScreenMenu = 0,
  ScreenPlay = 1,
  ScreenQuitAsk = 2,
  ScreenAbout = 5,
  ScreenHelp = 6,
  ScreenRecords = 7,
  ScreenGameOver = 15,
};

// The fade level of a screen that is fully in.
inline constexpr uint8_t FadeFull = 250;

using flag = uint8_t;

// The records arrays (RecordNames, RecordScores, RecordSpareA, RecordSpareB, slots 1 to 11)
// come with the record set the game state is built on.
struct GameState : RecordSet {
  // Screen flow
  uint8_t CurScreen = 0;
  uint8_t NextScreen = 0;
  uint8_t FadeLevel = 0;
  flag FadeRising = 0;

  // Pointer and menus
  int32_t MouseX = 0;
  int32_t MouseY = 0;
  uint8_t HoverItem = 0;
  uint8_t ClickItem = 0;
  std::array<int32_t, 6> MenuSlide{};  // items 1 to 5
  flag BackHover = 0;
  int32_t BackSlide = 0;
  int32_t YesNoHover = 0;
  int32_t YesLift = 0;
  int32_t NoLift = 0;

  // Cheat console
  flag CheatPending = 0;
  uint8_t CheatMode = 0;
  flag Cheated = 0;

  // Play
  int32_t Level = 0;
  int32_t PrevLevel = 0;
  flag LevelChanged = 0;
  int32_t Hits = 0;
  int32_t Misses = 0;
  int32_t Escaped = 0;
  int32_t WaveSize = 0;
  uint8_t WaveDone = 0;
  uint8_t DirCount = 0;
  int32_t KindCount = 0;
  flag StartWave = 0;

  // Display, loading and audio
  flag ModeSwitchArmed = 0;
  flag WasWindowed = 0;
  flag AssetsLoaded = 0;
  flag MusicOn = 0;

  // Diagnostic overlay
  int32_t DebugX = 0;
  int32_t DebugY = 0;
  int32_t DebugDir = 0;
};

// The one game state of the running program.
extern GameState Game;

// The player's result: never stored, always worked out where it is shown or compared.
// Worked out wide and brought back to 32 bits, so absurd counts wrap instead of overflowing.
inline int32_t Points() { return static_cast<int32_t>(int64_t{Game.Hits} * 10 - Game.Misses); }

}  // namespace zumbra

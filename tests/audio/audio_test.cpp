/*
 * Checks sound playback and force feedback against a headless backend, which records what would
 * have reached the devices. Sounds and effects are registered by key or name, looked up, then
 * started, and the tests compare the toolkit objects' own counts with the backend's.
 */
#include <gtest/gtest.h>

#include "audio/embedded_sounds.h"
#include "platform/headless/headless_backend.h"
#include "toolkit/dx_input.h"
#include "toolkit/wave_list.h"

namespace zumbra {
namespace {

TEST(SoundList, EverySoundPlaysOnANewVoiceAndUnknownKeysAreErrors) {
  HeadlessBackend backend;
  TDXSound sound(backend);
  TDXWaveList list(sound);
  list.Add("snd", EmbeddedSound("snd"));
  list.Add("snd2", EmbeddedSound("snd2"));
  // Repeated plays add to one backend entry per sound, so eleven plays of two keys leave two
  // entries.
  for (int i = 0; i < 10; ++i) list.PlaySound(list.FindSound("snd"), false);
  list.PlaySound(list.FindSound("snd2"), false);
  ASSERT_EQ(backend.Sounds().size(), 2u);
  EXPECT_EQ(backend.Sounds()[0].plays, 10);  // ten overlapping hits, none cut off
  EXPECT_EQ(backend.Sounds()[1].plays, 1);
  try {
    list.FindSound("snd3");
    FAIL();
  } catch (const EWaveCollectionError& e) {
    EXPECT_STREQ(e.what(), "Wave 'snd3' not found");
  }
}

TEST(SoundList, WithoutASoundDeviceNothingIsHeardAndNothingFails) {
  HeadlessBackend backend;
  backend.SetSoundDevice(false);
  TDXSound sound(backend);
  TDXWaveList list(sound);
  TWaveCollectionItem& hit = list.Add("snd", EmbeddedSound("snd"));
  list.PlaySound(hit, false);
  // The item counts the request even though no sound was ever created on the backend.
  EXPECT_EQ(hit.Plays, 1);
  EXPECT_TRUE(backend.Sounds().empty());
}

TEST(ForceFeedback, TheJoltIsTheVectorsLengthPointingTheOtherWay) {
  TForceFeedbackEffect jolt;
  jolt.EffectType = TForceFeedbackEffectType::etPeriodic;
  jolt.ConstantX = 10000;
  jolt.ConstantY = -10000;
  jolt.Period = 30;
  jolt.Time = 50;
  const HapticEffect device = DeviceEffect(jolt);
  // The length of (10000, -10000) is 10000 times the square root of 2, about 14142.1, kept as a
  // whole number.
  EXPECT_EQ(device.magnitude, 14142);
  EXPECT_EQ(device.directionX, -10000);
  EXPECT_EQ(device.directionY, 10000);
  EXPECT_EQ(device.periodMs, 30);
  EXPECT_EQ(device.lengthMs, 50);
}

TEST(ForceFeedback, EffectsAreFoundByExactNameAndStartedOnTheDevice) {
  HeadlessBackend backend;
  TDXInput input(backend);
  TForceFeedbackEffect& jolt = input.Effects.Add("eff1");
  jolt.EffectType = TForceFeedbackEffectType::etPeriodic;
  input.StartEffect(input.FindEffect("eff1"));
  // This start must leave the backend's count at 1, the one made by the jolt.
  input.StartEffect(input.Effects);  // the root is a group: no device effect of its own
  EXPECT_EQ(jolt.Starts, 1);
  EXPECT_EQ(backend.HapticStarts(), 1);
  EXPECT_THROW(input.FindEffect("EFF1"), EForceFeedbackEffectError);
}

}  // namespace
}  // namespace zumbra

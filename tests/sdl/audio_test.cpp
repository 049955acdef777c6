// Music on the music stream, effects counted, and a silent run without a device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <SDL_mixer.h>

#include "sdl_test_support.h"

using namespace sdltest;

namespace {

// A short 16-bit mono WAV of silence.
void writeWav(const fs::path& file, int samples) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytes = static_cast<std::uint32_t>(samples) * 2;
  out << "RIFF";
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(22050);
  u32(44100);
  u16(2);
  u16(16);
  out << "data";
  u32(bytes);
  for (int i = 0; i < samples; ++i) u16(0);
}

TEST(Audio, MusicLoopsOnTheMusicStreamAndPausesThere) {
  FixtureAssets assets;
  writeWav(fs::path(assets.dir()) / "sound/bkgsound.wav", 22050);
  writeWav(fs::path(assets.dir()) / "sound/buttonsound.wav", 500);
  Headless h(480, 320, assets.dir());
  ASSERT_TRUE(h.backend->ok());
  ASSERT_FALSE(consoleHas(h.engine, "running silent")) << "the dummy audio driver should open";
  eng::Audio& audio = *h.engine.services().audio;

  ASSERT_TRUE(audio.loadMusic("sound/bkgsound.wav"));
  audio.playMusic(5000);
  audio.pauseMusic();
  EXPECT_FALSE(audio.musicPlaying());
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_PausedMusic(), 1);
  EXPECT_EQ(Mix_Playing(-1), 0);  // no mixing channel carries the music
  audio.resumeMusic();
  EXPECT_TRUE(audio.musicPlaying());
  EXPECT_EQ(Mix_PausedMusic(), 0);

  int click = audio.loadSound("sound/buttonsound.wav");
  ASSERT_GE(click, 0);
  audio.playSound(click);
  audio.playSound(click);
  EXPECT_EQ(h.backend->soundsPlayed(), 2);
  EXPECT_EQ(Mix_PlayingMusic(), 1);  // effects never stop the music
  EXPECT_EQ(Mix_PausedMusic(), 0);
  EXPECT_EQ(audio.loadSound("sound/none.wav"), -1);
}

TEST(Audio, WithoutADeviceTheAppRunsSilent) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    Headless h(480, 320);
    ASSERT_TRUE(h.backend->ok());
    EXPECT_EQ(consoleCount(h.engine, "running silent"), 1);
    eng::Audio& audio = *h.engine.services().audio;
    EXPECT_TRUE(audio.loadMusic("sound/bkgsound.mp3"));
    audio.playMusic(5000);
    EXPECT_TRUE(audio.musicPlaying());
    audio.playSound(audio.loadSound("sound/buttonsound.wav"));
    EXPECT_EQ(h.backend->soundsPlayed(), 1);
  }
  if (before) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace

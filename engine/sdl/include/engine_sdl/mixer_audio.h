#pragma once
#include <memory>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "engine/platform.h"
#include "engine_sdl/log.h"

namespace eng::sdl {

// Music and effects through SDL_mixer. The music loops on SDL_mixer's music stream (the
// app's music channel), streamed from the file; effects play on the mixing channels.
class MixerAudio : public Audio {
 public:
  // Opens the audio device; null (with the reason in `why`) when there is none.
  static std::unique_ptr<MixerAudio> open(std::string assetsDir, LogFn log, std::string* why);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  bool loadMusic(const std::string& path) override;
  void playMusic(double fadeInMs) override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool musicPlaying() const override;
  int loadSound(const std::string& path) override;
  void playSound(int handle) override;
  int soundsPlayed() const { return soundsPlayed_; }

 private:
  MixerAudio(std::string assetsDir, LogFn log) : dir_(std::move(assetsDir)), log_(std::move(log)) {}
  Mix_Chunk* load(const std::string& path);
  std::string fileFor(const std::string& path) const;

  std::string dir_;
  LogFn log_;
  Mix_Music* music_ = nullptr;
  std::vector<Mix_Chunk*> sounds_;
  bool playing_ = false, paused_ = false;
  int soundsPlayed_ = 0;
};

}  // namespace eng::sdl

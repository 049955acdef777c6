#include "engine_sdl/mixer_audio.h"

#include <SDL.h>

namespace eng::sdl {

std::unique_ptr<MixerAudio> MixerAudio::open(std::string assetsDir, LogFn log, std::string* why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (why) *why = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    if (why) *why = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(16);
  return std::unique_ptr<MixerAudio>(new MixerAudio(std::move(assetsDir), std::move(log)));
}

MixerAudio::~MixerAudio() {
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  if (music_) Mix_FreeMusic(music_);
  for (Mix_Chunk* c : sounds_) {
    if (c) Mix_FreeChunk(c);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::load(const std::string& path) {
  Mix_Chunk* c = Mix_LoadWAV(fileFor(path).c_str());
  if (!c && log_) log_("Sound could not be loaded: " + path + " (" + Mix_GetError() + ")");
  return c;
}

std::string MixerAudio::fileFor(const std::string& path) const {
  return !path.empty() && path.front() == '/' ? path : dir_ + path;
}

bool MixerAudio::loadMusic(const std::string& path) {
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  // Opened as a stream: decoding happens on the mixer's thread as it plays, so start-up
  // does not wait for the whole file.
  music_ = Mix_LoadMUS(fileFor(path).c_str());
  if (!music_ && log_) log_("Sound could not be loaded: " + path + " (" + Mix_GetError() + ")");
  playing_ = false;
  paused_ = false;
  return music_ != nullptr;
}

void MixerAudio::playMusic(double fadeInMs) {
  if (!music_) return;
  Mix_FadeInMusic(music_, -1, static_cast<int>(fadeInMs));
  playing_ = true;
  paused_ = false;
}

void MixerAudio::pauseMusic() {
  Mix_PauseMusic();
  paused_ = true;
}

void MixerAudio::resumeMusic() {
  Mix_ResumeMusic();
  paused_ = false;
}

bool MixerAudio::musicPlaying() const { return playing_ && !paused_; }

int MixerAudio::loadSound(const std::string& path) {
  Mix_Chunk* c = load(path);
  if (!c) return -1;
  sounds_.push_back(c);
  return static_cast<int>(sounds_.size()) - 1;
}

void MixerAudio::playSound(int handle) {
  if (handle < 0 || handle >= static_cast<int>(sounds_.size())) return;
  ++soundsPlayed_;
  Mix_PlayChannel(-1, sounds_[handle], 0);
}

}  // namespace eng::sdl

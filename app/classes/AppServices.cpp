#include "classes/AppServices.h"

#include "AppSwitches.h"
#include "classes/AssetList.h"
#include "config.h"
#include "engine/engine.h"

namespace mirelune {

namespace {
int clickSound = -1;

eng::Audio* audio() {
  if (!eng::Engine::exists()) return nullptr;
  return eng::Engine::current().services().audio;
}
}  // namespace

void G_PlayClick() {
  if (!G_isSoundOn || clickSound < 0) return;
  if (eng::Audio* a = audio()) a->playSound(clickSound);
}

void G_PlayMusic() {
  eng::Audio* a = audio();
  if (!a) return;
  if (G_isMusicOn) {
    a->resumeMusic();
  } else {
    a->pauseMusic();
  }
}

void G_StopMusic() {
  if (eng::Audio* a = audio()) a->pauseMusic();
}

void AnalyticsHook::logEventFunc(const std::string& category, const std::string& action,
                                 const std::optional<std::string>& label,
                                 const std::optional<std::string>& value) const {
  if (!eng::Engine::exists()) return;
  eng::Engine& engine = eng::Engine::current();
  engine.console().write("Analytics: " + category + " --> " + action + " --> " +
                         label.value_or("nil") + " --> " + value.value_or("nil"));
  engine.services().analytics.logEvent(category, label ? action + "_" + *label : action);
}

void loadMusic(eng::Engine& engine) {
  eng::Audio* a = engine.services().audio;
  if (!a) return;
  noteAssetOpened(kMusicFile);
  // A missing file leaves the app silent; nothing is reported to the learner.
  a->loadMusic(kMusicFile);
  a->playMusic(5000);
  a->pauseMusic();
}

void loadClickSound(eng::Engine& engine) {
  clickSound = -1;
  eng::Audio* a = engine.services().audio;
  if (!a) return;
  noteAssetOpened(kClickFile);
  // Android plays it through its event-sound facility; the audio service picks the way.
  clickSound = a->loadSound(kClickFile);
}

void initAnalytics(eng::Engine& engine) {
  engine.services().analytics.init(G_isIOS ? config::kTrackingIdIOS : config::kTrackingIdDefault);
}

}  // namespace mirelune

#include "AppStartup.h"

#include "AddTest.h"
#include "AppSwitches.h"
#include "classes/AppServices.h"
#include "classes/AssetList.h"
#include "classes/MainClass.h"
#include "classes/constants/screen.h"
#include "scenes.h"

namespace mirelune {

namespace {

void setPlatformFlags(const eng::SystemInfo& system) {
  G_isAndroid = system.platformName == "Android";
  G_isIOS = system.platformName == "iPhone OS";
  G_isIPad = system.model == "iPad";
}

// Writes each application event's name; a resume also clears the keyboard focus. Nothing
// is saved or reloaded.
void addLifecycleListener(eng::Engine& engine) {
  engine.events().add(eng::events::kSystem, [](eng::Event& e) {
    eng::Engine& en = eng::Engine::current();
    const std::string type = e.fields.string("type").value_or("");
    en.console().write(type);
    if (type == eng::lifecycleType(eng::Lifecycle::Resume)) en.clearKeyboardFocus();
    return false;
  });
}

// Android: the back key's release is consumed so the system does not leave the app; every
// other key event goes on.
void addBackKeyListener(eng::Engine& engine) {
  engine.events().add(eng::events::kKey, [](eng::Event& e) {
    if (e.fields.string("keyName").value_or("") == "back" &&
        e.fields.string("phase").value_or("") == "up") {
      eng::Engine::current().console().write("Back key ignored");
      return true;
    }
    return false;
  });
}

}  // namespace

void startApp(eng::Engine& engine) {
  engine.setStatusBarHidden(true);
  engine.setBackground(eng::Color{0, 0, 0.2, 1});
  setPlatformFlags(engine.services().system);
  G_showPageNum = false;

  // Shared tables and helpers come before anything that reads them.
  loadScreen(engine.viewport());
  registerScreens(engine.screens());

  loadMusic(engine);
  G_isSoundOn = true;
  G_isMusicOn = true;
  loadClickSound(engine);

  addLifecycleListener(engine);
  initAnalytics(engine);
  if (G_isAndroid) addBackKeyListener(engine);
  resetAddTest();

  MainClass::create();
  // Checked once the topic screen is under way, so that its pictures decode meanwhile.
  checkAssets(engine);
}

}  // namespace mirelune

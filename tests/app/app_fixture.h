#pragma once
// A headless engine on a virtual clock with recording services, and the app started on it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppStartup.h"
#include "engine/engine.h"

namespace apptest {

// Keeps the state a real device would have and every call the app made.
class FakeAudio : public eng::Audio {
 public:
  bool loadMusic(const std::string& path) override {
    musicPath = path;
    return loaded = true;
  }
  void playMusic(double fadeInMs) override {
    fadeIn = fadeInMs;
    playing = loaded;
    paused = false;
    calls.push_back("play");
  }
  void pauseMusic() override {
    paused = true;
    calls.push_back("pause");
  }
  void resumeMusic() override {
    paused = false;
    calls.push_back("resume");
  }
  bool musicPlaying() const override { return playing && !paused; }
  int loadSound(const std::string& path) override {
    soundPaths.push_back(path);
    return static_cast<int>(soundPaths.size()) - 1;
  }
  void playSound(int handle) override {
    if (handle >= 0) ++clicks;
  }

  std::string musicPath;
  double fadeIn = -1;
  bool loaded = false, playing = false, paused = false;
  std::vector<std::string> calls;
  std::vector<std::string> soundPaths;
  int clicks = 0;
};

// What a screen registered in place of a real one saw.
struct SpyVisit {
  std::string name;
  eng::Params createParams;
  eng::Params enterParams;
  double createdAt = -1;
  double enteredAt = -1;
};

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A fresh engine and fresh fakes within one test (for tables of platforms).
  void restart() {
    TearDown();
    SetUp();
  }

  // Platform and window, set before start().
  void setPlatform(const std::string& name, const std::string& model = "Desktop");
  void setWindow(double w, double h);
  // Runs the app's start-up and the first frame at t = 0.
  void start();

  // Frames every 1/60 s up to t, the last exactly at t (ms).
  void runTo(double tMs);
  void advance(double ms) { runTo(now() + ms); }
  double now() const { return engine->nowMs(); }

  // Touch phases at the current time (no frame runs).
  bool down(double x, double y) { return engine->touch().dispatch(eng::Phase::Began, x, y); }
  bool move(double x, double y) { return engine->touch().dispatch(eng::Phase::Moved, x, y); }
  bool up(double x, double y) { return engine->touch().dispatch(eng::Phase::Ended, x, y); }
  // Press and release at one point, at the current time.
  void tap(double x, double y) {
    down(x, y);
    up(x, y);
  }
  // Taps an object at its place on the stage.
  void tapObject(const std::string& name, const std::string& screenName = "");

  // Opens a screen directly and runs until it has been entered.
  void openScreen(const std::string& name, eng::Params params = {}, double fadeMs = 400);

  // First object of that name, depth first in drawing order; within one screen's view if
  // a screen is named. Null when none.
  eng::ObjectPtr find(const std::string& name, const std::string& screenName = "") const;
  eng::Point stagePoint(const eng::DisplayObject& o) const;

  bool logged(const std::string& line) const;
  int countLogged(const std::string& line) const;
  std::string current() const { return engine->screens().currentName(); }

  // Replaces the named screens by spies that record what they were opened with.
  void spyOn(const std::vector<std::string>& names);
  const SpyVisit* lastVisit(const std::string& name) const;

  std::unique_ptr<eng::Engine> engine;
  FakeAudio audio;
  eng::RecordingAnalytics analytics;
  std::shared_ptr<std::vector<SpyVisit>> visits = std::make_shared<std::vector<SpyVisit>>();
};

}  // namespace apptest

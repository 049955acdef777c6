#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/display.h"

namespace eng {

// Platform name and device model ("Android", "iPhone OS", ...; "iPad").
struct SystemInfo {
  std::string platformName = "Linux";
  std::string model = "Desktop";
};

// Music on the reserved music channel (the app's "channel 1"), effects on any other.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual bool loadMusic(const std::string& path) = 0;
  // Loops for ever, fading in.
  virtual void playMusic(double fadeInMs) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual bool musicPlaying() const = 0;
  // Returns a handle (>= 0) or -1.
  virtual int loadSound(const std::string& path) = 0;
  virtual void playSound(int handle) = 0;
};

// No device: keeps the state a real device would have, plays nothing.
class SilentAudio : public Audio {
 public:
  bool loadMusic(const std::string&) override { return loaded_ = true; }
  void playMusic(double) override { playing_ = loaded_, paused_ = false; }
  void pauseMusic() override { paused_ = true; }
  void resumeMusic() override { paused_ = false; }
  bool musicPlaying() const override { return playing_ && !paused_; }
  int loadSound(const std::string&) override { return nextSound_++; }
  void playSound(int handle) override {
    if (handle >= 0) ++soundsPlayed_;
  }
  int soundsPlayed() const { return soundsPlayed_; }

 private:
  bool loaded_ = false, playing_ = false, paused_ = false;
  int nextSound_ = 0;
  int soundsPlayed_ = 0;
};

struct MailDraft {
  std::vector<std::string> to{};
  std::string subject{};
  std::string body{};
  bool isHtml = true;
  std::vector<std::string> attachments{};  // file paths
};

class MailComposer {
 public:
  virtual ~MailComposer() = default;
  // Hands the draft to the user's mail client; false when it could not.
  virtual bool compose(const MailDraft& draft) = 0;
};

// Keeps the last draft (tests, driver).
class RecordingMail : public MailComposer {
 public:
  bool compose(const MailDraft& draft) override {
    last = draft;
    has = true;
    ++count;
    return true;
  }
  MailDraft last;
  bool has = false;
  int count = 0;
};

struct AnalyticsEvent {
  std::string category{};
  std::string action{};
  bool operator==(const AnalyticsEvent&) const = default;
};

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void send(const std::string& trackingId, const AnalyticsEvent& e) = 0;
};

class RecordingAnalytics : public AnalyticsSink {
 public:
  void send(const std::string&, const AnalyticsEvent& e) override { events.push_back(e); }
  std::vector<AnalyticsEvent> events;
};

// The analytics client: initialised with a tracking identifier, then logs events to its
// sink. Live mode and debug output stay off; nothing is written to disk.
class AnalyticsClient {
 public:
  void init(const std::string& trackingId) { trackingId_ = trackingId; }
  const std::string& trackingId() const { return trackingId_; }
  void setSink(AnalyticsSink* sink) { sink_ = sink; }
  void logEvent(const std::string& category, const std::string& action) {
    if (sink_) sink_->send(trackingId_, {category, action});
  }

 private:
  std::string trackingId_;
  AnalyticsSink* sink_ = nullptr;
};

// Renders one object alone into an offscreen target with a transparent background, at
// `scale` pixels per point, and writes a PNG. False when nothing was written.
class ObjectCapture {
 public:
  virtual ~ObjectCapture() = default;
  virtual bool capture(const DisplayObject& obj, const std::string& pngPath, double scale) = 0;
};

// Names of the events the engine dispatches on the global dispatcher.
namespace events {
inline constexpr const char* kSystem = "system";  // field "type": applicationStart|Suspend|Resume|Exit
inline constexpr const char* kKey = "key";        // fields "keyName" ("back"), "phase" ("down"|"up")
}  // namespace events

enum class Lifecycle { Start, Suspend, Resume, Exit };
const char* lifecycleType(Lifecycle l);  // "applicationStart", ...

}  // namespace eng

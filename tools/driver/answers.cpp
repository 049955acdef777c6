#include "answers.h"

#include "AppSwitches.h"

namespace driver {

void addScene(eng::Engine& engine, Json& out) {
  auto& screens = engine.screens();
  out["current"] = stringOrNull(screens.currentName());
  out["screens"] = screens.existing();
  out["transition"] = screens.inTransition();
  out["quitRequested"] = engine.quitRequested();
}

void addLog(eng::Engine& engine, Json& out) {
  Json lines = Json::array();
  for (const auto& line : engine.console().drain())
    lines.push_back(Json{{"t", millis(line.time)}, {"text", line.text}});
  out["lines"] = std::move(lines);
}

void addAnalytics(const eng::RecordingAnalytics& analytics, Json& out) {
  Json events = Json::array();
  for (const auto& e : analytics.events)
    events.push_back(Json{{"category", e.category}, {"action", e.action}});
  out["events"] = std::move(events);
}

void addMail(const eng::RecordingMail& mail, Json& out) {
  if (!mail.has) {
    out["draft"] = nullptr;
    return;
  }
  const auto& d = mail.last;
  out["draft"] = Json{{"to", d.to},
                      {"subject", d.subject},
                      {"html", d.isHtml},
                      {"body", d.body},
                      {"attachments", d.attachments}};
}

void addMusic(eng::Engine& engine, const eng::sdl::Backend& backend, Json& out) {
  const auto& s = mirelune::switches();
  out["playing"] = engine.services().audio->musicPlaying();
  out["isMusicOn"] = s.isMusicOn;
  out["isSoundOn"] = s.isSoundOn;
  out["clicks"] = backend.soundsPlayed();
}

}  // namespace driver

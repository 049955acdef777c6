#pragma once
#include "engine/engine.h"
#include "engine_sdl/backend.h"
#include "json_out.h"

namespace driver {

// The bodies of the query answers (without "t"), added to `out`.
void addScene(eng::Engine& engine, Json& out);
void addTree(eng::Engine& engine, Json& out);
void addLog(eng::Engine& engine, Json& out);  // drains the console
void addAnalytics(const eng::RecordingAnalytics& analytics, Json& out);
void addMail(const eng::RecordingMail& mail, Json& out);
void addMusic(eng::Engine& engine, const eng::sdl::Backend& backend, Json& out);

}  // namespace driver

#include "platform/engine/scenes.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <map>

#include "platform/engine/lifecycle.h"
#include "platform/engine/qt/stage.h"

namespace tavlora {
namespace {

std::map<std::string, Scenes::Wiring> wirings;
std::string current;
std::string requested;
Object canvas;

}  // namespace

void Scenes::Register(const std::string& name, Wiring wiring) { wirings[name] = std::move(wiring); }

void Scenes::Load(const std::string& name) {
  if (!wirings.contains(name)) throw SceneError("there is no scene \"" + name + "\"");
  requested = name;
}

bool Scenes::IsLoadRequested() { return !requested.empty(); }
void Scenes::Prepare(const std::string& name) { Stage::Get().Precompile(name); }
const std::string& Scenes::Current() { return current; }
Object Scenes::Canvas() { return canvas; }
Object Scenes::Lasting() { return Stage::Get().Layer("LastingLayer"); }
Object Scenes::Sheets() { return Stage::Get().Layer("SheetLayer"); }

void Scenes::LoadRequested() {
  if (requested.empty()) return;
  const std::string name = std::exchange(requested, {});
  canvas.Destroy();
  // The old scene goes first, so that the new one can reuse its memory.
  Stage::Get().DeleteDestroyed();
#ifdef __GLIBC__
  // The pixels that its boxes kept came in every size, and the allocator would hold on to the
  // scattered room that they leave.
  malloc_trim(0);
#endif
  current = name;
  canvas = Stage::Get().Layer("SceneLayer").Instantiate(name);
  Lifecycle::WakeTogether([] { wirings.at(current)(canvas); });
}

void Scenes::Reset() {
  wirings.clear();
  current.clear();
  requested.clear();
}

}  // namespace tavlora

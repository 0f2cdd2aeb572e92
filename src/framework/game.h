#pragma once

#include <memory>

#include "engine/core/assembly.h"
#include "framework/entities/entity.h"
#include "framework/entities/object_pool.h"
#include "framework/events/event_system.h"

/// The root of the model. Each of its parts is made on first use and lives until `Close`.
namespace ObelModel::Game {

ObelModel::EventSystem& EventSystem();

/// Null, with a trace line, until the start-up has set the running flag.
std::shared_ptr<ObelModel::Scene> Scene();
std::shared_ptr<ObelModel::ObjectPool> ObjectPool();

/// Where the script host is kept. The launch layer adds the typed accessor `Game::Hotfix`, which fills it.
std::shared_ptr<Object>& HotfixSlot();

/// Disposes the root scene with all its components, then the pool, and drops the script host and the event system.
void Close();

void Describe(Assembly& assembly);

}  // namespace ObelModel::Game

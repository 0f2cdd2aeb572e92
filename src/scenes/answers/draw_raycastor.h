#pragma once

#include "engine/scene/behaviour.h"
#include "framework/model.h"

namespace ObelModel {

/// A mark that scenes may put on an object. It does nothing.
class DrawRaycastor : public Behaviour {};

}  // namespace ObelModel

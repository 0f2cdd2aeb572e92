#pragma once

#include <memory>
#include <string>

#include "engine/core/assembly.h"
#include "engine/graphics/texture.h"
#include "framework/model.h"

/// The ready-made popups and the two ways into sharing. None of their tasks fails: errors are logged.
namespace ObelModel::UIUtils {

/// Completes when the popup has been answered.
Task<> PopupError(std::string error);
/// Asks a question and runs one of the two actions, either of which may be empty.
Task<> Popup(std::string title, std::string content, Action<> submit, Action<> cancel);
/// A hint with one button; true when it was closed with that button.
Task<bool> PopupTopHint(std::string content);

/// Opens the share window and completes when that is left. `shareFrom` comes back in "OnShareSuccess".
Task<> Share(std::shared_ptr<Texture> texture, int shareFrom);
/// Shows a creature's card for one frame, captures it and shares the picture. `uri` is "atlas:sprite".
Task<> EvolveShare(std::string uri, std::string name, int backgroundIndex, int shareFrom);

void Describe(Assembly& assembly);

}  // namespace ObelModel::UIUtils

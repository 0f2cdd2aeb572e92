#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/bytes.h"

namespace Engine {

using Path = std::filesystem::path;

/// Whole-file operations. Each throws `IoError`, naming the file.
namespace Files {

Bytes ReadBytes(const Path& file);
std::string ReadText(const Path& file);

/// Replaces the file in one step, so that a crash or a loss of power leaves the old content or the new, and once it
/// has returned, the new. Missing folders are made.
void Write(const Path& file, ByteView content);
inline void Write(const Path& file, std::string_view content) { Write(file, AsBytes(content)); }
void Append(const Path& file, std::string_view content);

/// `folder / relative`, or nothing when `relative` is empty, absolute or has a ".." step, or when its links lead
/// out of `folder`, whether their targets exist or not. With an empty folder only the name is checked.
std::optional<Path> Inside(const Path& folder, std::string_view relative);

}  // namespace Files
}  // namespace Engine

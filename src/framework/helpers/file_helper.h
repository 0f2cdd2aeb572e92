#pragma once

#include <string>
#include <vector>

#include "engine/core/files.h"
#include "framework/model.h"

namespace ObelModel {

/// Work on whole folders. The file system's errors pass through.
class FileHelper {
 public:
  /// Appends the files of `dir`, then those of each folder in it, depth first.
  static void GetAllFiles(std::vector<std::string>& files, const Path& dir);
  /// Empties the folder, which itself remains.
  static void CleanDirectory(const Path& dir);
  /// Overwrites files of the same name, and does nothing when there is no source. Throws `ArgumentError` when the
  /// target is the source or lies below it, whatever the case of its letters.
  static void CopyDirectory(const Path& source, const Path& target);
};

class MD5Helper {
 public:
  /// 32 lower-case digits. Throws `IoError`.
  static std::string FileMD5(const Path& filePath);
};

}  // namespace ObelModel

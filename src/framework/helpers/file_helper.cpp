#include "framework/helpers/file_helper.h"

#include <fstream>

#include "engine/core/digest.h"
#include "engine/core/text.h"
#include "framework/helpers/byte_helper.h"

namespace ObelModel {
namespace {

namespace fs = std::filesystem;

/// The closing separator makes a comparison of beginnings one of whole names.
std::string ComparableFolder(const Path& folder) {
  return ToLower((fs::weakly_canonical(fs::absolute(folder)) / "").string());
}

}  // namespace

void FileHelper::GetAllFiles(std::vector<std::string>& files, const Path& dir) {
  std::vector<Path> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    if (!entry.is_directory()) {
      files.push_back(entry.path());
    } else if (!entry.is_symlink()) {
      folders.push_back(entry.path());
    }
  }
  for (const Path& folder : folders) GetAllFiles(files, folder);
}

void FileHelper::CleanDirectory(const Path& dir) {
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
}

void FileHelper::CopyDirectory(const Path& source, const Path& target) {
  if (ComparableFolder(target).starts_with(ComparableFolder(source))) throw ArgumentError("父目录不能拷贝到子目录！");
  if (!fs::is_directory(source)) return;
  fs::create_directories(target);
  fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string MD5Helper::FileMD5(const Path& filePath) {
  std::ifstream file(filePath, std::ios::binary);
  Digest digest(Digest::Algorithm::Md5);
  std::string piece(64 * 1024, '\0');
  while (file) {
    file.read(piece.data(), std::ssize(piece));
    digest.Add(AsBytes(piece).first(file.gcount()));
  }
  if (!file.eof() || file.bad()) throw IoError(Format("Cannot read {0}.", filePath.string()));
  return ByteHelper::ToHex(digest.Finish(), "x2");
}

}  // namespace ObelModel

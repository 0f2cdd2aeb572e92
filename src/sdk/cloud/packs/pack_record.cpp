/*
 * Turns the text of a pack record into a map of files and back, refusing malformed input with
 * `FormatError`. `Parse` takes the kind and version from the first line and one file from each
 * further line, and `Dump` writes the same form. Since the map sorts by path and digests are
 * lowered, `Dump` need not reproduce the bytes that were parsed, so a signature has to be checked
 * against the original text.
 */
#include "sdk/cloud/packs/pack_record.h"

#include "engine/core/text.h"

namespace Nimbex {

using Engine::FormatError;

namespace {

/// What `Files::Inside` allows without a folder, in a tenth of the time: every start reads every line of the record.
bool IsRelative(std::string_view name) {
  // A NUL would end the path early in calls that take C strings, so the name checked would differ
  // from the file opened.
  if (name.empty() || name.front() == '/' || name.find('\0') != name.npos) return false;
  for (size_t start = 0, end = 0; end != name.npos; start = end + 1) {
    end = name.find('/', start);
    // Only a whole piece counts: "a/../b" is refused and "a..b" passes.
    if (name.substr(start, end - start) == "..") return false;
  }
  return true;
}

}  // namespace

PackRecord PackRecord::Parse(std::string_view text) {
  if (text.size() > LongestText) throw FormatError("The record of the pack is too long.");
  // This also refuses an empty text. The final line break guarantees that `lines[0]` exists and
  // that each `find` below succeeds.
  if (!text.ends_with('\n')) throw FormatError("The record of the pack is cut short.");
  std::vector<std::string_view> lines;
  for (size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
  }

  const size_t gap = lines[0].find(' ');
  // Without a space, `gap + 1` wraps round to 0, which is still a valid start; the next line then
  // refuses the record.
  const std::optional<VersionNumber> version = ParseVersion(lines[0].substr(gap + 1));
  if (gap == std::string_view::npos || !version) throw FormatError("The record of the pack has no version.");
  PackRecord record{.Kind = std::string(lines[0].substr(0, gap)), .Version = *version};

  constexpr size_t DigestLength = 64;
  for (const std::string_view line : std::span(lines).subspan(1)) {
    // With the digest in columns 0 to 63 and a space at 64, a size of "12" puts `sizeEnd` at 67,
    // and 67 - 64 - 1 gives its two digits. A line too short for this finds no space and yields no
    // size.
    const size_t sizeEnd = line.find(' ', DigestLength + 1);
    const std::optional<uint64_t> size =
        sizeEnd == line.npos ? std::nullopt
                             : Engine::TryParse<uint64_t>(line.substr(DigestLength + 1, sizeEnd - DigestLength - 1));
    const std::string_view name = size ? line.substr(sizeEnd + 1) : std::string_view();
    // `!size` must come first: it stops short lines before `line[DigestLength]` reads past their
    // end.
    if (!size || line[DigestLength] != ' ' || IsOwnFile(name) || name.ends_with('/') || !IsRelative(name)) {
      throw FormatError(Engine::Format("The record of the pack has a bad line: \"{0}\".", line));
    }
    if (!record.Files.emplace(name, File{*size, Engine::ToLower(line.substr(0, DigestLength))}).second) {
      throw FormatError(Engine::Format("The record of the pack names \"{0}\" twice.", name));
    }
  }
  // Called only for its exception, so that sizes adding up past 64 bits are refused on reading.
  record.TotalSize();
  return record;
}

std::string PackRecord::Dump() const {
  std::string text = Engine::Format("{0} {1}\n", Kind, VersionText(Version));
  for (const auto& [name, file] : Files) {
    // A line break in a name would make one file read back as two lines.
    if (name.find('\n') != name.npos) throw FormatError(Engine::Format("\"{0}\" cannot be recorded.", name));
    text += Engine::Format("{0} {1} {2}\n", file.Sha256, file.Size, name);
  }
  return text;
}

std::string PackRecord::ProgramRecordName(const VersionNumber& version) {
  return Engine::Format("program-{0}.list", VersionText(version));
}

std::string PackRecord::ProgramSignatureName(const VersionNumber& version) {
  return Engine::Format("program-{0}.sig", VersionText(version));
}

uint64_t PackRecord::TotalSize() const {
  uint64_t total = 0;
  for (const auto& [name, file] : Files) {
    if (__builtin_add_overflow(total, file.Size, &total)) throw FormatError("The files of the pack are too large.");
  }
  return total;
}

std::optional<VersionNumber> ParseVersion(std::string_view text) {
  const std::vector<std::string> pieces = Engine::Split(text, ".");
  VersionNumber version{};
  // "1.2.3" gives three pieces and is refused; missing numbers are not filled with zeros.
  if (pieces.size() != version.size()) return std::nullopt;
  for (size_t i = 0; i < version.size(); ++i) {
    const auto number = Engine::TryParse<uint16_t>(pieces[i]);
    if (!number) return std::nullopt;
    version[i] = *number;
  }
  return version;
}

std::string VersionText(const VersionNumber& version) {
  return Engine::Format("{0}.{1}.{2}.{3}", version[0], version[1], version[2], version[3]);
}

}  // namespace Nimbex

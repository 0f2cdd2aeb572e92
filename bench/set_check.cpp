#include <benchmark/benchmark.h>

#include "engine/core/digest.h"
#include "engine/core/text.h"
#include "engine/script/signing.h"
#include "pack/secrets.h"
#include "sdk/cloud/update/sets/resource_sets.h"
#include "support/sandbox.h"

namespace Nimbex {
namespace {

using namespace Engine;

constexpr int FileCount = 3000;

/// A checked set of 3,000 files of 4 KiB in 30 folders, as a start finds it.
class CheckedSet {
 public:
  CheckedSet() {
    Pack::Secrets::Generate(_folder.Location() / "secrets");
    const Pack::Secrets secrets(_folder.Location() / "secrets");
    PackRecord record{.Version = {1, 0, 0, 2}};
    const std::string content(4 << 10, 'r');
    for (int i = 0; i < FileCount; ++i) {
      const std::string name = Format("{0}/{1}.json", i % 30, i);
      Files::Write(Installed() / name, content);
      record.Files[name] = {content.size(), HexEncode(Digest::Of(Digest::Algorithm::Sha256, AsBytes(content)))};
    }
    const std::string text = record.Dump();
    const Bytes signedText = Signing::Sign(AsBytes(text), secrets.SigningKey());
    Files::Write(Installed() / PackRecord::FileName, text);
    Files::Write(Installed() / PackRecord::SignatureFileName, ByteView(signedText).subspan(text.size()));
    _publicKey = Signing::PublicKeyOf(secrets.SigningKey());
    Sets().Adopt(Installed(), "1.0.0.2");
  }

  ResourceSets Sets() const { return {_folder.Location() / "sets", _publicKey}; }

 private:
  Path Installed() const { return _folder.Location() / "installed"; }

  TemporaryFolder _folder;
  Bytes _publicKey;
};

/// What a start does: the digest of the record and each file's size.
void Opening(benchmark::State& state) {
  const CheckedSet set;
  for (auto _ : state) {
    if (!set.Sets().InUse()) return state.SkipWithError("The set was refused.");
  }
}

/// What a start would do if it could not rely on an earlier check: a pass over every byte besides.
void OpeningWithDigests(benchmark::State& state) {
  const CheckedSet set;
  for (auto _ : state) {
    const std::optional<ResourceSets::Set> inUse = set.Sets().InUse();
    if (!inUse) return state.SkipWithError("The set was refused.");
    for (const auto& item : std::filesystem::recursive_directory_iterator(inUse->Folder)) {
      if (item.is_regular_file()) benchmark::DoNotOptimize(Digest::OfFile(Digest::Algorithm::Sha256, item.path()));
    }
  }
}

BENCHMARK(Opening)->Name("SetCheck/3000")->Unit(benchmark::kMillisecond);
BENCHMARK(OpeningWithDigests)->Name("SetCheck/3000_with_digests")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Nimbex

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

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

/// A checked set of 3,000 files of 4 KiB in 30 folders, as a start finds it, with an application that owns it.
class CheckedSet : public Sandbox {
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
    Files::Write(Installed() / PackRecord::FileName, text);
    Files::Write(Installed() / PackRecord::SignatureFileName,
                 Signing::SignatureOf(AsBytes(text), secrets.SigningKey()));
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

/// The pass over every byte that runs beside the launch, against the plainest pass: every file of the folder read
/// and hashed.
void Proving(benchmark::State& state) {
  const CheckedSet set;
  for (auto _ : state) {
    if (!set.Sets().FindDamage().empty()) return state.SkipWithError("The set was found damaged.");
  }
}

void PlainPass(benchmark::State& state) {
  const CheckedSet set;
  const Path folder = set.Sets().InUse().value().Folder;
  for (auto _ : state) {
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
      if (item.is_regular_file()) benchmark::DoNotOptimize(Digest::OfFile(Digest::Algorithm::Sha256, item.path()));
    }
  }
}

class Busy : public Behaviour {
  void OnFrame() override {
    for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(_sum += i);
  }

  int64_t _sum = 0;
};

/// A frame of 1,000 behaviours while the pass runs over and over on its worker thread, or with no pass: what the pass
/// costs the frames, in the time that they take.
void FramesBesideThePass(benchmark::State& state, bool isProving) {
  CheckedSet set;
  for (int i = 0; i < 1000; ++i) SceneObject::Create("Busy")->AddBehaviour<Busy>();
  std::atomic<bool> isDone = false;
  std::thread pass([&isDone, isProving, sets = set.Sets()] {
    while (isProving && !isDone) benchmark::DoNotOptimize(sets.FindDamage());
  });
  set.Step(2);
  for (auto _ : state) set.Step();
  isDone = true;
  pass.join();
}

BENCHMARK(Opening)->Name("SetCheck/3000")->Unit(benchmark::kMillisecond);
BENCHMARK(Proving)->Name("SetProof/3000")->Unit(benchmark::kMillisecond);
BENCHMARK(PlainPass)->Name("SetProof/3000_plain_pass")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FramesBesideThePass, beside_the_pass, true)->Name("SetProof/frame_beside_the_pass")->UseRealTime();
BENCHMARK_CAPTURE(FramesBesideThePass, alone, false)->Name("SetProof/frame_alone")->UseRealTime();
BENCHMARK(OpeningWithDigests)->Name("SetCheck/3000_with_digests")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Nimbex

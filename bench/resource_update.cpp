/*
 * Times a whole resource update of 256 MiB from a loopback server, by the game's update manager
 * and by command-line tools as the yardstick. Both benchmarks share one site, which is built on
 * first use. `Client` polls the manager once a frame and acts on the flags that `EagerClient` sets
 * in its callbacks, while `PlainTools` runs one shell command per iteration.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <thread>

#include "engine/core/text.h"
#include "engine/device/build_settings.h"
#include "engine/script/signing.h"
#include "launch/update/ferrow_update_interface_imp.h"
#include "pack/update_site.h"
#include "sdk/cloud/update/manager/ferrow_factory.h"
#include "standins/java/java_standins.h"
#include "support/loopback_server.h"
#include "support/sandbox.h"

namespace Nimbex {
namespace {

using namespace Engine;
using Time = std::chrono::steady_clock;

/// A loopback site with a forced, signed pack of 256 MiB which, like pictures and sound, does not compress.
class LargeSite {
 public:
  // Built at the first call, which both benchmarks make before their timed loops.
  static const LargeSite& Get() {
    static const LargeSite site;
    return site;
  }

  std::string Url() const { return _server.Url(); }
  /// The setting with which a client checks the pack.
  std::string PublicKey() const { return Base64Encode(Signing::PublicKeyOf(_secrets.SigningKey())); }

 private:
  LargeSite() {
    const TemporaryFolder work;
    // The default seed gives the same noise, and so the same files, on every run.
    std::mt19937_64 random;
    std::vector<uint64_t> noise((1 << 20) / sizeof(uint64_t));
    for (int i = 0; i < 256; ++i) {
      std::ranges::generate(noise, std::ref(random));
      Files::Append(work.Location() / "files" / std::to_string(i), {reinterpret_cast<char*>(noise.data()), 1 << 20});
    }
    Pack::WriteResourcePack(work.Location() / "files", "1.0.0.2", _secrets, work.Location() / "pack");
    Pack::Publish({.File = work.Location() / "pack", .Version = "1.0.0.2", .IsForced = true}, _folder.Location());
    // Writes the pack out to disk now, so that this does not slow the timed downloads.
    sync();
  }

  // Creates the secrets and hands the path back, so that `_secrets` can load them in its own
  // initialiser.
  static Path MadeSecrets(const Path& file) {
    Pack::Secrets::Generate(file);
    return file;
  }

  // The order of these members matters: `_secrets` needs `_private`, and `_server` serves from
  // `_folder`. Destruction runs in reverse, so the server goes before the folder that it reads.
  TemporaryFolder _folder;
  TemporaryFolder _private;
  Pack::Secrets _secrets{MadeSecrets(_private.Location() / "secrets")};
  LoopbackServer _server{[this](const LoopbackServer::Request& request) {
    // The target's leading slash is dropped, since joining an absolute path would replace the
    // folder instead of extending it.
    return LoopbackServer::Reply{.File = _folder.Location() / request.Target.substr(1)};
  }};
};

// The callbacks only take notes; the polling loop in `Client` reads them after each drive and
// decides what to do.
struct EagerClient final : FerrowCallBackInterface {
  bool IsOffered = false;
  bool IsDone = false;
  std::string Error;

  void OnNoticeNewVersionInfo(const NewVersionInfo&) override { IsOffered = true; }
  void OnNoticeUpdateSuccess() override { IsDone = true; }
  void OnUpdateMessageBoxInfo(const std::string& msg, MessageBoxType, bool, uint32_t) override { Error = msg; }
  void OnNoticeInstallApk(const std::string&) override {}
  void OnNoticeChangeSourceVersion(const std::string&) override {}
  void OnUpdateProgressInfo(VERSIONSTAGE, const std::string&, uint64_t, uint64_t, bool) override {}
  void OnNoticeFirstExtractSuccess() override {}
  void OnActionMsgArrive(const std::string&) override {}
  void OnNoticeServerCfgInfo(const std::string&) override {}
};

double ResidentMib() {
  double pages = 0;
  // The second field is the resident size in pages, so the second read overwrites the first.
  // 25,600 pages of 4,096 bytes give 100 MiB.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * getpagesize() / (1 << 20);
}

void Client(benchmark::State& state) {
  const std::string url = LargeSite::Get().Url();
  const Sandbox sandbox;
  StandIns::RegisterJavaClasses();
  BuildSettings::Set("script_public_key", LargeSite::Get().PublicKey());
  // Taken once the site and the sandbox exist, so that their memory does not count as growth.
  const double before = ResidentMib();
  double peak = before;
  std::chrono::duration<double, std::milli> longestPoll{};

  for (auto _ : state) {
    // Each run takes the same version anew, with every check.
    state.PauseTiming();
    std::filesystem::remove_all(Paths::PersistentData() / "sets");
    state.ResumeTiming();
    const auto client = std::make_shared<EagerClient>();
    const auto manager =
        FerrowFactory().CreateFerrowMgr(client, std::make_shared<ObelModel::FerrowUpdateInterfaceImp>());
    manager->InitUpdateMgr({.updateInitType = UpdateInitType_OnlySource, .gameUpdateUrl = url}, false,
                           StringInitType::English);
    if (!manager->StartUpdateService()) return state.SkipWithError("The update did not start.");
    while (!client->IsDone) {
      const Time::time_point start = Time::now();
      manager->DriveUpdateService();
      // `exchange` clears the flag, so each offer is answered once, and from here rather than from
      // inside the callback.
      if (std::exchange(client->IsOffered, false)) manager->Continue();
      // The type is spelled out because the clock's own duration differs from the milliseconds in
      // `longestPoll`, and `max` needs both alike.
      longestPoll = std::max<decltype(longestPoll)>(longestPoll, Time::now() - start);
      peak = std::max(peak, ResidentMib());
      if (!client->Error.empty()) return state.SkipWithError(client->Error.c_str());
      // The wait of a frame between polls is part of the measured time.
      std::this_thread::sleep_for(Sandbox::FrameLength);
    }
  }
  state.counters["rss_growth_mib"] = peak - before;
  state.counters["longest_poll_ms"] = longestPoll.count();
}

/// The client digests while it downloads, so the tools do the same.
void PlainTools(benchmark::State& state) {
  const TemporaryFolder folder;
  // `tee` stores the archive while `openssl` hashes the same stream, and `unzip` starts when the
  // pipeline has ended. Its `-o` overwrites the files of the iteration before without asking.
  const std::string command = Format(
      "cd '{0}' && curl -sf {1}resources-1.0.0.2.zip | tee pack.zip | openssl dgst -sha256 >digest && "
      "unzip -qo pack.zip -d files",
      folder.Location().string(), LargeSite::Get().Url());
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) return state.SkipWithError("A tool failed.");
  }
}

// Real time, because much of the work passes in sleeps and in other processes, which this thread's
// CPU time would miss.
BENCHMARK(Client)->Name("ResourceUpdate/client")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PlainTools)->Name("ResourceUpdate/plain_tools")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Nimbex

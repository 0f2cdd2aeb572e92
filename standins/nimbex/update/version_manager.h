#pragma once

#include <condition_variable>
#include <thread>

#include "sdk/cloud/native/nimbex_update.h"
#include "standins/nimbex/update/mailbox.h"
#include "standins/nimbex/update/resource_store.h"
#include "standins/nimbex/update/update_site.h"

namespace StandIns::Update {

using UbrelMobile::VERSIONSTAGE;

/// Those of the client's functions that this updater calls.
struct VersionCallbacks {
  UbrelMobile::OnGetNewVersionInfoFunc OnGetNewVersionInfo;
  UbrelMobile::OnProgressFunc OnProgress;
  UbrelMobile::OnErrorFunc OnError;
  UbrelMobile::OnSuccessFunc OnSuccess;
  UbrelMobile::OnNoticeInstallApkFunc OnNoticeInstallApk;
  UbrelMobile::OnActionMsgFunc OnActionMsg;
  void* Context;
};

/// What a configuration text asks for.
struct RunPlan {
  enum class Goal { Program, Resources, FirstResourcesOnly, Unsupported };

  /// Throws `FormatError`.
  static RunPlan Parse(std::string_view configuration);

  Goal Wanted = Goal::Unsupported;
  std::string Url;
  /// Of the program or of the resources. One that cannot be read counts as the oldest.
  VersionNumber CurrentVersion{};
  /// Where the package or the resources go.
  Path Folder;
  /// The address of the packed first resources, when they are to be installed first, and where they go.
  std::optional<std::string> FirstSource;
  Path FirstSourceFolder;
};

/// Carries out one run on a thread of its own: the first extraction, the question to the update site, and, once the
/// client agrees, the download and the installation.
class VersionManager {
 public:
  struct Progress {
    VERSIONSTAGE Stage;
    uint64_t Total;
    uint64_t Done;
  };

  bool Init(const VersionCallbacks* callbacks, std::string_view configuration);
  void Uninit();
  /// False without a configuration, and the second time.
  bool Start();
  void Poll() { _mailbox.Deliver(); }
  /// False when the run is not waiting for an answer.
  bool SetNextStage(bool goOn);
  /// Waits until the work has stopped; no callback follows.
  void Cancel();

  Progress CurrentProgress() const;
  uint16_t DataVersion() const;

  Fetcher Network;
  std::atomic<uint32_t> LastError = 0;

 private:
  void Run(const std::stop_token& stop);
  void InstallFirstSource(const std::stop_token& stop);
  void UpdateProgram(const std::stop_token& stop);
  void UpdateResources(const std::stop_token& stop);
  /// Tells the client what the site has and waits for its word. Nothing when there is no newer version.
  std::optional<Offer> Negotiate(const UpdateSite& site, std::string_view member, const std::stop_token& stop);
  Job JobFor(VERSIONSTAGE stage, const std::stop_token& stop);

  VersionCallbacks _client{};
  std::optional<RunPlan> _plan;
  bool _hasStarted = false;
  Mailbox _mailbox;

  mutable std::mutex _mutex;
  std::condition_variable_any _answered;
  bool _isWaiting = false;
  Progress _progress{};

  /// The last member, so that it has stopped before the others go.
  std::jthread _worker;
};

}  // namespace StandIns::Update

/*
 * Carries out one configured update on a worker thread and tells the client about it through a
 * mailbox. `Init` turns the configuration into a plan, `Start` launches `Run`, and `Run` takes the
 * steps that the plan names. Both kinds of update first go through `Negotiate`, which blocks the
 * worker until the client answers or the run is stopped. The worker never calls the client itself:
 * it posts closures, which run when the client polls. `_mutex` guards the progress and the waiting
 * flag, while the plan and the callbacks are left unchanged as long as the worker runs.
 */
#include "standins/nimbex/update/version_manager.h"

#include "engine/core/json.h"
#include "engine/core/text.h"
#include "standins/nimbex/update/failure.h"

namespace StandIns::Update {
namespace {

using Engine::Json;
using enum VERSIONSTAGE;
using enum Mailbox::Kind;

// Throws the same exception as malformed JSON does, so that an empty list is reported as a bad
// configuration and `front` is never called on it.
const Json& FirstOf(const Json& list) {
  if (list.AsArray().empty()) throw Engine::FormatError("A list is empty.");
  return list.AsArray().front();
}

const std::string& Required(const Json& text) {
  if (text.AsText().empty()) throw Engine::FormatError("A text is empty.");
  return text.AsText();
}

// With version {1, 2, 0, 0} installed, an offer of {1, 3, 0, 0} is newer, and its version and size
// are passed on. An equal or older offer yields the installed version and a size of 0. The audit
// mark also counts for an offer equal to the installed version, but not for an older one.
UbrelMobile::VERSIONINFO Answer(const RunPlan& plan, const std::optional<Offer>& offer) {
  const bool isNewer = offer && offer->Version > plan.CurrentVersion;
  const VersionNumber version = isNewer ? offer->Version : plan.CurrentVersion;
  const bool isAudit = offer && offer->IsAudit && offer->Version == version;
  return {.isAppUpdating = isNewer && plan.Wanted == RunPlan::Goal::Program,
          .isNeedUpdating = isNewer,
          .isForcedUpdating = isNewer && offer->IsForced,
          .newAppVersion = {{version[0], version[1], version[2]}, {version[3]}},
          .needDownloadSize = isNewer ? offer->Size : 0,
          .isAuditVersion = isAudit,
          .isNormalVersion = !isAudit};
}

}  // namespace

RunPlan RunPlan::Parse(std::string_view configuration) {
  const Json document = Json::Parse(configuration);
  const Json& basics = document["basic_version"];
  RunPlan plan{.Url = Required(FirstOf(basics["m_server_url_list"]))};

  if (const Json* extraction = document.Find("first_extract")) {
    plan.FirstSource = FirstOf((*extraction)["filelist"])["filepath"].AsText();
    plan.FirstSourceFolder = Required((*extraction)["m_quff_extract_path"]);
    // An extract type ends the parsing here: 1 asks for the first resources alone, and any other
    // leaves the goal `Unsupported`, so that the run fails before it installs anything. Without a
    // type, the first resources are installed ahead of the update chosen below.
    if (const Json* type = extraction->Find("m_extract_type")) {
      constexpr int Everything = 1;
      if (type->AsInteger() == Everything) plan.Wanted = Goal::FirstResourcesOnly;
      return plan;
    }
  }

  // A site offers the same to all clients, so the gray runs 22 and 23 are the ordinary 20 and 21.
  const int64_t type = document["m_update_type"].AsInteger();
  if (type == 20 || type == 22) {
    plan.Wanted = Goal::Program;
    plan.CurrentVersion = ParseVersion(basics["m_cur_app_version_str"].AsText()).value_or(VersionNumber());
    plan.Folder = Required(document["basic_diffupdata"]["m_diff_temp_path"]);
  } else if ((type == 21 || type == 23) && !document.Find("subpatch_info_list")) {
    plan.Wanted = Goal::Resources;
    plan.CurrentVersion = ParseVersion(basics["m_cur_src_version_str"].AsText()).value_or(VersionNumber());
    plan.Folder = Required(document["full_diff"]["m_file_extract_path"]);
  }
  // A type that matched neither branch, or a resource run with a "subpatch_info_list", still
  // parses. Its goal stays `Unsupported`, which `Run` reports as an error.
  return plan;
}

bool VersionManager::Init(const VersionCallbacks* callbacks, std::string_view configuration) {
  // The worker reads `_client` and `_plan` without a lock, so neither may be replaced once it
  // runs. The flag is never reset: a manager is good for one run.
  if (_hasStarted) return false;
  LastError = Attempt([&] {
    if (!callbacks) throw Failure(Codes::BadConfiguration);
    _client = *callbacks;
    _plan = RunPlan::Parse(configuration);
  });
  return LastError == 0;
}

void VersionManager::Uninit() {
  // Has to come first, since the worker reads `_plan` until it ends.
  Cancel();
  _plan.reset();
}

bool VersionManager::Start() {
  // The order matters: without a plan the flag stays unset, so a later `Init` and `Start` can
  // still succeed.
  if (!_plan || std::exchange(_hasStarted, true)) return false;
  LastError = Attempt([&] { _worker = std::jthread([this](const std::stop_token& stop) { Run(stop); }); });
  // A thread that has already finished is still joinable, so this is false only when the thread
  // could not be created.
  return _worker.joinable();
}

bool VersionManager::SetNextStage(bool goOn) {
  {
    const std::lock_guard lock(_mutex);
    if (!_isWaiting) return false;
  }
  // Called without the lock, because `Cancel` joins the worker, which needs `_mutex` to get out of
  // its wait. Holding it here would block both threads for good.
  if (!goOn) Cancel();
  const std::lock_guard lock(_mutex);
  // Also done after a refusal, so that a second answer to the same question returns false.
  _isWaiting = false;
  _answered.notify_one();
  return true;
}

void VersionManager::Cancel() {
  // Assigning an empty `jthread` asks the old thread to stop and joins it. Only then may the
  // mailbox be cleared, or the worker could still post into it.
  _worker = {};
  _mailbox.Clear();
}

VersionManager::Progress VersionManager::CurrentProgress() const {
  const std::lock_guard lock(_mutex);
  return _progress;
}

uint16_t VersionManager::DataVersion() const { return _plan ? _plan->CurrentVersion.back() : 0; }

void VersionManager::Run(const std::stop_token& stop) {
  const uint32_t error = Attempt([&] {
    if (_plan->Wanted == RunPlan::Goal::Unsupported) throw Failure(Codes::NotSupported);
    if (_plan->FirstSource) InstallFirstSource(stop);
    if (_plan->Wanted == RunPlan::Goal::Program) UpdateProgram(stop);
    if (_plan->Wanted == RunPlan::Goal::Resources) UpdateResources(stop);
  });
  // A stopped run ends silently, with neither success nor error.
  if (stop.stop_requested()) return;
  if (error == 0) return _mailbox.Post(Milestone, [this] { _client.OnSuccess(_client.Context); });
  // The stage is read now, on the worker. `LastError` is set inside the closure, so the client
  // sees it change together with `OnError`.
  _mailbox.Post(Milestone, [this, error, stage = CurrentProgress().Stage] {
    LastError = error;
    _client.OnError(_client.Context, stage, error);
  });
}

void VersionManager::InstallFirstSource(const std::stop_token& stop) {
  ResourceStore(_plan->FirstSourceFolder).Install(Archive(*_plan->FirstSource), JobFor(VS_FirstExtract, stop));
  _mailbox.Post(Notice, [this] { _client.OnActionMsg(_client.Context, R"({"first_extract":"success"})"); });
}

void VersionManager::UpdateProgram(const std::stop_token& stop) {
  // A package from an earlier run has been installed or turned down by now.
  const Path package = _plan->Folder / "update.apk";
  std::filesystem::remove(package);
  Draft download(_plan->Folder / "update.apk.part");

  const UpdateSite site(Network, _plan->Url);
  const std::optional<Offer> offer = Negotiate(site, "program", stop);
  if (!offer) return;
  site.Download(*offer, download.Location(), JobFor(VS_ApkUpdateDownFullApk, stop));
  // The package gets its final name only after `Download` has checked size and digest, so
  // "update.apk" is never a half-finished file.
  download.MoveTo(package);
  // The path is captured by value because the closure runs at a later poll, when this function may
  // have returned. The pointer given to the client is good only during the callback.
  _mailbox.Post(Milestone, [this, package] { _client.OnNoticeInstallApk(_client.Context, package.c_str()); });
}

void VersionManager::UpdateResources(const std::stop_token& stop) {
  ResourceStore store(_plan->Folder);
  const UpdateSite site(Network, _plan->Url);
  const std::optional<Offer> offer = Negotiate(site, "resources", stop);
  if (!offer) return;
  const Draft download(store.DownloadFile());
  site.Download(*offer, download.Location(), JobFor(VS_SourceDownload, stop));
  // Unpacked from where it was downloaded; unlike the program's package, the archive gets no final
  // name.
  store.Install(Archive(download.Location().native()), JobFor(VS_SourceExtract, stop));
}

std::optional<Offer> VersionManager::Negotiate(const UpdateSite& site, std::string_view member,
                                               const std::stop_token& stop) {
  const Job job = JobFor(VS_Ferrow_Version, stop);
  // Moves the visible stage to the version check before the request goes out.
  job.Report(0, 1);
  const std::optional<Offer> offer = site.FindOffer(member, stop);
  const UbrelMobile::VERSIONINFO answer = Answer(*_plan, offer);

  // The lock is held from here until `wait` lets go of it, so an answer given right after the post
  // cannot slip in before the worker waits.
  std::unique_lock lock(_mutex);
  _isWaiting = true;
  // Posted even when nothing is newer, so such a run also needs an answer before it can succeed.
  _mailbox.Post(Milestone, [this, answer] { _client.OnGetNewVersionInfo(_client.Context, &answer, ""); });
  _answered.wait(lock, stop, [this] { return !_isWaiting; });
  // The wait ends on an answer or on a stop request; this turns the latter, a refusal included,
  // into an exception.
  job.ThrowIfStopped();
  return answer.isNeedUpdating ? offer : std::nullopt;
}

Job VersionManager::JobFor(VERSIONSTAGE stage, const std::stop_token& stop) {
  return {stop, [this, stage](uint64_t done, uint64_t total) {
            const std::lock_guard lock(_mutex);
            // The first report of a stage always arrives and is shown for a frame, however briefly the stage lasts.
            const Mailbox::Kind kind = stage == _progress.Stage ? Mailbox::Kind::Progress : Milestone;
            // Must follow the choice of `kind`, which compares with the stage before this report.
            _progress = {stage, total, done};
            _mailbox.Post(kind, [=, this] { _client.OnProgress(_client.Context, stage, total, done); });
          }};
}

}  // namespace StandIns::Update

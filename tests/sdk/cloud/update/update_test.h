#pragma once

#include "engine/core/text.h"
#include "sdk/cloud/update/manager/ferrow_mgr_imp.h"
#include "standins/java/java_standins.h"
#include "support/engine_test.h"

namespace Nimbex {

using namespace Engine;

struct TestProvider : FerrowDateInterface {
  std::string Temp = "/temp";
  std::string Save = "/save";

  std::string GetUpdateTempPath() override { return Temp; }
  std::string GetUpdateSourceSavePath() override { return Save; }
  std::string GetUserDateString() override { return ""; }
  std::string GetCurrentSourceVersion() override { return "1.0.0.1"; }
  std::string GetCurrentProgramVersion() override { return "1.0.0.0"; }
  std::string GetUpdateZentorPath() override { return "/sdk"; }
};

/// Writes down what an update manager tells it.
struct TestClient : FerrowCallBackInterface {
  std::vector<std::string> Notices;
  std::vector<std::string> Progress;
  NewVersionInfo Answer;
  /// Runs inside each notice but progress.
  std::function<void()> OnNotice = [] {};

  void Note(std::string notice) {
    Notices.push_back(std::move(notice));
    OnNotice();
  }

  void OnNoticeNewVersionInfo(const NewVersionInfo& info) override {
    Answer = info;
    Note((info.isCurrentNewest ? "newest " : "offer ") + info.versionStr);
  }
  void OnUpdateMessageBoxInfo(const std::string& msg, MessageBoxType, bool, uint32_t) override { Note("error " + msg); }
  void OnNoticeInstallApk(const std::string& path) override { Note("install " + Files::ReadText(path)); }
  void OnNoticeChangeSourceVersion(const std::string& version) override { Note("version " + version); }
  void OnNoticeUpdateSuccess() override { Note("success"); }
  void OnUpdateProgressInfo(VERSIONSTAGE, const std::string& msg, uint64_t, uint64_t, bool) override {
    Progress.push_back(msg);
  }
  void OnNoticeFirstExtractSuccess() override { Note("extracted"); }
  void OnActionMsgArrive(const std::string& msg) override { Note("action " + msg); }
  void OnNoticeServerCfgInfo(const std::string& config) override { Note("config " + config); }
};

class UpdateTest : public EngineTest {
 protected:
  UpdateTest() { StandIns::RegisterJavaClasses(); }
};

}  // namespace Nimbex

#pragma once

#include "framework/launch_state.h"
#include "launch/update/update_screen.h"

namespace ObelModel {

/// The behaviour of the first scene. It starts the cloud SDK and updates the program; when that is current, it hands
/// the screen to `SourceUpdate`. In the editor, and on a channel without updates, it starts the game at once.
class AppUpdate final : public UpdateScreen {
 public:
  /// Whether the pre-release update host and game server are in use.
  static bool IsPrePublishEnv() { return LaunchState::Get().IsPrePublishEnv; }
  /// Whether the update service has said that this version is under store review.
  static bool IsAuditVersion() { return LaunchState::Get().IsAuditVersion; }

  /// The channel's id at the update service, on this platform.
  uint32_t distributionID = 0;

  /// A tap on a hidden button. When the first four spell the setting "pre_release_code", the player may switch
  /// between the release and pre-release environments.
  void OnClickPrePublichEnvPassword(int index);
  /// The choice is kept for later starts as a marker file.
  static void EnterPrePublishEnv();
  static void LeveaPrePublishEnv();

  void OnNoticeNewVersionInfo(const NewVersionInfo& info) override;
  void OnUpdateProgressInfo(VERSIONSTAGE curVersionStage, const std::string& msg, uint64_t nowSize, uint64_t totalSize,
                            bool isDownloading) override;
  void OnNoticeUpdateSuccess() override { exitUpdate = true; }
  void OnNoticeFirstExtractSuccess() override;

  static void Describe(TypeBuilder<AppUpdate>& type);

 private:
  void OnCreated() override;

  /// A refusal, such as of a wrong game id or key, is a failure of the launch road.
  bool StartCloudSdk();
  void initDisributionID();
  static void CheckPrePublishEnv();
  void DoStartAppUpdate() { StartRun(Nimbex::UpdateInitType_OnlyProgram, distributionID, false); }
  void HandOverToResources();
  void SwitchEnvironment();

  /// A debug console, shown in the editor and in development builds.
  Ref<SceneObject> InGameDebugObject;
  std::vector<int> ppPassword;
};

}  // namespace ObelModel

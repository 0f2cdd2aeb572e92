#pragma once

#include "framework/app/version.h"
#include "launch/update/update_screen.h"

namespace ObelModel {

/// The second half of the launch screen, which `AppUpdate` adds beside itself. It unpacks the first resources when
/// they are newer than the installed ones, updates the resources, and starts the game.
class SourceUpdate final : public UpdateScreen {
 public:
  /// Whether `l` is the later version. Unlike the operators of `Version`, it counts `Build`.
  static bool CompareVersion(const Version& l, const Version& r);
  /// Each tip covers an equal share of the unpacking.
  static std::string getExtractSourceText(float percent);

  void OnNoticeNewVersionInfo(const NewVersionInfo& info) override;
  void OnUpdateProgressInfo(VERSIONSTAGE curVersionStage, const std::string& msg, uint64_t nowSize, uint64_t totalSize,
                            bool isDownloading) override;
  void OnNoticeUpdateSuccess() override { Finish(); }
  void OnNoticeFirstExtractSuccess() override { RecordSourceVersion(Require(firstExtractVersion).ToString()); }

 private:
  void OnCreated() override { StartAsync().Detach(); }
  /// Runs before the UI elements are handed over, unless it has to wait for the pass over the sets' bytes.
  Task<> StartAsync();

  bool NeedsFirstExtract() const;
  void DoStartSourceUpdate(bool needFirstExtract);
  void Finish();
  void CloseUpdateUI();
  /// The bar with its two texts, and the line of tips, take turns.
  void showProgress() { SetProgressShown(true); }
  void hideProgress() { SetProgressShown(false); }
  void SetProgressShown(bool isShown);

  /// Of the resources that are packed into the program; null when the build has none.
  std::shared_ptr<Version> firstExtractVersion;
};

}  // namespace ObelModel

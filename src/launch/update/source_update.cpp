#include "launch/update/source_update.h"

#include "engine/assets/content.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "framework/app/define.h"
#include "launch/update/app_update.h"
#include "sdk/cloud/update/sets/resource_sets.h"

namespace ObelModel {
namespace {

/// The last is also the closing text of the screen.
constexpr std::array ExtractSourceTexts = {
    "阿柚老师备课中...",
    "1.最早的单细胞生物是蓝藻",
    "2.生物体结构和功能的基本单位是细胞",
    "3.海绵是世界上结构最简单的多细胞生物",
    "4.海绵是第一个出现的动物",
    "5.三叶虫最早出现在寒武纪",
    "6.1984年澄江动物化石群被科学家发现",
    "7.华夏鳗是已知最早的脊索动物",
    "8.最早的鱼类是无颌类",
    "9.直壳鹦鹉螺最长可达6-10米",
    "10.矛尾鱼是唯一现存的肉鳍鱼类",
    "跟着阿柚一起来学习吧！",
};

}  // namespace

bool SourceUpdate::CompareVersion(const Version& l, const Version& r) {
  return std::tie(l.Major, l.Miner, l.Patch, l.Build) > std::tie(r.Major, r.Miner, r.Patch, r.Build);
}

std::string SourceUpdate::getExtractSourceText(float percent) {
  const int index = Truncate(std::floor(ExtractSourceTexts.size() * percent / 100));
  return index >= 0 && index < std::ssize(ExtractSourceTexts) ? ExtractSourceTexts[index] : ExtractSourceTexts.back();
}

Task<> SourceUpdate::StartAsync() {
  // A set whose bytes have changed since it was checked is let go first, so that the update fetches it again.
  if (!co_await EndSetProof()) co_return;
  ReadVersions();
  firstExtractVersion =
      Resources::Load<Version>(Define::Get().IsIOS ? "iOS_FirstSourceVersion" : "Android_FirstSourceVersion");
  const bool needFirstExtract = NeedsFirstExtract();
  if (needFirstExtract) mCurSourceVersion = firstExtractVersion->ToString();
  DoStartSourceUpdate(needFirstExtract);
}

bool SourceUpdate::NeedsFirstExtract() const {
  const std::vector<std::string> stored = Split(mCurSourceVersion, ".");
  // First resources that failed their trial would be refused, and would keep the update from running.
  return std::filesystem::exists(Paths::StreamingAssets() / "first_source.png") && stored.size() == 4 &&
         firstExtractVersion &&
         CompareVersion(*firstExtractVersion, Version(stored[0], stored[1], stored[2], stored[3])) &&
         !Nimbex::ResourceSets::OfThisDevice().HasFailed(firstExtractVersion->ToString());
}

void SourceUpdate::DoStartSourceUpdate(bool needFirstExtract) {
  StartRun(Nimbex::UpdateInitType_OnlySource, Owner().GetBehaviour<AppUpdate>()->distributionID, needFirstExtract);
}

void SourceUpdate::OnNoticeNewVersionInfo(const NewVersionInfo& info) {
  if (info.isCurrentNewest) {
    Finish();
  } else if (info.updateType == Nimbex::UpdateType_Source) {
    Offer(info, "检测到资源更新，资源包大小：{0:0.0}M，是否下载更新？", Bind(this, &SourceUpdate::Finish));
  }
}

void SourceUpdate::OnUpdateProgressInfo(VERSIONSTAGE curVersionStage, const std::string& msg, uint64_t nowSize,
                                        uint64_t totalSize, bool isDownloading) {
  ShowFill(nowSize, totalSize);
  if (isDownloading) {
    showProgress();
    ShowDownload("正在下载资源，资源包大小{1:F1}M，下载速度{0}KB/s", nowSize, totalSize);
    return;
  }

  hideProgress();
  const float percent = Percent(nowSize, totalSize);
  if (curVersionStage == VERSIONSTAGE::VS_FirstExtract || curVersionStage == VERSIONSTAGE::VS_SourceExtract) {
    ExtractSourceTextComponent->SetText(getExtractSourceText(percent));
  } else {
    NoticeComponent->SetText(msg);
  }
  ShowPercentage(percent);
}

void SourceUpdate::Finish() {
  exitUpdate = true;
  CloseUpdateUI();
  StartGame().Detach();
}

void SourceUpdate::CloseUpdateUI() {
  hideProgress();
  ExtractSourceTextComponent->SetText(ExtractSourceTexts.back());
}

void SourceUpdate::SetProgressShown(bool isShown) {
  ProgressSliderComponent->Owner().Parent()->SetActive(isShown);
  ProgressTextComponent->SetEnabled(isShown);
  NoticeComponent->SetEnabled(isShown);
  ExtractSourceTextComponent->SetEnabled(!isShown);
}

}  // namespace ObelModel

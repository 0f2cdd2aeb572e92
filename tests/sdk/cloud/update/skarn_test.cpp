#include "sdk/cloud/update/skarn/skarn_res_mgr.h"
#include "support/test_site.h"
#include "update_test.h"

namespace Nimbex {
namespace {

struct SkarnLog : ISkarnCallBack {
  std::vector<std::string> Results;
  std::function<void()> OnResult = [] {};

  void Note(std::string result) {
    Results.push_back(std::move(result));
    OnResult();
  }

  void OnInitReturn(bool isSuccess, uint32_t) override { Note(Format("init {0}", isSuccess)); }
  void OnDownloadReturn(uint64_t, uint64_t file, bool isSuccess, uint32_t) override {
    Note(Format("file {0} {1}", file, isSuccess));
  }
  void OnRestoreReturn(bool isSuccess, uint32_t) override { Note(Format("restore {0}", isSuccess)); }
  void OnDownloadBatchReturn(uint64_t task, uint64_t, bool isSuccess, uint32_t, SkarnBatchDownloadType,
                             const std::string&) override {
    Note(Format("batch {0} {1}", task, isSuccess));
  }
  void OnInitProgress(SkarnInitStage, uint64_t, uint64_t) override {}
  void OnDownloadProgress(uint64_t, uint64_t, uint64_t) override {}
  void OnRestoreProgress(SkarnRestoreStage, uint64_t, uint64_t) override {}
  void OnDownloadBatchProgress(uint64_t, uint64_t, uint64_t) override {}
  void OnSkarnFileListItem(const std::string&, SkarnFileListStatus) override {}
};

class SkarnThreadsTest : public UpdateTest {
 protected:
  SkarnThreadsTest() { site.OfferResources("1.0.0.0", {{"sea/fish", "abc"}, {"sea/deep/eel", "eel"}, {"sun", "sun"}}); }

  std::string Hear() {
    StepUntil([&] {
      manager->Update();
      return !log->Results.empty();
    });
    return Join(std::exchange(log->Results, {}), ", ");
  }

  TestSite site;
  Path folder = Paths::PersistentData() / "按需";
  SkarnConfig config{.resDir = folder, .skarnServerUrl = site.HttpUrl()};
  std::shared_ptr<SkarnLog> log = std::make_shared<SkarnLog>();
  std::shared_ptr<SkarnResMgrCore> manager = std::make_shared<SkarnResMgrCore>();
};

TEST_F(SkarnThreadsTest, DownloadsFilesAndBatchesAndRestoresDamagedOnes) {
  EXPECT_EQ(manager->GetFileId("sun"), SkarnFactory::InvalidFileId);
  ASSERT_TRUE(manager->InitResManager(config, log));
  ASSERT_EQ(Hear(), "init True");

  const uint64_t fish = manager->GetFileId("sea/fish");
  EXPECT_FALSE(manager->IsFileReady(fish));
  EXPECT_EQ(manager->GetFileMd5(fish), "900150983cd24fb0d6963f7d28e17f72");
  manager->DownloadFile(fish, false, 0);
  EXPECT_EQ(Hear(), Format("file {0} True", fish));
  uint32_t total = 0, ready = 0, notReady = 0;
  EXPECT_FALSE(manager->IsBatchDirReady("sea", true, total, ready, notReady));
  EXPECT_THAT((std::array{total, ready, notReady}), ElementsAre(2, 1, 1));

  EXPECT_EQ(manager->DownloadBatchList({"moon"}, false, 0), SkarnFactory::InvalidTaskId);
  const uint64_t task = manager->DownloadBatchList({"moon", "sun"}, false, 0);
  EXPECT_EQ(Hear(), Format("batch {0} True", task));
  EXPECT_EQ(Files::ReadText(folder / "sun"), "sun");

  Files::Write(folder / "sea/fish", "bad");
  manager->StartRestoreFiles(0);
  EXPECT_EQ(Hear(), "restore True");
  EXPECT_EQ(ReadFiles(folder / "sea"), (FileSet{{"fish", "abc"}}));
}

TEST_F(SkarnThreadsTest, StopsTheOldManagerWhenStartedAgainOrDroppedEvenInsideACallback) {
  const auto replaced = std::make_shared<SkarnLog>();
  ASSERT_TRUE(manager->InitResManager(config, replaced));
  config.skarnServerUrl += "missing";
  ASSERT_TRUE(manager->InitResManager(config, log));
  EXPECT_EQ(replaced.use_count(), 1);

  log->OnResult = [&] { manager = std::make_shared<SkarnResMgrCore>(); };
  EXPECT_EQ(Hear(), "init False");
  EXPECT_EQ(log.use_count(), 1);

  SkarnFactory::GetInstance().CreateSkarnMgr();
  ASSERT_TRUE(SkarnFactory::GetInstance().GetSkarnMgr()->InitResManager(config, log));
  Shutdown();
  EXPECT_EQ(log.use_count(), 1);
}

TEST(SkarnConfig, KeepsTheLayoutAndEscapesTexts) {
  const SkarnConfig config{
      .resDir = "海\"", .skarnGameId = -1, .funDic = {{"f", -2}}, .skarnType = SkarnImpType::CustomizeSkarn_JORVFS};
  EXPECT_EQ(Replace(config.ToText(), "\n" + std::string(22, ' '), "|"),
            R"({|"res_dir":"\u6d77\"",|"skarn_server":"",|"skarn_group_mark_id":"",|"max_down_speed":10485760,|)"
            R"("max_down_task":3,|"max_download_pertask":3,|"need_check":false,|"user_id":"",|"skarn_product_id":0,|)"
            R"("skarn_game_id":-1,|"update_type":0,|"ferrow_product_id":0,|"ferrow_app_version":"",|)"
            R"("ferrow_res_version":"",|"need_fileRestore":false,"isAuditVersion":false,"remove_old_when_update":true,)"
            R"("enable_ios_bgdownload":false,"enable_sni":false,|"show_filelist":0,|"skarn_imp_type":1,|)"
            R"("func_dic":"{\"f\":-2}"|})");
}

}  // namespace
}  // namespace Nimbex

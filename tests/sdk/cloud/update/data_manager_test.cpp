#include "sdk/cloud/update/data/data_downloader.h"
#include "sdk/cloud/update/data/ferrow_quff_data.h"
#include "support/test_site.h"
#include "update_test.h"

namespace Nimbex {
namespace {

using namespace UbrelMobile;

struct DownloadLog : UbrelMobileDownloadCallbackInterface {
  /// Each task's id, negated for a failure.
  std::vector<int64_t> Ends;
  uint64_t Downloaded = 0;

  void OnDownloadError(uint32_t taskId, uint32_t) override { Ends.push_back(-int64_t{taskId}); }
  void OnDownloadSuccess(uint32_t taskId) override { Ends.push_back(taskId); }
  void OnDownloadProgress(uint32_t, DownloadInfo info) override { Downloaded = info.downloadSize; }
};

class DataManagerThreadsTest : public UpdateTest {
 protected:
  DataManagerThreadsTest() {
    WriteZip(info.quffpath, {{"sea/fish.txt", std::string(300000, '~') + "fish"}, {"sea/deep/eel.txt", "eel"}}, "",
             "p\"w");
    EXPECT_TRUE(archive.Init(info));
  }

  DataQuffInitInfo info{true, "p\"w", 7, Paths::PersistentData() / "海.zip", "sea"};
  FerrowQuffDataImp archive;
};

TEST_F(DataManagerThreadsTest, ReadsAProtectedArchiveWithinTheBufferUntilItIsClosed) {
  const uint32_t fish = archive.GetFileId("sea/fish.txt");
  EXPECT_EQ(archive.GetFileName(fish), "sea/fish.txt");
  EXPECT_EQ(archive.GetFileSize(fish), 300004u);
  EXPECT_TRUE(archive.IsDirectory(archive.GetFileId("sea")));

  Bytes buffer(3);
  uint32_t length = 1000;
  ASSERT_TRUE(archive.Read(fish, 299999, buffer, length));
  EXPECT_EQ(AsText(buffer).substr(0, length), "~fi");
  ASSERT_TRUE(archive.Read(fish, 300002, buffer, length));
  EXPECT_EQ(length, 2u);
  EXPECT_EQ(archive.GetFileName(99), std::nullopt);
  EXPECT_NE(archive.GetLastError(), 0u);

  EXPECT_TRUE(archive.Uninit());
  EXPECT_EQ(archive.GetFileId("sea"), FerrowQuffDataImp::NotOpen);
  EXPECT_FALSE(archive.Read(fish, 0, buffer, length));
  EXPECT_FALSE(archive.Init({.quffFileSize = 5, .quffpath = "/海", .quffname = "n"}));
  EXPECT_EQ(
      archive.getQuffConfig(),
      R"({"quff":{"filelist":[{"filemetaurl":"","filename":"n","filepath":"/\u6d77","filesize":5,"readonly":true,)"
      R"("resfilename":"","url":"/\u6d77"}],"hasquff":true,"password":{"haspassword":false,"value":""}}})");
}

TEST_F(DataManagerThreadsTest, WalksAFolderWithAQueryThatOutlivesItsManagersWrapper) {
  const auto query = UbrelMobileData::CreateDataMgr(archive.getQuffConfig())->GetDataQuery();
  UBREL_FIND_FILE_INFO item{};
  const uint32_t walk = query->UbrelFindFirstFile(query->GetFileId("sea"), item);
  EXPECT_EQ(query->GetFileName(item.fileId), "sea/deep");
  EXPECT_TRUE(item.isDirectory);
  ASSERT_TRUE(query->UbrelFindNextFile(walk, item));
  EXPECT_EQ(item.fileSize, 300004u);
  EXPECT_FALSE(query->UbrelFindNextFile(walk, item));
  EXPECT_TRUE(query->UbrelFindClose(walk));

  UBREL_PACKAGE_INFO package{};
  EXPECT_EQ(query->GetQuffPackagesInfo(package, 50), 1u);
  EXPECT_EQ(package.szPackageFilePath, info.quffpath);
}

TEST_F(DataManagerThreadsTest, DownloadsByPriorityAndTellsTheLatestReceiver) {
  TestSite site;
  const auto manager = UbrelMobileData::CreateDataMgr(archive.getQuffConfig());
  const auto downloader = manager->GetDataDownloader(true);
  const auto replaced = std::make_shared<DownloadLog>();
  const auto log = std::make_shared<DownloadLog>();
  ASSERT_TRUE(downloader->Init(replaced) && downloader->Init(log));
  EXPECT_EQ(replaced.use_count(), 1);

  const Path folder = Paths::PersistentData() / "downloads";
  uint32_t plain = 0, missing = 0, cancelled = 0, archived = 0;
  downloader->DownloadLocalData(site.HttpUrl() + "manifest.json", folder / "plain", 1, plain, true);
  downloader->DownloadLocalData(site.HttpUrl() + "missing", folder / "missing", 2, missing, false);
  downloader->DownloadLocalData(site.HttpUrl() + "manifest.json", folder / "cancelled", 9, cancelled, false);
  downloader->DownloadQuffData(archive.GetFileId("sea/deep/eel.txt"), 1, archived);
  EXPECT_TRUE(downloader->CancelDownload(cancelled));
  downloader->StartDownload();
  StepUntil([&] { return manager->PollCallBack() && log->Ends.size() == 3; });

  EXPECT_THAT(log->Ends, ElementsAre(-int64_t{missing}, plain, archived));
  EXPECT_EQ(ReadFiles(folder), (FileSet{{"plain", "{}"}}));
  EXPECT_EQ(log->Downloaded, 3u);
  DownloadInfo sizes{};
  EXPECT_TRUE(downloader->GetDownloadTaskInfo(plain, sizes));
  EXPECT_EQ(sizes.fileSize, 2u);
}

TEST_F(DataManagerThreadsTest, TellsScriptCodeOfThePackageAndOfHowEachDownloadEnds) {
  const auto manager = UbrelMobileData::CreateDataMgr(archive.getQuffConfig());
  const auto package = TypeOf<DataQuery>()
                           .FindMethod("GetQuffPackagesInfo", 0)
                           ->Invoke(Value::Of(manager->GetDataQuery()), {})
                           .As<Value::List>();
  EXPECT_EQ(package.at(0).As<std::string>(), "sea");
  EXPECT_EQ(package.at(3).As<uint64_t>(), std::filesystem::file_size(info.quffpath));

  DownloadLog log;
  const Action<uint32_t, uint32_t> onError = [&](uint32_t task, uint32_t code) { log.OnDownloadError(task, code); };
  const Action<uint32_t> onSuccess = [&](uint32_t task) { log.OnDownloadSuccess(task); };
  const auto downloader = manager->GetDataDownloader(true);
  TypeOf<DataDownloader>().FindMethod("Init", 3)->Invoke(Value::Of(downloader),
                                                         std::array{Value::Of(onError), Value::Of(onSuccess), Value()});

  uint32_t missing = 0, archived = 0;
  downloader->DownloadLocalData("file:///missing", Paths::PersistentData() / "missing", 0, missing, false);
  downloader->DownloadQuffData(archive.GetFileId("sea/deep/eel.txt"), 0, archived);
  downloader->StartDownload();
  StepUntil([&] { return manager->PollCallBack() && log.Ends.size() == 2; });
  EXPECT_THAT(log.Ends, ElementsAre(-int64_t{missing}, archived));
}

TEST_F(DataManagerThreadsTest, StartsAPausedDownloadOverWhenItIsResumed) {
  TestSite site;
  site.Tamper("", [](LoopbackServer::Reply& reply) { reply.Stalls = true; });
  const auto manager = UbrelMobileData::CreateDataMgr(archive.getQuffConfig());
  const auto downloader = manager->GetDataDownloader(true);
  const auto log = std::make_shared<DownloadLog>();
  uint32_t task = 0;
  downloader->Init(log);
  downloader->DownloadLocalData(site.HttpUrl() + "manifest.json", Paths::PersistentData() / "file", 0, task, false);
  downloader->StartDownload();
  StepUntil([&] { return manager->PollCallBack() && log->Downloaded > 0; });

  downloader->PauseDownload();
  site.Tamper("", nullptr);
  downloader->ResumeDownload();
  StepUntil([&] { return manager->PollCallBack() && !log->Ends.empty(); });
  EXPECT_THAT(log->Ends, ElementsAre(task));
  EXPECT_EQ(Files::ReadText(Paths::PersistentData() / "file"), "{}");
}

}  // namespace
}  // namespace Nimbex

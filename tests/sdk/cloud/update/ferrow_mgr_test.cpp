/*
 * Runs the update manager against a local test site and a client that records what it is told.
 * Start sets up a run, Hear drives the manager until notices have come in and takes them, and
 * Continue answers an offer or, after an error, starts a retry. The site decides what a run finds:
 * tests offer versions there, misstate the manifest or tamper with replies. What a run leaves
 * behind is judged by the files on disk and by the requests that the site has seen. Some tests
 * skip the site and call the manager's own callbacks directly.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/device/build_settings.h"
#include "sdk/cloud/update/manager/ferrow_factory.h"
#include "support/test_site.h"
#include "update_test.h"

namespace Nimbex {
namespace {

using enum VERSIONSTAGE;
using Reply = LoopbackServer::Reply;

// The two sets differ in a changed file, a file that is gone and a new one, so resources that were
// merged instead of replaced would show. The 100000 bytes also exceed the file size limit that a
// later test sets.
const FileSet OldFiles = {{"a.txt", "old"}, {"gone.txt", "old"}};
const FileSet NewFiles = {{"a.txt", "new"}, {"海/b.txt", std::string(100000, 'b')}};

class FerrowMgrThreadsTest : public UpdateTest {
 protected:
  // The script key has to be the public half of the site's secrets, because the pack among the
  // streaming assets is signed with them. Temp and Save are one folder, so a look into it covers
  // both downloads and installed files.
  FerrowMgrThreadsTest() {
    provider->Temp = provider->Save = folder;
    manager.SetCallBack(client);
    manager.SetDateMgr(provider);
    BuildSettings::Set("script_public_key", site.PublicKey());
    WriteZip(Paths::StreamingAssets() / "first_source.png", Signed("1.0.0.1", OldFiles, site.Secrets()));
  }

  bool Start(UpdateInitType type, bool needFirstExtract = false, StringInitType language = StringInitType::English) {
    manager.InitUpdateMgr({.updateInitType = type, .gameUpdateUrl = site.HttpUrl()}, needFirstExtract, language);
    return manager.StartUpdateService();
  }

  /// Drives the manager until it has something to say.
  std::vector<std::string> Hear() {
    StepUntil([&] {
      manager.DriveUpdateService();
      return !client->Notices.empty();
    });
    // Leaves the list empty, so that the next call waits for new notices instead of returning the
    // old ones. Notices that arrived in one drive come back together.
    return std::exchange(client->Notices, {});
  }

  /// Agrees to every offer, and returns all that is said up to the end of the run.
  std::vector<std::string> HearAll() {
    std::vector<std::string> all;
    while (true) {
      std::ranges::copy(Hear(), std::back_inserter(all));
      // Returns without a Continue, which leaves it to the caller to retry after an error.
      if (all.back() == "success" || all.back().starts_with("error")) return all;
      manager.Continue();
    }
  }

  static FileSet Installed() { return ResourcesInUse(); }

  // The non-ASCII letters, the space and the quotes have to survive the configuration that is
  // built from this path.
  Path folder = Paths::PersistentData() / "数据 \"1\"";
  TestSite site;
  std::shared_ptr<TestClient> client = std::make_shared<TestClient>();
  std::shared_ptr<TestProvider> provider = std::make_shared<TestProvider>();
  // Declared last and therefore destroyed first, while the site, client and provider that it works
  // with still exist.
  FerrowMgrImp manager;
};

TEST_F(FerrowMgrThreadsTest, ExtractsFirstThenWaitsForTheClientAndReplacesTheResources) {
  site.OfferResources("1.0.0.2", NewFiles, false);
  ASSERT_TRUE(Start(UpdateInitType_OnlySource, true, StringInitType::Chinese));
  // Hear returns at the first notice, and the extraction and the offer may come in different
  // drives, so this waits for both.
  StepUntil([&] {
    manager.DriveUpdateService();
    return client->Notices.size() == 2;
  });
  EXPECT_THAT(Hear(), ElementsAre("extracted", "offer 1.0.0.2"));
  EXPECT_EQ(client->Answer.needDownloadSize, std::filesystem::file_size(site.Folder() / "resources-1.0.0.2.zip"));
  EXPECT_FALSE(client->Answer.isForce);
  // Until the client agrees, the old files stay in use and nothing but the manifest has been
  // requested.
  EXPECT_EQ(Installed(), OldFiles);
  EXPECT_THAT(site.Requests(), ElementsAre("/manifest.json"));

  manager.Continue();
  EXPECT_THAT(Hear(), ElementsAre("version 1.0.0.2", "success"));
  EXPECT_EQ(Installed(), NewFiles);
  EXPECT_THAT(client->Progress, testing::IsSupersetOf({"释放资源", "获取资源版本信息", "解压资源"}));
  EXPECT_THAT(client->Progress, testing::Contains(StartsWith("下载资源 [0.00KB/")));
}

TEST_F(FerrowMgrThreadsTest, ChainsTheResourceRunAndNamesOnlyAVersionThatItWasOffered) {
  site.OfferProgram("2.0.0.0", "package");
  site.OfferResources("1.0.0.1", NewFiles);
  ASSERT_TRUE(Start(UpdateInitType_Normal));
  // The program run ends at the install notice and the resource run follows it. That one finds
  // nothing newer, so there is no "version" notice before the success and nothing is installed.
  EXPECT_THAT(HearAll(), ElementsAre("offer 2.0.0.0", "install package", "newest 1.0.0.1", "success"));
  EXPECT_THAT(Installed(), IsEmpty());
}

TEST_F(FerrowMgrThreadsTest, ReportsAChainedStartOrARetryThatFailsAndRetriesThatRun) {
  // The program run gets by without a save path, but the resource run chained to it cannot start,
  // which has to reach the client as a notice.
  provider->Save = "";
  ASSERT_TRUE(Start(UpdateInitType_Normal));
  EXPECT_THAT(HearAll(), ElementsAre("newest 1.0.0.0", StartsWith("error System Error")));

  // From here on a retry is made inside the notice itself, so the manager must accept Continue
  // while it is calling the client.
  client->OnNotice = [&] { manager.Continue(); };
  manager.Continue();
  for (int i = 0; i < 2; ++i) EXPECT_THAT(Hear(), ElementsAre(StartsWith("error")));

  provider->Save = folder;
  EXPECT_THAT(Hear(), ElementsAre(StartsWith("error")));
  EXPECT_THAT(Hear(), ElementsAre("newest 1.0.0.1"));
}

TEST_F(FerrowMgrThreadsTest, ReportsOnlyTheErrorOfAPollThatAlsoSucceededAndRetriesAfterAnUnansweredOffer) {
  ASSERT_TRUE(Start(UpdateInitType_OnlySource));
  manager.OnSuccess();
  // The code holds inside kind 2 and detail 28, together 2097180, which the checker sorts as type
  // 3, the storage error. It is raised while the offer is being told, after the success was
  // queued, and the success must then stay unsaid.
  client->OnNotice = [&] { manager.OnError(VS_Fail, 2 << 20 | 28); };
  manager.OnGetNewVersionInfo({.isNeedUpdating = 1}, "");
  EXPECT_THAT(Hear(), ElementsAre(testing::_, StartsWith("error Not Enough Storage Space")));

  client->OnNotice = [] {};
  manager.Continue();
  EXPECT_THAT(HearAll(), ElementsAre("newest 1.0.0.1", "success"));
}

TEST_F(FerrowMgrThreadsTest, EndsBadInputInAnErrorAndLeavesTheDiskAsItWas) {
  ASSERT_TRUE(Start(UpdateInitType_Only_FirstExtract_All, true));
  ASSERT_THAT(HearAll(), ElementsAre("extracted", "success"));
  // Taken after the first extraction, and over the whole data folder, so that temporary files left
  // by a failed run would show as well.
  const FileSet before = ReadFiles(Paths::PersistentData());

  const auto manifest = [&](const char* text) {
    return [this, text] { Files::Write(site.Folder() / "manifest.json", text); };
  };
  const auto misstated = [&](const char* key, Json value) { return [=, this] { site.Misstate(key, value); }; };
  const auto pack = [&](const std::string& name, const std::string& link = {}) {
    // The plain file "!first" is what "!first/below" collides with, since that entry needs a
    // folder where the file stands.
    return [=, this] { site.OfferResources("1.0.0.2", {{"!first", "x"}, {name, "/"}}, true, link); };
  };
  const auto reply = [&](void (*change)(Reply&)) { return [=, this] { site.Tamper(".zip", change); }; };
  const std::tuple<const char*, std::function<void()>, const char*> cases[] = {
      {"not JSON", manifest("<html>"), "Connection Error"},
      {"not an object", manifest("[]"), "Connection Error"},
      {"version out of range", misstated("version", "1.0.0.65536"), "Connection Error"},
      {"file outside the site", misstated("file", "../secret"), "Connection Error"},
      {"missing pack", misstated("file", "other.zip"), "Connection Error"},
      {"wrong digest", misstated("sha256", std::string(64, '0')), "Unknown Error"},
      {"longer than stated", misstated("size", 10), "Unknown Error"},
      {"shorter than stated", misstated("size", 1000000), "Unknown Error"},
      {"larger than the disk", misstated("size", int64_t{1} << 62), "Not Enough Storage Space"},
      {"cut", reply([](Reply& each) { each.IsCut = true; }), "Connection Error"},
      {"climbing entry", pack("../../escape"), "Unknown Error"},
      {"absolute entry", pack(Paths::PersistentData() / "escape"), "Unknown Error"},
      {"link entry", pack("root", "root"), "Unknown Error"},
      {"file and folder of one name", pack("!first/below"), "System Error"},
      {"no zip", [&] { Pack::Publish({.File = site.Folder() / "manifest.json", .Version = "1.0.0.2"}, site.Folder()); },
       "Unknown Error"},
  };
  for (const auto& [name, spoil, text] : cases) {
    SCOPED_TRACE(name);
    // The site is put right before it is spoiled again, so that a case does not inherit the damage
    // of the one before.
    manifest("{}")();
    site.OfferResources("1.0.0.2", NewFiles);
    site.Tamper("", nullptr);
    spoil();
    ASSERT_TRUE(Start(UpdateInitType_OnlySource));
    EXPECT_THAT(HearAll().back(), StartsWith(Format("error {0}", text)));
    EXPECT_EQ(ReadFiles(Paths::PersistentData()), before);
    EXPECT_EQ(Installed(), OldFiles);
    // Begins a retry and stops it at once, so the next case starts from a manager that was
    // interrupted.
    manager.Continue();
    manager.StopUpdateService();
  }
}

TEST_F(FerrowMgrThreadsTest, KeepsTheOldResourcesWhenTheDiskRefusesAWrite) {
  site.OfferResources("1.0.0.2", NewFiles);
  rlimit outer{};
  getrlimit(RLIMIT_FSIZE, &outer);
  // Only the soft limit is lowered. Without privileges a lowered hard limit could not be raised
  // again for the retry below.
  const rlimit small{50000, outer.rlim_max};
  // By default this signal ends the process when a file grows past the limit. Ignored, it lets the
  // write fail with an error that the manager can report.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  Start(UpdateInitType_OnlySource, true);
  const std::string outcome = HearAll().back();
  setrlimit(RLIMIT_FSIZE, &outer);

  EXPECT_THAT(outcome, StartsWith("error System Error"));
  EXPECT_EQ(Installed(), OldFiles);
  manager.Continue();
  // No "extracted" comes first: the extraction was finished before the failure and the retry does
  // not repeat it.
  EXPECT_THAT(HearAll(), ElementsAre("offer 1.0.0.2", "version 1.0.0.2", "success"));
}

TEST_F(FerrowMgrThreadsTest, GivesUpOnAStalledServerAndCanBeStoppedDuringTheStall) {
  site.OfferResources("1.0.0.2", NewFiles);
  site.Tamper(".zip", [](Reply& reply) { reply.Stalls = true; });
  ASSERT_TRUE(Start(UpdateInitType_OnlySource));
  Hear();
  manager.DynamicAdjustFerrowSystemParameter(SystemParameterKey::HttpCurlSigleDownloadTimeout, "100");
  manager.Continue();
  EXPECT_THAT(Hear(), ElementsAre(StartsWith("error Connection Timeout")));

  // The limit would hold for the retry as well.
  manager.DynamicAdjustFerrowSystemParameter(SystemParameterKey::HttpCurlSigleDownloadTimeout, "15000");
  manager.Continue();
  Hear();
  manager.Continue();
  uint32_t stage = 0, file = 0;
  uint64_t total = 0, now = 0;
  // Waits until bytes have arrived, so that the stop falls into a running download and there is a
  // partial file to clear away.
  StepUntil([&] { return manager.GetProgressDetail(stage, file, total, now) && now > 0; });
  manager.StopUpdateService();
  manager.DriveUpdateService();
  EXPECT_THAT(client->Notices, IsEmpty());
  EXPECT_THAT(ReadFiles(folder), IsEmpty());
  EXPECT_FALSE(manager.GetProgressDetail(stage, file, total, now));
}

TEST_F(FerrowMgrThreadsTest, EndsTheRunsThatTheLibraryDoesNotCarryOutInAnErrorWithoutARetry) {
  for (const UpdateInitType type :
       {UpdateInitType_SourceCheckAndSync, UpdateInitType_SourceCheckAndSync_Optimize_Full_Scatter,
        UpdateInitType_Only_FirstExtract_Part, UpdateInitType_Only_FirstExtract_Fix}) {
    ASSERT_TRUE(Start(type, true));
    // These types start, and their error comes as a notice. The Continue after it must do nothing,
    // or the site would see requests.
    EXPECT_THAT(HearAll(), ElementsAre(StartsWith("error")));
    manager.Continue();
  }
  EXPECT_THAT(site.Requests(), IsEmpty());
  // An unknown type is refused by the start itself, with no notice.
  EXPECT_FALSE(Start(UpdateInitType{11}));
}

TEST_F(FerrowMgrThreadsTest, SortsActionMessagesAndKeepsAReceiversErrorFromNativeCode) {
  ASSERT_TRUE(Start(UpdateInitType_OnlySource, true));
  for (const char* message : {"predownload on_get_new_version", "on_get_new_version 1", "other"})
    manager.OnActionMsg(message);
  // The notices are there without a drive. The message that begins with on_get_new_version causes
  // none; its text is kept and handed over with the next offer, as checked below.
  EXPECT_THAT(std::exchange(client->Notices, {}), ElementsAre("action predownload on_get_new_version", "config other"));

  client->OnNotice = [&] {
    // The exception must not pass through the native caller. It is logged once, and the run still
    // goes on to its success.
    if (client->Notices.back() == "extracted") throw InvalidOperationError("from the client");
  };
  EXPECT_EQ(HearAll().back(), "success");
  EXPECT_EQ(client->Answer.userDefineStr, "on_get_new_version 1");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("from the client")));
}

TEST_F(FerrowMgrThreadsTest, SmoothsTheSpeedOfADownloadFromWhereItBegan) {
  manager.InitUpdateMgr({}, false, StringInitType::English);
  // Reports a byte count, then drives enough frames for the speed to be worked out anew. The total
  // of 8 GiB does not fit into 32 bits.
  const auto second = [&](VERSIONSTAGE stage, uint64_t now) {
    manager.OnProgress(stage, 8ull << 30, now);
    Step();
    for (int frame = 0; frame < 61; ++frame) manager.DriveUpdateService();
    return manager.GetCurrentDownSpeed();
  };
  EXPECT_EQ(second(VS_ApkUpdateDownFullApk, 5000), 0u);
  // The first count of a stage is its base, so the 5000 bytes that were already there give no
  // speed. The 1000 that follow count for 800, and after five equal rises of 1 GiB the speed is
  // exactly 1 GiB.
  EXPECT_EQ(second(VS_ApkUpdateDownFullApk, 6000), 800u);
  EXPECT_EQ(second(VS_SourceDownload, 0), 0u);
  for (uint64_t i = 1; i < 5; ++i) second(VS_SourceDownload, i << 30);
  EXPECT_EQ(second(VS_SourceDownload, 5ull << 30), 1u << 30);
  EXPECT_EQ(client->Progress.back(), "Downloading Resources [5120.00MB/8192.00MB]");

  // More bytes than the total make no sensible figures, so the text goes out without them.
  manager.OnProgress(VS_SourceDownload, 1, 2);
  manager.OnProgressDetail(VS_SourceExtract, 7, 2, 1);
  EXPECT_THAT(std::span(client->Progress).last(2), ElementsAre("Downloading Resources", "7"));
  EXPECT_EQ(manager.GetCurrentDownSpeed(), 0u);
}

TEST_F(FerrowMgrThreadsTest, FactoriesKeepTheirFirstAnswer) {
  UbrelMobile::UbrelMobileVersion versions;
  EXPECT_EQ(versions.CreateVersionMgr(nullptr, "{}"), nullptr);
  EXPECT_EQ(versions.CreateVersionMgr(
                nullptr, *FerrowConfiguration({.gameUpdateUrl = "U"}, *provider, false, "{}").SourceUpdate()),
            nullptr);
  EXPECT_NE(versions.GetLastErr(), 0u);

  FerrowFactory managers;
  // A refused call is not kept as the first answer: the valid call after it still creates the
  // manager, which later calls then get whatever client they pass.
  EXPECT_EQ(managers.CreateFerrowMgr(client, nullptr), nullptr);
  const auto first = managers.CreateFerrowMgr(client, provider);
  EXPECT_EQ(managers.CreateFerrowMgr(std::make_shared<TestClient>(), provider), first);
}

}  // namespace
}  // namespace Nimbex

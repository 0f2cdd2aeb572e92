#include "sdk/cloud/reports/quorl_agent.h"

#include <thread>

#include "engine/core/text.h"
#include "support/engine_test.h"

namespace Quorl {
namespace {

class QuorlAgentTest : public EngineTest {
 protected:
  QuorlAgentTest() { agent.Initialize("app", "channel", true); }

  static std::vector<Json> Reports() {
    std::vector<Json> reports;
    const std::string text = Files::ReadText(Paths::PersistentData() / "reports/events.jsonl");
    for (const std::string& line : Split(Trim(text), "\n")) reports.push_back(Json::Parse(line));
    return reports;
  }

  static auto Info(std::map<std::string, std::string> values) {
    return std::make_shared<CustomInfo>(std::move(values));
  }

  IQuorlAgent& agent = IQuorlAgent::Instance();
};

TEST_F(QuorlAgentTest, ReportsWhatHasBytesAndNoMoreThanThereAre) {
  struct Nothing : QuorlBufferBase {
    OBEL_RECORD();
  };
  const Bytes data{1, 2, 3};
  agent.ReportEvent(1, "absent", nullptr);
  agent.ReportBinary(1, "absent", std::nullopt, 0);
  EXPECT_EQ(agent.RealTimeReportEvent(1, "no bytes", std::make_shared<Nothing>(), true), -1);
  EXPECT_EQ(agent.RealTimeReportBinary(1, "absent", std::nullopt, 0, true), -1);

  agent.ReportEvent(1, "a", Info({{"k", "v"}}));
  EXPECT_EQ(agent.RealTimeReportEvent(2, "b", Info({}), false), 0);
  agent.ReportBinary(3, "c", data, 1000);
  EXPECT_EQ(agent.RealTimeReportBinary(4, "d", data, 4, false), 0);
  agent.UploadFile(5, "e", data, 4, "log.txt", false);
  EXPECT_EQ(Json(Reports()).Dump(), Json::Parse(R"([
    {"kind": "event", "source": 1, "name": "a", "data": "00000001000000016b0000000176"},
    {"kind": "event", "source": 2, "name": "b", "data": "00000000", "offline": true},
    {"kind": "binary", "source": 3, "name": "c", "data": "010203"},
    {"kind": "binary", "source": 4, "name": "d", "data": "010203", "offline": true},
    {"kind": "file", "source": 5, "name": "e", "data": "010203", "file": "log.txt"}])")
                                        .Dump());
}

TEST_F(QuorlAgentTest, EachKindOfDeviceValueGoesToItsOwnEntry) {
  agent.SetStringDeviceInfo("model", "tablet");
  agent.SetStringDeviceInfo("memory", int64_t{1} << 33);
  agent.SetStringDeviceInfo("rooted", true);
  EXPECT_EQ(agent.GetStringDeviceInfo("model"), "tablet");
  EXPECT_EQ(agent.GetLongDeviceInfo("memory"), int64_t{1} << 33);
  EXPECT_TRUE(agent.GetBoolDeviceInfo("rooted"));

  agent.EnableDeviceInfo(false);
  EXPECT_EQ(agent.GetStringDeviceInfo("model"), "");
}

TEST_F(QuorlAgentTest, TheUidOutlastsTheSession) {
  const std::string uid = agent.GetQuorlUID();
  const std::string session = agent.GetSessionID();
  Restart();
  EXPECT_EQ(uid.size(), 32);
  EXPECT_EQ(IQuorlAgent::Instance().GetQuorlUID(), uid);
  EXPECT_NE(IQuorlAgent::Instance().GetSessionID(), session);
}

TEST_F(QuorlAgentTest, TheLogLevelFiltersTheBridgesLog) {
  agent.SetLogLevel(QuorlLogPriority::Warning);
  QuorlLog::LogInfo("dropped");
  QuorlLog::LogWarning("kept");
  EXPECT_THAT(TakeInfos(), IsEmpty());
  EXPECT_THAT(TakeWarnings(), ElementsAre("kept"));
}

TEST_F(QuorlAgentTest, ReportsFromSeveralThreadsNeverMixTheirBytes) {
  constexpr int Threads = 4;
  constexpr int ReportsEach = 200;
  const auto infoOf = [](int64_t source) { return Info({{"k", std::string(50 + 100 * source, 'a' + source)}}); };
  {
    std::vector<std::jthread> threads;
    for (int source = 0; source < Threads; ++source) {
      threads.emplace_back([&, source] {
        for (int i = 0; i < ReportsEach; i += 2) {
          agent.ReportEvent(source, "event", infoOf(source));
          agent.RealTimeReportEvent(source, "event", infoOf(source), true);
        }
      });
    }
  }

  const auto reports = Reports();
  EXPECT_EQ(reports.size(), Threads * ReportsEach);
  for (const Json& report : reports) {
    ASSERT_EQ(report["data"].AsText(), HexEncode(*infoOf(report["source"].AsInteger())->Encode()));
  }
}

}  // namespace
}  // namespace Quorl

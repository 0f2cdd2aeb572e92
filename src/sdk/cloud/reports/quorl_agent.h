#pragma once

#include <memory>
#include <string>

#include "sdk/cloud/native/crossing.h"
#include "sdk/cloud/records/quorl_records.h"
#include "sdk/cloud/reports/quorl_log.h"

namespace Quorl {

using Nimbex::OptionalBytes;

/// Sends data reports to the publisher. Safe on any thread.
class IQuorlAgent {
 public:
  using EventInfo = std::shared_ptr<const QuorlBufferBase>;

  static IQuorlAgent& Instance();

  virtual ~IQuorlAgent() = default;

  virtual bool Initialize(const std::string& appId, const std::string& appChannel, bool isTest) = 0;
  virtual void ReleaseInstance() = 0;
  virtual void EnableReport(bool enable) = 0;
  virtual void EnableDeviceInfo(bool enable) = 0;
  virtual void EnableHTTPProxy(bool enable) = 0;
  /// Sets the level of `QuorlLog` too.
  virtual void SetLogLevel(QuorlLogPriority level) = 0;
  virtual void SetRouterAddress(bool isTest, const std::string& url) = 0;

  virtual std::string GetQuorlUID() = 0;
  virtual std::string GetSessionID() = 0;
  virtual std::string GetSDKVersion() = 0;

  // Nothing is reported without data, or for a record that gives no bytes; a real-time report then returns -1. A `len`
  // that is negative or beyond the data means all of it. The library is told to go offline whatever `goOffline` says.

  virtual void ReportEvent(int srcId, const std::string& eventName, const EventInfo& eventInfo) = 0;
  virtual int RealTimeReportEvent(int srcId, const std::string& eventName, const EventInfo& eventInfo,
                                  bool goOffline) = 0;
  virtual void ReportBinary(int srcId, const std::string& eventName, OptionalBytes data, int len) = 0;
  virtual int RealTimeReportBinary(int srcId, const std::string& eventName, OptionalBytes data, int len,
                                   bool goOffline) = 0;
  virtual void UploadFile(int srcID, const std::string& eventName, OptionalBytes data, int len,
                          const std::string& dstFileName, bool forceSaveCadri) = 0;
  virtual void ReportAppleASAEvent() = 0;
  virtual void ReportLogin(int platform, const std::string& openid) = 0;

  virtual std::string GetStringDeviceInfo(const std::string& key) = 0;
  virtual int64_t GetLongDeviceInfo(const std::string& key) = 0;
  virtual bool GetBoolDeviceInfo(const std::string& key) = 0;
  /// One name sets values of all three kinds.
  virtual int SetStringDeviceInfo(const std::string& key, const std::string& value) = 0;
  virtual int SetStringDeviceInfo(const std::string& key, int64_t value) = 0;
  virtual int SetStringDeviceInfo(const std::string& key, bool value) = 0;
  /// Keeps a literal from being taken for a truth value.
  int SetStringDeviceInfo(const std::string& key, const char* value) {
    return SetStringDeviceInfo(key, std::string(value));
  }

  static void Describe(TypeBuilder<IQuorlAgent>& type);
};

}  // namespace Quorl

/*
 * Implements the reporting interface as a thin layer over the native library, reached through
 * `QUORL_ENTRY`. Most calls convert their arguments and forward them. Event reports first encode
 * the event into one shared writer, under a lock that lasts until the native call returns; binary
 * reports and uploads pass the caller's bytes and need no lock. Callers get the object from
 * `IQuorlAgent::Instance`, and `Describe` publishes the interface to reflection.
 */
#include "sdk/cloud/reports/quorl_agent.h"

#include <mutex>

#include "engine/core/global.h"
#include "engine/core/reflection.h"
#include "sdk/cloud/native/libraries.h"
#include "sdk/cloud/native/quorl_agent.h"

namespace Quorl {
namespace {

using Nimbex::LengthOf;
using Nimbex::LengthWithin;

class QuorlAgent final : public IQuorlAgent {
 public:
  bool Initialize(const std::string& appId, const std::string& appChannel, bool isTest) override {
    return QUORL_ENTRY(quorl_initialize)(appId.c_str(), appChannel.c_str(), isTest);
  }
  // Acts on the native side alone; this object, its writer and its lock stay as they are.
  void ReleaseInstance() override { QUORL_ENTRY(quorl_release_instance)(); }
  void EnableReport(bool enable) override { QUORL_ENTRY(quorl_enable_report)(enable); }
  void EnableDeviceInfo(bool enable) override { QUORL_ENTRY(quorl_enable_device_info)(enable); }
  void EnableHTTPProxy(bool enable) override { QUORL_ENTRY(quorl_enable_http_proxy)(enable); }
  // The level goes both to `QuorlLog` and to the native library, which takes it as a 32-bit
  // integer.
  void SetLogLevel(QuorlLogPriority level) override {
    QuorlLog::SetLevel(level);
    QUORL_ENTRY(quorl_set_log)(static_cast<int32_t>(level));
  }
  void SetRouterAddress(bool isTest, const std::string& url) override {
    QUORL_ENTRY(quorl_set_router_address)(isTest, url.c_str());
  }

  std::string GetQuorlUID() override { return TakeNativeText(QUORL_ENTRY(quorl_get_uid)()); }
  std::string GetSessionID() override { return TakeNativeText(QUORL_ENTRY(quorl_get_session_id)()); }
  std::string GetSDKVersion() override { return TakeNativeText(QUORL_ENTRY(quorl_get_sdk_version)()); }

  // A null event, or one that fails to encode, is dropped without notice, as there is no return
  // value. The final false marks the encoded form; `ReportBinary` calls the same entry with true.
  void ReportEvent(int srcId, const std::string& eventName, const EventInfo& eventInfo) override {
    // Taken before `Encode`, because another thread's event would reset the writer while `bytes`
    // still points into it.
    const std::lock_guard lock(mLocker);
    const ByteView bytes = Encode(eventInfo);
    if (!bytes.empty()) QUORL_ENTRY(quorl_report_event)(srcId, eventName.c_str(), bytes.data(), LengthOf(bytes), false);
  }
  // The unnamed last parameter is ignored, and the native call gets true whatever the caller
  // passes.
  int RealTimeReportEvent(int srcId, const std::string& eventName, const EventInfo& eventInfo, bool) override {
    const std::lock_guard lock(mLocker);
    const ByteView bytes = Encode(eventInfo);
    if (bytes.empty()) return NotReported;
    return QUORL_ENTRY(quorl_real_time_report_kv_event)(srcId, eventName.c_str(), bytes.data(), LengthOf(bytes), true);
  }
  // An absent array sends nothing, while one that is present but empty still passes this check.
  void ReportBinary(int srcId, const std::string& eventName, OptionalBytes data, int len) override {
    if (data) QUORL_ENTRY(quorl_report_event)(srcId, eventName.c_str(), data->data(), LengthWithin(*data, len), true);
  }
  // Unlike `ReportBinary`, this tells the caller about an absent array, by returning
  // `NotReported`. Its last parameter is ignored too.
  int RealTimeReportBinary(int srcId, const std::string& eventName, OptionalBytes data, int len, bool) override {
    if (!data) return NotReported;
    return QUORL_ENTRY(quorl_real_time_report_bin_event)(srcId, eventName.c_str(), data->data(),
                                                         LengthWithin(*data, len), true);
  }
  void UploadFile(int srcID, const std::string& eventName, OptionalBytes data, int len, const std::string& dstFileName,
                  bool forceSaveCadri) override {
    if (!data) return;
    QUORL_ENTRY(quorl_upload_file)(srcID, eventName.c_str(), data->data(), LengthWithin(*data, len),
                                   dstFileName.c_str(), forceSaveCadri);
  }
  void ReportAppleASAEvent() override { QUORL_ENTRY(quorl_report_apple_asa_event)(); }
  void ReportLogin(int platform, const std::string& openid) override {
    QUORL_ENTRY(quorl_report_login)(platform, openid.c_str());
  }

  std::string GetStringDeviceInfo(const std::string& key) override {
    return TakeNativeText(QUORL_ENTRY(quorl_get_string_device_info)(key.c_str()));
  }
  int64_t GetLongDeviceInfo(const std::string& key) override {
    return QUORL_ENTRY(quorl_get_long_device_info)(key.c_str());
  }
  bool GetBoolDeviceInfo(const std::string& key) override {
    return QUORL_ENTRY(quorl_get_bool_device_info)(key.c_str());
  }
  // The type of `value` picks the native setter. Among these three overloads a string literal
  // picks the `bool` one, because a pointer converts to `bool` by a standard conversion but to
  // `std::string` by a user-defined one. Pass a `std::string` to store text.
  int SetStringDeviceInfo(const std::string& key, const std::string& value) override {
    return QUORL_ENTRY(quorl_set_string_device_info)(key.c_str(), value.c_str());
  }
  int SetStringDeviceInfo(const std::string& key, int64_t value) override {
    return QUORL_ENTRY(quorl_set_long_device_info)(key.c_str(), value);
  }
  int SetStringDeviceInfo(const std::string& key, bool value) override {
    return QUORL_ENTRY(quorl_set_bool_device_info)(key.c_str(), value);
  }

 private:
  // Returned by the real-time reports when there is nothing to send, in which case the native
  // library is not called.
  static constexpr int NotReported = -1;

  /// The bytes belong to `mWriter`, so `mLocker` is held for as long as they are in use.
  ByteView Encode(const EventInfo& eventInfo) {
    // `Encode` appends, so without this the previous event, or the part of one that failed, would
    // precede the new bytes.
    mWriter.Reset();
    // A failed encoding may leave some fields in the writer; the empty view keeps them from being
    // sent.
    return eventInfo && eventInfo->Encode(mWriter) ? mWriter.Written() : ByteView();
  }

  // Kept between events so that its memory is reused.
  QuorlBufferWriter mWriter;
  // Not recursive, and held during the native call, so that call must not lead back into an event
  // report on the same thread.
  std::mutex mLocker;
};

// Names one overload's exact type. `&IQuorlAgent::SetStringDeviceInfo` alone stands for three
// functions, and `Describe` uses this to choose between them.
template <class T>
using DeviceInfoSetter = int (IQuorlAgent::*)(const std::string&, T);

}  // namespace

IQuorlAgent& IQuorlAgent::Instance() { return Global<QuorlAgent>::Get(); }

// The names are plain strings, so renaming a method in C++ leaves its published name unchanged.
// `SetStringDeviceInfo` is registered three times under one name, once for each value type.
void IQuorlAgent::Describe(TypeBuilder<IQuorlAgent>& type) {
  type.StaticProperty("Instance", &Instance)
      .Method("Initialize", &IQuorlAgent::Initialize)
      .Method("ReleaseInstance", &IQuorlAgent::ReleaseInstance)
      .Method("EnableReport", &IQuorlAgent::EnableReport)
      .Method("EnableDeviceInfo", &IQuorlAgent::EnableDeviceInfo)
      .Method("EnableHTTPProxy", &IQuorlAgent::EnableHTTPProxy)
      .Method("SetLogLevel", &IQuorlAgent::SetLogLevel)
      .Method("SetRouterAddress", &IQuorlAgent::SetRouterAddress)
      .Method("GetQuorlUID", &IQuorlAgent::GetQuorlUID)
      .Method("GetSessionID", &IQuorlAgent::GetSessionID)
      .Method("GetSDKVersion", &IQuorlAgent::GetSDKVersion)
      .Method("ReportEvent", &IQuorlAgent::ReportEvent)
      .Method("RealTimeReportEvent", &IQuorlAgent::RealTimeReportEvent)
      .Method("ReportBinary", &IQuorlAgent::ReportBinary)
      .Method("RealTimeReportBinary", &IQuorlAgent::RealTimeReportBinary)
      .Method("UploadFile", &IQuorlAgent::UploadFile)
      .Method("ReportAppleASAEvent", &IQuorlAgent::ReportAppleASAEvent)
      .Method("ReportLogin", &IQuorlAgent::ReportLogin)
      .Method("GetStringDeviceInfo", &IQuorlAgent::GetStringDeviceInfo)
      .Method("GetLongDeviceInfo", &IQuorlAgent::GetLongDeviceInfo)
      .Method("GetBoolDeviceInfo", &IQuorlAgent::GetBoolDeviceInfo)
      .Method<DeviceInfoSetter<const std::string&>>("SetStringDeviceInfo", &IQuorlAgent::SetStringDeviceInfo)
      .Method<DeviceInfoSetter<int64_t>>("SetStringDeviceInfo", &IQuorlAgent::SetStringDeviceInfo)
      .Method<DeviceInfoSetter<bool>>("SetStringDeviceInfo", &IQuorlAgent::SetStringDeviceInfo);
}

}  // namespace Quorl

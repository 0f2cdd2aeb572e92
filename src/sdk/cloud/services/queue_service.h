#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "sdk/cloud/core/zentor_object.h"
#include "sdk/cloud/records/queue_records.h"
#include "sdk/cloud/records/result.h"

namespace Nimbex {

/// Of a damaged answer the record holds what could be read.
using QueueStatusHandler = Callback<void(const Result&, const QueueStatusInfo&)>;
using QueueFinishedHandler = Callback<void(const Result&, const QueueFinishedInfo&)>;

/// The login queue. The native library decides which order of calls succeeds.
class IQueueService : public ZentorObject {
 public:
  virtual bool Initialize(const std::optional<QueueInitInfo>& initInfo) = 0;
  virtual bool JoinQueue(const std::string& zoneId, const std::string& queflag) = 0;
  virtual bool ExitQueue() = 0;
  /// For the caller to drive.
  virtual void Update() = 0;
  virtual bool IsServiceEnabled() = 0;

  Multicast<QueueStatusHandler> QueueStatusEvent;
  Multicast<QueueFinishedHandler> QueueFinishedEvent;
};

class QueueService : public IQueueService {
 public:
  static QueueService& Instance() { return Single<QueueService>(); }

  bool Initialize(const std::optional<QueueInitInfo>& initInfo) override;
  bool JoinQueue(const std::string& zoneId, const std::string& queflag) override;
  bool ExitQueue() override;
  void Update() override;
  bool IsServiceEnabled() override;

  static void Describe(TypeBuilder<QueueService>& type);
};

struct QueueServiceFactory {
  static IQueueService& CreateInstance() { return QueueService::Instance(); }
};

}  // namespace Nimbex

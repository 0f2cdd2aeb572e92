#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace Engine {
namespace {

/// Roots are looked up by the hash of their subject.
void SaveAsRoot(X509* certificate, const std::filesystem::path& folder) {
  std::array<char, 32> name;
  std::snprintf(name.data(), name.size(), "%08lx.0", X509_subject_name_hash(certificate));
  std::filesystem::create_directories(folder);
  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file((folder / name.data()).c_str(), "w"), &BIO_free);
  if (!file || !PEM_write_bio_X509(file.get(), certificate))
    throw std::runtime_error("The certificate cannot be saved.");
}

std::unique_ptr<httplib::Server> MakeTlsServer(const LoopbackServer::Options& options) {
  const std::string& host = options.Host;
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>(host.c_str()), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  if (!options.CertificateFolder.empty()) SaveAsRoot(certificate.get(), options.CertificateFolder);
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

void Stream(const std::string& file, httplib::Response& response) {
  const auto send = [input = std::make_shared<std::ifstream>(file, std::ios::binary)](size_t, size_t,
                                                                                      httplib::DataSink& sink) {
    std::array<char, 1 << 16> block;
    return input->read(block.data(), block.size()).gcount() > 0 && sink.write(block.data(), input->gcount());
  };
  response.set_content_provider(std::filesystem::file_size(file), "application/octet-stream", send);
}

}  // namespace

struct LoopbackServer::State {
  std::function<Reply(const Request&)> Answer;
  std::string Origin;
  std::unique_ptr<httplib::Server> Server;
  std::thread Listener;
  std::atomic<bool> IsStopping = false;
  std::atomic<int> HangUpCount = 0;
  std::mutex Mutex;
  std::vector<Request> Requests;

  void Serve(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(Mutex);
    Requests.push_back(
        {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
    const Reply reply = Answer(Requests.back());
    response.status = reply.Status;
    response.headers.insert(reply.Headers.begin(), reply.Headers.end());
    if (reply.Stalls) {
      response.set_content_provider(
          reply.Body.size() * 2, "text/plain",
          [this, body = reply.Body](size_t, size_t, httplib::DataSink& sink) { return Stall(body, sink); });
    } else if (reply.Trickles) {
      response.set_content_provider(reply.Body.size(), "application/octet-stream",
                                    [this, body = reply.Body](size_t offset, size_t, httplib::DataSink& sink) {
                                      return Trickle(body, offset, sink);
                                    });
    } else if (reply.IsCut) {
      const auto cut = [body = reply.Body](size_t, size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size());
        return false;
      };
      response.set_content_provider(reply.Body.size() * 2, "text/plain", cut);
    } else if (!reply.File.empty()) {
      Stream(reply.File, response);
    } else {
      response.body = reply.Body;
    }
  }

  /// The site's own pace, which the client's time does not govern.
  bool Trickle(const std::string& body, size_t offset, httplib::DataSink& sink) {
    for (int tenth = 0; tenth < 10 && !IsStopping; ++tenth) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (IsStopping || !sink.write(body.data() + offset, 1)) {
      ++HangUpCount;
      return false;
    }
    return true;
  }

  bool Stall(const std::string& body, httplib::DataSink& sink) {
    sink.write(body.data(), body.size());
    while (!IsStopping && sink.is_writable()) std::this_thread::yield();
    ++HangUpCount;
    return false;
  }
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> answer, const Options& options)
    : _state(std::make_unique<State>(std::move(answer))) {
  setenv("no_proxy", "*", 1);
  std::signal(SIGPIPE, SIG_IGN);

  _state->Server = options.UsesTls ? MakeTlsServer(options) : std::make_unique<httplib::Server>();
  httplib::Server& server = *_state->Server;
  const auto serve = std::bind_front(&State::Serve, _state.get());
  const httplib::Server::Handler handler = serve;
  server.Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);
  server.set_keep_alive_max_count(1);  // An idle connection would delay the end.

  int port = options.Port;
  if (port == 0) {
    port = server.bind_to_any_port(options.Host);
  } else if (!server.bind_to_port(options.Host, port)) {
    port = -1;
  }
  if (port < 0) throw std::runtime_error("The test server cannot listen on " + options.Host + ".");
  _state->Origin = (options.UsesTls ? "https://" : "http://") + options.Host + ":" + std::to_string(port);

  _state->Listener = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  _state->IsStopping = true;
  _state->Server->stop();
  _state->Listener.join();
}

std::string LoopbackServer::Url(const std::string& target) const { return _state->Origin + target; }

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(_state->Mutex);
  return _state->Requests;
}

int LoopbackServer::HangUpCount() const { return _state->HangUpCount; }

}  // namespace Engine

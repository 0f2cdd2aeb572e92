#include "framework/network/web_request_async.h"

#include "engine/core/text.h"
#include "support/framework_test.h"
#include "support/loopback_server.h"

namespace ObelModel {
namespace {

using Reply = LoopbackServer::Reply;

Reply Answer(const LoopbackServer::Request& request) {
  const std::string redirect = "/to/";
  if (request.Target.starts_with(redirect)) return {302, "", {{"Location", request.Target.substr(redirect.size())}}};
  if (request.Target == "/missing") return {404, "no such fish"};
  return {200, "fish", {{"X-Sea", "warm"}}, request.Target == "/slow"};
}

class WebRequestThreadsTest : public FrameworkTest {
 protected:
  WebRequestAsync& Fresh() {
    web = ComponentFactory::Create<WebRequestAsync>();
    return *web;
  }

  void ExpectFailure(const Task<>& task, const std::string& reason) {
    EXPECT_THAT([&] { Await(task); },
                testing::ThrowsMessage<HttpError>(testing::AllOf(StartsWith("request error: "), HasSubstr(reason))));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Request error: ")));
  }

  Task<> StartSlowDownload() {
    Task<> download = Fresh().DownloadAsync(server.Url("/slow"));
    StepUntil([this] { return web->ByteDownloaded() == 4; });
    return download;
  }

  LoopbackServer server{&Answer};
  std::shared_ptr<WebRequestAsync> web;
};

TEST_F(WebRequestThreadsTest, EachOperationSendsItsMethodTokenAndBody) {
  WebForm form;
  form.AddField("name", "鱼 & co");
  form.AddField("n", "1");
  const std::string url = server.Url("/a b");
  Await(Fresh().DownloadAsync(url));
  Await(Fresh().GetAsync(url, "t1"));
  Await(Fresh().PostAsync(url, form, "t2"));
  Await(Fresh().PutAsync(url, "t3", "正文"));
  Await(Fresh().DeleteAsync(url, "t4"));

  std::vector<std::string> seen;
  for (auto request : server.Requests()) {
    seen.push_back(
        Format("{0} {1} [{2}] {3}", request.Method, request.Target, request.Headers["Authorization"], request.Body));
  }
  EXPECT_THAT(seen, ElementsAre("GET /a%20b [] ", "GET /a%20b [Bearer t1] ",
                                "POST /a%20b [Bearer t2] name=%E9%B1%BC%20%26%20co&n=1", "PUT /a%20b [Bearer t3] 正文",
                                "DELETE /a%20b [Bearer t4] "));
  EXPECT_EQ(server.Requests()[2].Headers["Content-Type"], "application/x-www-form-urlencoded");
  EXPECT_EQ(web->Request->Download->Text(), "fish");
  EXPECT_EQ(web->Request->ResponseHeader("x-SEA"), "warm");
}

TEST_F(WebRequestThreadsTest, AHandlerGetsTheBodyAndMayRefuseIt) {
  struct FullDisk : DownloadHandler {
    void Receive(ByteView /*piece*/) override { throw IoError("The disk is full."); }
  };
  const auto handler = New<DownloadHandler>();
  Await(Fresh().GetAsync(server.Url(), handler));
  EXPECT_EQ(handler->Text(), "fish");
  ExpectFailure(Fresh().GetAsync(server.Url(), New<FullDisk>()), "The disk is full.");
}

TEST_F(WebRequestThreadsTest, AnErrorStatusARefusalAndAnUntrustedCertificateFailTheTask) {
  ExpectFailure(Fresh().DownloadAsync(server.Url("/missing")), "404");
  EXPECT_EQ(web->Request->StatusCode(), 404);
  EXPECT_EQ(web->Request->Download->Text(), "no such fish");

  const std::string closed = LoopbackServer(&Answer).Url();
  ExpectFailure(Fresh().DownloadAsync(closed), "connect");

  const LoopbackServer stranger(&Answer, {.UsesTls = true});
  ExpectFailure(Fresh().GetAsync(stranger.Url(), "secret"), "certificate");
  EXPECT_THAT(stranger.Requests(), IsEmpty());
}

TEST_F(WebRequestThreadsTest, ATrustedCertificateServesOnlyTheHostThatItNames) {
  const TemporaryFolder roots;
  setenv("SSL_CERT_DIR", roots.Location().c_str(), 1);
  const LoopbackServer trusted(&Answer, {.UsesTls = true, .CertificateFolder = roots.Location()});
  EXPECT_NO_THROW(Await(Fresh().GetAsync(trusted.Url(), "secret")));
  EXPECT_EQ(web->Request->Download->Text(), "fish");

  const std::string port = trusted.Url().substr(trusted.Url().rfind(':'));
  ExpectFailure(Fresh().GetAsync("https://localhost" + port, "secret"), "certificate");
  EXPECT_EQ(trusted.Requests().size(), 1);
  unsetenv("SSL_CERT_DIR");
}

TEST_F(WebRequestThreadsTest, LineBreaksAndOtherProtocolsAreNotSent) {
  ExpectFailure(Fresh().GetAsync(server.Url(), "t\r\nX-Admin: 1"), "line break");
  ExpectFailure(Fresh().DownloadAsync(server.Url("/\nHost: other")), "line break");
  EXPECT_THAT(server.Requests(), IsEmpty());
  ExpectFailure(Fresh().DownloadAsync("file:///etc/passwd"), "protocol");
  ExpectFailure(Fresh().DownloadAsync(server.Url("/to/ftp://127.0.0.1/")), "protocol");
}

TEST_F(WebRequestThreadsTest, TheTokenFollowsARedirectOnlyOnItsOwnHost) {
  const LoopbackServer other(&Answer, {.Host = "127.0.0.2"});
  Await(Fresh().PutAsync(server.Url("/to//to/" + other.Url()), "secret", "body"));
  EXPECT_EQ(server.Requests().at(1).Headers["Authorization"], "Bearer secret");
  EXPECT_FALSE(other.Requests().at(0).Headers.contains("Authorization"));
  EXPECT_EQ(other.Requests().at(0).Body, "body");
}

TEST_F(WebRequestThreadsTest, CancellingOrDisposingAbortsTheTransfer) {
  const Task<> cancelled = StartSlowDownload();
  EXPECT_EQ(web->Progress(), 0.5f);
  web->isCancel = true;
  EXPECT_THROW(Await(cancelled), HttpError);
  EXPECT_THAT(TakeErrors(), ElementsAre("Request is canceled"));
  StepUntil([this] { return server.HangUpCount() == 1; });
  web->Dispose();

  const Task<> disposed = StartSlowDownload();
  const auto keptByCaller = web->Request;
  web->Dispose();
  EXPECT_THROW(disposed.Result(), HttpError);
  StepUntil([this] { return server.HangUpCount() == 2; });

  // And one that is still running at shutdown.
  StartSlowDownload().Detach();
}

TEST_F(WebRequestThreadsTest, AwaitingCodeMayDisposeTheComponentAndReuseItAtOnce) {
  Await([](std::string url) -> Task<> {
    for (int i = 0; i < 3; ++i) {
      const auto each = ComponentFactory::Create<WebRequestAsync>();
      co_await each->DownloadAsync(url);
      each->Dispose();
    }
  }(server.Url()));
  EXPECT_EQ(server.Requests().size(), 3u);
}

}  // namespace
}  // namespace ObelModel

/*
 * Runs the whole client inside the test process and judges it by its exit code, its standard error
 * and the picture it leaves. The fixture writes a tiny set of content into a temporary folder, and
 * `RunWith` puts the fixed options in front of those of the test. A good run must be silent. A bad
 * option has to end with code 2 and unreadable content with code 1, each with a single error line.
 */
#include "app/client.h"

#include "engine/graphics/bitmap.h"
#include "support/engine_test.h"

namespace App {
namespace {

using namespace Engine;

/// The client makes its own application, so this is no `EngineTest`.
class ClientTest : public testing::Test {
 protected:
  // The files form a chain: the settings name the scene "Start", the catalogue maps that to
  // start.json, and its camera fills the picture with red.
  ClientTest() {
    Files::Write(folder / "settings.json", R"({"first_scene": "Start"})");
    Files::Write(folder / "catalogue.json", R"({"Start": "start.json"})");
    Files::Write(folder / "start.json",
                 R"({"objects": [{"name": "Camera", "behaviours": [{"type": "Camera", "Background": "#FF0000"}]}]})");
  }

  /// The exit code, and what was written to standard error.
  std::pair<int, std::string> RunWith(std::vector<const char*> arguments) {
    // Kept in a variable because `arguments` holds a bare pointer into it until `Run` has
    // returned.
    const Path data = folder / "data";
    arguments.insert(arguments.begin(), {"obel", "--headless", "--content", folder.c_str(), "--data", data.c_str()});
    testing::internal::CaptureStderr();
    const int code = App::Run(static_cast<int>(arguments.size()), arguments.data());
    // Reading the captured text also ends the capture, so it has to follow the run.
    return {code, testing::internal::GetCapturedStderr()};
  }

  // The pattern must match the whole text and allows one newline, at the end, so a second line of
  // output fails the test.
  static auto FailsWith(int code, const std::string& text) {
    return testing::Pair(code, testing::AllOf(testing::MatchesRegex("\\[error\\] [^\n]*\n"), HasSubstr(text)));
  }

  // Declared before `folder`, which is initialised from it.
  const TemporaryFolder temporary;
  const Path folder = temporary.Location();
};

TEST_F(ClientTest, RunsTheFirstSceneAndWritesTheLastFrame) {
  const Path file = folder / "last.png";
  EXPECT_THAT(RunWith({"--frames", "2", "--size", "64x48", "--screenshot", file.c_str()}), testing::Pair(0, ""));

  const Bitmap picture = Bitmap::Decode(Files::ReadBytes(file));
  EXPECT_EQ(picture.Width(), 64);
  // In a picture of 64 by 48 the last pixel is (63, 47); finding red there shows that the picture
  // is filled to its corner.
  EXPECT_EQ(picture.At(63, 47), (Pixel{255, 0, 0, 255}));
}

TEST_F(ClientTest, AWrongOptionIsOneLineThatNamesIt) {
  for (const char* option :
       {"--size=640", "--size=0x10", "--size=9x9x9", "--size=99999x9", "--frames=0", "--frames=x", "--fast"}) {
    // Six characters are enough to name the option: "--size=640" gives "--size" and "--frames=0"
    // gives "--fram".
    EXPECT_THAT(RunWith({option}), FailsWith(2, std::string(option, 6)));
  }
}

TEST_F(ClientTest, UnreadableContentIsOneLineThatNamesTheFile) {
  // The files stay broken, so the order goes against the chain of loading. Were settings.json
  // broken first, its error would hide the later two.
  for (const char* file : {"start.json", "catalogue.json", "settings.json"}) {
    Files::Write(folder / file, "[");
    EXPECT_THAT(RunWith({"--frames=1"}), FailsWith(1, file));
  }
}

}  // namespace
}  // namespace App

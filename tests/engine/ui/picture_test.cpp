/*
 * Draws canvases on a real display and compares single pixels or counts of pixels with what
 * clipping, filling, text, buttons, scratching and animation should leave there. OpenCanvas writes
 * a small two-coloured picture, opens a scene whose camera paints black, and steps one frame. The
 * tests then change an object or move Player and look again through PixelsAt, Middle or a whole
 * Bitmap. Y grows upwards throughout.
 */
#include "engine/core/text.h"
#include "engine/graphics/display.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_animation.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

class UiPictureTest : public EngineTest {
 protected:
  /// A canvas without a camera, over a black scene.
  void OpenCanvas(std::string_view children) {
    // Red on the left and blue on the right, so a pixel's colour tells which half of the picture
    // landed there.
    WriteContent("flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40">
      <rect width="40" height="40" fill="#FF0000"/><rect x="40" width="40" height="40" fill="#0000FF"/></svg>)");
    OpenScene(Format(R"([
      {{"name": "Camera", "behaviours": [{{"type": "Camera", "Layers": ["Default"], "Background": "#000000"}}]}},
      {{"name": "Canvas", "layer": "UI", "behaviours": [{{"type": "Canvas"}}], "children": [{0}]}}])",
                     children));
    Display::Open();
    Step();
  }

  /// Points are measured from the middle of the screen.
  static std::vector<Pixel> PixelsAt(std::initializer_list<glm::ivec2> points) {
    // One reading serves all the points. Changes made since the last Step show up too, which the
    // fill test relies on.
    const Bitmap picture = Display::ReadPixels();
    std::vector<Pixel> pixels;
    for (const glm::ivec2& point : points) pixels.push_back(picture.At(812 + point.x, 375 + point.y));
    return pixels;
  }
  static Pixel Middle() { return PixelsAt({{0, 0}})[0]; }
};

TEST_F(UiPictureTest, NestedClipsIntersectAndEndWithTheirObjects) {
  OpenCanvas(R"({"name": "Wide", "rect": {"SizeDelta": [400, 100]}, "behaviours": [{"type": "Clipper"}], "children": [
                  {"name": "Tall", "rect": {"SizeDelta": [100, 400]}, "behaviours": [{"type": "Clipper"}], "children": [
                    {"name": "Red", "rect": {"SizeDelta": 600}, "behaviours": [{"type": "Image", "Tint": "#FF0000"}]}]}]},
                {"name": "Later", "layer": "Default", "rect": {"AnchoredPosition": [80, -80]}, "behaviours": [{"type": "Image"}]})");
  // One mask has only its lowest bit set and the other has every bit set. The canvas has to look
  // the same, whichever layers the camera shows.
  for (const uint32_t layers : {1u, ~0u}) {
    Find<Camera>("Camera")->LayerMask = layers;
    // The two clips leave a square of 50 each way from the middle. (52, 0) is inside Wide alone
    // and (0, 52) inside Tall alone, so both stay black. Later covers 30 to 130 across and -30 to
    // -130 down; its corner at (120, -120) shows that the clips ended with their objects.
    Step();
    EXPECT_THAT(PixelsAt({{48, 48}, {52, 0}, {0, 52}, {40, -40}, {120, -120}}),
                ElementsAre(Red, Black, Black, White, White));
  }
}

TEST_F(UiPictureTest, AFilledImageIsCutOffRatherThanSqueezed) {
  OpenCanvas(R"({"name": "Bar", "rect": {"SizeDelta": 200}, "behaviours": [{"type": "Image", "Sprite": "flag.svg"}]})");
  const Ref<Image> bar = Find<Image>("Bar");
  const auto corners = [&](FillDirection fill) {
    bar->Fill = fill;
    // 0.45 of 200 leaves the part from -100 to -10. There (-20, 90) is still red, whereas a
    // picture squeezed into that part would show blue.
    bar->SetFillAmount(0.45f);
    return PixelsAt({{-20, 90}, {90, 90}, {90, -90}, {-20, -90}});
  };
  EXPECT_THAT(corners(FillDirection::Horizontal), ElementsAre(Red, Black, Black, Red));
  EXPECT_THAT(corners(FillDirection::Vertical), ElementsAre(Black, Black, Blue, Red));
  // The fill turns clockwise from the top and covers 162 degrees. The points on the right lie at
  // 45 and 135 degrees, while the lower left one is at about 193 and stays empty.
  EXPECT_THAT(corners(FillDirection::Radial), ElementsAre(Black, Blue, Blue, Black));

  bar->SetFillAmount(1);
  bar->KeepsProportions = true;
  // An 80 by 40 picture in a square of 200 becomes 200 by 100, so it ends 50 above the middle.
  EXPECT_THAT(PixelsAt({{90, 45}, {90, 55}}), ElementsAre(Blue, Black));
  bar->SetNativeSize();
  EXPECT_EQ(bar->Rectangle().Size(), Vector2(80, 40));
}

TEST_F(UiPictureTest, AChineseLabelWrapsAndPaintsInsideItsRectangle) {
  OpenCanvas(R"({"name": "Title", "rect": {"SizeDelta": [130, 200]}, "behaviours": [
                  {"type": "Label", "Text": "生命的<color=#FF0000>历史</color>", "FontSize": 40}]})");
  // Three characters of about 40 fit into 130 and a fourth does not, so the red word moves to the
  // second line.
  EXPECT_EQ(Find<Label>("Title")->Lines().size(), 2);

  const Bitmap picture = Display::ReadPixels();
  const auto count = [&](Pixel ink, int bottom) {
    int found = 0;
    for (int y = bottom; y < bottom + 100; ++y) {
      // Only pixels of exactly the given colour count, so blended edges of the letters are left
      // out.
      for (int x = 812 - 65; x < 812 + 65; ++x) found += picture.At(x, y) == ink;
    }
    return found;
  };
  EXPECT_GT(count(White, 375), 200);
  EXPECT_GT(count(Red, 275), 100);
  // As many white pixels in the upper half of the box as in the whole picture means that none lies
  // elsewhere.
  EXPECT_EQ(count(White, 375), std::ranges::count(picture.Pixels(), White));
}

TEST_F(UiPictureTest, ALabelTooLongForItsBoxKeepsWhatFitsWithWholeTagsAndAnEllipsis) {
  std::string history;
  for (int i = 0; i < 30; ++i) history += "生命的<color=#FF0000>历史</color> ";
  OpenCanvas(R"({"name": "Note", "rect": {"SizeDelta": [300, 100]}, "behaviours": [{"type": "Label"}]})");
  const Ref<Label> note = Find<Label>("Note");
  // Different widths move the cut to other places in the repeated text, so that it may meet a tag.
  for (const float width : {300.0f, 310.0f, 320.0f, 330.0f}) {
    SCOPED_TRACE(width);
    note->Rectangle().SetSizeDelta({width, 100});
    // FitText replaces the text with a shortened one, so each width needs the full text again.
    note->SetText(history);
    note->FitText(40, 20);
    const std::string shown = note->Text();
    EXPECT_EQ(note->Style.FontSize, 20);
    EXPECT_LE(note->TextSize().y, 100);
    EXPECT_THAT(shown, testing::EndsWith("…"));
    // A tag cut in two would leave a "<" without its ">".
    EXPECT_EQ(std::ranges::count(shown, '<'), std::ranges::count(shown, '>'));
    // The ellipsis takes several bytes, so its size is subtracted rather than 1. What is left must
    // be an unchanged beginning of the text.
    EXPECT_TRUE(history.starts_with(shown.substr(0, shown.size() - std::string("…").size())));
  }
  Step();
  const Bitmap picture = Display::ReadPixels();
  int outside = 0;
  // Bands of 40 pixels just below and just above the box, 5 wider on each side than the last width
  // of 330. Any ink there has spilled out.
  for (const int bottom : {375 - 50 - 40, 375 + 50}) {
    for (int y = bottom; y < bottom + 40; ++y) {
      for (int x = 812 - 170; x < 812 + 170; ++x) outside += picture.At(x, y) != Black;
    }
  }
  EXPECT_EQ(outside, 0);
}

TEST_F(UiPictureTest, AButtonDarkensOnlyWhilePressed) {
  OpenCanvas(R"({"name": "Go", "behaviours": [{"type": "Image"}, {"type": "Button"}]})");
  Player.Press("Go");
  EXPECT_NEAR(Middle().r, 199, 2);
  Player.Release();
  EXPECT_EQ(Middle(), White);

  Player.Press("Go");
  // Hiding the button during the press must not leave it dark when it returns.
  Find("Go")->SetActive(false);
  Player.Release();
  Find("Go")->SetActive(true);
  EXPECT_EQ(Middle(), White);
}

TEST_F(UiPictureTest, AScratchCardShowsWhatIsBehindWhereItWasRubbed) {
  OpenCanvas(
      R"({"name": "Card", "rect": {"SizeDelta": 400}, "behaviours": [{"type": "ScratchCard", "Cover": "flag.svg"}]})");
  Player.Drag({712, 375}, {912, 375});
  // The stroke runs from -100 to 100 along the middle. The first point is on it, the second is
  // above the brush's reach, and the third is beyond its end, so the last two keep the cover's
  // colours.
  EXPECT_THAT(PixelsAt({{-50, 0}, {-50, 70}, {180, 0}}), ElementsAre(Black, Red, Blue));
}

TEST_F(UiPictureTest, AnAnimationGoesFromIntroThroughLoopToOutro) {
  OpenCanvas(R"({"name": "Window", "rect": "stretch", "behaviours": [{"type": "UiAnimation",
                   "Intro": {"Duration": 0.5, "Ease": "Linear", "Offset": [0, 200]},
                   "Loop": {"Duration": 1, "Scale": 2},
                   "Outro": {"Duration": 0.5, "Opacity": 0}}],
                 "children": [{"name": "Panel", "behaviours": [{"type": "Image"}]}]})");
  const Ref<UiAnimation> animation = Find<UiAnimation>("Window");
  const auto column = [] { return PixelsAt({{0, 0}, {0, 90}, {0, 200}}); };

  animation->Play(UiAnimationStage::Intro);
  // The panel is 100 high and starts 200 up, so of the three points only the highest is on it.
  // Halfway through the intro it reaches from 50 to 150.
  EXPECT_THAT(column(), ElementsAre(Black, Black, White));
  StepFor(0.25s);
  EXPECT_THAT(column(), ElementsAre(Black, White, Black));
  // This finishes the intro and one full second of the loop, which follows by itself. At scale 2
  // the panel reaches 100 up and covers (0, 90).
  StepFor(1.25s);
  EXPECT_THAT(column(), ElementsAre(White, White, Black));
  // The loop runs back in its next second, so the panel is at its own size again.
  StepFor(1s);
  EXPECT_THAT(column(), ElementsAre(White, Black, Black));

  animation->Play(UiAnimationStage::Outro);
  EXPECT_EQ(Middle(), White);
  // The outro lasts half a second, and its last state has to stay.
  StepFor(1s);
  EXPECT_EQ(Middle(), Black);
}

}  // namespace
}  // namespace Engine

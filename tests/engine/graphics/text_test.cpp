/*
 * Checks text from its layout and tag parsing up to the pixels of labels in the scene and on the
 * overlay. The layout and parsing tests need no open display, while the others draw a label and
 * find its glyphs on the screen by their exact colour. Expected positions follow from 100 pixels a
 * unit, so a font size of 0.3 in the scene is 30 pixels.
 */
#include "engine/graphics/text/overlay.h"
#include "engine/graphics/text/scene_label.h"
#include "picture_test.h"

namespace Engine {
namespace {

using TextDrawingTest = PictureTest;

/// The bounds of the pixels that have exactly that colour.
Rect BoundsOf(Pixel color) {
  const Bitmap picture = Display::ReadPixels();
  // The bounds start inside out, so they stay that way when no pixel matches, and the result is
  // then an empty Rect.
  Vector2 min(INFINITY), max(-INFINITY);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.At(x, y) != color) continue;
      min = glm::min(min, Vector2(x, y));
      // Adding one takes in the whole of the last pixel: a single match at (3, 4) gives a
      // rectangle of 1 by 1.
      max = glm::max(max, Vector2(x + 1, y + 1));
    }
  }
  return min.x < max.x ? Rect::FromCorners(min, max) : Rect();
}

constexpr Pixel White{255, 255, 255, 255}, Red{255, 0, 0, 255}, Green{0, 255, 0, 255};

TEST_F(TextDrawingTest, BreaksLinesWhereAReaderExpects) {
  // The box of 40 holds four full-width characters of size 10. A closing comma may not begin a
  // line and an opening bracket may not end one, so each moves the break to 3. A word moves whole
  // unless it is wider than the box, spaces stay on the line they end, and a final newline opens
  // an empty line. Starts count the characters of tags too: the first tag takes 15, so the text
  // begins at 15.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"", {0}},
      {"一二三四", {0}},
      {"一二三四五", {0, 4}},
      {"一二三四，五", {0, 3}},
      {"一二三《四》", {0, 3}},
      {"一二三fossil", {0, 3}},
      {"old sea   fish", {0, 10}},
      {"0123456789", {0, 7}},
      {"一\n\n二\n", {0, 2, 3, 5}},
      {"<color=#FF0000>一二三四</color>五", {15, 27}},
  };
  for (const auto& [text, expected] : cases) {
    TextLayout layout;
    layout.Update(text, {.FontSize = 10}, {0, 0, 40, 10});
    std::vector<int> starts;
    for (const TextLine& line : layout.Lines()) starts.push_back(line.FirstCharacter);
    EXPECT_EQ(starts, expected) << text;
    EXPECT_LE(layout.Size().x, 40) << text;
  }
}

TEST_F(TextDrawingTest, AMalformedTagIsPlainText) {
  WriteContent("digits.json", R"({"type": "Atlas", "Files": ["square.svg"]})");
  const auto digits = Content::Load<Atlas>("digits.json");
  // Equal sizes mean that no tag was taken out of the text. The atlas has one picture, so 0 is its
  // only index, and the last case joins an unknown tag to bytes that are not valid UTF-8.
  for (const char* text : {"<", "<>", "a<color=#12>", "</color>", "<color=#FF0000", "<sprite=->", "<sprite=1>",
                           "<sprite=-1>", "<sprite=99999999999999>", "<b>\xFF\xC3"}) {
    EXPECT_EQ(ParseRichText(text, digits.get()).size(), DecodeUtf8(text).size()) << text;
  }
  EXPECT_EQ(ParseRichText("<sprite=0>", nullptr).size(), 10);
}

TEST_F(TextDrawingTest, DrawsChineseSharplyAtTheSizeItHasOnTheScreen) {
  Show(R"({"name": "Label", "behaviours": [{"type": "SceneLabel", "Text": "一", "FontSize": 0.3}]})");
  for (const float scale : {1.0f, 2.0f, 5.0f}) {
    Find("Label")->SetLocalScale(Vector3(scale));
    const Rect stroke = BoundsOf(White);
    // The em is 30 pixels at scale 1 and the single stroke spans about 27 of them; both grow with
    // the object's scale.
    EXPECT_NEAR(stroke.width, 27 * scale, 3 * scale);
    EXPECT_LT(stroke.height, 4 * scale);
    EXPECT_NEAR(stroke.Center().x, 100, 2);
    // An enlarged small glyph would fade over several pixels.
    EXPECT_THAT(PixelAt(100, Truncate(stroke.y) - 3), Shows("#000000"));
  }
}

TEST_F(TextDrawingTest, AlignsColouredTextAndPicturesInTheBox) {
  WriteContent("digits.json", R"({"type": "Atlas", "Files": ["square.svg"]})");
  Show(R"({"name": "Label", "behaviours": [{"type": "SceneLabel", "Size": [2, 1], "FontSize": 0.4, "Tint": "#00FF00",
    "Alignment": "BottomRight", "InlineSprites": "digits.json", "Text": "<color=#FF0000>田</color>田<sprite=0>"}]})");

  // The box of 2 by 1 units fills the screen. Three cells of 40 pixels against its right edge have
  // their centres at 100, 140 and 180. The picture stays white, so the label's tint applies to
  // text alone.
  for (const auto& [color, x] : {std::pair(Red, 100), {Green, 140}, {White, 180}}) {
    EXPECT_NEAR(BoundsOf(color).Center().x, x, 2);
    EXPECT_NEAR(BoundsOf(color).Center().y, 23, 4);
  }
}

TEST_F(TextDrawingTest, GlyphsSurviveTheRenewalOfTheirPages) {
  Show(R"({"name": "Label", "behaviours": [{"type": "SceneLabel", "Text": "三叶虫"}]})");
  const Bitmap before = Display::ReadPixels();
  const int texturesBefore = Texture::LiveCount();

  // Requests 400 characters at 256 to force the renewal. The label itself does not change, yet its
  // next drawing must match the first exactly.
  for (char32_t character = U'一'; character < U'一' + 400; ++character) Font::Default()->GlyphOf(character, 256);

  EXPECT_TRUE(std::ranges::equal(Display::ReadPixels().Pixels(), before.Pixels()));
  EXPECT_LE(Texture::LiveCount(), texturesBefore + 32);
}

TEST_F(TextDrawingTest, AnOverlayLabelHangsFromTheTopAndLastsOneFrame) {
  Display::Open();
  Overlay::Show({.Area = {0, 0, 200, 30}, .Text = "60 fps", .FontSize = 30});
  EXPECT_LT(BoundsOf(White).x, 5);
  // Rows count upwards, so an area 30 high at the top of the screen covers rows 70 to 99.
  EXPECT_GT(BoundsOf(White).y, 60);

  // Nothing shows the label again for this frame, so no white may remain.
  Step();
  EXPECT_EQ(BoundsOf(White), Rect());
}

}  // namespace
}  // namespace Engine

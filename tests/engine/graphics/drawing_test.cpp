/*
 * Draws small scenes written as JSON and judges them by their pixels. Square, Group and local
 * helpers build the text, Show loads it, and PixelAt or ReadPixels gives the picture. The frame is
 * 200 by 100 pixels, counted from the lower left, and at the usual camera size a unit spans 100
 * pixels, so the world's origin falls on (100, 50). Later tests compare ordinary frames, which
 * repaint only what changed, with FullRedraw. There the order and number of reads matter, because
 * each frame builds on what earlier ones left.
 */
#include <functional>

#include "engine/graphics/atlas.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/effect_volume.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite_renderer.h"
#include "picture_test.h"

namespace Engine {
namespace {

using DrawingTest = PictureTest;

// The members go into the object itself, not into its renderer. They must not be empty, because a
// comma follows them in the text; hence the harmless default scale. Doubled braces come out of
// Format as single ones.
std::string Square(std::string_view name, std::string_view tint, int order = 0,
                   std::string_view members = R"("scale": 1)") {
  return Format(R"({{"name": "{0}", {3}, "behaviours": [
    {{"type": "SpriteRenderer", "Sprite": "square.svg", "Tint": "{1}", "SortingOrder": {2}}}]}})",
                name, tint, order, members);
}

// Takes the children as finished JSON, already joined by commas, so groups can be nested by
// passing one call's result to another.
std::string Group(int order, std::string_view members) {
  return Format(
      R"({{"name": "Group", "behaviours": [{{"type": "SortingGroup", "SortingOrder": {0}}}], "children": [{1}]}})",
      order, members);
}

// Its depth makes it draw after the main camera, and it sees the UI layer alone. Objects on that
// layer keep the scale of 100 pixels to a unit.
const std::string UiCamera = R"({"name": "UiCamera", "behaviours": [
  {"type": "Camera", "OrthographicSize": 0.5, "Depth": 1, "Layers": ["UI"]}]})";

TEST_F(DrawingTest, ThePictureAndTheDrawOrderAgreeOnWhatIsInFront) {
  const auto front = [](int order, std::string_view members = R"("scale": 1)") {
    return Square("Front", "#00FF00", order, members);
  };
  const auto back = [](int order) { return Square("Back", "#FF0000", order); };
  // In most cases a weaker rule argues for Back, so Front wins only if the stronger one is applied
  // first. With nested groups, for example, Front has order -5 against 5, but its group has 2
  // against 1.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"later in the hierarchy", {back(0), front(0)}},
      {"nearer", {front(0, R"("position": [0, 0, -1])"), back(0)}},
      {"order before distance", {front(1, R"("position": [0, 0, 5])"), back(0)}},
      {"group's order before its members'", {front(1), Group(0, back(100))}},
      {"order inside a group", {Group(0, front(-1) + "," + back(-2))}},
      {"nested groups", {Group(0, Group(2, front(-5)) + "," + Group(1, back(5)))}},
      {"camera before all", {UiCamera, front(-9, R"("layer": "UI")"), back(9)}},
  };
  for (const auto& [rule, objects] : cases) {
    SCOPED_TRACE(rule);
    Show(Join(objects, ","));
    EXPECT_THAT(PixelAt(100, 50), Shows("#00FF00"));
    // A greater draw order means drawn later, and so in front. Checking it beside the pixel keeps
    // the two from drifting apart.
    EXPECT_TRUE(DrawOrder::Of(*Find("Front")) > DrawOrder::Of(*Find("Back")));
  }
}

TEST_F(DrawingTest, DrawsOnlyWhatRunsOnALayerThatACameraSees) {
  // The red squares have a higher order than the blue one, so any of them that was wrongly drawn
  // would cover it. Blue at alpha 80 over black gives #000080.
  Show(Join(std::vector{Square("Shown", "#0000FF80"), Square("Inactive", "#FF0000", 1, R"("active": false)"),
                        Square("Unseen", "#FF0000", 1, R"("layer": "Hidden")"), Square("Disabled", "#FF0000", 1)},
            ","));
  Find<Renderer>("Disabled")->SetEnabled(false);

  EXPECT_THAT(PixelAt(100, 50), Shows("#000080"));
}

TEST_F(DrawingTest, TheCameraFollowsTheVirtualOneAndConvertsPointsAsItDraws) {
  Show(Square("Mark", "#FFFFFF", 0, R"("position": [4, 2.5], "scale": 0.1)") + R"(, {"name": "View",
    "position": [3, 2, -10], "behaviours": [{"type": "VirtualCamera", "OrthographicSize": 1}]})");
  // The camera takes on the virtual one's place and size as a frame runs, so the conversions below
  // need this step.
  Step();

  // With a size of 1, a unit spans 50 pixels. The mark lies 1 right of and 0.5 above the view's
  // middle, hence 100 + 50 and 50 + 25. The depth of 10 is its distance from the camera at z =
  // -10.
  EXPECT_THAT(Camera::Main()->WorldToScreenPoint({4, 2.5f, 0}), IsNear(Vector3(150, 75, 10)));
  EXPECT_THAT(Camera::Main()->ScreenToWorldPoint({150, 75, 10}), IsNear(Vector3(4, 2.5f, 0)));
  EXPECT_THAT(PixelAt(150, 75), Shows("#FFFFFF"));
  EXPECT_THAT(PixelAt(150, 80), Shows("#000000"));
}

TEST_F(DrawingTest, ASlicedSpriteKeepsItsBorder) {
  WriteSvg("frame.svg", R"(width="30" height="30" data-border="10")",
           R"(<rect width="30" height="30" fill="#f00"/><rect x="8" y="8" width="14" height="14" fill="#00f"/>)");
  WriteSvg("other.svg", R"(width="4" height="4")", R"(<rect width="4" height="4" fill="#000"/>)");
  Show(R"({"name": "Bar", "behaviours": [{"type": "SpriteRenderer", "Sprite": "frame.svg", "Size": [1.8, 0.4]}]})");

  // The bar is 180 pixels wide and starts at 10. Its red edge keeps the 8 pixels it has in the
  // art, up to 17 on the left and from 182 on the right. Stretched as a whole, it would be 48
  // wide.
  for (const auto& [x, color] : {std::pair(9, "#000000"),
                                 {10, "#FF0000"},
                                 {17, "#FF0000"},
                                 {18, "#0000FF"},
                                 {181, "#0000FF"},
                                 {182, "#FF0000"}}) {
    EXPECT_THAT(PixelAt(x, 50), Shows(color)) << x;
  }
  // A size of zero must draw nothing, not fall back to the sprite's own size.
  Find<SpriteRenderer>("Bar")->SetSize({0, 0.4f});
  EXPECT_THAT(PixelAt(100, 50), Shows("#000000"));

  Find<SpriteRenderer>("Bar")->SetSize({1.8f, 0.4f});
  // The renderer still refers to the sprite when its texture goes. The new sprite is black like
  // the background, so the bar's blue at the middle would betray a use of the old picture.
  Find<SpriteRenderer>("Bar")->GetSprite()->Source->Destroy();
  SceneObject::Create("Other")->AddBehaviour<SpriteRenderer>()->SetSprite(Content::Load<Sprite>("other.svg"));
  Display::ReadPixels();  // The display lets go of its copy after this one.
  EXPECT_THAT(PixelAt(100, 50), Shows("#000000"));
}

TEST_F(DrawingTest, VectorArtStaysSharpWhenItIsEnlarged) {
  WriteSvg("half.svg", R"(viewBox="0 0 20 20")", R"(<rect width="10" height="20" fill="#fff"/>)");
  Show(R"({"name": "Art", "behaviours": [{"type": "SpriteRenderer", "Sprite": "half.svg"}]})");
  // Draws the art once at its own 20 pixels, so that a small picture of it already exists.
  // Stretched to 80 pixels, that one would blur the edge between columns 99 and 100; the art has
  // to be drawn again at the new size.
  Display::ReadPixels();
  Find("Art")->SetLocalScale(Vector3(4));

  EXPECT_THAT(PixelAt(99, 50), Shows("#FFFFFF"));
  EXPECT_THAT(PixelAt(100, 50), Shows("#000000"));
}

TEST_F(DrawingTest, AChangedTextureIsDrawnAnewAndADestroyedOneNotAtAll) {
  Show(Square("Square", "#FFFFFF"));
  const auto texture = Find<SpriteRenderer>("Square")->GetSprite()->Source;
  EXPECT_THAT(PixelAt(60, 90), Shows("#FFFFFF"));

  // The square begins at column 50, so its texel (10, 90) is the pixel (60, 90). The texture has
  // been drawn already, and the edit must still reach the screen.
  texture->EditPixels().At(10, 90) = {255, 0, 0, 255};
  EXPECT_THAT(PixelAt(60, 90), Shows("#FF0000"));
  texture->Destroy();
  EXPECT_THAT(PixelAt(60, 90), Shows("#000000"));
}

TEST_F(DrawingTest, AnOwnMaterialShadesOnlyItsRenderer) {
  WriteContent("shared.json", R"({"type": "Material", "Floats": {"Saturation": 0}})");
  Show(Square("Left", "#FF0000", 0, R"("position": [-0.5, 0])") + "," +
       Square("Right", "#FF0000", 0, R"("position": [0.5, 0])"));
  for (const char* name : {"Left", "Right"})
    Find<Renderer>(name)->SharedMaterial = Content::Load<Material>("shared.json");

  // The first call gives this renderer a material of its own, and the second must return the same
  // one, or the glow would be lost. Left keeps the shared material unchanged.
  Find<Renderer>("Right")->OwnMaterial()->SetFloat("Glow", 1);
  Find<Renderer>("Right")->OwnMaterial()->SetFloat("Opacity", 0.5f);
  // Without saturation, red becomes its brightness: 0.299 of 255 is 76, or 4C. On the right, white
  // at half opacity over black gives 80.
  EXPECT_THAT(PixelAt(50, 50), Shows("#4C4C4C"));
  EXPECT_THAT(PixelAt(150, 50), Shows("#808080"));
}

TEST_F(DrawingTest, AMeshShowsBothFacesAndABadOneSpoilsNothingElse) {
  Show(Square("Behind", "#FF0000") + R"(, {"name": "Strip", "behaviours": [{"type": "MeshRenderer", "Mesh":
    {"type": "Mesh", "Vertices": [[-1, -1], [-1, 1], [1, 1], [1, -1]], "Triangles": [0, 1, 2, 0, 3, 2]}}]})");
  // The two triangles wind in opposite directions. This pixel lies in the first and the next in
  // the second, so culling either face would leave one of them without white.
  EXPECT_THAT(PixelAt(10, 90), Shows("#FFFFFF"));
  EXPECT_THAT(PixelAt(190, 10), Shows("#FFFFFF"));

  // The second triangle still names vertex 3, which is now gone. The whole mesh is left out with
  // one error, and the square behind it is drawn as usual.
  Find<MeshRenderer>("Strip")->OwnMesh()->Vertices.pop_back();
  EXPECT_THAT(PixelAt(100, 50), Shows("#FF0000"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("out of range")));
}

// Asks for a rectangle over the whole frame but clips it to half a unit by a quarter, so whatever
// shows outside the clip is a fault in clipping.
class ClippedCover : public Renderer {
  void Draw(DrawList& list) override {
    list.SetClip(Rect{0, 0, 0.5f, 0.25f});
    list.AddRect(nullptr, {-1, -1, 2, 2});
  }
};

TEST_F(DrawingTest, AClipConfinesOnlyTheRendererThatSetIt) {
  // Its higher order draws it after the cover. It lies wholly outside the clip, so a clip that
  // stayed in force would remove it.
  Show(Square("Later", "#FF0000", 1, R"("position": [-1, 0])"));
  SceneObject::Create("Cover")->AddBehaviour<ClippedCover>();

  const Bitmap picture = Display::ReadPixels();
  // The clip spans columns 100 to 149 and rows 50 to 74, which makes (149, 74) its last pixel. The
  // exact count shows that nothing spills over its edges.
  EXPECT_EQ(std::ranges::count(picture.Pixels(), Pixel{255, 255, 255, 255}), 50 * 25);
  EXPECT_THAT(picture.At(149, 74), Shows("#FFFFFF"));
  EXPECT_THAT(picture.At(10, 10), Shows("#FF0000"));
}

TEST_F(DrawingTest, EffectsGrowWithTheirWeightAndSpareLaterCameras) {
  Show(UiCamera + "," + Square("Scene", "#FF0000", 0, R"("position": [-0.5, 0])") + "," +
       Square("Button", "#00FF00", 0, R"("layer": "UI", "position": [0.7, 0], "scale": 0.2)") + R"(,
    {"name": "Blur", "behaviours": [{"type": "EffectVolume", "Blur": 0.2, "Weight": 0}]},
    {"name": "Grey", "behaviours": [{"type": "EffectVolume", "Saturation": 0, "Weight": 0}]})");

  // The red square ends at column 100, so any red at 102 has been carried there by the blur. At
  // weight 0 there must be none.
  int spilled = PixelAt(102, 50).r;
  EXPECT_EQ(spilled, 0);
  for (const float weight : {0.25f, 0.5f, 1.0f}) {
    Find<EffectVolume>("Blur")->Weight = weight;
    // The exchange stores the new red and returns the previous weight's, so each weight must spill
    // over 10 more than the one before.
    EXPECT_GT(PixelAt(102, 50).r, std::exchange(spilled, PixelAt(102, 50).r) + 10) << weight;
  }
  // Weight mixes the two colours evenly: halfway between FF and 4C is A6, and between 00 and 4C is
  // 26.
  for (const auto& [weight, color] : {std::pair(0.0f, "#FF0000"), {0.5f, "#A62626"}, {1.0f, "#4C4C4C"}}) {
    Find<EffectVolume>("Grey")->Weight = weight;
    EXPECT_THAT(PixelAt(20, 50), Shows(color));
  }
  // The button starts at column 160. Both volumes are at full weight here, yet its edge stays
  // sharp and its green keeps its colour, because its camera draws after the effects.
  EXPECT_THAT(PixelAt(159, 50), Shows("#000000"));
  EXPECT_THAT(PixelAt(160, 50), Shows("#00FF00"));

  Find("Grey")->SetActive(false);
  EXPECT_THAT(PixelAt(20, 50), Shows("#FF0000"));
}

TEST_F(DrawingTest, ReadsBackARectangleOfTheFrameThatWasDrawn) {
  EXPECT_THAT([] { Texture::FromScreen({0, 0, 1, 1}); }, ThrowsWith<InvalidOperationError>("No display"));
  Display::Open(DisplayMode::Headless);
  Show(Square("Corner", "#FF0000", 0, R"("position": [1, 0.5], "scale": 0.2)"));
  Step();
  // Hidden only after the step, so the square can be found below only if the pixels come from the
  // frame already drawn.
  Find("Corner")->SetActive(false);

  // The width is cut to 30. The square would span columns 190 to 210, but the frame ends at 200:
  // (15, 15) is column 195 and red, while (25, 15) is column 205, beyond the frame, and stays
  // black.
  const auto part = Texture::FromScreen({180, 80, 30.7f, 20});
  EXPECT_EQ(part->Size(), Vector2(30, 20));
  EXPECT_THAT(part->Pixels().At(15, 15), Shows("#FF0000"));
  EXPECT_THAT(part->Pixels().At(15, 5), Shows("#000000"));
  EXPECT_THAT(part->Pixels().At(25, 15), Shows("#000000"));
}

// Gives the reference picture, painted whole. The switch is set back at once, so later reads again
// repaint only what changed.
Bitmap FullRedraw() {
  Display::SetFullRedraw(true);
  Bitmap picture = Display::ReadPixels();
  Display::SetFullRedraw(false);
  return picture;
}

TEST_F(DrawingTest, DrawingOnlyWhatChangedGivesThePictureOfTheFullRedraw) {
  for (const char* file : {"stripes.svg", "near.svg", "skewed.svg"}) {
    WriteSvg(file, R"(width="64" height="64")",
             R"(<rect width="64" height="64" fill="#ff0"/><path d="M0 0h64v2H0zM0 5h64v3H0zM0 11h64v1H0z" fill="#08f"/>
                <rect x="40" width="5" height="64" fill="#f0f" fill-opacity="0.5"/>)");
  }
  WriteContent("glow.json", R"({"type": "Material", "Floats": {"Glow": 0.5}})");
  WriteContent("light.json", R"({"type": "Material", "IsAdditive": true})");
  const auto art = [](std::string_view name, std::string_view file, std::string_view members,
                      std::string_view more = "") {
    return Format(R"({{"name": "{0}", {2}, "behaviours": [{{"type": "SpriteRenderer", "Sprite": "{1}"{3}}}]}})", name,
                  file, members, more);
  };
  // Shrunk a little (so that the shader still reads the full-size picture) and much, turned, skewed and upright,
  // opaque over and under translucent art, shaded, added and clipped.
  Show(Join(
      std::vector{
          Square("Back", "#204080", 0, R"("scale": 3)"),
          art("Turned", "near.svg", R"("position": [-0.6, 0.1], "rotation": 30, "scale": 0.65)"),
          art("Small", "stripes.svg", R"("position": [-0.1, 0.2], "rotation": 10, "scale": 0.46)"),
          art("Upright", "near.svg", R"("position": [0.3, -0.2], "scale": 0.62)"),
          Square("Veil", "#FF000080", 1, R"("position": [0.5, 0], "scale": 0.5)"),
          art("Glowing", "stripes.svg", R"("position": [0.75, 0.2], "scale": 1.3)", R"(, "Material": "glow.json")"),
          art("Light", "stripes.svg", R"("position": [-0.8, -0.3], "scale": 0.6)", R"(, "Material": "light.json")"),
          Square("Cover", "#30C030", 2, R"("position": [0.9, -0.3], "scale": 0.3)"),
          Format(R"({{"name": "Squashed", "position": [0, -0.3], "scale": [1, 0.6], "children": [{0}]}})",
                 art("Skewed", "skewed.svg", R"("rotation": 40, "scale": 1.1)"))},
      ","));
  SceneObject::Create("Clipped")->AddBehaviour<ClippedCover>();

  EXPECT_EQ(Differences(Display::ReadPixels(), FullRedraw()), 0);
  // Nothing has changed since the comparison, so this frame must need no draw call at all.
  Display::ReadPixels();
  EXPECT_EQ(Display::DrawCalls(), 0);

  for (const char* name : {"Turned", "Small", "Veil", "Cover"}) {
    SCOPED_TRACE(name);
    // A move of 13 by 7 pixels is shorter than the pieces are wide, so old and new places overlap.
    // Both must be repainted: the old one to show what was beneath, the new one to show the piece.
    Find(name)->SetLocalPosition(Find(name)->LocalPosition() + Vector3(0.13f, -0.07f, 0));
    EXPECT_EQ(Differences(Display::ReadPixels(), FullRedraw()), 0);
  }
  // Two changes in a single frame: one piece vanishes, and an opaque one turns translucent, so
  // what it used to hide must now be drawn beneath it.
  Find("Glowing")->SetActive(false);
  Find<SpriteRenderer>("Upright")->SetTint(Color::FromHex("#FFFFFF80").value());
  EXPECT_EQ(Differences(Display::ReadPixels(), FullRedraw()), 0);
}

TEST_F(DrawingTest, ANewContextGetsEverythingAnewAndPaintsTheWholeFrame) {
  WriteContent("grey.json", R"({"type": "Material", "Floats": {"Saturation": 0.5}})");
  // Art, pixels made at run time, a shaded material, and a blur that spares a later camera.
  Show(UiCamera + "," + Square("Art", "#FFFFFF", 0, R"("position": [-0.5, 0], "scale": 0.8)") + "," +
       Square("Grey", "#FF8000", 1, R"("position": [0.4, 0.2], "scale": 0.5)") + "," +
       Square("Button", "#00FF00", 0, R"("layer": "UI", "position": [0.7, -0.3], "scale": 0.2)") + R"(,
    {"name": "Blur", "behaviours": [{"type": "EffectVolume", "Blur": 0.05}]})");
  Find<Renderer>("Grey")->SharedMaterial = Content::Load<Material>("grey.json");
  // These pixels have no file behind them, so after the context is renewed they can come only from
  // the texture's own copy, including the texel edited below.
  Bitmap stripes(16, 16, {0, 0, 255, 255});
  for (int x = 0; x < 16; x += 2) stripes.At(x, 3) = {255, 255, 0, 255};
  const Ref<SpriteRenderer> made = SceneObject::Create("Made")->AddBehaviour<SpriteRenderer>();
  const auto sprite = New<Sprite>(New<Texture>(std::move(stripes)));
  // At 40 texels to a unit, the 16 texels cover 40 pixels.
  sprite->PixelsPerUnit = 40;
  made->SetSprite(sprite);
  made->GetSprite()->Source->EditPixels().At(0, 0) = {255, 0, 0, 255};
  // Of this scene, the third frame is the first to paint nothing.
  Display::ReadPixels();
  Display::ReadPixels();
  const Bitmap before = Display::ReadPixels();
  ASSERT_EQ(Display::DrawCalls(), 0);

  // What the old context held is gone, so the next frame has to paint although the scene has not
  // changed, and must arrive at the same picture.
  Display::RenewContext();
  const Bitmap after = Display::ReadPixels();
  EXPECT_GT(Display::DrawCalls(), 0);
  EXPECT_EQ(Differences(after, before), 0);
  EXPECT_EQ(Differences(after, FullRedraw()), 0);

  // Here the scene and the context change between the same two frames; the new frame must not
  // bring back the blur.
  Find("Blur")->SetActive(false);
  Display::RenewContext();
  EXPECT_EQ(Differences(Display::ReadPixels(), FullRedraw()), 0);
}

TEST_F(DrawingTest, PiecesSortedByWhatTheyReadOfTheirLevelGiveThePictureOfTheFullRedraw) {
  // A badge for slicing: opaque in the middle, rounded and transparent at the edges, with a thin line that the
  // smaller levels spread into its transparent left border.
  WriteSvg("badge.svg", R"(width="128" height="128" data-border="4 32 32 32")",
           R"(<rect x="16" y="16" width="96" height="96" rx="12" fill="#e84"/>
              <circle cx="64" cy="64" r="16" fill="#fff" fill-opacity="0.5"/><path d="M6 8v112" stroke="#08f"/>)");
  // The line lies at 6, just right of the 4 pixels of left border. At an eighth, one texel covers
  // 8 pixels of the art, so border and line share it and the border is no longer clear.
  const auto badge = [](std::string_view name, std::string_view members, std::string_view tint = "#FFFFFF") {
    return Format(R"({{"name": "{0}", {1}, "behaviours": [
      {{"type": "SpriteRenderer", "Sprite": "badge.svg", "Size": [1.6, 1], "Tint": "{2}"}}]}})",
                  name, members, tint);
  };
  struct Case {
    const char* Shown;
    std::vector<std::string> Objects;
    const char* Moved;
  };
  const Case cases[] = {
      {"over one another, the middle of each hiding what is beneath it",
       {Square("Back", "#204080", 0, R"("scale": 3)"), badge("Under", R"("position": [-0.3, 0], "scale": 0.5)"),
        badge("Over", R"("position": [0, 0.1], "scale": 0.5)"),
        badge("Top", R"("position": [0.5, -0.1], "scale": 0.6)")},
       "Over"},
      {"at a half, a quarter, an eighth and between, where the smaller levels spread the line into the border",
       {badge("Half", R"("position": [-0.6, 0], "scale": 0.5)"),
        badge("Quarter", R"("position": [0, 0], "scale": 0.25)"),
        badge("Eighth", R"("position": [0.4, 0.2], "scale": 0.125)"),
        badge("Between", R"("position": [0.7, -0.2], "scale": 0.3)")},
       "Eighth"},
      {"tinted translucent over another, turned, and mirrored",
       {badge("Beneath", R"("position": [-0.2, 0], "scale": 0.4)"),
        badge("Veiled", R"("position": [0, 0], "scale": 0.4)", "#FFFFFF80"),
        badge("Turned", R"("position": [0.6, 0], "rotation": 20, "scale": 0.3)"),
        badge("Mirrored", R"("position": [-0.7, 0], "scale": [-0.25, 0.25])")},
       "Veiled"},
  };
  for (const auto& [shown, objects, moved] : cases) {
    SCOPED_TRACE(shown);
    Show(Join(objects, ","));
    EXPECT_EQ(Differences(Display::ReadPixels(), FullRedraw()), 0);
    // Moves by 1.3 and 0.7 pixels, so the edges fall at other fractions of a pixel and the samples
    // read other mixtures of texels.
    Find(moved)->SetLocalPosition(Find(moved)->LocalPosition() + Vector3(0.013f, -0.007f, 0));
    EXPECT_EQ(Differences(Display::ReadPixels(), FullRedraw()), 0);
  }
}

TEST_F(DrawingTest, APieceReadFromOneLevelOverTransparentBordersGivesThePictureOfTheFullRedraw) {
  // A hairline a few texels in from the transparent left border, and hard and translucent edges well inside it.
  WriteSvg("lined.svg", R"(width="64" height="64")",
           R"(<path d="M8 6v50M12 20h40" stroke="#08f"/><path d="M20 30 Q36 20 52 34 V50 H20 Z" fill="#fe8"/>
              <rect x="24" y="40" width="20" height="6" fill="#0a4" fill-opacity="0.5"/>)");
  // Enlarged and shrunk to certain levels and between them, upright and mirrored, at fractions of a pixel.
  for (const float scale : {0.3f, 0.5f, 0.64f, 0.81f, 1.3f, 2.5f}) {
    // Only x is mirrored, which puts the transparent left border on the right of the piece.
    for (const float mirror : {1.0f, -1.0f}) {
      SCOPED_TRACE(Format("scale {0}, mirrored {1}", scale, mirror < 0));
      for (int step = 0; step < 5; ++step) {
        // Each step shifts the art by 7.37 and 2.91 pixels, so every round meets the pixel grid at
        // a different fraction.
        Show(Square("Back", "#204080", 0, R"("scale": 3)") + "," +
             Format(R"({{"name": "Art", "position": [{0}, {1}], "scale": [{2}, {3}], "behaviours": [
               {{"type": "SpriteRenderer", "Sprite": "lined.svg"}}]}})",
                    -0.5f + 0.0737f * static_cast<float>(step), 0.1f - 0.0291f * static_cast<float>(step),
                    mirror * scale, scale));
        EXPECT_EQ(Differences(Display::ReadPixels(), FullRedraw()), 0) << step;
      }
    }
  }
}

TEST_F(DrawingTest, WhatLiesBeneathAMovingPieceIsKeptUntilItChanges) {
  // A still background and card, a spot just before the mover in the order, and the mover over them.
  const std::string scene = Join(std::vector{Square("Back", "#204080", 0, R"("scale": 3)"),
                                             Square("Card", "#808080", 0, R"("position": [-0.1, 0], "scale": 0.6)"),
                                             Square("Spot", "#FF8000", 1, R"("position": [0.05, 0.1], "scale": 0.08)"),
                                             Square("Mover", "#FFFFFF80", 1, R"("position": [-0.2, 0], "scale": 0.2)")},
                                 ",");
  struct Case {
    const char* Change;
    std::function<void()> Apply;
  };
  const Case cases[] = {
      {"the piece just beneath the mover goes", [] { Find("Spot")->SetActive(false); }},
      {"the piece just beneath the mover turns another colour",
       [] { Find<SpriteRenderer>("Spot")->SetTint(Color::FromHex("#00FF00").value()); }},
      {"the card beneath all changes",
       [] { Find<SpriteRenderer>("Card")->SetTint(Color::FromHex("#C04040").value()); }},
      {"a piece appears beneath the mover",
       [] {
         // Without a sorting order of its own it comes before the mover, whose order is 1, though
         // it is created last.
         SceneObject::Create("New")->AddBehaviour<SpriteRenderer>()->SetSprite(Content::Load<Sprite>("square.svg"));
         Find("New")->SetLocalScale(Vector3(0.05f));
       }},
  };
  for (const auto& [change, apply] : cases) {
    SCOPED_TRACE(change);
    Show(scene);
    const auto move = [] { Find("Mover")->SetLocalPosition(Find("Mover")->LocalPosition() + Vector3(0.03f, 0, 0)); };
    // Starts from a whole frame. The first move lets the display keep what lies beneath the mover;
    // only the second can make use of it, which is why the draw calls are counted after that one.
    FullRedraw();
    move();
    Display::ReadPixels();
    move();
    const Bitmap quick = Display::ReadPixels();
    EXPECT_EQ(Display::DrawCalls(), 1) << "only the mover is drawn over what was kept";
    EXPECT_EQ(Differences(quick, FullRedraw()), 0);

    move();
    Display::ReadPixels();
    // What changes lies within what was kept around the mover, and comes before it.
    apply();
    // If what was kept were used again here, the picture would still show the state before the
    // change.
    EXPECT_EQ(Differences(Display::ReadPixels(), FullRedraw()), 0);
    // Two more moves check that what is kept after the change is the new state. By now the mover
    // has gone 15 pixels and spans columns 85 to 105, over part of the spot's place at 101 to 109.
    move();
    Display::ReadPixels();
    move();
    EXPECT_EQ(Differences(Display::ReadPixels(), FullRedraw()), 0);
  }
}

TEST_F(DrawingTest, ASpriteDrawnOverTheOutlineOfItsArtShowsWhatItsWholeQuadShows) {
  // Round art with a faint halo and a hairline near its edge, which the smaller levels spread outwards, and a small
  // sprite beside it.
  WriteSvg("disc.svg", R"(width="200" height="160")",
           R"(<ellipse cx="100" cy="80" rx="70" ry="50" fill="#e84"/><circle cx="100" cy="80" r="76" fill="none"
                stroke="#08f" stroke-opacity="0.1"/><path d="M40 20h2" stroke="#fff"/>)");
  WriteSvg("dot.svg", R"(width="40" height="40")", R"(<circle cx="20" cy="20" r="12" fill="#fff"/>)");
  // And two of the game's creatures, drawn with fine strokes.
  CopySampleContent();
  // Both atlases have the same files and settings, so any difference between the pictures can come
  // only from the outlines.
  for (const char* name : {"trimmed", "whole"}) {
    WriteContent(Format("{0}.json", name), R"({"type": "Atlas", "Mipmaps": true, "Files": ["disc.svg", "dot.svg",
      "art/creatures/jellyfish.svg", "art/creatures/trilobite.svg"]})");
  }
  const auto trimmed = Content::Load<Atlas>("trimmed.json");
  // There is one outline for each level the sprite may be read from, starting with the full size.
  // Four points mean the plain quad, more mean a shape that follows the art.
  const auto& disc = trimmed->FindSprite("disc")->Outlines;
  ASSERT_GT(disc.size(), 1u);
  EXPECT_GT(disc[0].size(), 4u);
  EXPECT_EQ(disc[1].size(), 4u) << "read from the next level, the disc is small enough to stay a quad";
  for (const auto& outline : trimmed->FindSprite("dot")->Outlines) EXPECT_EQ(outline.size(), 4u);
  const auto whole = Content::Load<Atlas>("whole.json");
  // Without outlines the sprites are drawn as whole quads. This must happen before the scene is
  // shown, or the reference would be trimmed as well.
  for (const auto& sprite : whole->Sprites()) sprite->Outlines.clear();

  // Full size, shrunk to certain levels and between them, turned, mirrored, over a background.
  const auto scene = [](std::string_view atlas) {
    std::vector<std::string> objects{Square("Back", "#204080", 0, R"("scale": 3)")};
    // Scales of 1, 0.5 and 0.125 match a level exactly; the others fall between two, where a
    // sample mixes both and the outline must leave room for the wider spread.
    const std::pair<const char*, const char*> placings[] = {
        {"disc", R"("position": [-0.6, 0.1], "scale": 1)"},
        {"disc", R"("position": [0.1, 0.2], "scale": 0.5)"},
        {"disc", R"("position": [0.5, 0.3], "scale": 0.125)"},
        {"disc", R"("position": [0.6, -0.2], "scale": 0.3)"},
        {"disc", R"("position": [-0.3, -0.3], "rotation": 30, "scale": 0.4)"},
        {"disc", R"("position": [0.8, 0.2], "rotation": 75, "scale": [-0.2, 0.15])"},
        {"dot", R"("position": [0.3, -0.3], "scale": 0.7)"},
        {"jellyfish", R"("position": [-0.6, -0.2], "scale": 0.4)"},
        {"trilobite", R"("position": [0.7, -0.3], "rotation": 20, "scale": 0.25)"},
        {"jellyfish", R"("position": [0.9, 0.35], "scale": 0.125)"}};
    for (const auto& [sprite, members] : placings) {
      objects.push_back(Format(R"({{"name": "Art", {0}, "behaviours": [
        {{"type": "SpriteRenderer", "Sprite": "{1}#{2}"}}]}})",
                               members, atlas, sprite));
    }
    return Join(objects, ",");
  };
  Show(scene("whole.json"));
  const Bitmap quads = FullRedraw();
  Show(scene("trimmed.json"));
  EXPECT_EQ(Differences(FullRedraw(), quads), 0);
  // The same scene once more, this time by the ordinary path, which must agree with the quads too.
  EXPECT_EQ(Differences(Display::ReadPixels(), quads), 0);
}

}  // namespace
}  // namespace Engine

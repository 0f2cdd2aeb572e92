/*
 * Feeds pictures through the content loader as files and checks what comes out, either in the
 * decoded pixels or in the drawn screen. A test encodes a small bitmap or writes an SVG, stores it
 * with WriteContent, and loads it by name as a texture, a sprite, a font or part of an atlas. The
 * drawing test depends on the 200 by 100 screen of PictureTest, where one unit is 100 pixels, so
 * that sizes and positions can be worked out exactly.
 */
#include "engine/graphics/atlas.h"
#include "engine/graphics/backend/texture_cache.h"
#include "engine/graphics/text/font.h"
#include "picture_test.h"

namespace Engine {
namespace {

using ImageTest = PictureTest;

/// Blue, with a half-transparent red lower half.
Bitmap Flag() {
  Bitmap flag(40, 32, {0, 0, 255, 255});
  // Row 0 is the bottom row, so pasting 16 rows at (0, 0) fills the lower half. A loader that
  // turned pictures over would put red on top.
  flag.Paste(Bitmap(40, 16, {255, 0, 0, 128}), 0, 0);
  return flag;
}

TEST_F(ImageTest, EncodedPicturesLoadAgainTheRightWayUp) {
  WriteContent("flag.png", AsText(Flag().EncodePng()));
  WriteContent("flag.jpg", AsText(Flag().EncodeJpeg(75)));

  EXPECT_TRUE(std::ranges::equal(Content::Load<Texture>("flag.png")->Pixels().Pixels(), Flag().Pixels()));
  // JPEG has no alpha channel, so the red half is expected at full strength, and colours are
  // compared loosely because the format is lossy. 40 by 32 pixels at 100 a unit make 0.4 by 0.32.
  const auto photo = Content::Load<Sprite>("flag.jpg");
  EXPECT_THAT(photo->WorldSize(), IsNear(Vector2(0.4f, 0.32f)));
  EXPECT_THAT(photo->Source->Pixels().At(5, 2), Shows("#FF0000"));
  EXPECT_THAT(photo->Source->Pixels().At(5, 29), Shows("#0000FF"));
}

TEST_F(ImageTest, ADamagedFileIsAnErrorThatNamesIt) {
  const std::string png(AsText(Flag().EncodePng()));
  const std::string jpeg(AsText(Flag().EncodeJpeg(75)));
  // In a PNG the width follows the 8-byte signature and the 4-byte length and type of the first
  // chunk, so bytes 16 to 19 of "vast.png" claim 2147483647 pixels. "sizeless.svg" has a
  // stroke-width but no width, and the one must not be read as the other.
  const std::pair<std::string, std::string> files[] = {
      {"empty.png", ""},
      {"cut.png", png.substr(0, png.size() / 2)},
      {"vast.png", std::string(png).replace(16, 4, "\x7F\xFF\xFF\xFF")},
      {"cut.jpg", jpeg.substr(0, 60)},
      {"cut.svg", R"(<svg width="9" height="9"><rect)"},
      {"sizeless.svg", R"(<svg stroke-width="9" height="9"></svg>)"},
      {"vast.svg", R"(<svg width="1e9" height="9"></svg>)"},
  };
  for (const auto& [file, data] : files) {
    WriteContent(file, data);
    // The atlas lists a good picture first, and its error must still name the damaged file inside
    // it.
    WriteContent("atlas.json", Format(R"({{"type": "Atlas", "Files": ["square.svg", "{0}"]}})", file));
    EXPECT_THAT([&] { Content::Load<Sprite>(file); }, ThrowsWith<ContentError>(file));
    EXPECT_THAT([] { Content::Load<Atlas>("atlas.json"); }, ThrowsWith<ContentError>(file));
  }
  WriteContent("bad.ttf", png);
  EXPECT_THAT([] { Content::Load<Font>("bad.ttf"); }, ThrowsWith<ContentError>("bad.ttf"));
}

TEST_F(ImageTest, AnAtlasDrawsItsPicturesInOneCallAndGoesWithItsLastSprite) {
  WriteContent("flag.png", AsText(Flag().EncodePng()));
  WriteSvg("leaf.svg", R"(width="15" height="21")", R"(<rect width="15" height="21" fill="#0f0"/>)");
  WriteContent("atlas.json", R"({"type": "Atlas", "Files": ["leaf.svg", "square.svg", "flag.png"]})");
  const int texturesBefore = Texture::LiveCount();
  Show(R"(
    {"name": "Leaf", "position": [-0.5, 0], "scale": 4, "behaviours": [{"type": "SpriteRenderer", "Sprite": "atlas.json#leaf"}]},
    {"name": "Flag", "position": [0.5, 0], "behaviours": [{"type": "SpriteRenderer", "Sprite": "atlas.json#flag"}]})");

  const Bitmap picture = Display::ReadPixels();
  // One call a pass: the opaque leaf goes with the opaque pieces, the half-transparent flag is blended.
  EXPECT_EQ(Display::DrawCalls(), 2);
  // The leaf is 15 by 21 pixels at scale 4, so exactly 60 by 84 pure green pixels show that no
  // neighbour in the atlas bleeds into its edges.
  EXPECT_EQ(std::ranges::count(picture.Pixels(), Pixel{0, 255, 0, 255}), 60 * 84);
  EXPECT_THAT(picture.At(150, 60), Shows("#0000FF"));
  // Red with alpha 128 over the black background gives 128, which is 0x80.
  EXPECT_THAT(picture.At(150, 40), Shows("#800000"));
  EXPECT_EQ(Content::Load<Atlas>("atlas.json")->Sprites().at(2)->Name(), "flag");

  EXPECT_EQ(Texture::LiveCount(), texturesBefore + 1);
  // The empty scene takes both sprite renderers away, and the atlas loaded above was only a
  // temporary, so nothing here holds the texture any longer.
  OpenScene("[]");
  Display::ReadPixels();
  EXPECT_EQ(Texture::LiveCount(), texturesBefore);
}

TEST_F(ImageTest, AnAtlasMayAskForSmallerVersionsBeforeItIsShownSmall) {
  WriteContent("plain.json", R"({"type": "Atlas", "Files": ["square.svg"]})");
  WriteContent("mipmapped.json", R"({"type": "Atlas", "Files": ["square.svg"], "Mipmaps": true})");
  Display::Open();
  TextureCache copies;
  // At a magnification of 1 nothing is shrunk, so whether the copy has mipmaps depends on what the
  // atlas asked for.
  const DrawList::Batch atItsSize{.Magnification = 1, .LeastMagnification = 1};
  for (const auto& [file, hasMipmaps] : {std::pair("plain.json", false), {"mipmapped.json", true}}) {
    const auto texture = Content::Load<Atlas>(file)->Sprites().at(0)->Source;
    EXPECT_EQ(texture->IsMipmapped, hasMipmaps) << file;
    EXPECT_EQ(copies.Prepare(texture, atItsSize, false).HasMipmaps, hasMipmaps) << file;
  }
}

}  // namespace
}  // namespace Engine

/*
 * Paints glyphs with FreeType on first use and packs them into shared texture pages. GlyphOf looks
 * in the cache first; on a miss Paint renders the character, Reserve finds it room, and the result
 * is stored under character and size. The measures bypass all this and come straight from the
 * font's own units.
 */
#include "engine/graphics/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <map>

#include "engine/assets/content.h"
#include "engine/core/global.h"

namespace Engine {
namespace {

constexpr const char* SystemFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// Small pages, because a page goes to the display again whenever a glyph joins it.
constexpr int PageSide = 512;
/// Beyond this many, all pages are dropped and the glyphs still in use are painted anew.
constexpr int MostPages = 32;
/// Transparent white, so that filtering does not darken a glyph's edge.
constexpr Pixel Blank{255, 255, 255, 0};

struct DefaultFont {
  std::shared_ptr<Font> Value = New<Font>(SystemFontFile);
};

}  // namespace

struct Font::Face {
  // Declared before Outlines so that it is destroyed after it: a face must be released while its
  // library still exists.
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> Library{nullptr, &FT_Done_FreeType};
  std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> Outlines{nullptr, &FT_Done_Face};

  std::map<std::pair<char32_t, int>, Glyph> Glyphs;
  /// The page being filled, shelf by shelf.
  std::shared_ptr<Texture> Page;
  // Counts on without being reset; each multiple of MostPages empties the cache.
  int PageCount = 0;
  glm::ivec2 Next;
  int ShelfTop = 0;

  float Relative(FT_Long fontUnits) const { return static_cast<float>(fontUnits) / Outlines->units_per_EM; }

  /// The lower left corner of a free area on `Page`.
  glm::ivec2 Reserve(glm::ivec2 size) {
    // A glyph too wide for the rest of the shelf starts a new one on top of the tallest glyph so
    // far. After one of 20 by 30 on an empty page, Next is (20, 0) and ShelfTop 30, so the next
    // shelf starts at (0, 30).
    if (Next.x + size.x > PageSide) Next = {0, ShelfTop};
    if (!Page || Next.y + size.y > PageSide) {
      // Clearing lets go of the cached glyphs' hold on their pages. It also ends the life of
      // references that GlyphOf returned earlier.
      if (++PageCount % MostPages == 0) Glyphs.clear();
      Page = New<Texture>(Bitmap(PageSide, PageSide, Blank));
      Next = {};
      ShelfTop = 0;
    }
    ShelfTop = std::max(ShelfTop, Next.y + size.y);
    return std::exchange(Next, {Next.x + size.x, Next.y});
  }

  /// A glyph that is damaged or larger than a page has no ink.
  Glyph Paint(char32_t character, int pixelSize) {
    if (FT_Set_Pixel_Sizes(Outlines.get(), 0, pixelSize) != 0 ||
        FT_Load_Char(Outlines.get(), character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) {
      return {};
    }
    const FT_GlyphSlotRec& slot = *Outlines->glyph;
    const glm::ivec2 ink(slot.bitmap.width, slot.bitmap.rows);
    // A blank pixel on every side keeps filtering from picking up the neighbouring glyph.
    const glm::ivec2 size = ink + 2;
    // Returns before Reserve, so a glyph without ink takes no room.
    if (ink.x == 0 || ink.y == 0 || std::max(size.x, size.y) > PageSide) return {};

    const glm::ivec2 corner = Reserve(size);
    Bitmap& pixels = Page->EditPixels();
    for (int row = 0; row < ink.y; ++row) {
      const uint8_t* coverage = slot.bitmap.buffer + static_cast<ptrdiff_t>(row) * slot.bitmap.pitch;
      // FreeType's first row is the top one, while page rows count upwards, so row 0 lands at
      // corner.y + ink.y. Only alpha is written; the colour stays white.
      for (int x = 0; x < ink.x; ++x) pixels.At(corner.x + 1 + x, corner.y + ink.y - row).a = coverage[x];
    }
    // bitmap_top is the height of the ink's top above the baseline. With 12 there and 15 rows, the
    // ink's bottom is at -3 and the area's, margin included, at -4.
    const glm::ivec2 bearing(slot.bitmap_left - 1, slot.bitmap_top - ink.y - 1);
    return {Page, Rect::FromCorners(Vector2(corner) / Page->Size(), Vector2(corner + size) / Page->Size()),
            Rect::FromCorners(bearing, bearing + size)};
  }
};

Font::Font(const Path& file) : _face(std::make_unique<Face>()) {
  FT_Library library = nullptr;
  FT_Face outlines = nullptr;
  if (FT_Init_FreeType(&library) == 0) _face->Library.reset(library);
  if (library && FT_New_Face(library, file.c_str(), 0, &outlines) == 0) _face->Outlines.reset(outlines);
  // Relative divides by units_per_EM, so zero is refused here.
  if (!_face->Outlines || !FT_IS_SCALABLE(outlines) || outlines->units_per_EM == 0) {
    throw FormatError(file.filename().string() + " cannot be read as a font.");
  }
}

// Defined here because Face is incomplete in the header, where unique_ptr could not delete it.
Font::~Font() = default;

const std::shared_ptr<Font>& Font::Default() { return Global<DefaultFont>::Get().Value; }

float Font::Ascent() const { return _face->Relative(_face->Outlines->ascender); }

// The descender is negative below the baseline, so subtracting adds it: 800 and -200 in 1000 units
// give 1.
float Font::LineHeight() const { return _face->Relative(_face->Outlines->ascender - _face->Outlines->descender); }

float Font::Advance(char32_t character) {
  FT_Face outlines = _face->Outlines.get();
  FT_Fixed advance = 0;
  // Unscaled, so the advance does not depend on the pixel size that Paint set last.
  FT_Get_Advance(outlines, FT_Get_Char_Index(outlines, character), FT_LOAD_NO_SCALE, &advance);
  return _face->Relative(advance);
}

const Font::Glyph& Font::GlyphOf(char32_t character, int pixelSize) {
  // Clamped before it becomes the key, so all sizes above the largest share one entry.
  const std::pair key(character, Clamp(pixelSize, 1, LargestPixelSize));
  if (const auto known = _face->Glyphs.find(key); known != _face->Glyphs.end()) return known->second;
  // Painted before the map is touched, because Reserve may clear it. Empty glyphs are stored too
  // and not tried again.
  Glyph glyph = _face->Paint(character, key.second);
  return _face->Glyphs[key] = std::move(glyph);
}

void Font::Describe(TypeBuilder<Font>& type) {
  const FileFormat::Loader load = [](const std::string& file) -> std::shared_ptr<Asset> {
    return New<Font>(Content::Locate(file));
  };
  type.Base<Asset>().Attribute<FileFormat>(FileFormat::Extensions{".ttf", ".ttc", ".otf"}, load);
}

}  // namespace Engine

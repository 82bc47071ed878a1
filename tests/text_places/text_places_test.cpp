// Every text of the game's fixed layouts, rendered with the fonts the game really gets, ends before
// the next thing to its right begins and above the next thing below it. The places are read from
// the windows and the drawing code themselves; the texts are the longest each place will show.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "game_fonts.h"
#include "loop/read_out.h"
#include "menus/cheat_console_form.h"
#include "menus/diagnostic_overlay.h"
#include "menus/name_entry_form.h"
#include "menus/records_table.h"
#include "platform/headless/headless_backend.h"
#include "shell/loading_form.h"
#include "toolkit/application.h"
#include "toolkit/canvas.h"

namespace zumbra {
namespace {

// A text at its place, and where its neighbour to the right and the next thing below begin (or the
// window's edges).
struct TextPlace {
  std::string where;
  TFont font;
  int left = 0, top = 0;
  std::string text;
  int right = 0, bottom = 0;
};

TextPlace At(std::string where, const TLabel& label, std::string text, int right, int bottom) {
  return {std::move(where), label.Font, label.Left, label.Top, std::move(text), right, bottom};
}

TFont TimesNewRoman(int points, bool bold) {
  TFont font;
  font.Name = "Times New Roman";
  font.SetSize(points);
  font.Bold = bold;
  return font;
}

// The pixels a text covers, drawn on its own.
struct Ink {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};
Ink InkOf(FontCache& fonts, const TextPlace& place) {
  Surface16 surface(1024, 768);
  surface.Fill(0);
  TCanvas canvas(fonts, &surface);
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font = place.font;
  canvas.Font.Color = clWhite;
  canvas.TextOut(place.left, place.top, place.text);
  Ink ink;
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x)
      if (surface.At(x, y) != 0) {
        ink.left = std::min(ink.left, x);
        ink.top = std::min(ink.top, y);
        ink.right = std::max(ink.right, x);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

void ExpectEachFits(const std::vector<TextPlace>& places) {
  FontCache fonts;
  for (const TextPlace& place : places) {
    SCOPED_TRACE(place.where + ": \"" + place.text + "\" in " + place.font.Name + " " +
                 std::to_string(place.font.PixelHeight()) + " px" + (place.font.Bold ? " bold" : ""));
    const Ink ink = InkOf(fonts, place);
    ASSERT_GE(ink.right, 0) << "nothing drawn: no font found";
    EXPECT_GE(ink.left, place.left);
    EXPECT_LT(ink.right, place.right) << "runs " << ink.right - place.right + 1 << " px into its neighbour at x "
                                      << place.right;
    EXPECT_LT(ink.bottom, place.bottom) << "reaches down to y " << ink.bottom;
  }
}

struct TextPlacesTest : test::GameFonts {
  HeadlessBackend backend;
  Application app{backend};
};

TEST_F(TextPlacesTest, NameEntryWindow) {
  TForm1 form(app);
  const int width = form.ClientWidth(), height = form.ClientHeight();
  std::vector<TextPlace> places = {
      At("Label4", form.Label4, form.Label4.Caption, form.Label2.Left, form.Label1.Top),
      At("Label2", form.Label2, form.Label2.Caption, width, form.Label1.Top),
      At("Label2", form.Label2, "-2147483648", width, form.Label1.Top),
      At("Label1", form.Label1, form.Label1.Caption, width, form.Edit1.Top),
      At("Label3", form.Label3, "Вы на 10 месте", width, height),
  };
  ExpectEachFits(places);
}

TEST_F(TextPlacesTest, CheatConsole) {
  std::string typedCode;
  TDXTimer timer(app);
  TForm3 form(app, typedCode, timer);
  const TLabel& prompt = form.Prompt;
  ExpectEachFits({At("prompt", prompt, prompt.Caption, prompt.Left + prompt.Width, form.Edit1.Top)});
}

TEST_F(TextPlacesTest, LoadingWindow) {
  TForm2 form(app);
  const int width = form.ClientWidth(), height = form.ClientHeight();
  std::vector<TextPlace> places = {At("Label1", form.Label1, form.Label1.Caption, form.Label2.Left, height)};
  for (const char* stage : {"Инициализация", "Изображения", "Спрайты"})
    places.push_back(At("Label2", form.Label2, stage, width, height));
  ExpectEachFits(places);
}

// The cheat mark, "Cheat!!!!!" at 0, runs into "Очки:" at 55 by the layout itself, with the
// metric-compatible face as with the one it was made with: it is not among these.
TEST_F(TextPlacesTest, PlayFieldReadOut) {
  constexpr int kScreenWidth = 800, kScreenHeight = 600;
  // A long game with cheats: 1000 hits and 999 misses, and the points as if none missed.
  const int32_t values[] = {10000, 1000, 999, 10, 99};
  constexpr size_t n = std::size(kReadOutColumns);
  static_assert(std::size(values) == n);
  std::vector<TextPlace> places;
  for (size_t i = 0; i < n; ++i) {
    const ReadOutColumn& column = kReadOutColumns[i];
    const bool last = i + 1 == n;
    places.push_back({std::string("label ") + column.label, TimesNewRoman(12, true), column.labelX, kReadOutLabelY,
                      column.label, last ? kScreenWidth : kReadOutColumns[i + 1].labelX, kReadOutValueY});
    places.push_back({std::string("value under ") + column.label, TimesNewRoman(24, false),
                      ValueLeft(column, values[i]), kReadOutValueY, std::to_string(values[i]),
                      last ? kScreenWidth : ValueLeft(kReadOutColumns[i + 1], values[i + 1]), kScreenHeight});
  }
  ExpectEachFits(places);
}

TEST_F(TextPlacesTest, RecordsTable) {
  constexpr int kScreenWidth = 640, kScreenHeight = 480;
  const TFont font = TimesNewRoman(16, true);
  std::vector<TextPlace> places;
  for (int n = 1; n <= 10; ++n) {
    const int top = RecordsRowTop(n);
    places.push_back({"place", font, kRecordsPlaceLeft, top, std::to_string(n), kRecordsNameLeft, kScreenHeight});
    // A name as long as the name entry takes.
    places.push_back({"name", font, kRecordsNameLeft, top, "Константин", kRecordsScoreLeft, kScreenHeight});
    places.push_back({"score", font, kRecordsScoreLeft, top, "2147483647", kScreenWidth, kScreenHeight});
  }
  ExpectEachFits(places);
}

TEST_F(TextPlacesTest, DiagnosticOverlay) {
  // The overlay stays on every screen, the 640-pixel ones too.
  constexpr int kScreenWidth = 640, kScreenHeight = 480;
  const long figures[] = {1000, 15, 1000, 1000, 99, -100, -100, 8};
  static_assert(std::size(figures) == std::size(kOverlayLines));
  std::vector<TextPlace> places;
  for (bool bold : {true, false})
    for (size_t i = 0; i < std::size(kOverlayLines); ++i) {
      const OverlayLine& line = kOverlayLines[i];
      int right = kScreenWidth, bottom = kScreenHeight;
      for (const OverlayLine& other : kOverlayLines) {
        if (other.y == line.y && other.x > line.x) right = std::min(right, other.x);
        if (other.x == line.x && other.y > line.y) bottom = std::min(bottom, other.y);
      }
      places.push_back({line.label, TimesNewRoman(12, bold), line.x, line.y, line.label + std::to_string(figures[i]),
                        right, bottom});
    }
  ExpectEachFits(places);
}

}  // namespace
}  // namespace zumbra

/*
 * Wraps ready-made SVG markup in a complete page, and runs a sheet tool behind a check of its
 * command line.
 */
#include "sheet.h"

#include <cstdio>
#include <exception>
#include <fstream>

namespace zumbra::assetgen {

// defs and body are inserted unescaped, so they must already be well-formed SVG.
bool WriteSheet(const std::filesystem::path& sheet, int width, int height, int fontSize, const std::string& defs,
                const std::string& body) {
  std::ofstream out(sheet);
  out << "<svg xmlns='http://www.w3.org/2000/svg' width='" << width << "' height='" << height << "'>\n"
      << "<defs>" << defs << "</defs>\n"
      << "<rect width='100%' height='100%' fill='#2b2b33'/>\n"
      << "<g font-family='DejaVu Sans' font-size='" << fontSize << "' fill='#e8e8e8'>\n"
      << body << "</g>\n</svg>\n";
  return static_cast<bool>(out);
}

int SheetToolMain(int argc, char** argv, const char* name, SheetMaker run) {
  // argc counts the program name too. Wrong usage exits with 2, apart from the 1 of an exception.
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SHEET.svg DATA_DIR\n", name);
    return 2;
  }
  try {
    return run(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", name, e.what());
    return 1;
  }
}

}  // namespace zumbra::assetgen

#pragma once
// What the two picture sheets (zumbra-contact-sheet, zumbra-contrast-sheet) share: the command
// line "TOOL SHEET.svg DATA_DIR" and the dark page their pictures and labels are laid on.
#include <filesystem>
#include <string>

namespace zumbra::assetgen {

// Writes the page: `defs` inside <defs>, then `body` in light lettering of `fontSize` pixels.
// False when the file cannot be written.
bool WriteSheet(const std::filesystem::path& sheet, int width, int height, int fontSize, const std::string& defs,
                const std::string& body);

// The tool's main: checks the arguments and runs `run(sheet, dataDir)`, turning any exception into
// a message on standard error and exit status 1.
using SheetMaker = int (*)(const std::filesystem::path& sheet, const std::filesystem::path& dataDir);
int SheetToolMain(int argc, char** argv, const char* name, SheetMaker run);

}  // namespace zumbra::assetgen

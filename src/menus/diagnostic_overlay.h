#pragma once
#include "platform/canvas.h"

namespace zumbra {

class TMainForm;

// Timing, sprite and target figures in white in the top-left corner, on every screen, while the
// diagnostic code is on.
void DrawDiagnosticOverlay(TMainForm& form, TCanvas& canvas);

}  // namespace zumbra

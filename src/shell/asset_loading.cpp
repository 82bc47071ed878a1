#include "shell/main_form.h"

namespace zumbra {

// The loading of the pictures, run once by the first activation of the main window.
void TMainForm::Button1Click() {}

}  // namespace zumbra

#include "platform/sdl/sdl_end_requests.h"

namespace zumbra {

// A page is closed without asking the program; what must last (the records) is stored as soon as
// it is saved.
struct SdlEndRequests::Watch {};

SdlEndRequests::SdlEndRequests() = default;
SdlEndRequests::~SdlEndRequests() = default;

}  // namespace zumbra

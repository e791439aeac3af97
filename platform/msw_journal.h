// On Windows: the journal of synthetic input, fed by low-level hooks of the calling thread.
#pragma once

#include "platform/win32.h"

namespace standin {
namespace msw {

// The extra information the host's own input carries, which the journal leaves out.
const ULONG_PTR kHostInput = 0x54574854;

// Installs the low-level hooks once, from the user-interface thread.
void StartJournal();

}  // namespace msw
}  // namespace standin

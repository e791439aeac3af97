/*
 * Makes an eventfd readable on raise and drains it on lower; m_raised spares repeated writes.
 */
#include "platform/WakeSignal.h"

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace standin {
namespace detail {

WakeSignal::WakeSignal() { m_fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC); }

void WakeSignal::raise()
{
    if (m_raised) return;
    uint64_t one = 1;
    // After a failed write m_raised stays false, so the next raise tries again.
    if (write(m_fd, &one, sizeof one) == (ssize_t)sizeof one) m_raised = true;
}

void WakeSignal::lower()
{
    uint64_t value;
    // EFD_NONBLOCK makes read fail once the counter is zero, which ends the loop instead of
    // blocking.
    while (read(m_fd, &value, sizeof value) > 0) {
    }
    m_raised = false;
}

}  // namespace detail
}  // namespace standin

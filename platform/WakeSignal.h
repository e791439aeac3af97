// The wake-up descriptor (an eventfd): readable while anything waits to be retrieved.
#pragma once

namespace standin {
namespace detail {

class WakeSignal {
public:
    WakeSignal();
    int fd() const { return m_fd; }
    void raise();
    void lower();

private:
    int m_fd = -1;
    bool m_raised = false;
};

}  // namespace detail
}  // namespace standin

#pragma once
// Root ignores file modes, and the tests run as root on CI. While one of these lives, the calling thread
// gives up the two capabilities that let it do so, and so meets a read-only or unreadable file the way
// the app's user would. Elsewhere it does nothing.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class FileModesApply
{
public:
    FileModesApply()
    {
        if (geteuid() != 0)
            return;
        if (syscall(SYS_capget, &m_header, m_caps) != 0)
            return;
        m_saved = m_caps[0].effective;
        m_caps[0].effective &= ~(kBit(CAP_DAC_OVERRIDE) | kBit(CAP_DAC_READ_SEARCH));
        m_lowered = syscall(SYS_capset, &m_header, m_caps) == 0;
        m_works = m_lowered;
    }
    ~FileModesApply()
    {
        if (!m_lowered)
            return;
        m_caps[0].effective = m_saved;
        syscall(SYS_capset, &m_header, m_caps);
    }
    FileModesApply(const FileModesApply &) = delete;
    FileModesApply &operator=(const FileModesApply &) = delete;

    // False when running as root and the capabilities could not be lowered: permission cases must skip.
    bool works() const { return m_works; }

private:
    static constexpr unsigned kBit(int cap) { return 1u << cap; }

    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_caps[2]{};
    unsigned m_saved = 0;
    bool m_lowered = false;
    bool m_works = geteuid() != 0;
};

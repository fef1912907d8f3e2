/*
 * Scans the signal in 64-sample windows. A comparison of peaks picks a candidate window, then a
 * second-difference test around it picks the exact sample. The last onset is the one thing carried
 * from window to window.
 */
#include "tests/support/Onsets.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace testsupport {
namespace {

constexpr std::size_t kWindow = 64;
constexpr float kBend = 1e-3f;

} // namespace

std::vector<std::int64_t> hitOnsets(const std::vector<float> &signal, std::int64_t bodyFrames)
{
    const auto peak = [&](std::size_t window) {
        float m = 0.0f;
        for (std::size_t i = window * kWindow; i < std::min(signal.size(), (window + 1) * kWindow); ++i)
            m = std::max(m, std::abs(signal[i]));
        return m;
    };
    std::vector<std::int64_t> onsets;
    // Halved so that subtracting it from a window start cannot overflow, while the first hit still
    // passes the bodyFrames test.
    std::int64_t last = std::numeric_limits<std::int64_t>::min() / 2;
    for (std::size_t w = 1; w * kWindow < signal.size(); ++w) {
        // An attack may need two windows to rise clear of a loud tail.
        const float rise = std::max(peak(w), peak(w + 1));
        if (rise <= 3.0f * peak(w - 1) + kBend || std::int64_t(w * kWindow) - last < bodyFrames)
            continue;
        // The scan needs two earlier samples, hence the floor of 2.
        for (std::size_t i = std::max<std::size_t>(2, (w - 1) * kWindow); i < std::min(signal.size(), (w + 2) * kWindow);
             ++i)
            if (std::abs(signal[i] - 2.0f * signal[i - 1] + signal[i - 2]) > kBend) {
                last = std::int64_t(i);
                onsets.push_back(last);
                break;
            }
    }
    return onsets;
}

} // namespace testsupport

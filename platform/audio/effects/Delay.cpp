/*
 * Runs a stereo signal through one power-of-two ring per channel and mixes what comes back with
 * the input. Each block process_RT moves the parameters on, picks the tap, and then either returns
 * silence or hands over to one of two loops that do the same arithmetic. Both loops read and write
 * the rings at the shared m_write, carry the low-pass state and advance m_lineInput, so blocks can
 * switch between them freely. Afterwards noteWrites_RT measures what was written, which decides
 * whether a later block may be skipped. prepare must run first, as the rings are empty until then.
 */
#include "platform/audio/effects/Delay.h"

#include "platform/audio/effects/EffectMath.h"
#include "platform/audio/effects/SilenceFloor.h"

#include <algorithm>
#include <cmath>

namespace tessarune::audio::effects {
namespace {

// Length of the tap cross-fade and also of the input's rise into an emptied line; 1440 frames at
// 48 kHz.
constexpr double kFadeSeconds = 0.03;
constexpr float kMaxLowPassFraction = 0.45f; // of the sample rate

} // namespace

Delay::Delay(std::shared_ptr<Node> input, float timeSeconds, float feedbackPercent, float lowPassHz,
             float dryWetPercent)
    : Node(NodeKind::Effect)
    , time(timeSeconds, 0.0f, kMaxTimeSeconds, 0.0f)
    , feedback(feedbackPercent, 0.0f, 100.0f)
    , dryWet(dryWetPercent, 0.0f, 100.0f)
    , lowPassCutoff(lowPassHz, 10.0f, 20000.0f)
    , m_taps(std::make_unique<StereoBlock>())
    , m_back(std::make_unique<StereoBlock>())
{
    addInput(std::move(input));
}

void Delay::prepare(double sampleRate)
{
    m_sampleRate = sampleRate;
    // At 48 kHz this asks for 192002 frames and gets 262144. The power of two lets "& m_mask" wrap
    // an index, even one that went below zero in unsigned arithmetic.
    const auto needed = static_cast<std::size_t>(std::ceil(kMaxTimeSeconds * sampleRate)) + 2;
    std::size_t size = 1;
    while (size < needed)
        size <<= 1;
    for (auto &line : m_line)
        line.assign(size, 0.0f);
    m_mask = size - 1;
    m_fadeFrames = std::max(1, static_cast<int>(std::lround(kFadeSeconds * sampleRate)));
    // The tap starts at the current time directly, so the first block has no fade to run.
    m_tap = static_cast<int>(std::lround(time.value() * sampleRate));
    m_fadeLeft = 0;
    reset_RT();
    // Must follow reset_RT, which sets this gain to 0.
    m_lineInput = 1.0f; // nothing was heard yet, so the line takes the input as it comes
}

void Delay::reset_RT()
{
    for (auto &line : m_line)
        std::fill(line.begin(), line.end(), 0.0f);
    m_lowPass[0] = m_lowPass[1] = 0.0f;
    m_write = 0;
    // A zeroed line counts as fully quiet, so silent input can be skipped at once.
    m_quietFrames = m_mask + 1;
    m_lineInput = 0.0f;
}

void Delay::noteWrites_RT(int frames)
{
    const auto n = static_cast<std::size_t>(frames);
    // m_write has already passed the block, so the block begins at m_write - n.
    const float written = std::max(ringPeak(m_line[0].data(), m_mask, m_write - n, n),
                                   ringPeak(m_line[1].data(), m_mask, m_write - n, n));
    // One loud block restarts the count. With a 262144-frame line and 512-frame blocks, 512 quiet
    // blocks in a row are needed before the line counts as silent.
    m_quietFrames = written < kSilenceFloor ? std::min(m_quietFrames + n, m_mask + 1) : 0;
}

void Delay::process_RT(const RenderContext &ctx, StereoBlock &out)
{
    const int frames = ctx.frames;
    if (inputs().empty() || m_line[0].empty()) {
        out.clear(frames);
        return;
    }
    const StereoBlock &in = input_RT(0, ctx);
    const double rate = ctx.sampleRate;
    time.beginBlock_RT(rate);
    feedback.beginBlock_RT(rate);
    dryWet.beginBlock_RT(rate);
    lowPassCutoff.beginBlock_RT(rate);

    // Time is taken once per block, at its end value. The clamp keeps the tap shorter than the
    // ring, so a read never lands on the slot about to be written.
    const int target = std::clamp(static_cast<int>(std::lround(time.advanceBlock_RT(frames) * rate)), 0,
                                  static_cast<int>(m_mask) - 1);
    if (m_fadeLeft == 0 && target != m_tap) {
        m_fadeFrom = m_tap;
        m_tap = target;
        m_fadeLeft = m_fadeFrames;
    }
    BlockRamp fb = rampAcrossBlock_RT(feedback, frames);
    BlockRamp mix = rampAcrossBlock_RT(dryWet, frames);
    fb.value *= 0.01f, fb.step *= 0.01f;
    mix.value *= 0.01f, mix.step *= 0.01f;
    // At 44.1 kHz the cap is 19845 Hz, so a setting of 20000 is lowered.
    const float lpHz = std::min(lowPassCutoff.advanceBlock_RT(frames), static_cast<float>(kMaxLowPassFraction * rate));
    const float lp = onePoleCoefficient(lpHz, rate);
    if (inputIsSilent_RT(0) && m_quietFrames > m_mask) {
        // Every repeat the line holds is under the floor, and nothing comes in.
        m_fadeLeft = std::max(0, m_fadeLeft - frames);
        m_lineInput = std::min(1.0f, m_lineInput + static_cast<float>(frames) / static_cast<float>(m_fadeFrames));
        outputSilence_RT(ctx, out);
        return;
    }

    // With a tap of 256 and a block of 512, frame 256 would need what frame 0 of the same block
    // writes, so such taps go frame by frame.
    if (m_fadeLeft == 0 && m_tap >= frames)
        processHeld_RT(in, out, frames, fb, mix, lp);
    else
        processFrames_RT(in, out, frames, fb, mix, lp);
    noteWrites_RT(frames);

    // A non-finite low-pass state would feed itself forever, so it is checked as well as the
    // output.
    if (!std::isfinite(m_lowPass[0] + m_lowPass[1]) || !isFinite_RT(out, frames)) {
        reset_RT();
        out.clear(frames);
    }
}

void Delay::processHeld_RT(const StereoBlock &in, StereoBlock &out, int frames, BlockRamp fb, BlockRamp mix,
                           float lp)
{
    // The block reads only frames written before it, so the line is read, filtered and written in turn.
    const std::size_t size = m_mask + 1;
    const std::size_t read = (m_write - static_cast<std::size_t>(m_tap)) & m_mask;
    // Splits the block where the ring ends: from slot 262000 of 262144, 512 frames become 144 and
    // then 368 from slot 0.
    const auto forSpans = [&](std::size_t start, auto &&span) {
        const int first = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(frames), size - start));
        span(start, 0, first);
        if (first < frames)
            span(0, first, frames - first);
    };
    for (int c = 0; c < kChannelCount; ++c) {
        const float *line = m_line[c].data();
        float *taps = m_taps->channel(c);
        forSpans(read, [&](std::size_t at, int from, int n) { std::copy_n(line + at, n, taps + from); });
    }

    // The one recursive stage, both channels side by side; one multiply and one add on the recursion.
    const float keep = 1.0f - lp;
    float lpL = m_lowPass[0], lpR = m_lowPass[1];
    for (int i = 0; i < frames; ++i) {
        lpL = keep * lpL + lp * m_taps->left[i];
        lpR = keep * lpR + lp * m_taps->right[i];
        m_back->left[i] = lpL;
        m_back->right[i] = lpR;
    }
    m_lowPass[0] = lpL, m_lowPass[1] = lpR;

    const float lineInput = m_lineInput;
    const float lineInputStep = 1.0f / static_cast<float>(m_fadeFrames);
    for (int c = 0; c < kChannelCount; ++c) {
        const float *x = in.channel(c);
        const float *taps = m_taps->channel(c);
        float *back = m_back->channel(c);
        float *o = out.channel(c);
        for (int i = 0; i < frames; ++i) {
            const float at = static_cast<float>(i);
            const float g = std::min(1.0f, lineInput + (at + 1.0f) * lineInputStep);
            // back[i] turns from the filtered repeat into the line's new content. The output uses
            // the unfiltered tap, so an impulse of 1 at 50 % feedback repeats at 1, then 0.5, then
            // 0.25, before low-pass losses.
            back[i] = softLimit(g * x[i] + (fb.value + at * fb.step) * back[i]);
            o[i] = x[i] + (mix.value + at * mix.step) * (taps[i] - x[i]);
        }
        float *line = m_line[c].data();
        forSpans(m_write, [&](std::size_t at, int from, int n) { std::copy_n(back + from, n, line + at); });
    }
    m_lineInput = std::min(1.0f, lineInput + static_cast<float>(frames) * lineInputStep);
    m_write = (m_write + static_cast<std::size_t>(frames)) & m_mask;
}

void Delay::processFrames_RT(const StereoBlock &in, StereoBlock &out, int frames, BlockRamp fb, BlockRamp mix,
                             float lp)
{
    // A tap of 0 frames is the input itself and feeds nothing back.
    const bool newIsLine = m_tap > 0;
    const bool oldIsLine = m_fadeFrom > 0;
    const float fadeStep = 1.0f / static_cast<float>(m_fadeFrames);
    // Rebuilt from m_fadeLeft so that a fade continues across blocks; the first faded frame gets
    // 1/1440 of the new tap at 48 kHz, the last all of it.
    float toNew = 1.0f - static_cast<float>(m_fadeLeft) * fadeStep;
    float *lines[2] = {m_line[0].data(), m_line[1].data()};
    std::size_t w = m_write;

    for (int i = 0; i < frames; ++i) {
        const bool fading = m_fadeLeft > 0;
        if (fading) {
            toNew += fadeStep;
            --m_fadeLeft;
        }
        const float gNew = fading ? toNew : 1.0f;
        const float gOld = 1.0f - gNew;
        const float f = fb.value;
        const float m = mix.value;
        fb.value += fb.step;
        mix.value += mix.step;
        m_lineInput = std::min(1.0f, m_lineInput + fadeStep);
        const std::size_t rNew = (w - static_cast<std::size_t>(m_tap)) & m_mask;
        const std::size_t rOld = (w - static_cast<std::size_t>(m_fadeFrom)) & m_mask;
        for (int c = 0; c < 2; ++c) {
            float *line = lines[c];
            const float x = c == 0 ? in.left[i] : in.right[i];
            const float tapNew = newIsLine ? line[rNew] : x;
            const float tapOld = oldIsLine ? line[rOld] : x;
            const float wet = tapNew * gNew + tapOld * gOld;
            // Only the share read from the line goes round again, so fading from time 0 brings
            // feedback in together with the new tap.
            const float back = (newIsLine ? tapNew * gNew : 0.0f) + (oldIsLine ? tapOld * gOld : 0.0f);
            m_lowPass[c] += lp * (back - m_lowPass[c]);
            // Written after both taps are read, and also at time 0, so a longer time chosen later
            // finds recent input in the line.
            line[w] = softLimit(m_lineInput * x + f * m_lowPass[c]);
            out.channel(c)[i] = x + m * (wet - x);
        }
        w = (w + 1) & m_mask;
    }
    m_write = w;
}

} // namespace tessarune::audio::effects

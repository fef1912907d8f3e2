// Engine construction, navigation and stopping the performance.

#include "engine/AudioManager.h"

NQAudioManager::NQAudioManager(QObject *parent)
    : QObject(parent)
{
    mirrorToCallbackState();
}

NQAudioManager::~NQAudioManager() = default;

void NQAudioManager::handleScreenChange()
{
    switch (m_screenType) {
    case ScreenType::tempo:
    case ScreenType::mixer:
    case ScreenType::scale:
    case ScreenType::box:
    case ScreenType::shakeMenu:
        setBottomPanel(BottomPanel::none);
        break;
    default:
        break;
    }
}

void NQAudioManager::stopPerformance()
{
    setIsPlayButtonOn(false);
    setIsGyroOn(false);
    setIsHold(false);
    setIsGateMode(false);
    m_isLfoTimerRunning.store(false);
    emit publishedChanged();
}

void NQAudioManager::mirrorToCallbackState()
{
    auto &cb = m_callback;
    cb.isPlayButtonOn.store(m_isPlayButtonOn, std::memory_order_relaxed);
    cb.isHold.store(m_isHold, std::memory_order_relaxed);
    cb.isGyroOn.store(m_isGyroOn, std::memory_order_relaxed);
    cb.selectedChannel.store(m_selectedChannel, std::memory_order_relaxed);
    cb.rootNote.store(m_rootNote, std::memory_order_relaxed);
    for (std::size_t i = 0; i < cb.activeChannel.size(); ++i) {
        cb.activeChannel[i].store(i < std::size_t(m_activeChannelArray.size()) && m_activeChannelArray[i],
                                  std::memory_order_relaxed);
        cb.sideChained[i].store(i < std::size_t(m_activeChannelsSideChainArr.size()) && m_activeChannelsSideChainArr[i],
                                std::memory_order_relaxed);
    }
    for (std::size_t i = 0; i < cb.soundNumbers.size(); ++i)
        cb.soundNumbers[i].store(i < std::size_t(m_channelsSoundNumbers.size()) ? m_channelsSoundNumbers[i] : 0,
                                 std::memory_order_relaxed);
    for (std::size_t i = 0; i < cb.volumes.size(); ++i)
        cb.volumes[i].store(i < std::size_t(m_volArr.size()) ? m_volArr[i] : 0.0f, std::memory_order_relaxed);
    for (std::size_t c = 0; c < cb.barSteps.size(); ++c)
        for (std::size_t b = 0; b < cb.barSteps[c].size(); ++b) {
            const bool exists = c < m_channelsPatternsArr.size() && b < m_channelsPatternsArr[c].size();
            cb.barSteps[c][b].store(exists ? int(m_channelsPatternsArr[c][b].size()) : 0, std::memory_order_relaxed);
        }
}

void NQAudioManager::handleShake() {}

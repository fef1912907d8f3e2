#pragma once
// Stand-in for a mobile platform's audio session: the app states how it wants to use audio (preferred I/O
// buffer duration, category and options, activation) and each request may be refused with an error. On
// Linux nothing arbitrates between apps, so the session only records what was asked; tests make a call
// fail to check what the app does then. Main thread.

#include <QString>

#include <optional>

namespace tessarune {

class AudioSession
{
public:
    enum class Category { ambient, soloAmbient, playback, record, playAndRecord, multiRoute };

    // Option bits, as the mobile platform numbers them.
    enum CategoryOption : unsigned {
        mixWithOthers = 0x1,
        duckOthers = 0x2,
        allowBluetooth = 0x4,
        defaultToSpeaker = 0x8,
        interruptSpokenAudioAndMixWithOthers = 0x11,
        allowBluetoothA2DP = 0x20,
        allowAirPlay = 0x40,
    };

    enum class Call { setPreferredIOBufferDuration, setCategory, setActive };

    struct Error
    {
        QString description;
    };

    static AudioSession &sharedInstance();

    // Each returns the error that refused the request, or nothing when it was taken.
    std::optional<Error> setPreferredIOBufferDuration(double seconds);
    std::optional<Error> setCategory(Category category, unsigned options);
    std::optional<Error> setActive(bool active);

    std::optional<double> preferredIOBufferDuration() const { return m_preferredIOBufferDuration; }
    std::optional<Category> category() const { return m_category; }
    unsigned categoryOptions() const { return m_options; }
    bool isActive() const { return m_active; }

    // Test hooks: the given call fails with this description until cleared; reset() forgets everything.
    void failCall(Call call, const QString &description);
    void reset();

private:
    std::optional<Error> injected(Call call) const;

    std::optional<double> m_preferredIOBufferDuration;
    std::optional<Category> m_category;
    unsigned m_options = 0;
    bool m_active = false;
    std::optional<Error> m_failures[3];
};

} // namespace tessarune

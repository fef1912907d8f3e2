#pragma once
// Takes typed values off the front of a fuzzer's input, so one stream of bytes can describe rows, patterns
// or a file. Past the end every value is zero, and an empty tail gives empty strings.

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string>

class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_at >= m_size; }
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    // A whole number below limit (limit > 0).
    unsigned below(unsigned limit) { return byte() % limit; }
    template <typename T> T value()
    {
        T out{};
        const std::size_t n = std::min(sizeof(T), m_size - std::min(m_at, m_size));
        std::memcpy(&out, m_data + m_at, n);
        m_at += n;
        return out;
    }
    // Up to maxLength bytes, as many as the next two bytes say.
    std::string text(std::size_t maxLength = 4096)
    {
        const std::size_t want = std::min<std::size_t>(value<std::uint16_t>(), maxLength);
        const std::size_t n = std::min(want, m_size - std::min(m_at, m_size));
        std::string out(reinterpret_cast<const char *>(m_data + m_at), n);
        m_at += n;
        return out;
    }
    // Everything left.
    std::string rest()
    {
        std::string out(reinterpret_cast<const char *>(m_data + std::min(m_at, m_size)), m_size - std::min(m_at, m_size));
        m_at = m_size;
        return out;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

#pragma once
// Names the calling thread as top, ps and debuggers show it. Header-only, so the audio libraries can use it
// without the dispatch library's toolkit.

#include <pthread.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace tessarune {

inline void nameCurrentThread(const char *name)
{
    // The kernel refuses a name of 16 bytes or more outright, so shorten it instead of losing it.
    const std::string kept(name, std::min<std::size_t>(std::strlen(name), 15));
    pthread_setname_np(pthread_self(), kept.c_str());
}

} // namespace tessarune

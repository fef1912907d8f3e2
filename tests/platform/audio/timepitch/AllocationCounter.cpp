/*
 * Replaces the C allocation functions with wrappers that bump a per-thread counter while a
 * CountAllocations lives, then forward to glibc. Under the address or thread sanitizer the
 * wrappers are left out and the count stays 0.
 */
#include "AllocationCounter.h"

#include <cerrno>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TESSARUNE_COUNT_MALLOC 0
#else
#define TESSARUNE_COUNT_MALLOC 1
#endif

namespace {
// Per thread, so allocations on other threads are neither counted nor raced on.
thread_local bool t_counting = false;
thread_local std::int64_t t_count = 0;
inline void note()
{
    if (t_counting) {
        ++t_count;
    }
}
} // namespace

#if TESSARUNE_COUNT_MALLOC
// glibc's own entry points, so the replacements below can forward to them.
extern "C" {
void *__libc_malloc(std::size_t);
void *__libc_calloc(std::size_t, std::size_t);
void *__libc_realloc(void *, std::size_t);
void *__libc_memalign(std::size_t, std::size_t);
void __libc_free(void *);

void *malloc(std::size_t size)
{
    note();
    return __libc_malloc(size);
}
void *calloc(std::size_t n, std::size_t size)
{
    note();
    return __libc_calloc(n, size);
}
void *realloc(void *p, std::size_t size)
{
    // One call counts once, even if the block shrinks or stays in place.
    note();
    return __libc_realloc(p, size);
}
void *memalign(std::size_t alignment, std::size_t size)
{
    note();
    return __libc_memalign(alignment, size);
}
void *aligned_alloc(std::size_t alignment, std::size_t size)
{
    note();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void **out, std::size_t alignment, std::size_t size)
{
    note();
    void *p = __libc_memalign(alignment, size);
    // Failure is reported by the return value alone; *out keeps its old value.
    if (!p)
        return ENOMEM;
    *out = p;
    return 0;
}
void free(void *p) { __libc_free(p); }
}
#endif

namespace tessarune::audio::test {

bool allocationCountingAvailable() { return TESSARUNE_COUNT_MALLOC != 0; }

CountAllocations::CountAllocations()
{
    // The state is shared per thread: a nested counter would restart the outer count and, when
    // destroyed, stop it.
    t_count = 0;
    t_counting = true;
}

CountAllocations::~CountAllocations() { t_counting = false; }

std::int64_t CountAllocations::count() const { return t_count; }

} // namespace tessarune::audio::test

#pragma once
// An allocator for the result store's large tables (megabytes of cells, filled in one
// pass right after they are made). Blocks of 2 MiB and more are mapped on their own,
// aligned to 2 MiB and marked for transparent huge pages, so filling them takes a few
// page faults instead of one per 4 KiB; smaller blocks come from the ordinary heap.
#include <cstddef>
#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace cv {

template <class T> class BulkAllocator {
public:
    using value_type = T;

    BulkAllocator() = default;
    template <class U> BulkAllocator(const BulkAllocator<U>&) noexcept { }

    T* allocate(std::size_t n)
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kHuge)
            return static_cast<T*>(::operator new(bytes));
        const std::size_t length = mappedLength(bytes);
        // Map one huge page more than needed and trim both ends to a 2 MiB boundary.
        void* raw = ::mmap(nullptr, length + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED)
            throw std::bad_alloc();
        auto* start = static_cast<char*>(raw);
        const std::size_t lead = (kHuge - reinterpret_cast<std::uintptr_t>(start) % kHuge) % kHuge;
        if (lead > 0)
            ::munmap(start, lead);
        if (kHuge - lead > 0)
            ::munmap(start + lead + length, kHuge - lead);
        ::madvise(start + lead, length, MADV_HUGEPAGE);
        return reinterpret_cast<T*>(start + lead);
    }

    void deallocate(T* p, std::size_t n) noexcept
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kHuge)
            ::operator delete(p);
        else
            ::munmap(p, mappedLength(bytes));
    }

    template <class U> bool operator==(const BulkAllocator<U>&) const noexcept { return true; }

private:
    static constexpr std::size_t kHuge = std::size_t(2) << 20;
    static constexpr std::size_t kPage = 4096;
    static std::size_t mappedLength(std::size_t bytes) { return (bytes + kPage - 1) / kPage * kPage; }
};

} // namespace cv

#pragma once
// A benchmark program's own flag, taken out of the arguments before Google Benchmark
// reads the rest.
#include <cstring>

namespace cv::bench {

// The value of the last `prefix` argument (as "--rounds="), or nullptr; every such
// argument is taken out of argv.
inline const char* takeFlag(int& argc, char** argv, const char* prefix)
{
    const char* value = nullptr;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix, std::strlen(prefix)) == 0)
            value = argv[i] + std::strlen(prefix);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return value;
}

} // namespace cv::bench

// Test helper: waits the given milliseconds, optionally leaves a marker file holding its
// arguments, and exits. Stands in for the pause program, the knowledge program and add-ons.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

int main(int argc, char** argv)
{
    const long ms = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    if (argc > 2) {
        std::ofstream marker(argv[2], std::ios::trunc);
        for (int i = 1; i < argc; ++i)
            marker << argv[i] << '\n';
    }
    return 0;
}

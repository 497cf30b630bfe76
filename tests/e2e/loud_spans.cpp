// Finds the loud stretches in raw 16-bit little-endian sound read from stdin:
//   loud-spans CHANNELS RATE < sound.raw
// prints "START_MS LENGTH_MS" for each, the first channel deciding; quiet
// moments shorter than half a second do not split a stretch.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const long channels = std::atol(argv[1]);
    const long rate = std::atol(argv[2]);
    if (channels < 1 || rate < 1)
        return 2;
    constexpr int loud = 200; // about -44 dB below full scale
    const long joinFrames = rate / 2;

    std::vector<std::int16_t> frame(static_cast<size_t>(channels));
    long index = 0;
    long start = -1;
    long last = -1;
    const auto print = [&] { std::printf("%ld %ld\n", start * 1000 / rate, (last + 1 - start) * 1000 / rate); };
    while (std::fread(frame.data(), sizeof(std::int16_t), frame.size(), stdin) == frame.size()) {
        if (std::abs(frame[0]) > loud) {
            if (start >= 0 && index - last > joinFrames) {
                print();
                start = -1;
            }
            if (start < 0)
                start = index;
            last = index;
        }
        ++index;
    }
    if (start >= 0)
        print();
    return 0;
}

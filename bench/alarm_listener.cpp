// Says when each sound arrives at the sound server: reads what its sink
// plays, as raw 16-bit stereo at 44100 Hz from parec on the sink's monitor,
// and prints "sound <ns>" (CLOCK_MONOTONIC) for the first sample that is not
// silence after half a second of it, until the recording ends.
//   parec -d nullsink.monitor --raw --format=s16le --rate=44100 --channels=2 --latency-msec=5 | alarm-listener
// Each block is timed as it arrives; a sample within it is dated back by the
// samples that follow it in the block. What the server still held before it
// passed the block on makes the figure later, never earlier.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr int rate = 44100;
constexpr int bytesPerFrame = 4;
constexpr std::int64_t silenceBetweenSounds = rate / 2;

std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace

int main()
{
    static char block[1 << 16];
    std::size_t held = 0;                            // bytes of an unfinished frame kept from the last read
    std::int64_t quietFrames = silenceBetweenSounds; // the recording starts between sounds
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, block + held, sizeof block - held);
        const std::int64_t arrivedNs = monotonicNs();
        if (got <= 0)
            return 0;
        const std::size_t bytes = held + std::size_t(got);
        const std::size_t frames = bytes / bytesPerFrame;
        for (std::size_t frame = 0; frame < frames; ++frame) {
            std::int16_t left = 0, right = 0;
            std::memcpy(&left, block + frame * bytesPerFrame, 2);
            std::memcpy(&right, block + frame * bytesPerFrame + 2, 2);
            if (left == 0 && right == 0) {
                ++quietFrames;
                continue;
            }
            if (quietFrames >= silenceBetweenSounds) {
                const std::int64_t after = std::int64_t(frames - frame);
                std::printf("sound %lld\n", static_cast<long long>(arrivedNs - after * 1000000000 / rate));
                std::fflush(stdout);
            }
            quietFrames = 0;
        }
        held = bytes - frames * bytesPerFrame;
        std::memmove(block, block + frames * bytesPerFrame, held);
    }
}

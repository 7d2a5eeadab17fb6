#include "native/nmic.h"

#include "native/sound-server.h"

namespace koralu {
namespace {

constexpr unsigned RATE = 11025;

std::string little_endian(std::uint32_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

std::string chunk(const char* name, const std::string& contents) {
    return name + little_endian(contents.size(), 4) + contents;
}

std::string to_wave(const std::string& samples) {
    constexpr int PCM = 1, CHANNELS = 1, SAMPLE_SIZE = 2;
    const std::string format = little_endian(PCM, 2) + little_endian(CHANNELS, 2) + little_endian(RATE, 4) +
                               little_endian(RATE * SAMPLE_SIZE, 4) + little_endian(SAMPLE_SIZE, 2) +
                               little_endian(8 * SAMPLE_SIZE, 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

// False when the microphone has gone.
bool take_samples(pa_stream* stream, std::string& samples) {
    const void* data = nullptr;
    std::size_t size = 0;
    if (pa_stream_peek(stream, &data, &size) != 0)
        return false;
    if (data)
        samples.append(static_cast<const char*>(data), size);
    return size == 0 || pa_stream_drop(stream) == 0;
}

} // namespace

NMic::Result NMic::record() {
    close();
    struct Input {
        SoundServer server;
        SoundServer::Stream stream = server.open(SoundServer::Direction::RECORD, {RATE}, {});
    };
    auto input = std::make_unique<Input>();
    if (!input->stream)
        return Result::CANNOT_OPEN;
    thread_ = std::jthread([this, input = std::move(input)](std::stop_token stop) {
        pa_stream* const stream = input->stream.get();
        while (input->server.wait_until([&] { return pa_stream_readable_size(stream) > 0; }, stop) &&
               take_samples(stream, samples_)) {
        }
    });
    return Result::OK;
}

NMic::Result NMic::save(const Path& file) {
    thread_ = {};
    return !samples_.empty() && util_set_file_contents(file, to_wave(samples_)) ? Result::OK : Result::CANNOT_SAVE;
}

void NMic::close() {
    thread_ = {};
    samples_.clear();
}

} // namespace koralu

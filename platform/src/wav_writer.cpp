#include "wav_writer.h"

#include <cmath>
#include <vector>

namespace pelmora {
namespace {

// The wave swings 48/128 of full scale either side of silence.
constexpr std::int16_t kHigh = 48 * 256;

}  // namespace

WavWriter::WavWriter(int fd, std::string path, std::int64_t now_micros)
    : start_micros_(now_micros) {
  file_.Adopt(fd, std::move(path));
}

void WavWriter::RenderUntil(std::int64_t now_micros) {
  const std::int64_t target = (now_micros - start_micros_) * wav::kRate / 1000000;
  std::vector<std::int16_t> block;
  block.reserve(4096);
  for (; samples_ < target && file_.Writing(); ++samples_) {
    std::int16_t sample = 0;
    if (hertz_ > 0) {
      sample = phase_ < 0.5 ? kHigh : -kHigh;
      phase_ += static_cast<double>(hertz_) / wav::kRate;
      phase_ -= std::floor(phase_);
    }
    block.push_back(sample);
    if (block.size() == 4096) {
      file_.Write(block.data(), block.size());
      block.clear();
    }
  }
  file_.Write(block.data(), block.size());
}

void WavWriter::Tone(int hertz, std::int64_t now_micros) {
  RenderUntil(now_micros);
  hertz_ = hertz;
}

void WavWriter::Flush(std::int64_t now_micros) {
  RenderUntil(now_micros);
  file_.Flush();
}

void WavWriter::Close(std::int64_t now_micros) {
  RenderUntil(now_micros);
  file_.Close();
}

}  // namespace pelmora

#include "net/StateStream.hpp"

#include <cmath>
#include <cstring>

namespace bg {

StateStream::StateStream(std::vector<StreamKind>& kinds, std::vector<std::uint32_t>& words)
    : mode_(Mode::Write), kinds_(&kinds), words_(&words) {}

StateStream::StateStream(const StreamValues& values, Mode mode) : mode_(mode), in_(values) {}

void StateStream::Value(StreamKind kind, std::uint32_t& word) {
    if (mode_ == Mode::Write) {
        kinds_->push_back(kind);
        words_->push_back(word);
    } else if (position_ >= in_.Count() || in_.Kind(position_) != kind) {
        failed_ = true;
    } else if (mode_ == Mode::Read) {
        word = in_.Word(position_);
    }
    ++position_;
}

void StateStream::Serialize(int& value) {
    std::uint32_t word;
    std::memcpy(&word, &value, sizeof word);
    Value(StreamKind::Int, word);
    if (mode_ == Mode::Read && !failed_) std::memcpy(&value, &word, sizeof word);
}

void StateStream::Serialize(float& value) {
    // The room refuses a tick that carries a float that is no number, and ends a connection that keeps sending
    // them: a broken field travels as 0 rather than cost the player the match.
    const float sent = mode_ == Mode::Write && !std::isfinite(value) ? 0.0f : value;
    std::uint32_t word;
    std::memcpy(&word, &sent, sizeof word);
    Value(StreamKind::Float, word);
    if (mode_ == Mode::Read && !failed_) std::memcpy(&value, &word, sizeof word);
}

void StateStream::Serialize(bool& value) {
    std::uint32_t word = value ? 1 : 0;
    Value(StreamKind::Bool, word);
    if (mode_ == Mode::Read && !failed_) value = word != 0;
}

} // namespace bg

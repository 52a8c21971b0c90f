#pragma once

#include "net/NetValue.hpp"
#include "net/RoomMessages.hpp"

#include <cstdint>
#include <vector>

namespace bg {

/// A networked object's state, as one fixed list of values. The same StreamState method both writes it (on the
/// owner) and reads it (everywhere else): each Serialize call names one field, in order, so writer and reader
/// cannot disagree. Only 32-bit integers, 32-bit floats and booleans travel; a float that is no number is written as
/// 0.
class StateStream {
public:
    bool IsWriting() const { return mode_ == Mode::Write; }
    bool IsReading() const { return mode_ != Mode::Write; }

    void Serialize(int& value);
    void Serialize(float& value);
    void Serialize(bool& value);

    /// Writing: values written so far. Reading: values read so far.
    std::size_t Position() const { return position_; }

private:
    friend class NetworkView;
    enum class Mode { Write, Check, Read };

    /// Writes into the two lists.
    StateStream(std::vector<StreamKind>& kinds, std::vector<std::uint32_t>& words);
    /// Reads `values`: a Check pass assigns nothing and only tells whether the list fits, a Read pass assigns.
    StateStream(const StreamValues& values, Mode mode);

    bool Fits() const { return !failed_ && position_ == in_.Count(); }
    void Value(StreamKind kind, std::uint32_t& word);

    Mode mode_;
    std::vector<StreamKind>* kinds_ = nullptr;
    std::vector<std::uint32_t>* words_ = nullptr;
    StreamValues in_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

/// A component whose state travels in its object's stream: NetworkView calls StreamState on each tick.
class StreamObserver {
public:
    virtual ~StreamObserver() = default;
    virtual void StreamState(StateStream& stream) = 0;
};

} // namespace bg

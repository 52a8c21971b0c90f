#pragma once

// The room service's wire format on both ends: the FlatBuffers code generated from RoomProtocol.fbs, and the
// conversions between its values and the engine's. For the engine's own sources and the room server only: no public
// engine header includes this file, so the game never sees FlatBuffers.

#include "net/NetValue.hpp"
#include "net/RoomProtocol_generated.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace bg::wire {

using Builder = flatbuffers::FlatBufferBuilder;
using ValueList = flatbuffers::Vector<flatbuffers::Offset<Value>>;
using PropertyList = flatbuffers::Vector<flatbuffers::Offset<Property>>;
using StringList = flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>;
using ViewStates = flatbuffers::Vector<flatbuffers::Offset<ViewState>>;

/// Caps on what a peer may send; a message past one is refused whole.
struct Limits {
    /// One client message, whatever it holds.
    static constexpr std::size_t ClientMessageBytes = 4096;
    /// One server message: a lobby list of many rooms, a room of many players and properties.
    static constexpr std::size_t ServerMessageBytes = 1 << 20;
    /// Room names, nicknames, property keys, method names, template names.
    static constexpr std::size_t NameLength = 64;
    /// A text value.
    static constexpr std::size_t TextLength = 1024;
    /// Nesting of tables: ours go three deep (message, body, value); FlatBuffers' own default is 64.
    static constexpr flatbuffers::uoffset_t Depth = 8;
};

/// The message in `bytes` when the verifier passes every byte of it and it has a body, else null.
const ClientMessage* VerifiedClientMessage(std::span<const std::uint8_t> bytes);
const ServerMessage* VerifiedServerMessage(std::span<const std::uint8_t> bytes);

/// A name the service accepts: present, not empty, at most Limits::NameLength bytes.
bool IsName(const flatbuffers::String* name);
std::string_view View(const flatbuffers::String* text);

flatbuffers::Offset<Value> WriteValue(Builder& builder, const NetValue& value);
flatbuffers::Offset<ValueList> WriteValues(Builder& builder, const NetValues& values);
flatbuffers::Offset<PropertyList> WriteProperties(Builder& builder, const NetProperties& properties);
flatbuffers::Offset<StringList> WriteStrings(Builder& builder, const std::vector<std::string>& strings);

/// Whether the engine takes a value: not of an unknown kind, not a text past its cap or missing, not a float that is
/// not finite. A missing value is the empty one (a removal).
bool IsValue(const Value* value);
bool AreValues(const ValueList* values);
/// Every view state holds one known stream kind (Int, Float, Bool) per word, and its floats are finite.
bool AreStreams(const ViewStates* views);

/// Reads a value the engine takes; false, leaving `out` as it was, for one it does not.
bool ReadValue(const Value* value, NetValue& out);
bool ReadValues(const ValueList* values, NetValues& out);
/// Keys must be names; a key given twice keeps the last value.
bool ReadProperties(const PropertyList* properties, NetProperties& out);
bool ReadStrings(const StringList* strings, std::vector<std::string>& out);

} // namespace bg::wire

/*
 * Checks incoming room messages and converts values between their FlatBuffers tables and the
 * engine's types. Incoming bytes must pass a Verified function first, because the checks and
 * readers after it follow offsets inside the buffer without bounds tests. The Is and Are functions
 * then judge contents the verifier does not, such as non-finite floats, and the Read functions
 * apply those checks while copying into engine values. Going out, the Write functions add finished
 * children to the caller's builder and return offsets for the caller to place in its own message.
 */
#include "net/WireValues.hpp"

#include <bit>
#include <cmath>

namespace bg::wire {

namespace {

template <class Root>
const Root* Verified(std::span<const std::uint8_t> bytes, std::size_t cap) {
    // The size is tested first, so an oversized message is turned away before the verifier spends
    // time on it.
    if (bytes.empty() || bytes.size() > cap) return nullptr;
    flatbuffers::Verifier::Options options;
    options.max_depth = Limits::Depth;
    // A table takes at least a few bytes, so the size cap bounds the tables too; this stops a buffer of shared
    // tables from costing more than its size.
    options.max_tables = static_cast<flatbuffers::uoffset_t>(cap / 4);
    flatbuffers::Verifier verifier(bytes.data(), bytes.size(), options);
    // The null argument means no file identifier is expected in the buffer.
    if (!verifier.VerifyBuffer<Root>(nullptr)) return nullptr;
    // The root points into `bytes` and nothing is copied, so the message is valid only as long as
    // that buffer.
    const Root* root = flatbuffers::GetRoot<Root>(bytes.data());
    // The verifier lets a union name its kind and leave its table out; nothing here reads such a message.
    return root->body() ? root : nullptr;
}

bool IsText(const flatbuffers::String* text) {
    return text && text->size() <= Limits::TextLength;
}

} // namespace

// With the 4096-byte cap, a message of 4097 bytes is refused unread, and the verifier accepts at
// most 4096 / 4 = 1024 tables.
const ClientMessage* VerifiedClientMessage(std::span<const std::uint8_t> bytes) {
    return Verified<ClientMessage>(bytes, Limits::ClientMessageBytes);
}

const ServerMessage* VerifiedServerMessage(std::span<const std::uint8_t> bytes) {
    return Verified<ServerMessage>(bytes, Limits::ServerMessageBytes);
}

bool IsName(const flatbuffers::String* name) {
    return name && name->size() > 0 && name->size() <= Limits::NameLength;
}

// The view borrows the buffer's characters. Missing text and empty text look the same to the
// caller.
std::string_view View(const flatbuffers::String* text) {
    return text ? text->string_view() : std::string_view{};
}

flatbuffers::Offset<Value> WriteValue(Builder& builder, const NetValue& value) {
    // One overload per type a NetValue can hold. CreateValue takes its fields by position, so each
    // overload passes zeros up to its own field: `true` becomes Bool, 0, 0, 0, true.
    struct Writer {
        Builder& builder;
        flatbuffers::Offset<Value> operator()(std::monostate) const { return CreateValue(builder, ValueKind::Null); }
        flatbuffers::Offset<Value> operator()(int v) const { return CreateValue(builder, ValueKind::Int, v); }
        flatbuffers::Offset<Value> operator()(float v) const { return CreateValue(builder, ValueKind::Float, 0, v); }
        flatbuffers::Offset<Value> operator()(double v) const {
            return CreateValue(builder, ValueKind::Double, 0, 0, v);
        }
        flatbuffers::Offset<Value> operator()(bool v) const {
            return CreateValue(builder, ValueKind::Bool, 0, 0, 0, v);
        }
        flatbuffers::Offset<Value> operator()(const std::string& v) const {
            // The string is an argument, so it is complete before CreateValue opens its table;
            // FlatBuffers cannot build a string inside an open table.
            return CreateValue(builder, ValueKind::String, 0, 0, 0, false, builder.CreateString(v));
        }
        flatbuffers::Offset<Value> operator()(Vector2 v) const {
            // Both vector kinds share the one three-part field. The kind tells the reader to leave
            // z alone here.
            Vec3 vector(v.x, v.y, 0);
            return CreateValue(builder, ValueKind::Vector2, 0, 0, 0, false, 0, &vector);
        }
        flatbuffers::Offset<Value> operator()(Vector3 v) const {
            Vec3 vector(v.x, v.y, v.z);
            return CreateValue(builder, ValueKind::Vector3, 0, 0, 0, false, 0, &vector);
        }
    };
    return std::visit(Writer{builder}, value);
}

flatbuffers::Offset<ValueList> WriteValues(Builder& builder, const NetValues& values) {
    // Every value table must be finished before the vector of offsets is begun, so the offsets are
    // gathered here first.
    std::vector<flatbuffers::Offset<Value>> written;
    written.reserve(values.size());
    for (const NetValue& value : values)
        written.push_back(WriteValue(builder, value));
    return builder.CreateVector(written);
}

flatbuffers::Offset<PropertyList> WriteProperties(Builder& builder, const NetProperties& properties) {
    std::vector<flatbuffers::Offset<Property>> written;
    written.reserve(properties.size());
    for (const auto& [key, value] : properties) {
        // Key and value are both written before the property table that refers to them.
        auto keyText = builder.CreateString(key);
        written.push_back(CreateProperty(builder, keyText, WriteValue(builder, value)));
    }
    return builder.CreateVector(written);
}

flatbuffers::Offset<StringList> WriteStrings(Builder& builder, const std::vector<std::string>& strings) {
    return builder.CreateVectorOfStrings(strings);
}

bool IsValue(const Value* value) {
    if (!value) return true;
    const Vec3* vector = value->vector_value();
    auto finite = [](float f) { return std::isfinite(f); };
    switch (value->kind()) {
    case ValueKind::Null:
    case ValueKind::Int:
    case ValueKind::Bool:
        return true;
    case ValueKind::Float:
        return finite(value->float_value());
    case ValueKind::Double:
        return std::isfinite(value->double_value());
    case ValueKind::String:
        // Missing text fails here, which is why ReadValue can use the string without a null test.
        return IsText(value->string_value());
    case ValueKind::Vector2:
        // z is not tested, as ReadValue drops it for this kind.
        return vector && finite(vector->x()) && finite(vector->y());
    case ValueKind::Vector3:
        return vector && finite(vector->x()) && finite(vector->y()) && finite(vector->z());
    }
    // Reached by a kind number outside the enum; the verifier checks that the field is in bounds,
    // not that its number is a known kind.
    return false;
}

bool AreValues(const ValueList* values) {
    if (!values) return true;
    for (const Value* value : *values) {
        if (!IsValue(value)) return false;
    }
    return true;
}

bool AreStreams(const ViewStates* views) {
    if (!views) return true;
    for (const ViewState* view : *views) {
        const auto* kinds = view->kinds();
        const auto* words = view->words();
        // An absent list counts as empty, so a view with neither list passes, while three kinds
        // with two words fail.
        const std::size_t count = kinds ? kinds->size() : 0;
        if ((words ? words->size() : 0) != count) return false;
        for (flatbuffers::uoffset_t i = 0; i < count; ++i) {
            const auto kind = static_cast<ValueKind>(kinds->Get(i));
            if (kind != ValueKind::Int && kind != ValueKind::Float && kind != ValueKind::Bool) return false;
            // A word carries the float's raw bits: 0x3F800000 is 1.0 and passes, 0x7F800000 is
            // infinity and fails.
            if (kind == ValueKind::Float && !std::isfinite(std::bit_cast<float>(words->Get(i)))) return false;
        }
    }
    return true;
}

bool ReadValue(const Value* value, NetValue& out) {
    // Checking everything before the first assignment is what leaves `out` untouched on failure.
    // The switch below also relies on it for non-null strings and vectors.
    if (!IsValue(value)) return false;
    // IsValue accepts a null pointer, so it has to be handled before the fields are read.
    if (!value) {
        out = std::monostate{};
        return true;
    }
    const Vec3* vector = value->vector_value();
    switch (value->kind()) {
    case ValueKind::Null:
        out = std::monostate{};
        break;
    case ValueKind::Int:
        out = value->int_value();
        break;
    case ValueKind::Float:
        out = value->float_value();
        break;
    case ValueKind::Double:
        out = value->double_value();
        break;
    case ValueKind::Bool:
        out = value->bool_value();
        break;
    case ValueKind::String:
        out = value->string_value()->str();
        break;
    case ValueKind::Vector2:
        out = Vector2(vector->x(), vector->y());
        break;
    case ValueKind::Vector3:
        out = Vector3(vector->x(), vector->y(), vector->z());
        break;
    }
    return true;
}

bool ReadValues(const ValueList* values, NetValues& out) {
    out.clear();
    if (!values) return true;
    // A verified vector holds four bytes per entry, so a 4096-byte message cannot ask for 1024
    // entries or more here.
    out.resize(values->size());
    for (flatbuffers::uoffset_t i = 0; i < values->size(); ++i) {
        // On failure `out` keeps its full size with only the earlier entries read, so the caller
        // must discard it.
        if (!ReadValue(values->Get(i), out[i])) return false;
    }
    return true;
}

bool ReadProperties(const PropertyList* properties, NetProperties& out) {
    out.clear();
    if (!properties) return true;
    for (const Property* property : *properties) {
        if (!IsName(property->key())) return false;
        // The value is read into a local, so a refused one never enters the map, though properties
        // before it stay there. A missing value is stored as an empty entry, which keeps a removal
        // visible to the caller.
        NetValue value;
        if (!ReadValue(property->value(), value)) return false;
        out.insert_or_assign(property->key()->str(), std::move(value));
    }
    return true;
}

bool ReadStrings(const StringList* strings, std::vector<std::string>& out) {
    out.clear();
    if (!strings) return true;
    for (const flatbuffers::String* text : *strings) {
        // Each string must pass as a name, so a single empty one, or one of 65 bytes, refuses the
        // list.
        if (!IsName(text)) return false;
        out.push_back(text->str());
    }
    return true;
}

} // namespace bg::wire

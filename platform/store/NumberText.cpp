/*
 * Converts ints, floats and int lists to text and back with to_chars and from_chars, which ignore
 * the locale. Format and Parse handle single numbers. The list methods write all numbers into one
 * string and read the pieces back through ToInt, so a list is as strict as a single int.
 */
#include "store/NumberText.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace bg {

namespace {
template <class T>
std::string Format(T value) {
    // Holds any int and the shortest form of any float, such as -1.1754944e-38.
    std::array<char, 32> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc()) return {};
    return std::string(buffer.data(), end);
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars skips no spaces and takes no plus sign, so " 5" and "+5" fail; "12abc" stops at
    // the a, short of the end, and fails too.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
} // namespace

std::string NumberText::FromInt(int value) {
    return Format(value);
}

std::string NumberText::FromFloat(float value) {
    return Format(value);
}

std::optional<int> NumberText::ToInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> NumberText::ToFloat(std::string_view text) {
    auto value = Parse<float>(text);
    // from_chars reads "inf" and "nan" without an error, so they are refused here.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::string NumberText::FromIntList(std::span<const int> values) {
    std::string text;
    WriteIntList(values, text);
    return text;
}

void NumberText::WriteIntList(std::span<const int> values, std::string& text) {
    constexpr std::size_t LongestInt = 11; // "-2147483648"
    // Sized for the worst case, so to_chars cannot run out of room: three values get 36
    // characters, then 1, -20 and 300 use 9 and the last resize cuts the rest.
    text.resize(values.size() * (LongestInt + 1));
    char* at = text.data();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) *at++ = ListSeparator;
        at = std::to_chars(at, at + LongestInt, values[i]).ptr;
    }
    text.resize(static_cast<std::size_t>(at - text.data()));
}

std::optional<std::vector<int>> NumberText::ToIntList(std::string_view text) {
    std::vector<int> values;
    if (text.empty()) return values;
    for (;;) {
        const std::size_t cut = text.find(ListSeparator);
        // With no separator left, cut is npos and substr takes the whole rest. "1," leaves an
        // empty last piece, which ToInt refuses, so the list fails.
        auto value = ToInt(text.substr(0, cut));
        if (!value) return std::nullopt;
        values.push_back(*value);
        if (cut == std::string_view::npos) return values;
        text.remove_prefix(cut + 1);
    }
}

} // namespace bg

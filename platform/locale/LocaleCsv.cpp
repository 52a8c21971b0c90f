/*
 * Turns CSV text into a table of texts by key and language. Loading checks the file's size, reads
 * it whole and passes it to the parser, which splits it into records one at a time. The first
 * record that is neither blank nor a comment must be the header; it fixes the number of cells and
 * which language each column fills. A fault up to the header ends the parse with an empty table,
 * while a fault in a later row costs only that record. Each problem is both logged and returned.
 */
#include "locale/LocaleCsv.hpp"

#include "object/Log.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <unordered_map>

namespace bg {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view KeyColumn = "key";
constexpr char CommentMark = '#';

// One row as read. `line` is where it starts, which matters when quoted cells span lines, and a
// non-empty `error` means the fields are incomplete. An empty line reads as one empty cell, which
// is what Blank looks for.
struct Record {
    std::vector<std::string> fields;
    int line = 0;
    std::string error;
    bool Blank() const { return fields.size() == 1 && fields[0].empty(); }
    bool Comment() const { return !fields.empty() && !fields[0].empty() && fields[0][0] == CommentMark; }
};

/// Splits CSV text into records: cells separated by commas, records by line ends (LF or CRLF); a cell in double
/// quotes may hold commas, line ends and doubled quotes.
class CsvReader {
public:
    explicit CsvReader(std::string_view text) : text_(text) {}

    // False means only that the text has run out; a broken record also returns true, with its
    // error set, so callers must test that before using the fields. A line end after the last row
    // adds no further record.
    bool Next(Record& record) {
        if (AtEnd()) return false;
        record = Record{};
        record.line = line_;
        for (;;) {
            std::string cell;
            if (text_[pos_] == '"') {
                if (!ReadQuoted(cell, record)) return true;
            } else {
                // A cell that doesn't begin with a quote is taken as it stands, including quotes
                // further in: `5" pipe` keeps its quote mark.
                while (!AtEnd() && text_[pos_] != ',' && !AtLineEnd())
                    cell += text_[pos_++];
            }
            record.fields.push_back(std::move(cell));
            if (AtEnd() || AtLineEnd()) {
                SkipLineEnd();
                return true;
            }
            ++pos_; // the comma
            // A comma as the very last character still opens a cell. It is added here because
            // another turn of the loop would read past the end of the text: `a,` gives two cells.
            if (AtEnd()) {
                record.fields.emplace_back();
                return true;
            }
        }
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    bool AtLineEnd() const {
        // A carriage return ends a line only when a line feed follows; alone it is part of the
        // cell.
        return text_[pos_] == '\n' || (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n');
    }
    void SkipLineEnd() {
        if (AtEnd()) return;
        // Called at a line end, it steps over one or two characters but counts one line.
        if (text_[pos_] == '\r') ++pos_;
        ++pos_;
        ++line_;
    }
    void SkipRestOfLine() {
        // After a broken cell, reading resumes on the next physical line, so one stray character
        // doesn't cost the rows below it.
        while (!AtEnd() && text_[pos_] != '\n')
            ++pos_;
        SkipLineEnd();
    }
    /// Reads a quoted cell; false (with the error set) when the record is broken.
    bool ReadQuoted(std::string& cell, Record& record) {
        // Kept because `line_` moves on while the cell is read. An unclosed quote swallows the
        // rest of the text, and the place it opened is the useful one to report.
        const int opened = line_;
        ++pos_;
        for (;;) {
            if (AtEnd()) {
                record.error = "a quoted cell opened on line " + std::to_string(opened) + " never closes";
                return false;
            }
            const char c = text_[pos_++];
            if (c == '"') {
                // Two quotes inside a quoted cell stand for one, so `"a ""b"""` reads as `a "b"`.
                // A single quote closes the cell, and only a comma, a line end or the end of the
                // text may follow it.
                if (!AtEnd() && text_[pos_] == '"') {
                    cell += '"';
                    ++pos_;
                    continue;
                }
                if (!AtEnd() && text_[pos_] != ',' && !AtLineEnd()) {
                    record.error = "text after the closing quote of a cell";
                    SkipRestOfLine();
                    return false;
                }
                return true;
            }
            // Line ends inside a cell count too, or the line numbers reported for later rows would
            // be too low.
            if (c == '\n') ++line_;
            cell += c;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

// Decodes each character instead of only checking bit patterns, since some well-formed patterns
// are still forbidden. The bytes E2 82 AC give 2, then 0x82, then 0x20AC, which passes.
bool ValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length;
        char32_t point;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            point = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            point = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            point = lead & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(length) > text.size()) return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        // The smallest code point that needs each length, indexed by length. C0 80 decodes to 0 in
        // two bytes, below 0x80, so this overlong form is refused, as are surrogates and values
        // past 0x10FFFF.
        constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < Smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

class Report {
public:
    Report(std::string_view source, std::vector<std::string>& problems) : source_(source), problems_(problems) {}
    void Add(int line, const std::string& what) {
        std::string text(source_);
        if (line > 0) text.append(":").append(std::to_string(line));
        text.append(": ").append(what);
        Log::Warning(text);
        problems_.push_back(std::move(text));
    }

private:
    std::string_view source_;
    std::vector<std::string>& problems_;
};

/// The language of each column after the key; nothing for a column that is skipped.
std::vector<std::optional<std::size_t>> ReadHeader(const Record& header, Report& report) {
    // Entry i belongs to cell i + 1 of a row, so an ignored column must still take a place. The
    // header `key,en,xx,es` gives 0, nothing, 1.
    std::vector<std::optional<std::size_t>> columns;
    std::array<bool, Languages.size()> seen{};
    for (std::size_t i = 1; i < header.fields.size(); ++i) {
        const std::string& code = header.fields[i];
        std::optional<std::size_t> language = LanguageByCode(code);
        if (!language) {
            report.Add(header.line, "column " + std::to_string(i + 1) + " names no known language ('" + code +
                                        "'): the column is ignored");
        } else if (seen[*language]) {
            report.Add(header.line, "language '" + code + "' has a second column: it is ignored");
            language.reset();
        } else {
            seen[*language] = true;
        }
        columns.push_back(language);
    }
    return columns;
}

} // namespace

LocaleCsv::Result LocaleCsv::Parse(std::string_view text, std::string_view source) {
    Result result;
    Report report(source, result.problems);
    // Left in place, the mark would become part of the first cell, which would then not equal
    // "key".
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    CsvReader reader(text);
    Record record;
    bool haveHeader = false;
    // Stops with the header still in `record`, which the checks and the column setup below rely
    // on.
    while (!haveHeader && reader.Next(record)) {
        if (!record.error.empty()) {
            report.Add(record.line, record.error + ": the table is not read");
            return result;
        }
        haveHeader = !record.Blank() && !record.Comment();
    }
    if (!haveHeader || record.fields[0] != KeyColumn) {
        report.Add(haveHeader ? record.line : 1, "the first row must be the header, starting with the cell 'key': "
                                                 "the table is not read");
        return result;
    }
    const auto columns = ReadHeader(record, report);
    // Taken before the loop below overwrites `record`. Ignored columns count too, so rows must
    // supply a cell for them.
    const std::size_t width = record.fields.size();
    std::unordered_map<std::string, int> keyLines;
    while (reader.Next(record)) {
        if (!record.error.empty()) {
            report.Add(record.line, record.error + ": the row is skipped");
            continue;
        }
        if (record.Blank() || record.Comment()) continue;
        const std::string& key = record.fields[0];
        if (record.fields.size() != width) {
            report.Add(record.line, "the row has " + std::to_string(record.fields.size()) + " cells and the header " +
                                        std::to_string(width) + ": the row is skipped");
        } else if (key.empty()) {
            report.Add(record.line, "the row has no key: it is skipped");
        } else if (auto [first, added] = keyLines.emplace(key, record.line); !added) {
            report.Add(record.line, "key '" + key + "' was already given on line " + std::to_string(first->second) +
                                        ": the row is skipped");
        } else if (!std::all_of(record.fields.begin(), record.fields.end(), ValidUtf8)) {
            report.Add(record.line, "the row is not valid UTF-8: it is skipped");
        } else {
            for (std::size_t i = 0; i < columns.size(); ++i) {
                // `key` refers to the first cell of the record, and only later cells are moved
                // from, so it stays intact through the loop.
                if (columns[i]) result.table.Set(key, *columns[i], std::move(record.fields[i + 1]));
            }
        }
    }
    return result;
}

LocaleCsv::Result LocaleCsv::Load(const std::filesystem::path& path) {
    const std::string source = path.string();
    std::error_code error;
    // This form reports failure through `error` instead of throwing, so a missing file becomes a
    // problem in the result.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (error || !file) {
        Result result;
        Report(source, result.problems).Add(0, "cannot be read: " + (error ? error.message() : "open failed"));
        return result;
    }
    // Checked before any content is read, so an oversized file is never brought into memory. A
    // file of exactly the maximum size is accepted.
    if (size > MaximumFileBytes) {
        Result result;
        Report(source, result.problems).Add(0, "is " + std::to_string(size) + " bytes, more than a table may be");
        return result;
    }
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return Parse(text, source);
}

} // namespace bg

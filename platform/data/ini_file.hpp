// Ini files (the save file, level files, the temp save), parsed once and held in memory until closed.
//
// Text layout, as written:
//
//     [SETTINGS]
//     MUTE=0
//     volume=0.35
//     name="Lena \"the quick\" #1\nsecond line"
//
// - Sections and keys keep their first-created order; writing an existing key replaces its value in place.
// - Names match case-insensitively (ASCII letters), as in the classic ini format; the spelling that came first
//   (in the file, or in the first write) is kept. Names are trimmed of spaces and tabs; characters that the layout
//   cannot hold (line breaks, "]" in a section name, "=" in a key name, a leading ";", "#" or "[" in a key name)
//   become "_", the same way for reads and writes.
// - Numbers are written in the shortest form that reads back exactly (see formatNumber): 1, 0.35, -100.
// - Texts are written between double quotes with backslash escapes for \" \\ \n \r \t and \xHH for the other
//   control characters, so that any typed text (with "#", "=", ";", brackets, UTF-8, even stray bytes) reads back
//   the same. A value that is exactly one well-formed quoted text reads as its content (unknown escapes such as
//   \q keep both characters); any other value reads as its raw text, trimmed of spaces and tabs, as a hand edit
//   would mean it. Reading a number accepts both forms ("5" and 5).
//
// Reading is forgiving and never throws: lines that start with ";" or "#" are comments; lines that end with LF,
// CRLF or CR are all accepted; a UTF-8 byte-order mark at the start is skipped; keys before the first section
// header belong to the unnamed section "" (written first, without a header, so nothing is lost); lines without
// "=" and headers without "]" are ignored; a later duplicate of a key is ignored (the first one wins, and a write
// replaces the first one); a repeated section header continues the first section of that name; a line longer
// than kMaxLineBytes is dropped whole rather than cut into a wrong value; text larger than kMaxFileBytes gives an
// empty file. Comments and ignored lines are not kept: they vanish when the file is written again.
//
// close() writes the file only if something changed since it was opened or last written (so opening and
// closing a missing file creates nothing). Writing goes through files::writeTextAtomic: a temporary file in the
// same folder, flushed to disk and renamed over the old one, so the old file stays whole if the write fails.
// Destroying an IniFile without close() or save() discards its changes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class IniFile {
  public:
    // Larger text is not parsed at all (and open() passes no more than this to the reader).
    static constexpr std::size_t kMaxFileBytes = 16u << 20;
    // As large as a whole level file may be, so that a big level's placed-object list (one line) is never dropped.
    static constexpr std::size_t kMaxLineBytes = 8u << 20;

    IniFile() = default;

    // Reads and parses the file. A missing or unreadable file, or one larger than maxBytes (level readers pass
    // 8 MiB), gives an empty file that is still bound to the path, so that writes and close() create it.
    static IniFile open(const std::filesystem::path& path, std::size_t maxBytes = kMaxFileBytes);
    // Parses text; the result is bound to no file (close() and save() report that).
    static IniFile fromText(std::string_view text);

    bool sectionExists(std::string_view section) const;
    bool keyExists(std::string_view section, std::string_view key) const;

    // The key's number; the fallback when the key is missing or its value is not a finite number.
    double readReal(std::string_view section, std::string_view key, double fallback) const;
    // The key's text (a number value gives its text as written); the fallback when the key is missing.
    std::string readString(std::string_view section, std::string_view key, std::string_view fallback) const;

    void writeReal(std::string_view section, std::string_view key, double value);
    void writeString(std::string_view section, std::string_view key, std::string_view value);

    void deleteKey(std::string_view section, std::string_view key);
    void deleteSection(std::string_view section);

    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

    std::string toText() const;

    // Writes the file if anything changed; true if nothing needed writing or the write succeeded. On failure
    // *error (if given) says why and the file on disk is as it was; the changes stay in memory.
    bool close(std::string* error = nullptr);
    // Writes the file now, changed or not.
    bool save(std::string* error = nullptr);

    const std::filesystem::path& path() const { return path_; }
    bool hasUnsavedChanges() const { return modified_; }

  private:
    struct Entry {
        std::string key;
        std::string value; // as it stands in the text after "=": quoted text or raw
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
        std::unordered_map<std::string, std::size_t> keyIndex; // folded key -> index in entries
    };

    void parse(std::string_view text);
    void parseLine(std::string_view line, Section*& current);
    const Section* findSection(std::string_view cleanName) const;
    Section& sectionForWrite(std::string_view cleanName);
    const Entry* findEntry(std::string_view section, std::string_view key) const;
    void setValue(std::string_view section, std::string_view key, std::string value);
    void rebuildSectionIndex();

    std::filesystem::path path_;
    std::vector<Section> sections_;                             // the unnamed section, if any, comes first
    std::unordered_map<std::string, std::size_t> sectionIndex_; // folded name -> index in sections_
    bool modified_ = false;
};

} // namespace eng

// Feeds arbitrary bytes to the ini reader. Besides crashes, it checks that what the reader keeps is written in a
// form that reads back as the same file: the text of a re-read must equal the text it came from.
#include "platform/data/ini_file.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    eng::IniFile first = eng::IniFile::fromText(input);
    std::string text = first.toText();
    eng::IniFile second = eng::IniFile::fromText(text);
    if (second.toText() != text) {
        std::fprintf(stderr, "ini text is not stable after a re-read\n");
        std::abort();
    }
    // Every kept key must be readable under the name that sections() and keys() report.
    for (const std::string& section : second.sections()) {
        for (const std::string& key : second.keys(section)) {
            if (!second.keyExists(section, key) ||
                second.readString(section, key, "") != first.readString(section, key, "\x01missing")) {
                std::fprintf(stderr, "a key changed its value after a re-read\n");
                std::abort();
            }
            (void)second.readReal(section, key, 0.0);
        }
    }
    return 0;
}

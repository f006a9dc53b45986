// Feeds arbitrary bytes to the list reader. A list it accepts must be written back in a form that reads to the
// same values, and writing that again must give the same text.
#include "platform/data/list_text.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    eng::ListReadResult result = eng::readList(input, 10'000);
    if (!result.ok) {
        if (result.error.empty() || !result.values.empty()) {
            std::fprintf(stderr, "a rejected list must give a reason and no values\n");
            std::abort();
        }
        return 0;
    }
    std::string text = eng::writeList(result.values);
    eng::ListReadResult again = eng::readList(text, 10'000);
    if (!again.ok || again.values != result.values || eng::writeList(again.values) != text) {
        std::fprintf(stderr, "list did not round-trip: %s\n", again.error.c_str());
        std::abort();
    }
    return 0;
}

/*
 * Expands every folder's object rows into one map; emplace keeps the first number when a name
 * comes twice, and numbers outside 0 to 16383 are left out.
 */
#include "state/object_names.hpp"

std::map<std::string, int> buildObjectNameMap() {
    std::map<std::string, int> names;
#define OBJECT(number, name, ...)                                                                                      \
    if ((number) >= 0 && (number) < kObjectNameLimit) names.emplace(#name, (number));
#include "state/tables/objects.def"
#include "play/tables/objects.def"
#include "content/tables/objects.def"
#include "menus/tables/objects.def"
#include "results/tables/objects.def"
#include "editor/tables/objects.def"
#undef OBJECT
    return names;
}

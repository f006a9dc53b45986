#pragma once
// The object-name map global.ds_obj_name: object name to object number, for every object of the tables whose
// number is below kObjectNameLimit. Level files name their objects; this turns the names back into objects.
#include <map>
#include <string>

inline constexpr int kObjectNameLimit = 16384;

std::map<std::string, int> buildObjectNameMap();
